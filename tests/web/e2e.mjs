// End-to-end test of the web page in the three engines schools use (see
// engines.mjs): in each, the page served from 127.0.0.1 is used with the
// keyboard, a click on a function-key label and the on-screen keys, its live
// region says what the screen shows, it works offline after one visit, and
// from a file index.html points to the one-file page, which runs there.
// Chromium alone then covers what needs its DevTools protocol: the first
// visit over a slow network, phones and tablets by taps in both
// orientations, a held arrow, and a burst of input.
//
// usage: xvfb-run -a node e2e.mjs SITE_FOLDER [SCREENSHOT_FOLDER] [ENGINE ...]
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { ENGINES } from './engines.mjs';
import { serve, watched } from './server.mjs';

const site = path.resolve(process.argv[2] ?? '');
const shots = process.argv[3] ?? fs.mkdtempSync(path.join(os.tmpdir(), 'tamatsuki-web-'));
const engineNames = process.argv.length > 4 ? process.argv.slice(4) : ['chromium', 'firefox', 'webkit'];
fs.mkdirSync(shots, { recursive: true });

let passed = 0, failed = 0;
function check(name, ok) {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok' : 'FAIL'} - ${name}`);
}
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The palette's colours as the page shows them.
const colour = { 4: [0x30, 0xa8, 0x30], 5: [0x30, 0xb0, 0xb0], 7: [0xc8, 0xc8, 0xc8], 9: [0x60, 0x80, 0xff] };

// Reads the program's frame (640 × 420, before it is scaled onto the screen).
function screenOf(page) {
  const pixel = (x, y) => page.evaluate(([px, py]) =>
    Array.from(window.tamatsukiFrame.getImageData(px, py, 1, 1).data.slice(0, 3)), [x, y]);
  const is = async (x, y, c) => {
    try {
      return JSON.stringify(await pixel(x, y)) === JSON.stringify(colour[c]);
    } catch {
      return false;  // the page is still loading
    }
  };
  // Whether any pixel of the box has the colour.
  const anyIn = (x1, y1, x2, y2, c) => page.evaluate(([a, b, w, h, rgb]) => {
    const data = window.tamatsukiFrame.getImageData(a, b, w, h).data;
    for (let i = 0; i < data.length; i += 4)
      if (data[i] === rgb[0] && data[i + 1] === rgb[1] && data[i + 2] === rgb[2]) return true;
    return false;
  }, [x1, y1, x2 - x1 + 1, y2 - y1 + 1, colour[c]]);
  const region = (x1, y1, x2, y2) => page.evaluate(([a, b, w, h]) =>
    Array.from(window.tamatsukiFrame.getImageData(a, b, w, h).data).join(','), [x1, y1, x2 - x1 + 1, y2 - y1 + 1]);
  async function until(condition, seconds) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      if (await condition()) return true;
      await pause(50);
    }
    return false;
  }
  const startScreen = async () => (await is(35, 335, 9)) && (await is(75, 375, 9)) && (await anyIn(464, 368, 631, 383, 7));
  const table3x2 = async () => (await is(135, 305, 9)) && (await is(70, 330, 9)) && !(await is(75, 335, 9));
  const prompt = () => anyIn(360, 336, 615, 351, 7);
  const ranToCorner = async () => (await prompt()) && (await is(40, 310, 5));
  const restarted = async () => (await is(75, 335, 9)) && !(await is(135, 305, 9)) && !(await prompt());
  const panelGrid = () => region(448, 176, 479, 191);
  const said = () => page.evaluate(() => document.getElementById('said').textContent);
  const box = (selector) => page.evaluate((s) => {
    const e = document.querySelector(s);
    if (!e || e.offsetParent === null) return null;
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
  }, selector);
  return { is, anyIn, until, startScreen, table3x2, prompt, ranToCorner, restarted, panelGrid, said, box };
}

// How many of the teacher's section's PDFs the page can fetch, as PDFs.
const fetchedPdfs = (page) => page.evaluate(async () => {
  let fetched = 0;
  for (const name of ['pupils-ja', 'teacher-ja', 'teacher-81-ja', 'pupils-en', 'teacher-en']) {
    try {
      const response = await fetch(`lesson/${name}.pdf`);
      const head = new Uint8Array(await response.arrayBuffer()).slice(0, 5);
      if (response.ok && String.fromCharCode(...head) === '%PDF-') fetched++;
    } catch { /* offline and not cached */ }
  }
  return fetched;
});
// The buttons shown on the page, with their labels and boxes.
const shownButtons = (page) => page.evaluate(() => [...document.querySelectorAll('button')]
  .filter((e) => e.offsetParent !== null)
  .map((e) => ({ id: e.id, label: e.getAttribute('aria-label'), text: e.textContent, ...e.getBoundingClientRect().toJSON() })));
const inViewport = (width, height) => (b) =>
  b.left >= 0 && b.top >= 0 && b.right <= width + 0.5 && b.bottom <= height + 0.5;
const overlaps = (a, b) => !(a.right <= b.left || a.left >= b.right || a.bottom <= b.top || a.top >= b.bottom);
const pageErrors = async (page) =>
  [...page.errors, ...((await page.evaluate(() => window.watched && window.watched.errors)) ?? [])];

// → → ↑, each key once the last one's redraw is over, as the live region
// tells: a key that comes during a redraw is dropped, and a loaded machine
// draws longer. `press` takes 'right' or 'up'.
async function sizeTo3x2(s, press) {
  for (const [key, size] of [['right', '2 縦の長さ 1'], ['right', '3 縦の長さ 1'], ['up', '3 縦の長さ 2']]) {
    await press(key);
    await s.until(async () => (await s.said()) === `横の長さ ${size}`, 5);
    await pause(300);
  }
}
const ARROW_KEYS = { right: 'ArrowRight', up: 'ArrowUp' };
const ARROW_BUTTONS = { right: 'button.right', up: 'button.up' };
const RETURN_BUTTON = 'button[data-key="Enter"]', NINE_BUTTON = 'button[data-text="9"]';

