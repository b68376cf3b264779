// Measures the web build in this machine's headless Chromium, and prints
// medians of several runs:
//   - the bytes a static server with gzip sends for the whole page (the
//     page, the .js, the game's code and sample bank, the icon, the
//     manifest and the service worker's first caching of the site), as
//     Chromium counts them on the wire, headers included;
//   - navigation to the first frame on the canvas (a first visit, which also
//     stores the sample bank, and later visits);
//   - CPU of the whole browser while the title waits (after the start key;
//     the first seconds, then the steady state 10 s later), and the page's
//     main-thread task time (Chromium's TaskDuration) there and under the
//     start overlay, beside the same for an empty page, and for an empty
//     page that wakes at the game clock's tick rate (18.2 a second), the
//     rate at which a game that polls each tick would wake;
//   - key to canvas: from the key event to the end of the canvas update, and
//     to the display frame after it.
// Usage: node bench/web_bench.mjs [RUNS]   (after bash scripts/web --build)
import { mkdtempSync, rmSync, writeFileSync, readdirSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const { launch } = await import(join(root, 'tests/web/browser.mjs'));
const { serve } = await import(join(root, 'scripts/web_server.mjs'));
const { sleep, waitForState } = await import(join(root, 'tests/web/site.mjs'));

const runs = Number(process.argv[2] || 5);
const idleSeconds = Number(process.env.BENCH_SECONDS || 10);
const site = join(root, 'build/web');
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The site with an empty page beside it, for the idle floor.
const folder = mkdtempSync(join(tmpdir(), 'quizzardly-web-bench-'));
for (const name of readdirSync(site)) writeFileSync(join(folder, name), readFileSync(join(site, name)));
writeFileSync(join(folder, 'empty.html'), '<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Empty</title></head><body></body></html>\n');
writeFileSync(join(folder, 'ticks.html'), '<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Ticks</title></head><body><script>const tick = () => setTimeout(tick, 1000 / 18.2); tick();</script></body></html>\n');
const server = await serve(folder);
const url = `http://127.0.0.1:${server.address().port}/`;

// Bytes on the wire for one load, with a fresh cache.
async function transferBytes(browser) {
  const page = await browser.newPage();
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', { cacheDisabled: true });
  // Every load from the server: the service worker's copy left aside.
  await session.send('Network.setBypassServiceWorker', { bypass: true });
  let bytes = 0;
  session.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
  await page.goto(url);
  await waitForState(page, 'start', 20000);
  await sleep(300);
  await page.close();
  return bytes;
}

async function firstFrameMs(page) {
  await page.waitForFunction(() => performance.getEntriesByName('first-frame').length > 0, { timeout: 20000 });
  return page.evaluate(() => performance.getEntriesByName('first-frame')[0].startTime);
}

// CPU seconds of all the browser's processes, and of its renderers.
async function cpuSeconds(browser) {
  const session = await browser.target().createCDPSession();
  const { processInfo } = await session.send('SystemInfo.getProcessInfo');
  await session.detach();
  let all = 0, renderers = 0;
  for (const process of processInfo) {
    all += process.cpuTime;
    if (process.type === 'renderer') renderers += process.cpuTime;
  }
  return { all, renderers };
}

// The page's main-thread task time so far, in seconds.
async function taskSeconds(session) {
  const { metrics } = await session.send('Performance.getMetrics');
  return metrics.find((metric) => metric.name === 'TaskDuration').value;
}

// where: 'title' (the game after the start key), 'overlay' (the game under
// its start overlay) or '' (another page, as it loads).
async function idleShare(path, where) {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    const session = await page.createCDPSession();
    await session.send('Performance.enable');
    await page.goto(url + path);
    if (where) await waitForState(page, 'start', 20000);
    if (where === 'title') await page.keyboard.press('Space');
    // The first window, right after the start, includes the browser's
    // optimising compilation of the game; the second is the steady state.
    const windows = [];
    for (const settleSeconds of [1, 10]) {
      await sleep(settleSeconds * 1000);
      const before = await cpuSeconds(browser);
      const tasksBefore = await taskSeconds(session);
      const from = performance.now();
      await sleep(idleSeconds * 1000);
      const after = await cpuSeconds(browser);
      const tasks = (await taskSeconds(session)) - tasksBefore;
      const seconds = (performance.now() - from) / 1000;
      windows.push({
        all: (after.all - before.all) / seconds,
        renderers: (after.renderers - before.renderers) / seconds,
        mainThread: tasks / seconds,
      });
    }
    return { first: windows[0], ...windows[1] };
  } finally {
    await browser.close();
  }
}

