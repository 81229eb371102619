// The page's script: the body of one function, which build_page.py writes
// into the page after the constants it shares with the console (FRAME_WIDTH,
// KEYS, BEEP_HERTZ, ...) and ONE_FILE.
const stage = document.getElementById('stage');
const canvas = document.getElementById('screen');
const keys = document.getElementById('keys');
const toggle = document.getElementById('toggle');
// Kept in memory, not on the graphics card: the program hands over pixels,
// which a card's canvas must upload, and the first such upload in WebKit
// costs the start screen 20 ms or more.
const context = canvas.getContext('2d', { willReadFrequently: true });
// The program's frames land here at their own size; the screen shows them scaled.
const frame = document.createElement('canvas');
frame.width = FRAME_WIDTH;
frame.height = FRAME_HEIGHT;
const frameContext = frame.getContext('2d', { willReadFrequently: true });
// At drawScale 1 the screen itself holds the frame, and a present is one
// copy; otherwise the frame is kept apart and drawn scaled.
let drawScale = 1;
Object.defineProperty(window, 'tamatsukiFrame', { get: () => (drawScale === 1 ? context : frameContext) });

// The one-file page travels alone, without the folder its links point to.
if (ONE_FILE) for (const id of ['one-file', 'lesson']) document.getElementById(id).remove();
if (location.protocol === 'file:' && !ONE_FILE) {
  // The notice becomes the page's one main landmark.
  document.getElementById('page').hidden = true;
  document.getElementById('served').hidden = false;
  // The program's script, which comes next, never starts: its code cannot
  // be fetched from a file.
  window.Module = { instantiateWasm: () => ({}) };
  return;
}

// The program's script comes right after this one, which sets up what it calls.
// Its code is compiled from here on, apart from this thread, while the page
// and the program's script are still being set up; a server that does not
// send it as application/wasm costs a second, plain fetch.
const fetchCode = () => fetch('tamatsuki.wasm', { credentials: 'same-origin' });
const compiled = ONE_FILE ? null : fetchCode()
  .then((response) => (WebAssembly.compileStreaming ? WebAssembly.compileStreaming(response)
                                                    : Promise.reject(new Error('no streaming'))))
  .catch(() => fetchCode().then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));

// Bounded like a keyboard's buffer, and taken from the front in constant time.
const input = {
  items: [], head: 0, capacity: INPUT_CAPACITY,
  push(item) {
    if (this.items.length - this.head < this.capacity) this.items.push(item);
    // A program asleep on a still screen wakes for its input at once.
    if (window.Module && Module.tamatsukiWake) Module.tamatsukiWake();
  },
  take() {
    if (this.head >= this.items.length) return null;
    const item = this.items[this.head++];
    if (this.head === this.items.length) {
      this.items.length = 0;
      this.head = 0;
    } else if (this.head >= this.capacity) {
      this.items = this.items.slice(this.head);
      this.head = 0;
    }
    return item;
  },
};

// The whole scale that fits, or a fraction where that would leave more than
// a quarter of the room unused or none fits. A fraction is drawn through a
// whole-factor image that the browser smooths down, so strokes stay even.
function sizeCanvas(width, height) {
  const fit = Math.min(width / FRAME_WIDTH, height / FRAME_HEIGHT);
  const whole = Math.floor(fit);
  const useWhole = whole >= 1 && whole >= WHOLE_SCALE_SHARE * fit;
  const scale = useWhole ? whole : fit;
  const newScale = useWhole ? 1 : Math.max(1, Math.ceil(fit * (window.devicePixelRatio || 1)));
  if (newScale !== drawScale) {
    if (drawScale === 1) frameContext.drawImage(canvas, 0, 0);  // the frame moves out of the screen
    drawScale = newScale;
    canvas.width = FRAME_WIDTH * drawScale;
    canvas.height = FRAME_HEIGHT * drawScale;
    show();
  }
  canvas.classList.toggle('whole', useWhole);
  canvas.style.width = Math.floor(FRAME_WIDTH * scale) + 'px';
  canvas.style.height = Math.floor(FRAME_HEIGHT * scale) + 'px';
}
// The frame's rows [first, first + rows) onto the screen; all of it by default.
function show(first = 0, rows = FRAME_HEIGHT) {
  context.imageSmoothingEnabled = false;
  context.drawImage(frame, 0, first, FRAME_WIDTH, rows,
                    0, first * drawScale, canvas.width, rows * drawScale);
}