// The served page on a desktop: keyboard, mouse, the live region, the
// on-screen keys, and offline after the first visit.
async function desktop(engine) {
  const name = engine.name;
  const server = await serve(site, { allowEval: engine.scriptsRunAsEval });
  const page = await engine.open({ width: 1280, height: 900 });
  try {
    const s = screenOf(page);
    await page.goto(server.url);
    check(`${name}: the start screen shows the 1 x 1 table border and the credit line`, await s.until(s.startScreen, 15));
    check(`${name}: the live region reads the start screen`,
          await s.until(async () => (await s.said()).includes('玉突きシミュレーション'), 5));
    const shown = await page.evaluate(() => !document.getElementById('keys').hidden);
    check(`${name}: the on-screen keys are hidden with a fine pointer`, !shown);
    // Past the moving pace's last frames after the start screen is drawn.
    await pause(500);
    // Each present's rows, as the program hands them to the page.
    await page.evaluate(() => {
      const present = Module.tamatsukiPresent;
      window.presentedRows = [];
      Module.tamatsukiPresent = (pixels, width, first, rows) => {
        window.presentedRows.push(rows);
        present(pixels, width, first, rows);
      };
      // Each sleep of the program leaves the page its way to wake it.
      window.programSleeps = 0;
      let wake = Module.tamatsukiWake;
      Object.defineProperty(Module, 'tamatsukiWake', {
        configurable: true, get: () => wake,
        set: (f) => { if (f) window.programSleeps++; wake = f; },
      });
    });
    await pause(1500);
    const idlePresents = await page.evaluate(() => window.presentedRows.length);
    check(`${name}: the unchanged start screen presents nothing (${idlePresents} presents in 1.5 s)`,
          idlePresents === 0);
    // Waiting for a key, it sleeps until the key: not ten times a second.
    const sleeps = await page.evaluate(() => window.programSleeps);
    check(`${name}: the program waiting for a key wakes at most 4 times in 1.5 s (${sleeps})`, sleeps <= 4);
    const canvas = await s.box('#screen');
    check(`${name}: the show-keys button lies clear of the canvas`, !overlaps(await s.box('#toggle'), canvas));

    // The keyboard alone: Tab goes from the canvas through every control and
    // back, the browser's own keys are never taken, and Enter or Space on an
    // on-screen key presses that key, never Return.
    const focused = () => page.evaluate(() => {
      const e = document.activeElement;
      return e.id || e.dataset.function && `F${e.dataset.function}` || e.dataset.key || e.dataset.text || e.tagName;
    });
    check(`${name}: the canvas has the focus when the page loads (${await focused()})`, (await focused()) === 'screen');
    check(`${name}: the page's content stands in its main landmark, under a heading`, await page.evaluate(() =>
      [...document.querySelectorAll('main')].filter((m) => !m.hidden).length === 1 &&
      document.querySelector('main h1')?.textContent === '玉突きシミュレーション' &&
      document.querySelector('main').contains(document.getElementById('screen'))));
    const taken = (key, options = {}) => page.evaluate(([k, o]) => {
      const e = new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true, ...o });
      document.getElementById('screen').dispatchEvent(e);
      return e.defaultPrevented;
    }, [key, options]);
    const browserKeys = [['F5'], ['F6'], ['F11'], ['F12'], ['Tab', { shiftKey: true }],
                         ['ArrowLeft', { altKey: true }], ['r', { ctrlKey: true }], ['ArrowLeft', { metaKey: true }]];
    const takenKeys = [];
    for (const [key, options] of browserKeys) if (await taken(key, options)) takenKeys.push(key + JSON.stringify(options ?? {}));
    check(`${name}: F5, F6, F11, F12, Shift+Tab and keys with Ctrl, Alt or Meta reach the browser (taken: ${takenKeys})`,
          takenKeys.length === 0);
    // Tab once from the canvas: the page's next control, never out of the page.
    await page.evaluate(() => document.getElementById('screen').focus());
    await page.press('Tab');
    const afterTab = await page.evaluate(() =>
      document.activeElement !== document.body && document.getElementById('page').contains(document.activeElement) &&
      document.activeElement.matches('a[href], button') ? document.activeElement.id : document.activeElement.tagName);
    check(`${name}: Tab once from the canvas reaches a control of the page (${afterTab})`,
          ['one-file', 'lesson', 'help-open', 'toggle'].includes(afterTab));
    // ? away from the program and its controls is no key of the page's.
    const helpFromBody = await page.evaluate(() => {
      document.activeElement.blur();
      const e = new KeyboardEvent('keydown', { key: '?', bubbles: true, cancelable: true });
      document.getElementById('said').dispatchEvent(e);
      return e.defaultPrevented || document.getElementById('help').open;
    });
    check(`${name}: ? outside the program and its controls opens no help`, !helpFromBody);
    await page.evaluate(() => document.getElementById('toggle').focus());
    await page.press('Enter');
    check(`${name}: Enter on the show-keys button shows the on-screen keys`,
          await s.until(() => page.evaluate(() => !document.getElementById('keys').hidden), 3));
    // The button moves while the page tries its arrangements: the focus stays on it.
    check(`${name}: the focus stays on the show-keys button as the keys open (${await focused()})`,
          (await focused()) === 'toggle');
    for (const shown of [false, true]) {
      await page.press('Space');
      const done = await s.until(() => page.evaluate((hidden) => document.getElementById('keys').hidden === hidden,
                                                     !shown), 3);
      check(`${name}: Space on it ${shown ? 'shows' : 'hides'} the keys, the focus still on it (${await focused()})`,
            done && (await focused()) === 'toggle');
    }
    const beforeGrid = await s.panelGrid();
    await page.evaluate(() => document.querySelector('button[data-function="8"]').focus());
    await page.press('Space');
    check(`${name}: Space on F8 方眼 switches the grid`,
          await s.until(async () => (await s.panelGrid()) !== beforeGrid, 3));
    await page.press('Enter');
    check(`${name}: Enter on F8 方眼 switches it back`,
          await s.until(async () => (await s.panelGrid()) === beforeGrid, 3));
    await page.evaluate(() => document.querySelector('button[data-key="ArrowRight"]').focus());
    await page.press('Enter');
    check(`${name}: Enter on → makes the table 2 wide, not a run`,
          await s.until(async () => (await s.said()) === '横の長さ 2 縦の長さ 1', 3));
    await pause(300);
    await page.evaluate(() => document.querySelector('button[data-key="ArrowLeft"]').focus());
    await page.press('Space');
    check(`${name}: Space on ← makes it 1 wide again`,
          await s.until(async () => (await s.said()) === '横の長さ 1 縦の長さ 1', 3));
    // The help, by ? on the canvas and by its button: a dialog that takes the
    // focus, lists every key, and closes by Esc with the focus back.
    const helpOpen = () => page.evaluate(() => document.getElementById('help').open);
    for (const [how, from, open] of [['?', 'screen', () => page.press('?')],
                                     ['its button', 'help-open', () => page.press('Enter')]]) {
      await page.evaluate((id) => document.getElementById(id).focus(), from);
      await open();
      const opened = await s.until(helpOpen, 3);
      const inside = await focused();
      check(`${name}: ${how} opens the help, which takes the focus (${inside})`, opened && inside === 'help-close');
      const listed = await page.evaluate(() => [...document.querySelectorAll('#help dt')].map((d) => d.textContent).join(' '));
      check(`${name}: the help lists every key`, ['→', '←', '↑', '↓', 'リターン', 'F7', 'F8', 'F9', 'F10', '1', '9', '⌨',
                                                 'Tab', 'F11', '?', 'F2', '通り道'].every((k) => listed.includes(k)));
      await page.press('Escape');
      const closed = await s.until(async () => !(await helpOpen()), 3);
      check(`${name}: Esc closes it, the focus back where it was (${await focused()})`,
            opened && closed && (await focused()) === from);
    }
    await page.evaluate(() => document.getElementById('screen').focus());
    await page.evaluate(() => document.getElementById('toggle').click());
    await pause(300);
    // Last: in headless Firefox, once Tab has left the document, Enter no longer clicks a button.
    await page.evaluate(() => document.getElementById('screen').focus());
    const walk = [];
    for (let i = 0; i < 8 && (walk.length === 0 || walk[walk.length - 1] !== 'screen'); i++) {
      await page.press('Tab');
      walk.push(await focused());
    }
    check(`${name}: Tab reaches the help, the links and the show-keys button and comes back to the canvas (${walk})`,
          ['help-open', 'one-file', 'lesson', 'toggle'].every((id) => walk.includes(id)) &&
          walk[walk.length - 1] === 'screen');

    await page.evaluate(() => { window.presentedRows.length = 0; });

    await page.evaluate(() => document.getElementById('screen').focus());
    await sizeTo3x2(s, (key) => page.press(ARROW_KEYS[key]));
    check(`${name}: → → ↑ give the 3 x 2 table with its grid`, await s.until(s.table3x2, 5));
    check(`${name}: the live region says 横の長さ 3 縦の長さ 2`,
          await s.until(async () => (await s.said()) === '横の長さ 3 縦の長さ 2', 5));
    // The first presents after the start screen, too, are of the rows that changed.
    const sizingRows = await page.evaluate(() => window.presentedRows.slice());
    check(`${name}: sizing the table presents only the rows it changed (the largest of ` +
          `${sizingRows.length} presents ${Math.max(...sizingRows)} rows)`,
          sizingRows.length > 0 && Math.max(...sizingRows) < 420);
    await page.evaluate(() => { window.presentedRows.length = 0; });
    await page.press('Enter');
    check(`${name}: Return runs the ball to its corner and the end prompt`, await s.until(s.ranToCorner, 15));
    // A step moves a ball of radius 2 by 3 units: a few rows, never the frame.
    // (A busy machine presents less often, each present covering more steps.)
    const runRows = await page.evaluate(() => window.presentedRows.slice());
    const mean = runRows.reduce((a, b) => a + b, 0) / Math.max(1, runRows.length);
    check(`${name}: the run presents only the rows it changed (${runRows.length} presents, ` +
          `${mean.toFixed(1)} rows on average, the largest ${Math.max(...runRows)})`,
          runRows.length > 5 && Math.max(...runRows) < 420 && mean <= 40);
    check(`${name}: the live region says what the prompt's 1 and 9 do, and no clock time`, await s.until(async () => {
      const text = await s.said();
      return text.includes('終了しますか。1 で終わり、9 でもう一度です。') && !/\d\d:\d\d/.test(text);
    }, 5));
    check(`${name}: the run played its six beeps`,
          await s.until(async () => (await page.evaluate(() => window.watched.beeps)) === 6, 3));
    await page.screenshot(path.join(shots, `${engine.name.toLowerCase()}-1280x900-prompt.png`));
    await page.press('9');
    check(`${name}: 9 brings the start screen back`, await s.until(s.restarted, 5));
    // After a still screen, quick presses and a held key's repeats are each taken.
    for (const apart of [10, 33]) {
      for (const [key, size] of [['ArrowRight', '7 縦の長さ 1'], ['ArrowLeft', '1 縦の長さ 1']]) {
        await pause(1200);
        await page.evaluate(([k, ms]) => {
          for (let i = 0; i < 6; i++)
            setTimeout(() => document.getElementById('screen').dispatchEvent(
              new KeyboardEvent('keydown', { key: k, bubbles: true, repeat: ms > 10 && i > 0 })), i * ms);
        }, [key, apart]);
        const sized = await s.until(async () => (await s.said()) === `横の長さ ${size}`, 5);
        check(`${name}: after a pause, six ${key} keys ${apart} ms apart give 横の長さ ${size}` +
              (sized ? '' : ` (the live region says ${await s.said()})`), sized);
      }
    }

    const before = await s.panelGrid();
    await page.clickAt(canvas.left + (7 * 64 + 32) * canvas.width / 640, canvas.top + 410 * canvas.height / 420);
    check(`${name}: a click on the F8 label switches the grid in the panel`,
          await s.until(async () => (await s.panelGrid()) !== before && (await s.anyIn(448, 176, 479, 191, 4)), 5));
    const toggled = await s.said();
    check(`${name}: the live region says the grid's change as a sentence (${toggled})`,
          /^方眼を(あり|なし)にしました。$/.test(toggled));
    // A start over from inside a key's handler leaves the keys working.
    const labelAt = (key) => page.clickAt(canvas.left + ((key - 1) * 64 + 32) * canvas.width / 640,
                                          canvas.top + 410 * canvas.height / 420);
    await labelAt(10);
    check(`${name}: a click on the F10 label shows the prompt`, await s.until(s.prompt, 5));
    await page.press('9');
    check(`${name}: 9 at the F10 prompt starts over`, await s.until(s.restarted, 5));
    const afterRestart = await s.panelGrid();
    await labelAt(8);
    check(`${name}: after that start over, F8 still switches the grid`,
          await s.until(async () => (await s.panelGrid()) !== afterRestart, 5));

    await page.click('#toggle');
    const keysBox = await s.until(async () => (await s.box('#keys')) !== null, 3);
    check(`${name}: the show-keys button shows the on-screen keys`, keysBox);
    const canvasNow = await s.box('#screen');
    const buttons = await shownButtons(page);
    check(`${name}: no button lies over the canvas`, buttons.every((b) => !overlaps(b, canvasNow)));
    await page.click('button.right');
    check(`${name}: the on-screen → makes the table 2 wide`,
          await s.until(async () => (await s.said()) === '横の長さ 2 縦の長さ 1', 5));
    await page.screenshot(path.join(shots, `${engine.name.toLowerCase()}-1280x900-keys.png`));

    const lesson = await page.evaluate(() => {
      const link = document.getElementById('lesson');
      return link && getComputedStyle(link).visibility === 'visible' && link.getClientRects().length > 0 &&
             link.textContent;
    });
    check(`${name}: the teacher's section is linked`, lesson === '先生用: 印刷用のワークシートと答え');

    // At 1280 x 900 the margins give way to a whole scale: 2x, crisp.
    check(`${name}: at 1280 x 900 the canvas is shown at 2x (${canvas.width} x ${canvas.height})`,
          Math.round(canvas.width) === 1280 && Math.round(canvas.height) === 840);

    // Offline: the service worker has cached the program's files on this first
    // visit, once each, and none of the teacher's.
    const controlled = await s.until(() => page.evaluate(() => navigator.serviceWorker.controller !== null), 10);
    check(`${name}: the service worker controls the page`, controlled);
    check(`${name}: no error in the page`, (await pageErrors(page)).length === 0);
    for (const error of await pageErrors(page)) console.log(`# ${name} page error: ${error}`);
    // The page's policy holds: a script put into the page is refused, and said so.
    const refused = await page.evaluate(async () => {
      const before = window.watched.errors.length;
      const script = document.createElement('script');
      script.textContent = 'window.planted = true;';
      document.head.append(script);
      await new Promise((resolve) => setTimeout(resolve, 100));
      const said = window.watched.errors.slice(before);
      window.watched.errors.length = before;
      return { ran: window.planted === true, said };
    });
    check(`${name}: the page's policy refuses a script put into it (${refused.said.join('; ')})`,
          !refused.ran && refused.said.some((e) => e.startsWith('refused by the policy: script-src')));
    await pause(500);  // the cache is filled before the worker takes control; a moment more for safety
    const cached = () => page.evaluate(async () => {
      const name = (await caches.keys()).find((n) => n.startsWith('tamatsuki-'));
      if (!name) return [];
      return (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname);
    });
    const program = await cached();
    const once = new Set(program).size === program.length;
    check(`${name}: the offline copy holds the program's files once each, no PDF (${program.join(' ')})`,
          once && program.includes('/') && program.includes('/tamatsuki.wasm') && !program.includes('/index.html') &&
          !program.some((file) => file.endsWith('.pdf') || file.startsWith('/lesson')));
    check(`${name}: the lesson packs are there`, (await fetchedPdfs(page)) === 5);
    // The teacher opens the section, typing its address without the slash.
    await page.goto(server.url + 'lesson');
    check(`${name}: /lesson without its slash opens the teacher's section`,
          await s.until(() => page.evaluate(() => location.pathname === '/lesson/' &&
                                            document.querySelectorAll('a[href$=".pdf"]').length === 5), 10));
    check(`${name}: the teacher's section stands in its main landmark, under a heading`, await page.evaluate(() =>
      [...document.querySelectorAll('main')].filter((m) => !m.hidden).length === 1 && !!document.querySelector('main h1') &&
      document.querySelector('main').querySelectorAll('a[href$=".pdf"]').length === 5));
    check(`${name}: opened once, the teacher's section is kept offline`,
          await s.until(async () => (await cached()).filter((file) => file.endsWith('.pdf')).length === 5, 15));
    await server.stop();
    await page.goto(server.url);
    check(`${name}: offline, the page draws the start screen`, await s.until(s.startScreen, 15));
    check(`${name}: offline, the lesson packs are there`, (await fetchedPdfs(page)) === 5);
    page.errors.length = 0;
    await page.goto(server.url + 'lesson');
    check(`${name}: offline, /lesson without its slash opens the teacher's section`,
          await s.until(() => page.evaluate(() => location.pathname === '/lesson/' &&
                                            document.querySelectorAll('a[href$=".pdf"]').length === 5), 10));
    check(`${name}: the teacher's section stands in its main landmark, under a heading`, await page.evaluate(() =>
      [...document.querySelectorAll('main')].filter((m) => !m.hidden).length === 1 && !!document.querySelector('main h1') &&
      document.querySelector('main').querySelectorAll('a[href$=".pdf"]').length === 5));
    const icon = await page.evaluate(async () => (await fetch('../favicon.png')).ok).catch(() => false);
    check(`${name}: offline, the teacher's page has its icon`, icon);
    const lessonErrors = await pageErrors(page);
    for (const error of lessonErrors) console.log(`# ${name} page error: ${error}`);
    check(`${name}: offline, no error in the teacher's page`, lessonErrors.length === 0);
  } finally {
    await page.close();
    await server.stop().catch(() => {});
  }
}

