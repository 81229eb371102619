// The web page's costs against minimal pages doing the same visible work,
// measured in one run in each engine: CPU while idle at the start screen
// (against a static canvas), CPU during a 9 x 8 fast run (against a ball
// stepped every 15 ms), the time to the start screen after navigation
// (against a minimal emscripten page), and in Chromium that time and a run's
// length at 8x CPU throttling; and the teacher's pack maker's time from 作る
// to every sheet laid out, against the command line's for the same pack.
// CPU counts every process of the browser. It reports; it does not fail on a
// noisy machine.
//
// usage: xvfb-run -a node figures.mjs SITE_FOLDER MINIMAL_FOLDER [ENGINE ...]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { ENGINES } from '../../tests/web/engines.mjs';
import { serve } from '../../tests/web/server.mjs';

const site = path.resolve(process.argv[2]);
const minimal = path.resolve(process.argv[3]);
const engineNames = process.argv.length > 4 ? process.argv.slice(4) : ['chromium', 'firefox', 'webkit'];
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// This process's descendants: the browsers and their helpers.
function descendants() {
  const parent = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
      parent.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch { /* gone */ }
  }
  const found = new Set([process.pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, ppid] of parent)
      if (!found.has(pid) && found.has(ppid)) { found.add(pid); grew = true; }
  }
  found.delete(process.pid);
  return [...found];
}
function cpuSeconds() {
  let ticks = 0;
  for (const pid of descendants()) {
    try {
      const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch { /* gone */ }
  }
  return ticks / 100;
}
async function cpuShare(seconds, during = () => pause(seconds * 1000)) {
  const before = cpuSeconds(), started = Date.now();
  await during();
  return (100 * (cpuSeconds() - before)) / ((Date.now() - started) / 1000);
}

// The program's frame, read back: colour 9 where the 1 x 1 table's border is,
// the prompt's text where it stands.
const pixelIs = (page, x, y, rgb) => page.evaluate(([px, py, c]) => {
  if (!window.tamatsukiFrame) return false;
  const d = window.tamatsukiFrame.getImageData(px, py, 1, 1).data;
  return d[0] === c[0] && d[1] === c[1] && d[2] === c[2];
}, [x, y, rgb]).catch(() => false);
const startScreen = (page) => pixelIs(page, 35, 335, [0x60, 0x80, 0xff]);
const prompt = (page) => page.evaluate(() => {
  if (!window.tamatsukiFrame) return false;
  const d = window.tamatsukiFrame.getImageData(360, 336, 256, 16).data;
  for (let i = 0; i < d.length; i += 4) if (d[i] === 0xc8 && d[i + 1] === 0xc8 && d[i + 2] === 0xc8) return true;
  return false;
}).catch(() => false);
async function until(condition, seconds, every = 50) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await condition()) return true;
    await pause(every);
  }
  return false;
}

// Where the start screen first shows, in ms after navigation: the page's own
// clock, read once the present that brings the table's border has drawn it
// (a script the server puts first into the page's head). The pixels are read from what the present is
// given, not back from the canvas, which would cost the page a read-back the
// minimal page does not pay.
const START_PROBE = `(() => {
  let module;
  Object.defineProperty(window, 'Module', { configurable: true, get: () => module, set: (m) => {
    module = m;
    const present = m.tamatsukiPresent;
    if (!present) return;
    m.tamatsukiPresent = (pixels, width, first, rows) => {
      present(pixels, width, first, rows);
      if (window.startScreenAt !== undefined || 335 < first || 335 >= first + rows) return;
      const at = ((335 - first) * width + 35) * 4;
      if (pixels[at] !== 0x60 || pixels[at + 1] !== 0x80 || pixels[at + 2] !== 0xff) return;
      window.startScreenAt = performance.now();
      requestAnimationFrame(() => setTimeout(() => { window.startScreenPainted = performance.now(); }));
    };
  } });
})();`;

// Every present's time on the page's clock, and when Return went down.
const PRESENT_PROBE = `(() => {
  window.presents = [];
  addEventListener('keydown', (event) => { if (event.key === 'Enter') window.enterAt = performance.now(); }, true);
  let module;
  Object.defineProperty(window, 'Module', { configurable: true, get: () => module, set: (m) => {
    module = m;
    const present = m.tamatsukiPresent;
    if (!present) return;
    m.tamatsukiPresent = (...args) => { present(...args); window.presents.push(performance.now()); };
  } });
})();`;

async function sizeTo9x8(page) {
  await page.evaluate(() => document.getElementById('screen').focus());
  for (const key of [...Array(8).fill('ArrowRight'), ...Array(7).fill('ArrowUp')]) {
    await page.press(key);
    await pause(150);
  }
}

// The largest gap between presents in the first 1.5 s of a 9 x 8 fast run
// started after a still second, from its first present, in ms.
async function largestGapAfterPause(page) {
  await sizeTo9x8(page);
  await pause(1000);
  await page.press('Enter');
  await pause(2500);
  return page.evaluate(() => {
    const after = window.presents.filter((t) => t > window.enterAt);
    const times = after.filter((t) => t <= after[0] + 1500);
    let largest = 0;
    for (let i = 1; i < times.length; i++) largest = Math.max(largest, times[i] - times[i - 1]);
    return largest;
  });
}

