// The test's static file server on 127.0.0.1: it sends the gzip copies to
// browsers that accept them, counts the bytes it sends, can be stopped to take
// the page offline, and puts a small watcher into every HTML page it sends,
// which notes the page's errors and the beeps it plays (see WATCHER).
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.pdf': 'application/pdf' };

// Run first in the page: errors of scripts and of loading, console errors, and
// a count of the tones started (one a beep; the page makes one more
// oscillator that it never starts).
export const WATCHER = `<script>(() => {
  window.watched = { errors: [], beeps: 0 };
  const note = (text) => window.watched.errors.push(String(text));
  addEventListener('error', (e) => note((e.message || 'failed to load ' + (e.target && (e.target.src || e.target.href))) +
                                        ' on ' + location.href), true);
  addEventListener('unhandledrejection', (e) => note(e.reason));
  addEventListener('securitypolicyviolation', (e) => note('refused by the policy: ' + e.effectiveDirective + ': ' +
                                                       (e.blockedURI || 'inline') + ' on ' + location.href));
  const error = console.error;
  console.error = (...args) => { note(args.join(' ')); error.apply(console, args); };
  if (window.OscillatorNode) {
    const start = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...args) { window.watched.beeps++; return start.apply(this, args); };
  }
})();</script>`;

// allowEval: WebKit's WebDriver runs a test's scripts as eval, which the
// page's policy refuses; for it alone the policy also allows eval, and the
// rest of it holds as built.
export function watched(html, extra = '', { allowEval = false } = {}) {
  const page = allowEval ? html.replace("script-src 'self'", "script-src 'self' 'unsafe-eval'") : html;
  return page.replace('<head>', '<head>' + WATCHER + extra);
}

// inject: more markup for the head of every HTML page, after the watcher.
export async function serve(site, { inject = '', allowEval = false } = {}) {
  const sockets = new Set();
  let bytesSent = 0;
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(site, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(site + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    const html = file.endsWith('.html');
    const gzip = !html && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '') && fs.existsSync(file + '.gz');
    fs.readFile(gzip ? file + '.gz' : file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      const body = html ? Buffer.from(watched(data.toString('utf8'), inject, { allowEval })) : data;
      bytesSent += body.length;
      response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
                                ...(gzip ? { 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' } : {}) })
        .end(body);
    });
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    get bytesSent() { return bytesSent; },
    resetCount() { bytesSent = 0; },
    // Offline for the browser: nothing listens any more.
    stop() {
      for (const socket of sockets) socket.destroy();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}
