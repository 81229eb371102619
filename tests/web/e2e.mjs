// End-to-end test of the web page in headless Chromium (Debian's, found on
// PATH), served from a static server on 127.0.0.1 that sends the gzip copies:
// on a desktop, the keyboard and a click on a function-key label; on phones,
// tablets and laptops with touch, the page fits the viewport in both
// orientations and is used by taps alone; after one visit it works offline;
// opened from a file, it says it must be served.
//
// usage: node e2e.mjs SITE_FOLDER [SCREENSHOT_FOLDER]
import { chromium } from 'playwright-core';
import { execSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const site = path.resolve(process.argv[2] ?? '');
const shots = process.argv[3] ?? fs.mkdtempSync(path.join(os.tmpdir(), 'tamatsuki-web-'));
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

let bytesSent = 0;
function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(site, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(site + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] ?? '') && fs.existsSync(file + '.gz');
    fs.readFile(gzip ? file + '.gz' : file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      bytesSent += data.length;
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
                                ...(gzip ? { 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' } : {}) })
        .end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The palette's colours as the page shows them.
const colour = { 4: [0x30, 0xa8, 0x30], 5: [0x30, 0xb0, 0xb0], 7: [0xc8, 0xc8, 0xc8], 9: [0x60, 0x80, 0xff] };

let passed = 0, failed = 0;
function check(name, ok) {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok' : 'FAIL'} - ${name}`);
}

// Reads the program's frame (640 × 420, before it is scaled onto the screen).
function screenOf(page) {
  const pixel = (x, y) => page.evaluate(([px, py]) =>
    Array.from(window.tamatsukiFrame.getImageData(px, py, 1, 1).data.slice(0, 3)), [x, y]);
  const is = async (x, y, c) => JSON.stringify(await pixel(x, y)) === JSON.stringify(colour[c]);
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
      await page.waitForTimeout(50);
    }
    return false;
  }
  const startScreen = async () => (await is(35, 335, 9)) && (await is(75, 375, 9)) && (await anyIn(464, 368, 631, 383, 7));
  const table3x2 = async () => (await is(135, 305, 9)) && (await is(70, 330, 9)) && !(await is(75, 335, 9));
  const prompt = () => anyIn(360, 336, 615, 351, 7);
  const ranToCorner = async () => (await prompt()) && (await is(40, 310, 5));
  const restarted = async () => (await is(75, 335, 9)) && !(await is(135, 305, 9)) && !(await prompt());
  const panelGrid = () => region(448, 176, 479, 191);
  return { is, anyIn, until, startScreen, table3x2, prompt, ranToCorner, restarted, panelGrid };
}

// Run in the page before its own script: notes when the first frame with
// the table's border is put on the page, in ms since the request.
function timeTheStartScreen() {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, x, y) {
    put.call(this, image, x, y);
    const i = (335 * image.width + 35) * 4;
    if (!window.startScreenAt && image.width === 640 &&
        image.data[i] === 0x60 && image.data[i + 1] === 0x80 && image.data[i + 2] === 0xff)
      window.startScreenAt = performance.now();
  };
}

const server = await serve();
const url = `http://127.0.0.1:${server.address().port}/`;
const root = typeof process.getuid === 'function' && process.getuid() === 0;
const browser = await chromium.launch({
  executablePath: execSync('command -v chromium', { shell: '/bin/sh' }).toString().trim(),
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', ...(root ? ['--no-sandbox'] : [])],
});
try {
  // A desktop with keyboard and mouse.
  {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.addInitScript(timeTheStartScreen);
    const page = await context.newPage();
    page.on('pageerror', (error) => console.log(`page error: ${error}`));
    const s = screenOf(page);
    bytesSent = 0;
    await page.goto(url);
    check('the page title is the caption', (await page.title()) === '玉突きシミュレーション');
    check('the start screen shows the 1 x 1 table border and the credit line', await s.until(s.startScreen, 10));
    const startedAt = await page.evaluate(() => window.startScreenAt);
    console.log(`# start screen drawn ${startedAt.toFixed(0)} ms after the request; ${bytesSent} bytes sent in all`);
    check('the on-screen keys are hidden with a fine pointer', await page.locator('#keys').isHidden());

    await page.focus('#screen');
    for (const key of ['ArrowRight', 'ArrowRight', 'ArrowUp']) {
      await page.keyboard.press(key);
      await page.waitForTimeout(300);
    }
    check('→ → ↑ give the 3 x 2 table with its grid', await s.until(s.table3x2, 5));
    await page.keyboard.press('Enter');
    check('Return runs the ball to its corner and the end prompt', await s.until(s.ranToCorner, 15));
    await page.keyboard.press('9');
    check('9 brings the start screen back', await s.until(s.restarted, 5));

    const before = await s.panelGrid();
    const box = await page.locator('#screen').boundingBox();
    await page.mouse.click(box.x + (7 * 64 + 32) * box.width / 640, box.y + 410 * box.height / 420);
    check('a click on the F8 label switches the grid in the panel',
          await s.until(async () => (await s.panelGrid()) !== before && (await s.anyIn(448, 176, 479, 191, 4)), 5));

    await page.click('#toggle');
    check('the show-keys button shows the on-screen keys', await page.locator('#keys').isVisible());

    // Offline: the service worker has cached the files on this first visit.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await s.until(() => page.evaluate(() => navigator.serviceWorker.controller !== null), 5);
    await context.setOffline(true);
    await page.reload();
    check('offline, a reload draws the start screen', await s.until(s.startScreen, 10));
    await context.close();
  }

  // The first visit over a school's network: 10 Mbit/s with 40 ms of latency.
  {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.addInitScript(timeTheStartScreen);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
                   { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
    bytesSent = 0;
    await page.goto(url);
    const s = screenOf(page);
    await s.until(s.startScreen, 20);
    const startedAt = await page.evaluate(() => window.startScreenAt);
    console.log(`# at 10 Mbit/s and 40 ms: start screen drawn ${startedAt.toFixed(0)} ms after the request`);
    await context.close();
  }

  // Touch screens in both orientations.
  const viewports = [[390, 844], [844, 390], [768, 1024], [1024, 768], [1366, 768]];
  for (const [width, height] of viewports) {
    const name = `${width} x ${height}`;
    const context = await browser.newContext({ viewport: { width, height }, hasTouch: true, isMobile: true,
                                               deviceScaleFactor: 2 });
    const page = await context.newPage();
    page.on('pageerror', (error) => console.log(`page error: ${error}`));
    const s = screenOf(page);
    await page.goto(url);
    check(`${name}: the start screen`, await s.until(s.startScreen, 10));
    await page.waitForTimeout(200);
    const boxes = await page.evaluate(() => [...document.querySelectorAll('button, canvas')]
      .filter((e) => e.offsetParent !== null || getComputedStyle(e).position === 'fixed')
      .map((e) => ({ label: e.getAttribute('aria-label'), text: e.textContent, ...e.getBoundingClientRect().toJSON() })));
    const buttons = boxes.filter((b) => b.label && b.text !== '' && b.label !== '玉突きシミュレーション');
    const inside = (b) => b.left >= 0 && b.top >= 0 && b.right <= width + 0.5 && b.bottom <= height + 0.5;
    check(`${name}: the eleven keys and the show-keys button are shown`, buttons.length === 12);
    check(`${name}: every button lies within the viewport`, buttons.every(inside));
    check(`${name}: every button is at least 44 x 44`, buttons.every((b) => b.width >= 44 && b.height >= 44));
    const canvas = boxes.find((b) => b.label === '玉突きシミュレーション');
    check(`${name}: the whole canvas lies within the viewport`, canvas && inside(canvas));
    check(`${name}: the canvas overlaps no button`, buttons.every((b) =>
      b.right <= canvas.left || b.left >= canvas.right || b.bottom <= canvas.top || b.top >= canvas.bottom));
    check(`${name}: the canvas takes a fair share of the screen`,
          canvas.width * canvas.height >= 0.25 * width * height || canvas.width >= 0.9 * width);
    await page.screenshot({ path: path.join(shots, `touch-${width}x${height}.png`) });

    const tap = async (label) => {
      await page.tap(`button[aria-label="${label}"]`);
      await page.waitForTimeout(300);
    };
    await tap('右矢印キー');
    await tap('右矢印キー');
    await tap('上矢印キー');
    check(`${name}: taps on → → ↑ give the 3 x 2 table`, await s.until(s.table3x2, 5));
    await tap('リターンキー');
    check(`${name}: a tap on リターン runs the ball to the end prompt`, await s.until(s.ranToCorner, 15));
    await page.screenshot({ path: path.join(shots, `touch-${width}x${height}-prompt.png`) });
    await tap('9キー');
    check(`${name}: a tap on 9 starts over`, await s.until(s.restarted, 5));
    const before = await s.panelGrid();
    await tap('F8キー 方眼');
    check(`${name}: a tap on F8 changes the panel`, await s.until(async () => (await s.panelGrid()) !== before, 5));
    await tap('F10キー 終了');
    check(`${name}: a tap on F10 shows the prompt`, await s.until(s.prompt, 5));
    await tap('1キー');
    check(`${name}: a tap on 1 ends the program`, await page.locator('#ended').isVisible());
    await context.close();
  }

  // An arrow held down repeats, as a held key does.
  {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
    const page = await context.newPage();
    const s = screenOf(page);
    await page.goto(url);
    await s.until(s.startScreen, 10);
    const arrow = await page.locator('button[aria-label="右矢印キー"]').boundingBox();
    const cdp = await context.newCDPSession(page);
    const point = { x: arrow.x + arrow.width / 2, y: arrow.y + arrow.height / 2 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await page.waitForTimeout(1200);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    // The right border of a table four or more cells wide.
    check('a held → grows the table by several cells', await s.until(() => s.is(164, 375, 9), 5));
    await context.close();
  }

  // Opened from a file, the page says why it cannot run.
  {
    const page = await browser.newPage();
    await page.goto('file://' + path.join(site, 'index.html'));
    const notice = page.locator('#served');
    check('from a file: the page says it must be served, in Japanese and English, naming make serve',
          (await notice.isVisible()) && /Web サーバー/.test(await notice.textContent()) &&
          /served by a web server/.test(await notice.textContent()) && /make serve/.test(await notice.textContent()));
    await page.close();
  }

  // A burst of input is bounded and drained in linear time.
  {
    const page = await browser.newPage();
    await page.goto(url);
    const ms = await page.evaluate(() => {
      const started = performance.now();
      for (let i = 0; i < 200000; i++)
        window.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowDown' }));
      return performance.now() - started;
    });
    console.log(`# 200,000 key events dispatched in ${ms.toFixed(0)} ms`);
    const s = screenOf(page);
    check('after a burst of 200,000 keys the page still answers', await s.until(s.startScreen, 10));
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
}
console.log(`# screenshots in ${shots}`);
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