// A tablet: the on-screen keys, shown by a coarse pointer where the engine
// can emulate one, and by the show-keys button where it cannot.
async function tablet(engine) {
  const name = `${engine.name} 768 x 1024`;
  const server = await serve(site, { allowEval: engine.scriptsRunAsEval });
  const page = await engine.open({ width: 768, height: 1024, touch: true });
  try {
    const s = screenOf(page);
    await page.goto(server.url);
    check(`${name}: the start screen`, await s.until(s.startScreen, 15));
    await pause(200);
    if (engine.name !== 'WebKit')
      check(`${name}: a coarse pointer shows the on-screen keys`, (await s.box('#keys')) !== null);
    if ((await s.box('#keys')) === null) await page.click('#toggle');
    const canvas = await s.box('#screen');
    const buttons = await shownButtons(page);
    check(`${name}: every key and the canvas lie inside the viewport, the canvas under no key`,
          [canvas, ...buttons].every(inViewport(768, 1024)) && buttons.every((b) => !overlaps(b, canvas)));
    await sizeTo3x2(s, (key) => page.click(ARROW_BUTTONS[key]));
    check(`${name}: the on-screen → → ↑ give the 3 x 2 table`, await s.until(s.table3x2, 5));
    await page.click(RETURN_BUTTON);
    check(`${name}: the on-screen リターン runs the ball to the prompt`, await s.until(s.ranToCorner, 15));
    await page.screenshot(path.join(shots, `${engine.name.toLowerCase()}-768x1024-prompt.png`));
    await page.click(NINE_BUTTON);
    check(`${name}: the on-screen 9 starts over`, await s.until(s.restarted, 5));
  } finally {
    await page.close();
    await server.stop();
  }
}

