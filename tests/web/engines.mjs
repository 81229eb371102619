// The three browser engines schools use, behind one small interface, each
// from Debian's packages: Chromium through playwright-core, Firefox ESR through
// puppeteer-core over WebDriver BiDi, and WebKitGTK's MiniBrowser through
// WebKitWebDriver and selenium-webdriver (it needs a display: run under Xvfb).
//
// engine.open({ width, height, touch }) gives a page with: goto, reload,
// evaluate(fn, arg) (fn is sent to the page as its source), press(key),
// clickAt(x, y), click(selector), screenshot(file), close, and where the
// engine prints from its driver (not WebKitGTK) pdf(file). `touch` asks for
// a coarse pointer where the engine can emulate one (not WebKitGTK).
import { execSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';
import { Builder, By, Capabilities, Key } from 'selenium-webdriver';

const found = (command) => execSync(`command -v ${command}`, { shell: '/bin/sh' }).toString().trim();
// A console error with what it was about and the page that asked for it: a
// failed load's text alone names neither.
const described = (message, pageUrl) => {
  const { url } = message.location() ?? {};
  return `${message.text()}${url ? ` (${url})` : ''} on ${pageUrl}`;
};
const root = typeof process.getuid === 'function' && process.getuid() === 0;

async function chromiumEngine() {
  const browser = await chromium.launch({
    executablePath: found('chromium'),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', ...(root ? ['--no-sandbox'] : [])],
  });
  return {
    name: 'Chromium',
    browser,
    async open({ width, height, touch = false }) {
      const context = await browser.newContext({ viewport: { width, height }, hasTouch: touch, isMobile: touch,
                                                 deviceScaleFactor: touch ? 2 : 1 });
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(String(error)));
      page.on('console', (message) => { if (message.type() === 'error') errors.push(described(message, page.url())); });
      return {
        page, context, errors,
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        press: (key) => page.keyboard.press(key),
        clickAt: (x, y) => page.mouse.click(x, y),
        click: (selector) => (touch ? page.tap(selector) : page.click(selector)),
        screenshot: (file) => page.screenshot({ path: file }),
        // Printed as the browser prints: A4 as the page's own @page asks.
        pdf: (file) => page.pdf({ path: file, preferCSSPageSize: true }),
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}

// Firefox takes its pointer emulation and its mock sound device as
// preferences, so each page gets a browser of its own.
async function firefoxEngine() {
  const executablePath = found('firefox-esr');
  return {
    name: 'Firefox',
    async open({ width, height, touch = false }) {
      const browser = await puppeteer.launch({
        browser: 'firefox', executablePath, headless: true,
        extraPrefsFirefox: {
          'media.cubeb.force_mock_context': true,  // no sound card here
          ...(touch ? { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1 } : {}),
        },
      });
      const page = await browser.newPage();
      await page.setViewport({ width, height });
      const errors = [];
      page.on('pageerror', (error) => errors.push(String(error)));
      page.on('console', (message) => { if (message.type() === 'error') errors.push(described(message, page.url())); });
      return {
        errors,
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        // Puppeteer names the space bar by its character.
        press: (key) => page.keyboard.press(key === 'Space' ? ' ' : key),
        clickAt: (x, y) => page.mouse.click(x, y),
        click: (selector) => page.click(selector),
        screenshot: (file) => page.screenshot({ path: file }),
        pdf: (file) => page.pdf({ path: file, preferCSSPageSize: true }),
        close: () => browser.close(),
      };
    },
    close: async () => {},
  };
}

function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

const WEBKIT_KEYS = { ArrowRight: Key.ARROW_RIGHT, ArrowLeft: Key.ARROW_LEFT, ArrowUp: Key.ARROW_UP,
                      ArrowDown: Key.ARROW_DOWN, Enter: Key.ENTER, Tab: Key.TAB, Space: Key.SPACE, F1: Key.F1, F2: Key.F2,
                      F7: Key.F7,
                      Escape: Key.ESCAPE };

async function webkitEngine() {
  const miniBrowser = ['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
                       '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser'].find((f) => fs.existsSync(f));
  if (!miniBrowser) throw new Error("WebKitGTK's MiniBrowser is missing: install Debian's webkit2gtk-driver");
  let driverProcess, server;
  const startDriver = async () => {
    const port = await freePort();
    driverProcess = spawn(found('WebKitWebDriver'), [`--port=${port}`], { stdio: 'ignore' });
    server = `http://127.0.0.1:${port}`;
    for (let i = 0; i < 100; i++) {
      try {
        if ((await fetch(`${server}/status`)).ok) break;
      } catch { /* not listening yet */ }
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  };
  await startDriver();
  return {
    name: 'WebKit',
    scriptsRunAsEval: true,
    async open({ width, height }) {
      // An automated MiniBrowser keeps its data for the session alone.
      const capabilities = new Capabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
      });
      // Now and then the driver starts no browser for a new session and waits
      // for it for ever: after a minute that driver goes, and a new one starts
      // the session.
      let driver;
      for (let attempt = 1; !driver; attempt++) {
        const building = new Builder().usingServer(server).withCapabilities(capabilities).build();
        const started = await Promise.race([building.getSession().then(() => true, () => false),
                                            new Promise((resolve) => setTimeout(() => resolve(false), 60000))]);
        if (started) driver = building;
        else if (attempt === 3) throw new Error('WebKitWebDriver started no browser three times');
        else {
          driverProcess.kill('SIGKILL');
          await startDriver();
        }
      }
      // The window's outer size, set so that its inner size is the one asked for.
      await driver.manage().window().setRect({ width, height });
      const [innerWidth, innerHeight] = await driver.executeScript('return [innerWidth, innerHeight]');
      await driver.manage().window().setRect({ width: 2 * width - innerWidth, height: 2 * height - innerHeight });
      return {
        errors: [],
        goto: (url) => driver.get(url),
        reload: () => driver.navigate().refresh(),
        evaluate: (fn, arg) => driver.executeScript(`return (${fn.toString()})(arguments[0]);`, arg),
        press: (key) => driver.actions().sendKeys(WEBKIT_KEYS[key] ?? key).perform(),
        clickAt: (x, y) => driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: 'viewport' }).click().perform(),
        click: (selector) => driver.findElement(By.css(selector)).click(),
        screenshot: async (file) => fs.writeFileSync(file, Buffer.from(await driver.takeScreenshot(), 'base64')),
        close: () => driver.quit(),
      };
    },
    close: async () => driverProcess.kill(),
  };
}

export const ENGINES = { chromium: chromiumEngine, firefox: firefoxEngine, webkit: webkitEngine };
