// End-to-end test of the web page in headless Chromium (Debian's, found on
// PATH), served from a static server on 127.0.0.1: start screen, sizing,
// a run to the end prompt, a restart, and a click on a function-key label.
//
// usage: node e2e.mjs SITE_FOLDER
import { chromium } from 'playwright-core';
import { execSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const site = path.resolve(process.argv[2] ?? '');
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm' };

function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(site, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(site + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) response.writeHead(404).end();
      else response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' }).end(data);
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

const server = await serve();
const url = `http://127.0.0.1:${server.address().port}/`;
const root = typeof process.getuid === 'function' && process.getuid() === 0;
const browser = await chromium.launch({
  executablePath: execSync('command -v chromium', { shell: '/bin/sh' }).toString().trim(),
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', ...(root ? ['--no-sandbox'] : [])],
});
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
  page.on('pageerror', (error) => console.log(`page error: ${error}`));
  await page.goto(url);

  const pixel = (x, y) => page.evaluate(([px, py]) => Array.from(
      document.getElementById('screen').getContext('2d').getImageData(px, py, 1, 1).data.slice(0, 3)), [x, y]);
  const is = async (x, y, c) => JSON.stringify(await pixel(x, y)) === JSON.stringify(colour[c]);
  // Whether any pixel of the box has the colour.
  const anyIn = (x1, y1, x2, y2, c) => page.evaluate(([a, b, w, h, rgb]) => {
    const data = document.getElementById('screen').getContext('2d').getImageData(a, b, w, h).data;
    for (let i = 0; i < data.length; i += 4)
      if (data[i] === rgb[0] && data[i + 1] === rgb[1] && data[i + 2] === rgb[2]) return true;
    return false;
  }, [x1, y1, x2 - x1 + 1, y2 - y1 + 1, colour[c]]);
  const region = (x1, y1, x2, y2) => page.evaluate(([a, b, w, h]) => Array.from(
      document.getElementById('screen').getContext('2d').getImageData(a, b, w, h).data).join(','),
    [x1, y1, x2 - x1 + 1, y2 - y1 + 1]);
  async function until(condition, seconds) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      if (await condition()) return true;
      await page.waitForTimeout(50);
    }
    return false;
  }

  check('the page title is the caption', (await page.title()) === '玉突きシミュレーション');
  check('the start screen shows the 1 x 1 table border and the credit line',
        await until(async () => (await is(35, 335, 9)) && (await is(75, 375, 9)) && (await anyIn(464, 368, 631, 383, 7)), 10));

  await page.focus('#screen');
  for (const key of ['ArrowRight', 'ArrowRight', 'ArrowUp']) {
    await page.keyboard.press(key);
    await page.waitForTimeout(300);
  }
  check('→ → ↑ give the 3 x 2 table with its grid',
        await until(async () => (await is(135, 305, 9)) && (await is(70, 330, 9)) && !(await is(75, 335, 9)), 5));

  await page.keyboard.press('Enter');
  check('Return runs the ball to its corner and the end prompt',
        await until(async () => (await anyIn(360, 336, 615, 351, 7)) && (await is(40, 310, 5)), 15));

  await page.keyboard.press('9');
  check('9 brings the start screen back',
        await until(async () => (await is(75, 335, 9)) && !(await is(135, 305, 9)) && !(await anyIn(360, 336, 615, 351, 7)), 5));

  const before = await region(448, 176, 479, 191);
  const box = await page.locator('#screen').boundingBox();
  await page.mouse.click(box.x + (7 * 64 + 32) * box.width / 640, box.y + 410 * box.height / 420);
  check('a click on the F8 label switches the grid in the panel',
        await until(async () => (await region(448, 176, 479, 191)) !== before && (await anyIn(448, 176, 479, 191, 4)), 5));
} finally {
  await browser.close();
  server.close();
}
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
