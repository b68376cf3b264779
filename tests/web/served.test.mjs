// The served game (quizzardly --serve) in Chromium: pages on its link show
// one game and type into it as one keyboard; the room key keeps out every
// other request; a page that joins late or comes back sees the screen as it
// is; a browser's bad message closes its own connection and nothing else.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { request } from 'node:http';
import { after, before, test } from 'node:test';
import { launch } from './browser.mjs';
import { startServedGame } from './served_game.mjs';
import { canvasPicture, pressKey, startGame, typeKeys, waitForPicture, waitForText } from './site.mjs';

let game;
let browser;
let first;
let second;
before(async () => {
  game = await startServedGame();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await game?.stop();
});

// A tab on the served link (or another address). No blink: every page then
// shows a screen with a cursor the same way, whenever it was opened.
async function openServed(url = game.link) {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  await page.evaluateOnNewDocument(() => localStorage.setItem('quizzardly.noBlink', 'true'));
  const response = await page.goto(url);
  return { page, problems, response };
}

// Polled, not on animation frames: a tab in the background draws none.
async function waitConnected(page, browsers) {
  await page.waitForFunction((count) => document.body.dataset.served === 'connected' &&
    document.body.dataset.browsers === String(count), { timeout: 60000, polling: 100 }, browsers);
}

// Waits until the page's canvas shows what the other's shows.
async function assertSamePicture(page, other) {
  const difference = await waitForPicture(page, await canvasPicture(other));
  assert.equal(difference.count, 0, `the pages differ at ${difference.first}`);
}

// An upgrade to the game's socket as a browser would ask for it: the HTTP
// status it gets (101 when it was let in).
function upgradeStatus(path, origin) {
  const { hostname, port } = new URL(game.origin);
  return new Promise((resolve, reject) => {
    const asked = request({
      hostname, port, path, headers: {
        Connection: 'Upgrade', Upgrade: 'websocket', 'Sec-WebSocket-Version': '13',
        'Sec-WebSocket-Key': randomBytes(16).toString('base64'), ...(origin ? { Origin: origin } : {}),
      },
    });
    asked.on('upgrade', (response, socket) => {
      socket.destroy();
      resolve(response.statusCode);
    });
    asked.on('response', (response) => {
      response.resume();
      resolve(response.statusCode);
    });
    asked.on('error', reject);
    asked.end();
  });
}

test('keys typed in either page reach the game, and both pages show the same pixels after each screen', async () => {
  first = await openServed();
  second = await openServed();
  await startGame(first.page);
  await startGame(second.page);
  await waitConnected(first.page, 2);
  await assertSamePicture(second.page, first.page);
  // Who types each step, what, and what the other page shows then.
  const steps = [
    [second, 'x', 'Number of players'],
    [second, '2\n', 'Player Number  1 ?'],
    [first, 'Ann\n', 'Player Number  2 ?'],
    [second, 'Bob\n', /Quizzardly[\s\S]*1     \?/],
  ];
  for (const [typist, keys, shown] of steps) {
    const other = typist === first ? second : first;
    for (const key of keys) {
      if (key === '\n') await pressKey(typist.page, 'Enter');
      else await typeKeys(typist.page, key);
    }
    await waitForText(other.page, shown);
    await assertSamePicture(typist.page, other.page);
  }
  assert.deepEqual([...first.problems, ...second.problems], []);
});

test('without the room key, or with a wrong one, nothing of the game is served', async () => {
  const wrong = randomBytes(32).toString('hex');
  const nearly = `${game.key.slice(0, -1)}${game.key.endsWith('0') ? '1' : '0'}`;
  for (const path of ['/', '/index.html', '/page.js', '/quizzardly.js', `/${wrong}/`, `/${wrong}/quizzardly.js`,
    `/${nearly}/`, `/${game.key.slice(0, 32)}/`, `/${game.key}`, `/${game.key}/../page.js`, `/${game.key}/missing.js`,
    `/${game.key}/service_worker.js`]) {
    const response = await fetch(`${game.origin}${path}`);
    const body = await response.text();
    assert.equal(response.status, 404, path);
    assert.doesNotMatch(body, /quizzardly|canvas/i, path);
  }
  for (const path of ['/socket', `/${wrong}/socket`, `/${nearly}/socket`]) {
    assert.equal(await upgradeStatus(path, game.origin), 404, path);
  }
  // The socket opens only from the page the game served.
  assert.equal(await upgradeStatus(`/${game.key}/socket`, 'http://127.0.0.1:1'), 403);
  assert.equal(await upgradeStatus(`/${game.key}/socket`, 'null'), 403);
  assert.equal(await upgradeStatus(`/${game.key}/socket`, null), 403);
  assert.equal(await upgradeStatus(`/${game.key}/socket`, game.origin), 101);

  const stranger = await openServed(`${game.origin}/${wrong}/`);
  assert.equal(stranger.response.status(), 404);
  assert.equal(await stranger.page.$('canvas'), null);
  await stranger.page.close();
});

test('a page that joins late, or comes back, sees the screen as it is at once', async () => {
  const late = await openServed();
  // Before its start key: the canvas under the start shows the game already.
  await assertSamePicture(late.page, first.page);
  await late.page.goto('about:blank');
  await waitConnected(first.page, 2);
  await typeKeys(first.page, 'E');
  await waitForText(second.page, 'High Scores');
  await late.page.goto(game.link);
  await waitForText(late.page, 'High Scores');
  await assertSamePicture(late.page, first.page);
  await late.page.close();
  await waitConnected(first.page, 2);
});