// From a file, in a copy of the folder as a teacher has it: index.html says
// where to go; the one-file page runs, beeps included. Each opens in a page of
// its own, so that a late report of one page's loads is never taken for the
// other's.
async function fromFile(engine) {
  const name = engine.name;
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tamatsuki-file-'));
  fs.cpSync(site, folder, { recursive: true });
  for (const file of ['index.html', 'tamatsuki.html'])
    fs.writeFileSync(path.join(folder, file), watched(fs.readFileSync(path.join(site, file), 'utf8'), '', { allowEval: engine.scriptsRunAsEval }));
  try {
    const index = await engine.open({ width: 1280, height: 900 });
    try {
      await index.goto('file://' + path.join(folder, 'index.html'));
      const notice = await index.evaluate(() => {
        const e = document.getElementById('served');
        return getComputedStyle(e).display !== 'none' ? e.textContent : '';
      });
      check(`${name}: index.html from a file says it must be served and points to tamatsuki.html`,
            /Web サーバー/.test(notice) && /served by a web server/.test(notice) && /tamatsuki\.html/.test(notice));
      check(`${name}: the notice is the page's one main landmark, under a heading, its English lines in English`,
            await index.evaluate(() => {
              const mains = [...document.querySelectorAll('main')].filter((m) => !m.hidden);
              return mains.length === 1 && mains[0].id === 'served' && mains[0].querySelector('h1') !== null &&
                getComputedStyle(document.getElementById('page')).display === 'none' &&
                mains[0].querySelector('[lang="en"]')?.textContent.includes('served by a web server') === true;
            }));
    } finally {
      await index.close();
    }

    // The one file alone, as a teacher copies it to a stick.
    const alone = fs.mkdtempSync(path.join(os.tmpdir(), 'tamatsuki-one-file-'));
    fs.copyFileSync(path.join(folder, 'tamatsuki.html'), path.join(alone, 'tamatsuki.html'));
    const page = await engine.open({ width: 1280, height: 900 });
    try {
      const s = screenOf(page);
      await page.goto('file://' + path.join(alone, 'tamatsuki.html'));
      check(`${name}: the one-file page runs from a file`, await s.until(s.startScreen, 15));
      await page.evaluate(() => document.getElementById('screen').focus());
      await sizeTo3x2(s, (key) => page.press(ARROW_KEYS[key]));
      await page.press('Enter');
      const ran = (await s.until(s.table3x2, 5)) && (await s.until(s.ranToCorner, 15));
      if (!ran) await page.screenshot(path.join(shots, `${engine.name.toLowerCase()}-one-file-not-run.png`));
      check(`${name}: from a file, → → ↑ and Return run the ball to the prompt`, ran);
      check(`${name}: from a file, the run played its six beeps`,
            await s.until(async () => (await page.evaluate(() => window.watched.beeps)) === 6, 3));
      const errors = await pageErrors(page);
      for (const error of errors) console.log(`# ${name} page error: ${error}`);
      check(`${name}: from a file, no error in the page`, errors.length === 0);
    } finally {
      await page.close();
      fs.rmSync(alone, { recursive: true, force: true });
    }

    // The teacher's section from the copied folder: its maker makes sheets there too.
    const section = await engine.open({ width: 1280, height: 900 });
    try {
      await section.goto('file://' + path.join(folder, 'lesson', 'index.html'));
      await section.evaluate(() => { document.getElementById('tables').value = '3x5'; });
      await section.evaluate(() => document.getElementById('make').focus());
      await section.press('Enter');
      const made = () => section.evaluate(() => document.querySelectorAll('#sheets .sheet').length > 0 &&
                                                 document.getElementById('tables-error').hidden);
      let ok = false;
      for (const end = Date.now() + 15000; !ok && Date.now() < end; await pause(100)) ok = await made();
      check(`${name}: the pack maker opened from a file makes its sheets (${await section.evaluate(() =>
        document.getElementById('tables-error').textContent)})`, ok);
    } finally {
      await section.close();
    }
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// A new build published behind a server that sends Last-Modified and no
// Cache-Control (Python's http.server, as nginx and Apache by default): the
// browser's HTTP cache still holds the old files, fresh by its own reckoning,
// and the new service worker must not fill its cache from there.
async function update(engine) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tamatsuki-publish-'));
  fs.cpSync(site, folder, { recursive: true });
  const aged = new Date(Date.now() - 10 * 24 * 3600 * 1000);
  for (const file of fs.readdirSync(folder, { recursive: true }))
    fs.utimesSync(path.join(folder, file), aged, aged);
  const port = await new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port: free } = probe.address();
      probe.close(() => resolve(free));
    });
  });
  const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '--directory', folder, String(port)],
                       { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/`;
  const page = await engine.open({ width: 1280, height: 900 });
  try {
    for (let i = 0; i < 100; i++) {
      try { if ((await fetch(url)).ok) break; } catch { /* not up yet */ }
      await pause(50);
    }
    const s = screenOf(page);
    const build = () => page.evaluate(() => document.querySelector('meta[name="build"]')?.content ?? 'first');
    const caches = () => page.evaluate(async () => (await window.caches.keys()).filter((n) => n.startsWith('tamatsuki-')));
    await page.goto(url);
    await s.until(s.startScreen, 15);
    await s.until(() => page.evaluate(() => navigator.serviceWorker.controller !== null), 10);
    const [firstCache] = await caches();
    await page.goto(url);  // a second look fills the HTTP cache from the first build's files
    await s.until(s.startScreen, 15);

    // The new build: another page and another worker.
    const index = path.join(folder, 'index.html'), worker = path.join(folder, 'sw.js');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<head>', '<head>\n<meta name="build" content="second">'));
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/tamatsuki-[0-9a-f]{16}/, 'tamatsuki-0123456789abcdef'));
    const seen = [];
    for (let visit = 1; visit <= 2; visit++) {
      await page.goto(url);
      await s.until(s.startScreen, 15);
      seen.push(await build());
      await s.until(async () => (await caches()).includes('tamatsuki-0123456789abcdef'), 10);
      await pause(500);
    }
    console.log(`# after the publish, visits showed builds: ${seen.join(', ')}`);
    check(`${engine.name}: the second visit after a new build is published shows the new page`, seen[1] === 'second');
    const left = await caches();
    check(`${engine.name}: the old build's cache is gone`,
          left.length === 1 && left[0] === 'tamatsuki-0123456789abcdef' && left[0] !== firstCache);
  } finally {
    await page.close();
    server.kill();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// What Chromium's DevTools protocol lets us emulate.
async function chromiumOnly(engine) {
  // The first visit over a school's network: 10 Mbit/s with 40 ms of latency.
  {
    const server = await serve(site, { allowEval: engine.scriptsRunAsEval });
    const page = await engine.open({ width: 1280, height: 900 });
    const cdp = await page.context.newCDPSession(page.page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
                   { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
    const started = Date.now();
    await page.goto(server.url);
    const s = screenOf(page);
    await s.until(s.startScreen, 20);
    console.log(`# at 10 Mbit/s and 40 ms: start screen seen ${Date.now() - started} ms after the request`);
    await page.close();
    await server.stop();
  }

  // Touch screens in both orientations, from the smallest phone up.
  const server = await serve(site, { allowEval: engine.scriptsRunAsEval });
  const viewports = [[320, 480], [480, 320], [390, 844], [844, 390], [768, 1024], [1024, 768], [1366, 768]];
  for (const [width, height] of viewports) {
    const name = `Chromium ${width} x ${height}`;
    const page = await engine.open({ width, height, touch: true });
    const s = screenOf(page);
    await page.goto(server.url);
    check(`${name}: the start screen`, await s.until(s.startScreen, 10));
    await pause(200);
    const buttons = (await shownButtons(page)).filter((b) => b.text !== '');
    const inside = inViewport(width, height);
    // The bar's buttons may wait below it, where the compact keys took its room.
    const keysShown = buttons.filter((b) => b.id !== 'help-open');
    check(`${name}: the twelve keys (通り道 among them) and the show-keys button are shown`,
          keysShown.length === 13);
    check(`${name}: every key and the show-keys button lie within the viewport`, keysShown.every(inside));
    check(`${name}: every button is at least 44 x 44`, buttons.every((b) => b.width >= 44 && b.height >= 44));
    const canvas = await s.box('#screen');
    check(`${name}: the whole canvas lies within the viewport`, canvas && inside(canvas));
    check(`${name}: the canvas overlaps no button`, buttons.every((b) => !overlaps(b, canvas)));
    check(`${name}: the canvas takes a fair share of the screen, and 300 px across at least`,
          (canvas.width * canvas.height >= 0.25 * width * height || canvas.width >= 0.9 * width) &&
          canvas.width >= 300);
    await page.screenshot(path.join(shots, `touch-${width}x${height}.png`));

    const tap = async (selector) => {
      await page.click(selector);
      await pause(300);
    };
    await sizeTo3x2(s, (key) => page.click(ARROW_BUTTONS[key]));
    check(`${name}: taps on → → ↑ give the 3 x 2 table`, await s.until(s.table3x2, 5));
    await tap(RETURN_BUTTON);
    check(`${name}: a tap on リターン runs the ball to the end prompt`, await s.until(s.ranToCorner, 15));
    await page.screenshot(path.join(shots, `touch-${width}x${height}-prompt.png`));
    await tap(NINE_BUTTON);
    check(`${name}: a tap on 9 starts over`, await s.until(s.restarted, 5));
    const before = await s.panelGrid();
    await tap('button[data-function="8"]');
    check(`${name}: a tap on F8 changes the panel`, await s.until(async () => (await s.panelGrid()) !== before, 5));
    await tap('button[data-function="10"]');
    check(`${name}: a tap on F10 shows the prompt`, await s.until(s.prompt, 5));
    const answerNames = await page.evaluate(() =>
      ['1', '9'].map((t) => document.querySelector(`button[data-text="${t}"]`).getAttribute('aria-label')));
    check(`${name}: the prompt's keys are named by what they do (${answerNames})`,
          answerNames.join() === '1 おわる,9 もう一度');
    await tap('button[data-text="1"]');
    check(`${name}: a tap on 1 ends the program`,
          await s.until(() => page.evaluate(() => getComputedStyle(document.getElementById('ended')).display !== 'none'), 5));
    const takenAfterEnd = await page.evaluate(() => ['ArrowRight', 'Enter', '9', 'F7', 'F5'].filter((k) => {
      const e = new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true });
      document.getElementById('screen').dispatchEvent(e);
      return e.defaultPrevented;
    }));
    check(`${name}: once the program has ended, no key is taken (taken: ${takenAfterEnd})`, takenAfterEnd.length === 0);
    const ended = await s.box('#ended');
    await page.screenshot(path.join(shots, `touch-${width}x${height}-ended.png`));
    check(`${name}: the end notice lies clear of the canvas`,
          ended !== null && !overlaps(ended, await s.box('#screen')) && inViewport(width, height)(ended));
    check(`${name}: the live region says the program has ended`, (await s.said()).includes('終了しました'));
    check(`${name}: and its English half in English`, await page.evaluate(() =>
      document.querySelector('#said [lang="en"]')?.textContent.includes('The program has ended') === true));
    const again = await s.box('#again');
    check(`${name}: a button starts the program again, clear of the canvas`,
          again !== null && !overlaps(again, await s.box('#screen')) && inViewport(width, height)(again));
    await page.click('#again');
    check(`${name}: which it does`, await s.until(s.startScreen, 15));
    await page.close();
  }

  // A small phone zoomed to 200 %: the canvas first, inside the viewport and
  // as wide as it, under nothing; the keys a scroll away below it.
  for (const [width, height] of [[160, 240], [240, 160]]) {
    const name = `Chromium ${width} x ${height} (200 % zoom)`;
    const page = await engine.open({ width, height, touch: true });
    const s = screenOf(page);
    await page.goto(server.url);
    check(`${name}: the start screen`, await s.until(s.startScreen, 10));
    await pause(200);
    const buttons = await shownButtons(page);
    const canvas = await s.box('#screen');
    const inside = inViewport(width, height);
    check(`${name}: the canvas lies inside, as wide as the viewport, under no button (${canvas?.width} px)`,
          inside(canvas) && canvas.width >= width - 24 && buttons.length >= 1 &&
          buttons.every((b) => !overlaps(b, canvas)));
    check(`${name}: the show-keys button is there`, (await s.box('#toggle')) !== null);
    await page.screenshot(path.join(shots, `touch-${width}x${height}.png`));
    await page.close();
  }

  // Pinching the canvas of a tablet zooms the page.
  {
    const page = await engine.open({ width: 1024, height: 768, touch: true });
    const s = screenOf(page);
    await page.goto(server.url);
    await s.until(s.startScreen, 10);
    const canvas = await s.box('#screen');
    const cdp = await page.context.newCDPSession(page.page);
    // Two fingers moving apart across the canvas's middle.
    const [x, y] = [canvas.left + canvas.width / 2, canvas.top + canvas.height / 2];
    const fingers = (d) => [{ x: x - d, y, id: 1 }, { x: x + d, y, id: 2 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(20) });
    for (let d = 30; d <= 150; d += 10) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(d) });
      await pause(16);
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    check('Chromium: a pinch on a tablet\'s canvas zooms the page',
          await s.until(() => page.evaluate(() => window.visualViewport.scale > 1.2), 5));
    await page.close();
  }

  // An arrow held down repeats, as a held key does.
  {
    const page = await engine.open({ width: 390, height: 844, touch: true });
    const s = screenOf(page);
    await page.goto(server.url);
    await s.until(s.startScreen, 10);
    const arrow = await s.box('button.right');
    const cdp = await page.context.newCDPSession(page.page);
    const point = { x: arrow.left + arrow.width / 2, y: arrow.top + arrow.height / 2 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await pause(1200);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    // The right border of a table four or more cells wide.
    check('Chromium: a held → grows the table by several cells', await s.until(() => s.is(164, 375, 9), 5));
    await page.close();
  }

  // A burst of input is bounded and drained in linear time.
  {
    const page = await engine.open({ width: 1280, height: 900 });
    await page.goto(server.url);
    const ms = await page.evaluate(() => {
      const started = performance.now();
      for (let i = 0; i < 200000; i++)
        window.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowDown' }));
      return performance.now() - started;
    });
    console.log(`# 200,000 key events dispatched in ${ms.toFixed(0)} ms`);
    const s = screenOf(page);
    check('Chromium: after a burst of 200,000 keys the page still answers', await s.until(s.startScreen, 10));
    await page.close();
  }
  await server.stop();
}