// Keys below the canvas or beside it, at their full size or compact (with
// the bar's button among them), whichever leaves the canvas largest in the
// room there is; the full size, and the bar with its links, unless compact
// keys give the canvas clearly more room.
const page = document.getElementById('page');
const bar = document.getElementById('bar');
const pad = keys.querySelector('.pad');
// Each change of the page's arrangement costs the browser a layout: what
// is already so is left alone.
// Where the bar waits below, a scroll away, a line under the stage says so
// (to the eye: a screen reader reaches the bar in the page's order).
const more = document.getElementById('more');
function apply(mode, compact, barShown, scrolls = false) {
  page.classList.toggle('compact', compact);
  page.classList.toggle('no-bar', !barShown);
  if (more.hidden !== barShown) more.hidden = barShown;
  page.classList.toggle('with-cue', !barShown && !scrolls);
  // Scrolling, the page shows the canvas first and the cue under it, above the keys.
  if (scrolls ? more.parentNode !== stage : more.parentNode === stage) {
    if (scrolls) stage.insertBefore(more, keys); else page.insertBefore(more, stage.nextSibling);
  }
  const home = barShown ? bar : pad;
  if (toggle.parentNode !== home) {
    if (home === pad) pad.prepend(toggle); else bar.appendChild(toggle);
  }
  if (stage.className !== mode) stage.className = mode;
}
function arrange(mode, compact, barShown) {
  apply(mode, compact, barShown);
  const width = stage.clientWidth, height = stage.clientHeight;
  const gap = 8, edge = compact ? 4 : 8;
  const panel = keys.hidden ? { width: 0, height: 0 } : keys.getBoundingClientRect();
  const roomWith = (margin) => mode === 'below'
    ? { width: width - 2 * margin, height: height - 2 * margin - (keys.hidden ? 0 : panel.height + gap) }
    : { width: width - 2 * margin - (keys.hidden ? 0 : panel.width + gap), height: height - 2 * margin };
  let room = roomWith(edge);
  // Where the margins alone stand between the canvas and the next whole
  // scale (1280 x 900 and 2x), the canvas takes them: crisp, and cheaper to show.
  const whole = (r) => Math.floor(Math.min(r.width / FRAME_WIDTH, r.height / FRAME_HEIGHT));
  if (whole(roomWith(0)) > whole(room)) room = roomWith(0);
  const fits = panel.width <= width && panel.height <= height;
  return { mode, compact, barShown, fits, room, scale: Math.min(room.width / FRAME_WIDTH, room.height / FRAME_HEIGHT) };
}
// The compact ones are tried first, so that the full size, the usual
// choice, is the arrangement left in place. With the keys hidden, compact
// changes only the margins, never by the 15 % it must win by: one layout less.
// Compact keys may take the bar's room, with its links (the show-keys button
// moves among them), but only where that gives the canvas more.
function bestArrangement() {
  const best = { true: null, false: null };
  for (const compact of keys.hidden ? [false] : [true, false])
    for (const mode of keys.hidden ? ['below'] : ['below', 'beside'])
      for (const barShown of compact ? [true, false] : [true]) {
        const a = arrange(mode, compact, barShown);
        if (!a.fits || a.scale <= 0) continue;
        if (!best[compact] || a.scale > best[compact].scale) best[compact] = a;
      }
  if (!best.true || (best.false && best.true.scale <= 1.15 * best.false.scale)) return best.false;
  return best.true;
}
// What the arrangement depends on: the viewport, and the sizes of the bar
// and the keys (a larger text setting changes them).
let laidOutFor = '';
const viewportNow = () => [innerWidth, innerHeight, window.visualViewport?.width, window.visualViewport?.height,
                           keys.hidden, bar.offsetWidth, bar.offsetHeight, keys.offsetWidth, keys.offsetHeight].join();