async function run9x8(page) {
  await sizeTo9x8(page);
  await pause(500);
  // The share is read over the run's first 10 s (it lasts 10.8 s), with no
  // look at the page: reading its pixels back costs what the ball page never
  // pays. The prompt is looked for after that, for the run's length.
  const started = Date.now();
  await page.press('Enter');
  const share = await cpuShare(10);
  await until(() => prompt(page), 120, 100);
  const seconds = (Date.now() - started) / 1000;
  return { seconds, share };
}

const signed = (value) => `${value >= 0 ? '+' : '−'}${Math.abs(value).toFixed(1)}`;
const lines = [];
const report = (line) => { console.log(line); lines.push(line); };

// What a browser fetches, gzip: the page (index.html, tamatsuki.js,
// tamatsuki.wasm) and the one-file page, against their aims.
const gzipBytes = (file) => fs.statSync(path.join(site, `${file}.gz`)).size;
const pageBytes = ['index.html', 'tamatsuki.js', 'tamatsuki.wasm'].reduce((sum, f) => sum + gzipBytes(f), 0);
const kilobytes = (bytes) => (bytes / 1024).toFixed(1);
report(`web weight: the page ${kilobytes(pageBytes)} KB gzip (${pageBytes} B; aim 60 KB), ` +
       `the one-file page ${kilobytes(gzipBytes('tamatsuki.html'))} KB gzip ` +
       `(${gzipBytes('tamatsuki.html')} B; aim 78 KB)`);

// The teacher's section as fetched with the pack maker, gzip.
const sectionBytes = ['lesson/index.html', 'lesson/pack-maker-page.js', 'lesson/pack-maker.js']
  .reduce((sum, f) => sum + gzipBytes(f), 0);
report(`web weight: the teacher's section with its pack maker ${kilobytes(sectionBytes)} KB gzip (${sectionBytes} B), ` +
       `of which the maker's program, its wasm inside, ${kilobytes(gzipBytes('lesson/pack-maker.js'))} KB; ` +
       `the pupils' page fetches none of it`);

// The command line's time for the packs the maker makes below.
const TABLE_TOOL = process.env.TAMATSUKI_TABLE ?? path.resolve(site, '..', 'build', 'app', 'tamatsuki-table');
const EVERY = [];
for (let w = 1; w <= 9; w++) for (let h = 1; h <= 9; h++) EVERY.push(`${w}x${h}`);
const PACKS = [{ name: 'the default teacher\'s pack', sizes: [] }, { name: 'the 81 tables\' teacher\'s pack', sizes: EVERY }];
const commandLine = {};
for (const pack of PACKS) {
  const times = [];
  for (let i = 0; i < 3; i++) {
    const started = process.hrtime.bigint();
    execFileSync(TABLE_TOOL, ['--pdf', path.join(os.tmpdir(), 'tamatsuki-bench-pack.pdf'), ...pack.sizes.flatMap((s) => ['--size', s])]);
    times.push(Number(process.hrtime.bigint() - started) / 1e6);
  }
  commandLine[pack.name] = median(times);
}

// From 作る to every sheet laid out, the teacher's pack, in the page.
const makeSheets = (page, sizes) => page.evaluate(async (typed) => {
  document.getElementById('tables').value = typed;
  document.getElementById('pack-teacher').checked = true;
  const before = document.getElementById('made').textContent;
  const started = performance.now();
  document.getElementById('make').click();
  while (document.getElementById('made').textContent === before) await new Promise((r) => setTimeout(r, 5));
  document.body.getBoundingClientRect();  // the layout, done
  await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  document.getElementById('made').textContent = '';
  return performance.now() - started;
}, sizes.join(' '));

async function makerFigures(engine, server) {
  const page = await engine.open({ width: 1280, height: 900 });
  try {
    await page.goto(server.url + 'lesson/');
    const first = await makeSheets(page, []);
    for (const pack of PACKS) {
      const times = [];
      for (let i = 0; i < 5; i++) times.push(await makeSheets(page, pack.sizes));
      const ours = median(times), theirs = commandLine[pack.name];
      report(`web ${engine.name}: 作る to ${pack.name} laid out ${ours.toFixed(0)} ms, the command line's PDF ` +
             `${theirs.toFixed(0)} ms (${(ours / theirs).toFixed(2)}x; medians of 5 and 3)`);
    }
    report(`web ${engine.name}: the first 作る, loading the maker, ${first.toFixed(0)} ms`);
  } finally {
    await page.close();
  }
}