// 200 % and 400 % zoom of a 1280 x 900 window (at 400 % with the keys shown
// too), a 320 px phone with its keys shown, and a phone held sideways: every
// link and control can be reached, shown whole inside the viewport once
// scrolled to and clear of the canvas; zoomed, the canvas keeps the
// viewport's width (its 100 % width, 1280, is more) and the page scrolls.
async function narrow(engine) {
  const server = await serve(site, { allowEval: engine.scriptsRunAsEval });
  try {
    for (const [width, height, touch, keysShown] of [[640, 450, false, false], [320, 225, false, false],
                                                     [320, 225, false, true], [320, 568, true, true],
                                                     [844, 390, true, true], [160, 240, true, true]]) {
      if (touch && engine.name === 'WebKit') continue;  // no touch emulation there
      const name = `${engine.name} ${width} x ${height}${touch ? ' (touch)' : ` (${1280 / width * 100} % zoom)`}` +
                   (keysShown && !touch ? ' with the keys' : '');
      const page = await engine.open({ width, height, touch });
      try {
        const s = screenOf(page);
        await page.goto(server.url);
        await s.until(s.startScreen, 15);
        if (keysShown && !touch) await page.click('#toggle');
        await pause(300);
        // Where the bar waits a scroll away, a line on screen says so.
        const [barBelow, cueShown] = await page.evaluate(() => {
          const inView = (e) => { const b = e.getBoundingClientRect(); return b.height > 0 && b.top >= 0 && b.bottom <= innerHeight + 0.5; };
          return [!inView(document.getElementById('help-open')), inView(document.getElementById('more'))];
        });
        if (barBelow || cueShown) check(`${name}: the ? below is told on screen`, barBelow && cueShown);
        const reached = await page.evaluate(() => {
          const canvas = document.getElementById('screen');
          return [...document.querySelectorAll('#page a, #page button')]
            .filter((e) => !e.closest('[hidden]'))
            .map((e) => {
              e.scrollIntoView({ block: 'nearest', inline: 'nearest' });
              const box = e.getBoundingClientRect(), c = canvas.getBoundingClientRect();
              const inside = box.left >= 0 && box.top >= 0 && box.right <= innerWidth + 0.5 && box.bottom <= innerHeight + 0.5;
              const clear = box.right <= c.left || box.left >= c.right || box.bottom <= c.top || box.top >= c.bottom;
              const whole = e.offsetParent !== null && getComputedStyle(e).visibility === 'visible' && e.scrollWidth <= e.clientWidth + 1;
              return { name: e.id || e.textContent, ok: inside && clear && whole };
            });
        });
        const faults = reached.filter((c) => !c.ok).map((c) => c.name);
        check(`${name}: both links and every control can be reached, whole and clear of the canvas` +
              (faults.length ? ` (not: ${faults.join(', ')})` : ''),
              faults.length === 0 && reached.some((c) => c.name === 'lesson') && reached.some((c) => c.name === 'one-file'));
        if (keysShown) {
          // Under a text-spacing override (WCAG's: letters 0.12 em, words 0.16 em,
          // lines 1.5) every key still shows its whole label.
          // (Set through the style objects: the page's policy refuses a style element.)
          const clipped = await page.evaluate(() => {
            const buttons = [...document.querySelectorAll('#keys button')];
            for (const b of buttons) Object.assign(b.style, { letterSpacing: '0.12em', wordSpacing: '0.16em', lineHeight: '1.5' });
            const cut = buttons.filter((b) => b.scrollWidth > b.clientWidth + 1 || b.scrollHeight > b.clientHeight + 1)
              .map((b) => b.textContent);
            for (const b of buttons) b.removeAttribute('style');
            return cut;
          });
          check(`${name}: with the text spaced out, every key shows its whole label` +
                (clipped.length ? ` (not: ${clipped.join(', ')})` : ''), clipped.length === 0);
        }
        const [canvasWidth, room] = await page.evaluate(() =>
          [document.getElementById('screen').getBoundingClientRect().width, document.documentElement.clientWidth]);
        if (!touch) {
          check(`${name}: the canvas keeps the viewport's width (${canvasWidth.toFixed(0)} of ${room} px)`,
                canvasWidth >= Math.min(room - 16, 640) - 8);
        } else {
          // Beside its keys or above them, the canvas keeps at least half the width; on a
          // small phone zoomed in, all of it, the keys below.
          check(`${name}: the canvas keeps at least half the viewport's width (${canvasWidth.toFixed(0)} of ${room} px)`,
                canvasWidth >= Math.min(room - 16, 640) / 2 - 8);
          if (room < 240) {
            const below = await page.evaluate(() => {
              const c = document.getElementById('screen').getBoundingClientRect();
              const keys = document.getElementById('keys');
              return !keys.hidden && [...keys.querySelectorAll('button')].every((b) => b.getBoundingClientRect().top >= c.bottom);
            });
            check(`${name}: the canvas takes the width, its keys below it`, canvasWidth >= room - 24 && below);
          }
        }
        await page.evaluate(() => window.scrollTo(0, 0));
        await page.screenshot(path.join(shots, `${engine.name.toLowerCase()}-${width}x${height}${keysShown ? '-keys' : ''}.png`));
      } finally {
        await page.close();
      }
    }
  } finally {
    await server.stop();
  }
}