// Zoomed in on a computer (no coarse pointer: touch screens zoom by pinching),
// the canvas keeps the viewport's width, up to the frame's own size, rather
// than shrink to leave the bar and the keys their room: the page scrolls to
// them instead. A touch screen's canvas may share the screen with its keys,
// but never shrinks below half that width (a small phone zoomed in): there
// too it takes the width, and the keys wait below it.
const coarsePointer = window.matchMedia('(pointer: coarse)');
const root = document.documentElement;
function layout() {
  const focused = document.activeElement;
  root.classList.remove('scrolls');
  let best = bestArrangement() ?? { mode: 'below', compact: true, barShown: false, room: { width: 1, height: 1 } };
  const widthScale = Math.min(root.clientWidth - 16, FRAME_WIDTH) / FRAME_WIDTH;
  const least = coarsePointer.matches ? widthScale / 2 : widthScale;
  if (best.scale === undefined || best.scale < least) {
    root.classList.add('scrolls');
    // Narrow, the keys in their compact groups, which fit 320 px; on a touch
    // screen the canvas first, the bar a scroll away below the keys.
    best = { mode: 'below', compact: root.clientWidth < 420, barShown: !coarsePointer.matches,
             room: { width: root.clientWidth - 16, height: Infinity } };
  }
  apply(best.mode, best.compact, best.barShown, root.classList.contains('scrolls'));
  // Read while the layout is still the one just measured: free, where after
  // the canvas is sized it would cost a layout of its own.
  laidOutFor = viewportNow();
  sizeCanvas(Math.max(1, best.room.width), Math.max(1, best.room.height));
  // A moved element loses the focus: it goes back where the pupil put it.
  if (focused && focused !== document.body && focused.isConnected && document.activeElement !== focused)
    focused.focus({ preventScroll: true });
}
// A report that changes none of it (the observer's first) costs nothing.
let layoutPending = false;
function layoutSoon() {
  if (layoutPending) return;
  layoutPending = true;
  requestAnimationFrame(() => {
    layoutPending = false;
    if (viewportNow() !== laidOutFor) layout();
  });
}
window.addEventListener('resize', layoutSoon);
window.addEventListener('orientationchange', layoutSoon);
if (window.visualViewport) window.visualViewport.addEventListener('resize', layoutSoon);
// The bar grows when its links wrap, as they are first shown.
const resized = new ResizeObserver(layoutSoon);
resized.observe(document.documentElement);
resized.observe(bar);

function showKeys(shown) {
  keys.hidden = !shown;
  toggle.setAttribute('aria-expanded', String(shown));
  layout();
}
toggle.addEventListener('click', () => showKeys(keys.hidden));
// Shown at the start on touch screens, where the canvas keeps its room
// beside them or above them whatever the size (the page scrolls to them).
showKeys(coarsePointer.matches);