for (const name of engineNames) {
  const engine = await ENGINES[name]();
  const allowEval = engine.scriptsRunAsEval;
  const server = await serve(site, { allowEval });
  const probed = await serve(site, { inject: `<script>${START_PROBE}</script>`, allowEval });
  const timed = await serve(site, { inject: `<script>${PRESENT_PROBE}</script>`, allowEval });
  const bench = await serve(minimal);
  try {
    const figures = {};
    // Idle and the run, in the page.
    {
      const page = await engine.open({ width: 1280, height: 900 });
      await page.goto(server.url);
      await until(() => startScreen(page), 30);
      // Past the first seconds, in which the offline copy is made once.
      await pause(5000);
      figures.idle = await cpuShare(5);
      const run = await run9x8(page);
      figures.run = run.share;
      figures.runSeconds = run.seconds;
      // The sound device rests half a second after the last beep, and the browser
      // closes its audio stream some seconds after that.
      await pause(10000);
      figures.idlePrompt = await cpuShare(5);
      await page.close();
    }
    {
      const page = await engine.open({ width: 1280, height: 900 });
      await page.goto(timed.url);
      await until(() => startScreen(page), 30);
      await pause(1000);
      figures.gap = await largestGapAfterPause(page);
      await page.close();
    }
    for (const [key, file, seconds] of [['staticIdle', 'static.html', 5], ['ball', 'ball.html', 8]]) {
      const page = await engine.open({ width: 1280, height: 900 });
      await page.goto(bench.url + file);
      await pause(2000);
      figures[key] = await cpuShare(seconds);
      await page.close();
    }
    report(`web ${engine.name}: idle at the start screen ${figures.idle.toFixed(1)} % of a core, at the prompt ` +
           `${figures.idlePrompt.toFixed(1)} %, against a static canvas ${figures.staticIdle.toFixed(1)} % ` +
           `(${signed(figures.idle - figures.staticIdle)} points)`);
    report(`web ${engine.name}: a 9 x 8 fast run ${figures.run.toFixed(1)} % of a core in ${figures.runSeconds.toFixed(2)} s, ` +
           `against a ball stepped every 15 ms ${figures.ball.toFixed(1)} % ` +
           `(${(figures.run / Math.max(0.1, figures.ball)).toFixed(2)}x)`);

    report(`web ${engine.name}: a run after a pause: the largest gap between presents in its first 1.5 s ` +
           `${figures.gap.toFixed(1)} ms, ${(figures.gap / 15).toFixed(2)} steps (at most 1.5)`);

    // The start in every engine; in Chromium also at 8x CPU throttling.
    for (const rate of name === 'chromium' ? [1, 8] : [1]) {
      // Drawn, and painted: a frame later, once the browser has shown it. (WebKit
      // draws our pixels at once but the minimal page's square only as it paints.)
      const starts = { page: [], minimal: [], pagePainted: [], minimalPainted: [] };
      for (let i = 0; i < 9; i++)
        for (const [key, url] of [['page', probed.url], ['minimal', bench.url + 'minimal.html']]) {
          const page = await engine.open({ width: 1280, height: 900 });
          if (rate !== 1) {
            const cdp = await page.context.newCDPSession(page.page);
            await cdp.send('Emulation.setCPUThrottlingRate', { rate });
          }
          await page.goto(url);
          const [drawn, painted] = key === 'page' ? ['startScreenAt', 'startScreenPainted']
                                                  : ['firstPicture', 'firstPicturePainted'];
          await until(() => page.evaluate((p) => window[p] !== undefined, painted), 60);
          starts[key].push(await page.evaluate((p) => window[p], drawn));
          starts[`${key}Painted`].push(await page.evaluate((p) => window[p], painted));
          await page.close();
        }
      const ours = median(starts.page), least = median(starts.minimal);
      const oursPainted = median(starts.pagePainted), leastPainted = median(starts.minimalPainted);
      report(`web ${engine.name}${rate === 1 ? '' : ` at ${rate}x CPU throttling`}: the start screen ` +
             `${ours.toFixed(0)} ms after navigation, a minimal emscripten page's square ${least.toFixed(0)} ms ` +
             `(${(ours / least).toFixed(2)}x); painted ${oursPainted.toFixed(0)} ms against ` +
             `${leastPainted.toFixed(0)} ms (${(oursPainted / leastPainted).toFixed(2)}x; medians of 9)`);
    }
    await makerFigures(engine, server);
    if (name === 'chromium') {
      const page = await engine.open({ width: 1280, height: 900 });
      const cdp = await page.context.newCDPSession(page.page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 8 });
      await page.goto(server.url);
      await until(() => startScreen(page), 60);
      await pause(1000);
      const slow = await run9x8(page);
      report(`web Chromium at 8x CPU throttling: the 9 x 8 fast run lasts ${slow.seconds.toFixed(2)} s, ` +
             `${figures.runSeconds.toFixed(2)} s unthrottled (${(100 * (slow.seconds / figures.runSeconds - 1)).toFixed(1)} % longer)`);
      await page.close();
    }
  } catch (error) {
    report(`web ${engine.name}: not measured (${error})`);
  } finally {
    await engine.close();
    await server.stop();
    await probed.stop();
    await timed.stop();
    await bench.stop();
  }
}