// axe-core, injected into the page: its violations, as "rule (n nodes)".
const AXE = fs.readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), 'node_modules', 'axe-core', 'axe.min.js'), 'utf8');
async function axeViolations(page) {
  return page.evaluate(async (source) => {
    if (!window.axe) (0, eval)(source);
    const results = await window.axe.run(document, { resultTypes: ['violations'] });
    return results.violations.map((v) => `${v.id} (${v.nodes.length}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
  }, AXE);
}

// axe finds no violation on the page, the one-file page and the teacher's
// section: at the start, sized, during a run, at the prompt and after the
// end, at a desktop size and, where the engine emulates one, a touch screen.
async function accessibility(engine) {
  const name = engine.name;
  const server = await serve(site, { allowEval: engine.scriptsRunAsEval });
  try {
    for (const [width, height, touch] of [[1280, 900, false], [390, 844, true]]) {
      if (touch && engine.name === 'WebKit') continue;
      for (const file of ['', 'tamatsuki.html']) {
        const where = `${name} ${width} x ${height} ${file || 'index.html'}`;
        const page = await engine.open({ width, height, touch });
        try {
          const s = screenOf(page);
          await page.goto(server.url + file);
          await s.until(s.startScreen, 15);
          await s.until(async () => (await s.said()).includes('玉突きシミュレーション'), 5);
          const seen = {};
          seen.start = await axeViolations(page);
          const press = touch ? (key) => page.click(key === 'Enter' ? RETURN_BUTTON : key === '1' ? 'button[data-text="1"]' : ARROW_BUTTONS.right)
                              : (key) => page.press(key);
          await press('ArrowRight');
          await s.until(async () => (await s.said()) === '横の長さ 2 縦の長さ 1', 5);
          seen.sized = await axeViolations(page);
          await pause(300);
          await press('Enter');
          await s.until(async () => (await s.said()).startsWith('玉が動いています'), 5);
          seen.running = await axeViolations(page);
          await s.until(s.prompt, 15);
          seen.prompt = await axeViolations(page);
          await press('1');
          await s.until(async () => (await s.said()).includes('終了しました'), 5);
          seen.ended = await axeViolations(page);
          for (const [state, violations] of Object.entries(seen))
            check(`${where}: axe finds no violation ${state}` + (violations.length ? ` (${violations.join('; ')})` : ''),
                  violations.length === 0);
        } finally {
          await page.close();
        }
      }
    }
    const page = await engine.open({ width: 1280, height: 900 });
    try {
      await page.goto(server.url + 'lesson/');
      const violations = await axeViolations(page);
      check(`${name}: axe finds no violation on the teacher's section` + (violations.length ? ` (${violations.join('; ')})` : ''),
            violations.length === 0);
      // Each link says how many pages it prints and how large its file is.
      const links = await page.evaluate(() => [...document.querySelectorAll('a[href$=".pdf"]')]
        .map((a) => [a.getAttribute('href'), a.textContent]));
      const wrong = links.filter(([href, text]) => {
        const file = path.join(site, 'lesson', href);
        const pages = execFileSync('pdfinfo', [file]).toString().match(/^Pages:\s+(\d+)/m)[1];
        const kilobytes = Math.ceil(fs.statSync(file).size / 1024);
        return !new RegExp(`[（(]${pages} (ページ|pages), ${kilobytes} KB[）)]|（${pages} ページ、${kilobytes} KB）`).test(text);
      });
      check(`${name}: each of the ${links.length} PDF links says its pages and size` +
            (wrong.length ? ` (not: ${wrong.map(([, t]) => t).join('; ')})` : ''), links.length === 5 && wrong.length === 0);
    } finally {
      await page.close();
    }
  } finally {
    await server.stop();
  }
}

// The answer key's figures for a table, as the teacher's tool gives them.
const TABLE_TOOL = process.env.TAMATSUKI_TABLE ??
  path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'build', 'app', 'tamatsuki-table');
const CORNERS = { 'top right': '右上', 'top left': '左上', 'bottom right': '右下', 'bottom left': '左下' };
function answerKey(width, height) {
  const [heading, row] = execFileSync(TABLE_TOOL, ['--csv', '--size', `${width}x${height}`]).toString().trim().split('\n');
  const figures = Object.fromEntries(heading.split(',').map((name, i) => [name, row.split(',')[i]]));
  return `${CORNERS[figures.corner]}の角に着きました。はね返り ${figures.bounces} 回、通ったます目 ${figures.squares} こ。`;
}