async function keyTimes(browser) {
  const page = await browser.newPage();
  await page.goto(url);
  await waitForState(page, 'start', 20000);
  await page.keyboard.press('Space');
  await sleep(300);
  await page.keyboard.press('x');
  await sleep(1500);
  for (const key of '1\rabcdefghijklmnop') {
    await page.keyboard.press(key === '\r' ? 'Enter' : key);
    await sleep(key === '\r' ? 800 : 120);
  }
  const times = await page.evaluate(() => ({
    canvas: performance.getEntriesByName('key-to-canvas').map((entry) => entry.duration),
    frame: performance.getEntriesByName('key-to-frame').map((entry) => entry.duration),
  }));
  await page.close();
  return times;
}

try {
  const gzipFiles = readdirSync(site).reduce((sum, name) => sum + gzipSync(readFileSync(join(site, name))).length, 0);
  const browser = await launch();
  const wire = [];
  for (let i = 0; i < runs; i++) wire.push(await transferBytes(browser));
  await browser.close();

  const firstVisits = [];
  const laterVisits = [];
  for (let i = 0; i < runs; i++) {
    const fresh = await launch();
    const page = await fresh.newPage();
    await page.goto(url);
    firstVisits.push(await firstFrameMs(page));
    await waitForState(page, 'start', 30000);
    await sleep(300);
    await page.reload();
    laterVisits.push(await firstFrameMs(page));
    await fresh.close();
  }

  const game = [];
  const overlay = [];
  const empty = [];
  const ticks = [];
  for (let i = 0; i < Math.max(1, Math.min(runs, 3)); i++) {
    game.push(await idleShare('', 'title'));
    overlay.push(await idleShare('', 'overlay'));
    empty.push(await idleShare('empty.html', ''));
    ticks.push(await idleShare('ticks.html', ''));
  }

  const keysBrowser = await launch();
  const keys = { canvas: [], frame: [] };
  for (let i = 0; i < Math.max(1, Math.min(runs, 3)); i++) {
    const times = await keyTimes(keysBrowser);
    keys.canvas.push(...times.canvas);
    keys.frame.push(...times.frame);
  }
  await keysBrowser.close();

  const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
  const percent = (share) => `${(share * 100).toFixed(2)} %`;
  const gameAll = median(game.map((g) => g.all));
  const emptyAll = median(empty.map((g) => g.all));
  const gameRenderer = median(game.map((g) => g.renderers));
  const emptyRenderer = median(empty.map((g) => g.renderers));
  const ticksAll = median(ticks.map((g) => g.all));
  const ticksRenderer = median(ticks.map((g) => g.renderers));
  console.log(`runs: ${runs} (idle and keys: ${game.length}), idle seconds: ${idleSeconds}`);
  console.log(`page with gzip, on the wire:      ${kb(median(wire))}   (files gzipped: ${kb(gzipFiles)}; target at most 350 KB)`);
  console.log(`navigation to first frame:        first visit ${median(firstVisits).toFixed(0)} ms, later visits ${median(laterVisits).toFixed(0)} ms   (target within 500 ms)`);
  console.log(`idle at the title, whole browser: ${percent(gameAll)} of a core, empty page ${percent(emptyAll)}: ${percent(gameAll - emptyAll)} above   `);
  console.log(`  the first ${idleSeconds} s after the start: ${percent(median(game.map((g) => g.first.all)))} (the browser still optimising the game's code)`);
  console.log(`idle at the title, renderer:      ${percent(gameRenderer)} of a core, empty page ${percent(emptyRenderer)}: ${percent(gameRenderer - emptyRenderer)} above`);
  console.log(`an empty page woken 18.2 times a second: whole browser ${percent(ticksAll)}, renderer ${percent(ticksRenderer)}`);
  const mainThread = (samples) => median(samples.map((g) => g.mainThread));
  const emptyMain = mainThread(empty);
  console.log(`main-thread task time, title:     ${percent(mainThread(game))} of a core, empty page ${percent(emptyMain)}: ${percent(mainThread(game) - emptyMain)} above   (target at most 0.1 %)`);
  console.log(`main-thread task time, overlay:   ${percent(mainThread(overlay))} of a core: ${percent(mainThread(overlay) - emptyMain)} above the empty page   (target at most 0.1 %)`);
  console.log(`main-thread task time, an empty page woken 18.2 times a second: ${percent(mainThread(ticks))}`);
  console.log(`idle under the start overlay, whole browser: ${percent(median(overlay.map((g) => g.all)))} of a core: ${percent(median(overlay.map((g) => g.all)) - emptyAll)} above the empty page`);
  console.log(`key to canvas:                    ${median(keys.canvas).toFixed(2)} ms; to the display frame ${median(keys.frame).toFixed(2)} ms (${keys.canvas.length} keys; target within one frame, 16.7 ms)`);
} finally {
  server.close();
  rmSync(folder, { recursive: true, force: true });
}