// The beep, the console's tone; beeps in a row follow one another with a gap.
// Sound may start only from a user's gesture: WebKit on iPads counts the end
// of a touch and the click, others the key or the press, so all of them try.
// A call or a lock leaves it 'interrupted'; the next gesture resumes it. On
// iPads the ring/silent switch is obeyed, as for a game's sounds: a class's
// muted tablets stay quiet.
let audio = null, nextFree = 0;
if (navigator.audioSession) navigator.audioSession.type = 'ambient';
// Half a second after the last beep, or the gesture that woke it, the sound
// device rests: a running audio context costs the page its CPU, also between
// a run's bounces. The next beep wakes it; a gesture only where the browser
// stopped it (autoplay rules, a call), not where it rests.
const REST_MS = 500;
let rest = 0, resting = false;
function restLater() {
  clearTimeout(rest);
  const playing = Math.max(0, nextFree - audio.currentTime) * 1000;
  rest = setTimeout(() => {
    if (audio.state !== 'running') return;
    resting = true;
    audio.suspend().catch(() => {});
  }, playing + REST_MS);
}
function startAudio() {
  if (!audio) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audio = new Context();
    // A context's first oscillator costs WebKit 8 ms of the page's thread
    // (it makes the tone's tables), which would hold back a run's steps at
    // its first bounce: one is made now, at the gesture, and never played.
    audio.createOscillator();
    restLater();
  }
  if (audio.state === 'interrupted' || (audio.state === 'suspended' && !resting)) {
    resting = false;
    audio.resume().catch(() => {});
    restLater();
  }
}
for (const gesture of ['pointerup', 'touchend', 'click'])
  window.addEventListener(gesture, startAudio, { passive: true, capture: true });
// delay: seconds from now, where the program runs ahead of its clock.
function beep(delay = 0) {
  if (!audio) return;
  if (resting) {
    resting = false;
    audio.resume().catch(() => {});
  }
  const start = Math.max(audio.currentTime + Math.min(Math.max(delay, 0), 0.1), nextFree);
  if (start - audio.currentTime > 1) return;  // a storm of beeps is not queued for minutes
  const tone = audio.createOscillator(), gain = audio.createGain();
  tone.frequency.value = BEEP_HERTZ;
  gain.gain.setValueAtTime(0, start);
  gain.gain.linearRampToValueAtTime(BEEP_LEVEL, start + BEEP_FADE_SECONDS);
  gain.gain.setValueAtTime(BEEP_LEVEL, start + BEEP_SECONDS - BEEP_FADE_SECONDS);
  gain.gain.linearRampToValueAtTime(0, start + BEEP_SECONDS);
  tone.connect(gain).connect(audio.destination);
  tone.start(start);
  tone.stop(start + BEEP_SECONDS);
  nextFree = start + BEEP_SECONDS + BEEP_GAP_SECONDS;
  restLater();
}

// The program's keys, while its area has the focus: Tab and Shift+Tab move
// the focus, keys with Ctrl, Alt or Meta and F5, F6, F11 and F12 are the
// browser's, and once the program has ended no key is taken.
const BROWSER_KEYS = new Set(['Tab', 'F5', 'F6', 'F11', 'F12']);
let ended = false;

// The help: every key with what it does, by its button or by ? and F1, which
// the program never reads; Esc closes it and the focus goes back.
const help = document.getElementById('help');
let focusBeforeHelp = null;
function openHelp() {
  if (help.open) return;
  focusBeforeHelp = document.activeElement;
  help.showModal();  // which gives the focus to its close button (autofocus)
  // At its top, heading first, though the focus is on the button at its end.
  help.scrollTop = 0;
}
// (The close event comes a moment later: where the browser has given the
// focus back, or the pupil has moved it on, it stays.)
help.addEventListener('close', () => {
  const now = document.activeElement;
  if (!now || now === document.body || help.contains(now)) focusBeforeHelp?.focus({ preventScroll: true });
});
document.getElementById('help-open').addEventListener('click', openHelp);
document.getElementById('help-close').addEventListener('click', () => help.close());
// Only where the pupil is in the program or on its controls: the canvas, the
// bar's and the on-screen keys' buttons and links.
const ownControls = (target) => target === canvas || !!target.closest?.('#bar, #keys');
document.addEventListener('keydown', (event) => {
  const helpKey = event.key === '?' || event.key === 'F1';
  if ((helpKey || event.key === 'F2') && !event.ctrlKey && !event.altKey && !event.metaKey && !help.open &&
      ownControls(event.target)) {
    event.preventDefault();
    event.stopPropagation();
    if (helpKey) openHelp(); else sayPath();
  }
}, true);

