// The teacher's pack maker: the tables typed in, the language and the pack
// go to the pack's own program (pack-maker.js and its wasm, loaded at the
// first 作る, so that the pupils' page never carries it), which lays the
// sheets out; 印刷 prints them through the browser. A bad size is said once
// beside the field, which is marked invalid; the sheets already made stay,
// but 印刷 waits for new ones. The program comes inside its script (its wasm
// as data), so that the section works from a file too, where a browser
// fetches nothing beside the page. Opening the section keeps it offline.
'use strict';
(() => {
  const form = document.getElementById('maker');
  const field = document.getElementById('tables');
  const error = document.getElementById('tables-error');
  const made = document.getElementById('made');
  const print = document.getElementById('print');
  const sheets = document.getElementById('sheets');
  let program = null;

  function load() {
    program ??= new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'pack-maker.js';
      script.onload = () => globalThis.TamatsukiPackMaker().then(resolve, reject);
      script.onerror = () => reject(new Error('pack-maker.js'));
      document.head.append(script);
    }).catch((failure) => {
      program = null;  // the next 作る tries again
      throw failure;
    });
    return program;
  }

  // The answer: "ok" or "error" on its first line, then the sheets or the
  // sentence. What was typed goes through the module's heap, whatever its
  // length (a string argument would be copied onto its small stack).
  function make(module, typed, english, teacher) {
    const size = module.lengthBytesUTF8(typed) + 1;
    const given = module._malloc(size);
    if (!given) return null;
    module.stringToUTF8(typed, given, size);
    const address = module._tamatsuki_make_pack(given, english ? 1 : 0, teacher ? 1 : 0);
    module._free(given);
    if (!address) return null;
    const text = module.UTF8ToString(address);
    module._free(address);
    const line = text.indexOf('\n');
    return { ok: text.slice(0, line) === 'ok', body: text.slice(line + 1) };
  }

  function say(sentence) {
    error.textContent = sentence;
    error.hidden = !sentence;
    if (sentence) field.setAttribute('aria-invalid', 'true');
    else field.removeAttribute('aria-invalid');
  }

  form.addEventListener('submit', async (event) => {
    event.preventDefault();
    const english = document.getElementById('language-en').checked;
    const teacher = document.getElementById('pack-teacher').checked;
    const words = MAKER_WORDS[english ? 'en' : 'ja'];  // from the words tables, put before this script
    // Whatever happens now, the old sheets are no longer what the field says.
    made.textContent = '';
    print.disabled = true;
    let module;
    try {
      module = await load();
    } catch {
      say(navigator.onLine ? words.notLoaded : words.notLoadedOffline);
      return;
    }
    let answer;
    try {
      answer = make(module, field.value, english, teacher);
    } catch {
      answer = null;
      program = null;  // a program that failed midway is started anew
    }
    if (!answer) {
      say(words.tooLong);
      field.focus();
      return;
    }
    if (!answer.ok) {
      say(answer.body);
      field.focus();
      return;
    }
    say('');
    const started = performance.now();
    sheets.innerHTML = answer.body;
    // Column widths and row heights in millimetres, as the policy allows no style attribute.
    for (const column of sheets.querySelectorAll('col[data-width]')) column.style.width = `${column.dataset.width}mm`;
    for (const table of sheets.querySelectorAll('table[data-row]'))
      for (const cell of table.querySelectorAll('tbody td')) cell.style.height = `${table.dataset.row}mm`;
    const count = sheets.querySelectorAll('.sheet').length;
    document.documentElement.dataset.laidOut = String(performance.now() - started);
    made.textContent = words.made.replace(/\{0?\}/, String(count));
    print.disabled = false;
  });

  print.addEventListener('click', () => window.print());

  // The section offline from whichever page the teacher came in by: the
  // page's worker, told that the section is open.
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('../sw.js', { scope: '../' })
      .then(() => navigator.serviceWorker.ready)
      .then((registration) => registration.active.postMessage('lesson'))
      .catch(() => {});
})();
