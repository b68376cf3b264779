// Measures the served game (quizzardly --serve) with 16 pages of this
// machine's headless Chromium connected on loopback, each through a relay
// that counts the bytes the game sends it, and prints:
//   - the server's CPU (its user and system time over the wall time) and
//     the bytes a second sent to each page, at the title (nothing changes:
//     nothing is sent) and while the answer timer runs;
//   - key to changed canvas: from a key sent to one page to the next frame
//     drawn on another page's canvas, both timed here, median and spread
//     over KEYS keys (a digit typed and erased at the players prompt).
// Usage: node bench/serve_bench.mjs [KEYS]   (after the native build and
// bash scripts/web --build)
import { readFileSync } from 'node:fs';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const { launch } = await import(join(root, 'tests/web/browser.mjs'));
const { startRelay, startServedGame } = await import(join(root, 'tests/web/served_game.mjs'));
const { pressKey, sleep, startGame, typeKeys, waitForText } = await import(join(root, 'tests/web/site.mjs'));

const keys = Number(process.argv[2] || 40);
const pageCount = 16;
const windowSeconds = Number(process.env.BENCH_SECONDS || 5);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The process's user and system time in seconds (/proc/PID/stat).
function cpuSeconds(pid) {
  const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return (Number(fields[11]) + Number(fields[12])) / 100;
}

// Over the window: the server's CPU share, and the bytes a second each page got.
async function measure(game, relays) {
  const cpuBefore = cpuSeconds(game.process.pid);
  const bytesBefore = relays.map((relay) => relay.counted.bytesToBrowser);
  const started = process.hrtime.bigint();
  await sleep(windowSeconds * 1000);
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  const cpu = (cpuSeconds(game.process.pid) - cpuBefore) / seconds;
  const rates = relays.map((relay, i) => (relay.counted.bytesToBrowser - bytesBefore[i]) / seconds);
  return { cpu, rates };
}

function report(name, { cpu, rates }) {
  console.log(`${name}: server CPU ${(100 * cpu).toFixed(1)} % of a core; bytes a second per page: ` +
    `median ${median(rates).toFixed(0)}, lowest ${Math.min(...rates).toFixed(0)}, highest ${Math.max(...rates).toFixed(0)}`);
}

const game = await startServedGame();
const browser = await launch();
try {
  const relays = [];
  const pages = [];
  for (let i = 0; i < pageCount; i++) {
    const relay = await startRelay(game);
    const page = await browser.newPage();
    // Each frame drawn, told to this process as it is drawn, so that the key
    // and the frame are timed on one clock (each a message of the browser's
    // protocol away, so the figures are if anything too high).
    const drawnAt = [];
    await page.exposeFunction('noteFrame', () => { drawnAt.push(performance.now()); });
    await page.evaluateOnNewDocument(() => {
      addEventListener('DOMContentLoaded', () => {
        new MutationObserver(() => window.noteFrame())
          .observe(document.body, { attributes: true, attributeFilter: ['data-frames'] });
      });
    });
    page.drawnAt = drawnAt;
    await page.goto(relay.link);
    relays.push(relay);
    pages.push(page);
  }
  for (const page of pages) await startGame(page);
  await pages[0].waitForFunction((count) => document.body.dataset.browsers === String(count), { polling: 100, timeout: 60000 }, pageCount);
  await sleep(1000);  // the title's first frames sent
  report('the title, 16 pages', await measure(game, relays));

  const [typist, watcher] = [pages[pageCount - 1], pages[0]];
  await typeKeys(typist, 'x');
  await waitForText(watcher, 'Number of players');
  const latencies = [];
  for (let i = 0; i < keys; i++) {
    const framesBefore = watcher.drawnAt.length;
    const keyAt = performance.now();
    if (i % 2 === 0) await typist.keyboard.type('2');
    else await typist.keyboard.press('Backspace');
    const until = Date.now() + 60000;
    while (watcher.drawnAt.length <= framesBefore) {
      if (Date.now() > until) throw new Error('no frame came after a key');
      await sleep(1);
    }
    latencies.push(watcher.drawnAt[framesBefore] - keyAt);
    await sleep(20);
  }
  console.log(`key in one page to the changed canvas in another, ${keys} keys: median ${median(latencies).toFixed(1)} ms, ` +
    `lowest ${Math.min(...latencies).toFixed(1)} ms, highest ${Math.max(...latencies).toFixed(1)} ms`);

  await typeKeys(typist, '1');
  await pressKey(typist, 'Enter');
  await waitForText(watcher, 'Player Number  1 ?');
  await typeKeys(typist, 'Ann');
  await pressKey(typist, 'Enter');
  await waitForText(watcher, /Quizzardly[\s\S]*1     \?/);
  await typeKeys(typist, 'a1');
  await waitForText(watcher, '►');
  report('the answer timer, 16 pages', await measure(game, relays));
} finally {
  await browser.close();
  await game.stop();
}