// Tab from the canvas, the page's last control while the on-screen keys are
// hidden, goes round to the bar's first, rather than out of the page.
function nextControl() {
  const controls = [...page.querySelectorAll('a[href], button')]
    .filter((c) => !c.disabled && c.getClientRects().length > 0);
  return controls.find((c) => canvas.compareDocumentPosition(c) & Node.DOCUMENT_POSITION_FOLLOWING) ?? controls[0];
}
canvas.addEventListener('keydown', (event) => {
  if (event.key === 'Tab' && !event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey) {
    const next = nextControl();
    if (next) {
      event.preventDefault();
      next.focus();
    }
    return;
  }
  if (ended || event.ctrlKey || event.altKey || event.metaKey || BROWSER_KEYS.has(event.key)) return;
  startAudio();
  const f = /^F([1-9]|10)$/.exec(event.key);
  if (f) {
    if (!event.repeat) input.push({ functionKey: Number(f[1]) });
  } else if (Object.prototype.hasOwnProperty.call(KEYS, event.key)) {
    input.push({ text: KEYS[event.key] });
  } else if (event.key.length === 1) {
    input.push({ text: event.key });
  } else {
    return;
  }
  event.preventDefault();
});
canvas.addEventListener('pointerdown', (event) => {
  startAudio();
  canvas.focus();
  if (ended) return;
  const rect = canvas.getBoundingClientRect();
  const x = (event.clientX - rect.left) * FRAME_WIDTH / rect.width;
  const y = (event.clientY - rect.top) * FRAME_HEIGHT / rect.height;
  if (y >= BAR_TOP && x >= 0 && x < FRAME_WIDTH) {
    input.push({ functionKey: Math.floor(x / BAR_SLOT) + 1 });
    event.preventDefault();
  }
});

// A button press goes where its hardware key goes; an arrow held down
// repeats after a pause, as a held key does. Enter, Space and a screen
// reader's activation click the button without a pointer: that click
// presses its key, as a tap does.
for (const button of keys.querySelectorAll('button:not(#path-say)')) {
  const item = button.dataset.function ? { functionKey: Number(button.dataset.function) }
                                       : { text: button.dataset.key ? KEYS[button.dataset.key] : button.dataset.text };
  let delay = 0, repeat = 0, lastPointer = -Infinity;
  const release = () => {
    clearTimeout(delay);
    clearInterval(repeat);
    button.classList.remove('held');
    lastPointer = performance.now();
  };
  button.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    startAudio();
    release();
    if (ended) return;
    input.push(item);
    button.classList.add('held');
    if (button.dataset.repeat !== undefined)
      delay = setTimeout(() => { repeat = setInterval(() => input.push(item), 80); }, 400);
  });
  for (const end of ['pointerup', 'pointercancel', 'pointerleave']) button.addEventListener(end, release);
  button.addEventListener('click', () => {
    if (ended || performance.now() - lastPointer < 500) return;  // a pointer's, already pressed
    startAudio();
    input.push(item);
  });
  button.addEventListener('contextmenu', (event) => event.preventDefault());
}
// The page stays at its top, zoomed in too, where the canvas would be scrolled to.
canvas.focus({ preventScroll: true });

// Japanese text costs the page's first layout its fonts (6 ms in Chromium
// and in WebKit), so the heading's words and the links wait until the start
// screen has been painted; the program says the start screen's words only
// after that paint, too.
let painted = false;
function firstPainted() {
  if (painted) return;
  painted = true;
  document.getElementById('heading').textContent = document.title;
  document.getElementById('links').hidden = false;
}
// Should the program never present (a browser it cannot run in), the links
// to the one-file page and the teacher's section are shown all the same.
setTimeout(firstPainted, 1000);