// What a screen reader hears during one pass (load, a limit, size, run,
// the prompt, 9, a second run), and what it can read again at each point:
// the live region's and the canvas's description's every change.
async function narration(engine) {
  const name = engine.name;
  const server = await serve(site, { allowEval: engine.scriptsRunAsEval });
  const page = await engine.open({ width: 1280, height: 900 });
  try {
    const s = screenOf(page);
    await page.goto(server.url);
    await s.until(s.startScreen, 15);
    await s.until(async () => (await s.said()).includes('玉突きシミュレーション'), 5);
    await page.evaluate(() => {
      window.heard = [];
      const note = (kind, element) => window.heard.push(`${kind}: ${[...element.childNodes].map((n) => n.textContent).join(' / ')}`);
      const said = document.getElementById('said'), state = document.getElementById('state');
      note('said', said);
      note('described', state);
      new MutationObserver(() => note('said', said)).observe(said, { childList: true, subtree: true, characterData: true });
      new MutationObserver(() => note('described', state)).observe(state, { childList: true, subtree: true, characterData: true });
    });
    const first = await s.said();
    check(`${name}: the start screen is said in two whole sentences (${first})`,
          first.split('。').filter((part) => part.trim()).length === 2 && first.includes('F10') &&
          !first.includes('開始時刻') && !first.includes('By N.Kirove'));
    const described = () => page.evaluate(() =>
      document.getElementById(document.getElementById('screen').getAttribute('aria-describedby').split(' ')[0]).textContent);
    check(`${name}: the canvas's description holds the size, the settings and what to do`,
          (await described()) === '横の長さ 1、縦の長さ 1。速さ 速い、方眼 あり、軌跡 あり。矢印キーで大きさを変えて、リターンキーで玉を動かします。');
    await page.press('ArrowLeft');
    check(`${name}: ← at 1 says that the width goes from 1 to 9`,
          await s.until(async () => (await s.said()) === '横の長さは 1 から 9 までです。', 5));
    await pause(300);
    // The path, asked for before any run: none yet, and the program reads no F2.
    const path = () => page.evaluate(() => [document.getElementById('path-summary').textContent,
                                            [...document.querySelectorAll('#path-list li')].map((li) => li.textContent)]);
    await page.press('F2');
    check(`${name}: F2 before a run says the ball has not moved yet`,
          await s.until(async () => (await s.said()) === 'まだ玉は動いていません。', 3));
    await sizeTo3x2(s, (key) => page.press(ARROW_KEYS[key]));
    await page.press('Enter');
    const outcome = answerKey(3, 2);
    check(`${name}: at the end of the run the live region says the answer key's outcome (${outcome})`,
          await s.until(async () => (await s.said()).includes(outcome), 15));
    check(`${name}: and first the walls the ball bounced off, in order`,
          (await s.said()).startsWith('はね返ったかべは、上、右、下（上 1 回、右 1 回、下 1 回）。'));
    const listed = await path();
    check(`${name}: the path stands as a list, a bounce an item (${listed.flat().join(' / ')})`,
          JSON.stringify(listed[1]) === JSON.stringify(['上のかべ', '右のかべ', '下のかべ']));
    await page.evaluate(() => document.getElementById('said').replaceChildren());
    await page.press('F2');
    check(`${name}: F2 says it again, each wall once`, await s.until(async () => {
      const now = await s.said();
      return now === 'はね返ったかべは、上、右、下（上 1 回、右 1 回、下 1 回）。' + outcome;
    }, 3));
    check(`${name}: the description says the prompt and the outcome`,
          await s.until(async () => (await described()).endsWith(`1 で終わり、9 でもう一度です。前の結果: ${outcome}`), 5));
    await page.press('9');
    await s.until(s.restarted, 5);
    await pause(300);
    await page.press('ArrowRight');
    await s.until(async () => (await s.said()) === '横の長さ 2 縦の長さ 1', 5);
    await pause(300);
    await page.press('Enter');
    const second = answerKey(2, 1);
    check(`${name}: the second run's outcome too (${second})`,
          await s.until(async () => (await s.said()).includes(second), 15));
    // The help opened during a slow run, and closed once the run has ended:
    // what the program said meanwhile is said then.
    await page.press('9');
    await s.until(s.restarted, 5);
    await pause(300);
    for (const [key, size] of [['ArrowRight', '2 縦の長さ 1'], ['ArrowRight', '3 縦の長さ 1'],
                               ['ArrowRight', '4 縦の長さ 1'], ['ArrowUp', '4 縦の長さ 2'], ['ArrowUp', '4 縦の長さ 3']]) {
      await page.press(key);
      await s.until(async () => (await s.said()) === `横の長さ ${size}`, 5);
    }
    await page.press('F7');
    await s.until(async () => (await s.said()) === '速さを遅いにしました。', 5);
    await page.press('Enter');
    await page.press('F1');
    const helpOpened = await s.until(() => page.evaluate(() => document.getElementById('help').open), 3);
    const endedInHelp = await s.until(s.prompt, 20);
    const heardInHelp = await s.said();
    await page.press('Escape');
    const third = answerKey(4, 3);
    check(`${name}: the help opened mid-run, closed after its end: the end is said then (${await s.said()})`,
          helpOpened && endedInHelp && !heardInHelp.includes(third) && await s.until(async () => {
            const now = await s.said();
            return now.includes(third) && now.endsWith('終了しますか。1 で終わり、9 でもう一度です。');
          }, 5));
    const heard = await page.evaluate(() => window.heard);
    if (name === 'Chromium') for (const line of heard) console.log(`# ${line}`);
  } finally {
    await page.close();
    await server.stop();
  }
}

