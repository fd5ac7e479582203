// Plays the browser build in headless Chromium with touch emulation:
//   node browser_test.js BUNDLE_DIR SHOT_DIR
// 1. the page draws its first frame within 5 s;
// 2. day one is played by the page's own autoplay (?autoplay&days=1&seed=1), with
//    screenshots of the drawing scene and the hub;
// 3. after a reload the saved game still has day one: "topLevelNumber" is 1 and the wallet
//    holds what the day ended with;
// 4. real touch gestures of the test's own: a drag neither scrolls nor zooms the page, and
//    a tap on the settings button opens the settings panel;
// 5. the studio hub, reached by autoplay on the next day, is drawn.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { decodePng, colourCount } = require('./png');

const [bundle, shots] = process.argv.slice(2);
const VIEW = { width: 390, height: 844 };
const HUB = '3D characters', DRAWING = 'GameplayScene';
let failures = 0, passes = 0;

function check(ok, what) {
  if (ok) passes++;
  else failures++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
}

// A static server on 127.0.0.1 for the bundle, on a free port.
function serve(dir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.basename(name));
    fs.readFile(file, (err, data) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
      res.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Console lines of the page, with waiters for a line that matches.
const allLines = [];
function watchConsole(page) {
  const lines = [], waiters = [];
  page.removeAllListeners('console');
  page.removeAllListeners('pageerror');
  page.on('console', (m) => {
    const text = m.text();
    lines.push(text);
    allLines.push(text);
    for (const w of waiters.slice()) if (w.re.test(text)) { waiters.splice(waiters.indexOf(w), 1); w.resolve(text); }
  });
  page.on('pageerror', (e) => { lines.push('pageerror: ' + e.message); allLines.push('pageerror: ' + (e.stack || e.message)); });
  return {
    lines,
    wait(re, ms) {
      const found = lines.find((l) => re.test(l));
      if (found) return Promise.resolve(found);
      return new Promise((resolve, reject) => {
        const w = { re, resolve };
        waiters.push(w);
        setTimeout(() => { waiters.splice(waiters.indexOf(w), 1); reject(new Error(`no console line ${re} within ${ms} ms`)); }, ms);
      });
    },
  };
}

// The saved game as --dump-prefs prints it: a JSON object, one console line per line.
async function readPrefs(log) {
  const last = await log.wait(/^(\{\}|\})$/, 20000);
  if (last === '{}') return {};
  const start = log.lines.indexOf('{'), end = log.lines.indexOf('}', start);
  return JSON.parse(log.lines.slice(start, end + 1).join('\n'));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function shot(page, name) {
  const file = path.join(shots, name);
  await page.screenshot({ path: file });
  return decodePng(fs.readFileSync(file));
}

function changedFraction(a, b) {
  let changed = 0;
  for (let i = 0; i < a.rgba.length; i += 4)
    if (Math.abs(a.rgba[i] - b.rgba[i]) + Math.abs(a.rgba[i + 1] - b.rgba[i + 1]) + Math.abs(a.rgba[i + 2] - b.rgba[i + 2]) > 48) changed++;
  return changed / (a.rgba.length / 4);
}

// Where a point of the 1080 x 1920 play area (from its top-left) is on the page.
function playAreaToPage(x, y) {
  const scale = Math.min(VIEW.width / 1080, VIEW.height / 1920);
  return { x: (VIEW.width - 1080 * scale) / 2 + x * scale, y: (VIEW.height - 1920 * scale) / 2 + y * scale };
}

async function touch(client, type, points) {
  await client.send('Input.dispatchTouchEvent', { type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: i })) });
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve(bundle);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ts-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    // WebGL on the CPU (there is no GPU here).
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
    args, ignoreDefaultArgs: true, protocolTimeout: 240000 });
  try {
    const page = await browser.newPage();
    await page.setViewport({ ...VIEW, isMobile: true, hasTouch: true, deviceScaleFactor: 1 });
    let log = watchConsole(page);

    // 1 + 2: first frame, then day one by autoplay.
    const t0 = Date.now();
    await page.goto(base + '?autoplay&days=1&seed=1&log-scenes&dump-prefs', { waitUntil: 'load' });
    let firstFrame = false;
    while (Date.now() - t0 < 5000 && !firstFrame) {
      await sleep(250);
      // The page's own loading line is gone once the game runs; then the canvas must show more than a background.
      const running = await page.evaluate(() => document.getElementById('status').style.display === 'none');
      firstFrame = running && colourCount(await shot(page, 'first_frame.png')) > 8;
    }
    check(firstFrame, `first frame drawn within 5 s (${Date.now() - t0} ms)`);

    await log.wait(new RegExp('^scene: ' + DRAWING), 60000);
    await sleep(6000);
    check(colourCount(await shot(page, 'drawing_scene.png')) > 16, 'drawing scene screenshot shows the scene');
    const done = await log.wait(/^autoplay: days=/, 240000);
    check(/days=1/.test(done), `day one played by touch in the page: ${done}`);
    const ended = await readPrefs(log);
    check(ended.topLevelNumber === 1, 'day one complete when the run ended');

    // 3: reload; the saved game is read back from IndexedDB.
    log = watchConsole(page);
    await page.goto(base + '?dump-prefs', { waitUntil: 'load' });
    const reread = await readPrefs(log);
    check(reread.topLevelNumber === 1, `after a reload "topLevelNumber" is ${reread.topLevelNumber}`);
    check(reread.myWalletPoints === ended.myWalletPoints && ended.myWalletPoints > 0,
      `after a reload the wallet holds ${reread.myWalletPoints} (the day ended with ${ended.myWalletPoints})`);

    // 4: the test's own touches, on the scene the saved game opens (no autoplay): the
    // settings button sits at the top-left corner of the studio and the drawing scene alike.
    log = watchConsole(page);
    // Without ads, so the returning player's welcome ad does not cover the scene.
    await page.goto(base + '?log-scenes&ads=none', { waitUntil: 'load' });
    await log.wait(new RegExp(`^scene: (${HUB}|${DRAWING})`), 60000);
    await sleep(4000);
    const client = await page.target().createCDPSession();
    const from = playAreaToPage(540, 1500), to = playAreaToPage(540, 900);
    await touch(client, 'touchStart', [from]);
    for (let i = 1; i <= 8; i++) await touch(client, 'touchMove', [{ x: from.x, y: from.y + ((to.y - from.y) * i) / 8 }]);
    await touch(client, 'touchEnd', []);
    const view = await page.evaluate(() => ({ scrollY: window.scrollY, scale: window.visualViewport ? window.visualViewport.scale : 1 }));
    check(view.scrollY === 0 && view.scale === 1, `a drag neither scrolls nor zooms the page (scrollY ${view.scrollY}, scale ${view.scale})`);
    await sleep(1500);
    const before = await shot(page, 'before_tap.png');
    const gear = playAreaToPage(90, 90);
    await touch(client, 'touchStart', [gear]);
    await sleep(80);
    await touch(client, 'touchEnd', []);
    await sleep(1500);
    const after = await shot(page, 'settings_panel.png');
    check(changedFraction(before, after) > 0.2, 'a tap on the settings button opens the settings panel');

    // 5: the studio hub, reached by autoplay after the second day.
    log = watchConsole(page);
    await page.goto(base + '?autoplay&days=3&seed=2&log-scenes', { waitUntil: 'load' });
    await log.wait(new RegExp('^scene: ' + HUB), 120000);
    await sleep(2500);
    check(colourCount(await shot(page, 'hub.png')) > 16, 'hub screenshot shows the studio');
  } catch (e) {
    failures++;
    console.log('FAIL ' + e.message);
  } finally {
    // The page's console, for reading after a failure.
    fs.writeFileSync(path.join(shots, 'console.log'), allLines.join('\n') + '\n');
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(`${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}

main();