// What the program says, for screen readers: what is new, into the live
// region, and what it is doing, as the canvas's description, read again on demand.
const said = document.getElementById('said');
const state = document.getElementById('state');
function spoken(text) {
  // The canvas draws the long vowel as "－" (U+FF0D), which speech reads as
  // minus; after katakana it is read as the long vowel it stands for. The
  // screen's PF7 and ＰＦ１０ are the keys the keyboard names F7 and F10.
  return text.replace(/([\u30A0-\u30FF])\uFF0D/g, '$1ー').replace(/([\u30A0-\u30FF])\uFF0D/g, '$1ー')
    .replace(/ＰＦ([０-９]+)/g, (_, digits) => 'F' + [...digits].map((d) => d.charCodeAt(0) - 0xFF10).join(''))
    .replace(/PF(\d+)/g, 'F$1');
}
const lines = (text, tag) => text.split('\n').map((line) => {
  const e = document.createElement(tag);
  e.textContent = line;
  return e;
});
// The path so far: a summary, and a list a screen reader can walk at any time.
let pathNow = '';
function say(text, description, path) {
  state.textContent = spoken(description);
  pathNow = path;
  const [summary, ...bounces] = path.split('\n');
  document.getElementById('path-summary').textContent = summary;
  document.getElementById('path-list').replaceChildren(...bounces.map((line) => lines(line, 'li')[0]));
  if (text) announce(lines(spoken(text), 'p'));
}
// The help, open, leaves the rest of the page out of a screen reader's
// reach, the live region with it, while the ball goes on: what the program
// says meanwhile is kept, and said once the help is closed.
let heldWhileHelp = [];
function announce(nodes) {
  if (help.open) heldWhileHelp.push(...nodes);
  else said.replaceChildren(...nodes);
}
help.addEventListener('close', () => {
  if (heldWhileHelp.length) said.replaceChildren(...heldWhileHelp);
  heldWhileHelp = [];
});
// Said when asked, by its button or by F2, which the program never reads:
// the summary, which names every wall so far (the list is there to walk).
const sayPath = () => announce(lines(pathNow.split('\n')[0], 'p'));
document.getElementById('path-say').addEventListener('click', sayPath);

// Once the start screen is presented: what waits for its paint, and caching
// the page for offline use, which so takes nothing from its first start.
let presented = false;
function firstPresent() {
  presented = true;
  requestAnimationFrame(() => setTimeout(firstPainted, 0));
  if (!ONE_FILE && 'serviceWorker' in navigator)
    setTimeout(() => navigator.serviceWorker.register('sw.js').catch(() => {}), 0);
}

window.Module = {
  ...(compiled && {
    instantiateWasm: (imports, done) => {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
        .catch((error) => console.error('The program could not be started: ' + error));
      return {};
    },
  }),
  tamatsukiTakeInput: () => input.take(),
  // Only the rows that changed come, and only those are drawn again.
  tamatsukiPresent: (pixels, width, first, rows) => {
    const image = new ImageData(new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length), width, rows);
    if (drawScale === 1) {
      context.putImageData(image, 0, first);
    } else {
      frameContext.putImageData(image, 0, first);
      show(first, rows);
    }
    if (!presented) firstPresent();
  },
  tamatsukiBeep: beep,
  tamatsukiSay: say,
  tamatsukiEnded: () => {
    ended = true;
    page.classList.add('ended');
    layout();  // the bar may have been hidden for the keys: the canvas makes room for it
    // As shown, the English half in its own language.
    const notice = document.getElementById('ended').cloneNode(true);
    notice.removeAttribute('id');
    announce([notice]);
    state.replaceChildren(...notice.cloneNode(true).childNodes);
    // Ended by 1, which only a reload undoes: a button does it, with the focus
    // on it where the pupil's keys were.
    const again = document.getElementById('again');
    again.addEventListener('click', () => location.reload());
    again.hidden = false;
    if (document.activeElement === canvas || document.activeElement === document.body) again.focus();
  },
};