// The teacher's pack maker: by keyboard from the section's first link to
// 作る; the sheets the command line's pack has, page for page; a bad size
// said beside the field, which is marked invalid, the sheets kept and 印刷
// off; a paste of 1.4 million characters said in one short sentence, the
// maker working on; printed (where the driver prints) on as many A4 sheets,
// no figure past its sheet; and all of it offline once the section has been
// opened, from the pupils' page first or straight from the section.
async function packMaker(engine) {
  const name = engine.name;
  const server = await serve(site, { allowEval: engine.scriptsRunAsEval });
  const page = await engine.open({ width: 1280, height: 900 });
  const sizes = ['3x5', '4x6', '6x9'];
  const expected = (pack) => {
    const file = path.join(shots, `maker-${pack}.pdf`);
    execFileSync(TABLE_TOOL, [pack === 'teacher' ? '--pdf' : '--pupil-pdf', file, ...sizes.flatMap((s) => ['--size', s])]);
    return Number(execFileSync('pdfinfo', [file]).toString().match(/^Pages:\s+(\d+)/m)[1]);
  };
  const sheets = () => page.evaluate(() => document.querySelectorAll('#sheets .sheet').length);
  const until = async (condition, seconds) => {
    for (const end = Date.now() + seconds * 1000; Date.now() < end; await pause(100))
      if (await condition()) return true;
    return false;
  };
  try {
    // A visit to the page first, whose worker then keeps the section offline.
    await page.goto(server.url);
    await until(() => page.evaluate(() => navigator.serviceWorker.controller !== null), 15);
    await page.goto(server.url + 'lesson/');
    // By keyboard: Tab from the first link reaches the field, the choices and 作る in order.
    await page.evaluate(() => document.querySelector('a').focus());
    const walk = [];
    for (let i = 0; i < 20 && !walk.includes('make'); i++) {
      await page.press('Tab');
      walk.push(await page.evaluate(() => document.activeElement.id || document.activeElement.tagName));
    }
    const order = ['tables', 'language-ja', 'pack-pupils', 'make'].map((id) => walk.indexOf(id));
    check(`${name}: Tab reaches the tables, the language, the pack and 作る in order (${walk.join(' ')})`,
          order.every((at, k) => at >= 0 && (k === 0 || at > order[k - 1])));
    await page.evaluate(() => document.getElementById('tables').focus());
    for (const key of sizes.join(' ')) await page.press(key);
    await page.evaluate(() => document.getElementById('make').focus());
    await page.press('Enter');
    const pupils = expected('pupils');
    check(`${name}: 作る lays out the command line's ${pupils} pages of the pupils' pack`,
          await until(async () => (await sheets()) === pupils, 15));
    check(`${name}: the sheets say how many they are`,
          await page.evaluate(() => document.getElementById('made').textContent.startsWith(
            `${document.querySelectorAll('#sheets .sheet').length} ページ`)));
    check(`${name}: each sheet has its heading, each figure its words`, await page.evaluate(() =>
      [...document.querySelectorAll('#sheets .sheet')].every((s) => s.querySelector('header h3')) &&
      [...document.querySelectorAll('#sheets [role="img"]')].every((f) => f.getAttribute('aria-label').length > 3)));
    // One outline: the page's h1, the section's h2, a sheet's h3 named apart, its parts below.
    const outline = await page.evaluate(() => {
      const headings = [...document.querySelectorAll('h1, h2, h3, h4, h5, h6')];
      const levels = headings.map((h) => Number(h.tagName[1]));
      const sheetNames = [...document.querySelectorAll('#sheets .sheet header h3')]
        .map((h) => h.getAttribute('aria-label') ?? h.textContent);
      return { jumps: levels.filter((l, k) => k > 0 && l > levels[k - 1] + 1).length, ones: levels.filter((l) => l === 1).length,
               sheets: sheetNames.length, names: new Set(sheetNames).size };
    });
    check(`${name}: the page and its sheets are one outline of headings, each sheet named apart (${JSON.stringify(outline)})`,
          outline.jumps === 0 && outline.ones === 1 && outline.sheets === pupils && outline.names === pupils);
    // The questions' labels are text beside the pictures, not inside them.
    const hidden = await page.evaluate(() => [...document.querySelectorAll('#sheets [role="img"] text')]
      .map((t) => t.textContent).filter((t) => /予想|着いた角|はね返り回数|通ったます目/.test(t)));
    const shown = await page.evaluate(() => [...document.querySelectorAll('#sheets svg.figures text')]
      .filter((t) => !t.closest('[role="img"]') && t.textContent.includes('予想')).length);
    check(`${name}: the questions' labels stand outside the pictures (inside: ${hidden.length}, outside: ${shown})`,
          hidden.length === 0 && shown > 0);
    check(`${name}: no figure stands past its sheet`, await page.evaluate(() =>
      [...document.querySelectorAll('#sheets .sheet')].every((sheet) => {
        const edge = sheet.getBoundingClientRect();
        return [...sheet.querySelectorAll('.figures g[role="img"], svg.map, table, .terms')].every((f) => {
          const r = f.getBoundingClientRect();
          return r.top >= edge.top - 0.5 && r.bottom <= edge.bottom + 0.5 && r.left >= edge.left - 0.5 && r.right <= edge.right + 0.5;
        });
      })));
    await page.screenshot(path.join(shots, `${name}-maker-pupils.png`));
    if (page.pdf) {
      const printed = path.join(shots, `${name}-maker-pupils.pdf`);
      await page.pdf(printed);
      const info = execFileSync('pdfinfo', [printed]).toString();
      const count = Number(info.match(/^Pages:\s+(\d+)/m)[1]);
      check(`${name}: printed, the pupils' pack takes ${count} A4 sheets, the command line's ${pupils}`,
            count === pupils && /Page size:\s+59[456](\.\d+)? x 84[12](\.\d+)? pts \(A4\)/.test(info));
    }
    // By keyboard, as a teacher does: the focus on 作る, then Enter.
    const makeByKeys = async () => {
      await page.evaluate(() => document.getElementById('make').focus());
      await page.press('Enter');
    };
    // A bad size: one sentence beside the field, read before its hint, marked invalid; the
    // sheets stay, but the old count goes and 印刷 waits for new sheets.
    await page.evaluate(() => { document.getElementById('tables').value = '3x5 21x2'; });
    await makeByKeys();
    check(`${name}: a size out of range is said beside the field, which is marked invalid`,
          await until(() => page.evaluate(() => {
            const field = document.getElementById('tables'), error = document.getElementById('tables-error');
            return !error.hidden && error.textContent === '21x2 の台は作れません。横もたても 1 から 20 までです。' &&
              field.getAttribute('aria-invalid') === 'true' &&
              field.getAttribute('aria-describedby').split(' ')[0] === 'tables-error';
          }), 5));
    check(`${name}: and the sheets already made stay, without their count, 印刷 off`, (await sheets()) === pupils &&
          await page.evaluate(() => document.getElementById('made').textContent === '' &&
                                    document.getElementById('print').disabled));
    // A paste far beyond any list of tables.
    await page.evaluate(() => { document.getElementById('tables').value = 'a'.repeat(1400000); });
    await makeByKeys();
    check(`${name}: a 1.4-million-character entry is said in one short sentence that quotes its start`,
          await until(() => page.evaluate(() => {
            const error = document.getElementById('tables-error');
            return !error.hidden && error.textContent.length < 120 && error.textContent.includes('「aaaaaaaaaaaaaaaaaaaa…」');
          }), 15));
    // The teacher's pack.
    await page.evaluate(() => {
      document.getElementById('tables').value = '3x5 4x6 6x9';
      document.getElementById('pack-teacher').checked = true;
    });
    await makeByKeys();
    const teacher = expected('teacher');
    check(`${name}: the teacher's pack has the command line's ${teacher} pages`,
          await until(async () => (await sheets()) === teacher, 15));
    check(`${name}: and the field is valid again, 印刷 on`,
          await page.evaluate(() => !document.getElementById('tables').hasAttribute('aria-invalid') &&
                                    !document.getElementById('print').disabled));
    await page.evaluate(() => document.querySelectorAll('#sheets .sheet')[1].scrollIntoView());
    await page.screenshot(path.join(shots, `${name}-maker-teacher.png`));
    const violations = await axeViolations(page);
    check(`${name}: axe finds no violation with the sheets made` + (violations.length ? ` (${violations.join('; ')})` : ''),
          violations.length === 0);
    // Offline, once the section has been opened: the maker too.
    const cached = () => page.evaluate(async () => {
      const cache = (await caches.keys()).find((n) => n.startsWith('tamatsuki-'));
      return cache ? (await (await caches.open(cache)).keys()).map((r) => new URL(r.url).pathname) : [];
    });
    check(`${name}: the maker is kept offline`, await until(async () => {
      const files = await cached();
      return ['/lesson/pack-maker.js', '/lesson/pack-maker-page.js'].every((f) => files.includes(f));
    }, 20));
    await server.stop();
    page.errors.length = 0;
    await page.goto(server.url + 'lesson/');
    await page.evaluate(() => { document.getElementById('tables').value = '2x11 13x5'; });
    await makeByKeys();
    check(`${name}: offline, 作る still lays the sheets out`, await until(async () => (await sheets()) > 5, 15));
    const errors = await pageErrors(page);
    for (const error of errors) console.log(`# ${name} maker error: ${error}`);
    check(`${name}: no error in the maker`, errors.length === 0);
  } finally {
    await page.close();
    await server.stop().catch(() => {});
  }

  // Straight into the section (a bookmark, a link the school shares), never
  // through the pupils' page: once opened, it is there offline too.
  const direct = await serve(site, { allowEval: engine.scriptsRunAsEval });
  const teacherPage = await engine.open({ width: 1280, height: 900 });
  try {
    await teacherPage.goto(direct.url + 'lesson/');
    const kept = () => teacherPage.evaluate(async () => {
      const cache = (await caches.keys()).find((n) => n.startsWith('tamatsuki-'));
      const files = cache ? (await (await caches.open(cache)).keys()).map((r) => new URL(r.url).pathname) : [];
      return ['/lesson/', '/lesson/pack-maker.js', '/lesson/pack-maker-page.js', '/lesson/teacher-ja.pdf']
        .every((f) => files.includes(f));
    });
    const inPage = (selector) => teacherPage.evaluate((s) => document.querySelectorAll(s).length, selector);
    check(`${name}: the section opened straight is kept offline`, await until(kept, 20));
    await direct.stop();
    let reloaded = true;
    await teacherPage.reload().catch(() => { reloaded = false; });
    if (reloaded) {
      await teacherPage.evaluate(() => { document.getElementById('tables').value = '3x5'; });
      await teacherPage.evaluate(() => document.getElementById('make').focus());
      await teacherPage.press('Enter');
    }
    check(`${name}: reloaded offline, it still makes the sheets`,
          reloaded && await until(async () => (await inPage('#sheets .sheet')) > 0, 15));
  } finally {
    await teacherPage.close();
    await direct.stop().catch(() => {});
  }
}

for (const engineName of engineNames) {
  const started = Date.now();
  const engine = await ENGINES[engineName]();
  try {
    await desktop(engine);
    await narration(engine);
    await narrow(engine);
    await accessibility(engine);
    await packMaker(engine);
    await tablet(engine);
    await fromFile(engine);
    await update(engine);
    if (engineName === 'chromium') await chromiumOnly(engine);
  } catch (error) {
    check(`${engine.name}: the scenario ran to its end (${error})`, false);
  } finally {
    await engine.close();
  }
  console.log(`# ${engine.name}: ${((Date.now() - started) / 1000).toFixed(1)} s`);
}
console.log(`# screenshots in ${shots}`);
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
