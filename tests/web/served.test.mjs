// The served game (quizzardly --serve) in Chromium: pages on its link show
// one game and type into it as one keyboard; the room key keeps out every
// other request; a page that joins late or comes back sees the screen as it
// is; a browser's bad message closes its own connection and nothing else.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { request } from 'node:http';
import { connect } from 'node:net';
import { after, before, test } from 'node:test';
import { launch } from './browser.mjs';
import { startRelay, startServedGame } from './served_game.mjs';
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
  await page.evaluateOnNewDocument(() => {
    localStorage.setItem('quizzardly.noBlink', 'true');
    // Notes every piece of sound the page schedules.
    window.scheduledSound = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (when, ...rest) {
      window.scheduledSound.push({ when, seconds: this.buffer.duration });
      return start.call(this, when, ...rest);
    };
  });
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

// Opens a socket of its own from the page, sends what is given (numbers are
// bytes, a string a text message) and tells how it ended.
function socketOutcome(page, messages) {
  return page.evaluate((wanted) => new Promise((resolve) => {
    const socket = new WebSocket(new URL('socket', location.href.replace(/^http/, 'ws')));
    let opened = false;
    socket.onopen = () => {
      opened = true;
      for (const message of wanted) socket.send(typeof message === 'string' ? message : new Uint8Array(message));
    };
    socket.onclose = (event) => resolve({ opened, code: event.code });
  }), messages);
}

test('a page whose link is lost says so, and once back shows the screen as it is then', async () => {
  const relay = await startRelay(game);
  const distant = await openServed(relay.link);
  await waitConnected(first.page, 3);
  await assertSamePicture(distant.page, first.page);
  relay.cut();
  await distant.page.waitForFunction(() => document.body.dataset.served === 'lost' &&
    /link to the game is lost/.test(document.getElementById('notice').textContent), { timeout: 60000, polling: 100 });
  await waitConnected(first.page, 2);
  // Meanwhile the game goes on: back to the board.
  await typeKeys(first.page, 'C');
  await waitForText(second.page, /Quizzardly[\s\S]*1     \?/);
  relay.mend();
  await waitConnected(distant.page, 3);
  await assertSamePicture(distant.page, first.page);
  await distant.page.close();
  await relay.close();
  await waitConnected(first.page, 2);
});

test('at most 16 browsers are connected at once, and those refused leave the others be', async () => {
  const outcomes = await first.page.evaluate(() => new Promise((resolve) => {
    const sockets = [];
    const ends = [];
    for (let i = 0; i < 20; i++) {
      const socket = new WebSocket(new URL('socket', location.href.replace(/^http/, 'ws')));
      sockets.push(socket);
      ends.push(new Promise((done) => {
        socket.onopen = () => done('open');
        socket.onclose = () => done('refused');
      }));
    }
    Promise.all(ends).then((results) => {
      for (const socket of sockets) socket.close();
      resolve(results);
    });
  }));
  assert.equal(outcomes.filter((outcome) => outcome === 'open').length, 14, outcomes.join(' '));
  await waitConnected(first.page, 2);
  await waitConnected(second.page, 2);
});

test('a hundred connections that say nothing leave the page served and the game played', async () => {
  const { port } = new URL(game.origin);
  const silent = await Promise.all(Array.from({ length: 100 }, () => new Promise((resolve, reject) => {
    const socket = connect(Number(port), '127.0.0.1', () => resolve(socket));
    socket.on('error', reject);
  })));
  try {
    const response = await fetch(game.link);
    assert.equal(response.status, 200);
    assert.match(await response.text(), /quizzardly-served/);
    await waitConnected(first.page, 2);
  } finally {
    for (const socket of silent) socket.destroy();
  }
});

test('a bad message closes its own connection only, and the game plays on', async () => {
  const huge = new Array(1 << 20).fill(0x4b);
  const cases = [
    ['an unknown kind', [[0x58, 1, 2]], 1008],
    ['a text message', ['x'], 1008],
    ['keys without a key', [[0x4b]], 1008],
    ['a key cut short', [[0x4b, 0x61, 0]], 1008],
    ['too long', [new Array(1025).fill(0x4b)], 1009],
    ['a megabyte', [huge], 1009],
  ];
  for (const [name, messages, code] of cases) {
    assert.deepEqual(await socketOutcome(first.page, messages), { opened: true, code }, name);
  }
  await waitConnected(first.page, 2);
  await waitConnected(second.page, 2);
  assert.equal(await first.page.evaluate(() => document.body.dataset.served), 'connected');
  // A cell picked: the question shows in both pages (its timer runs, so
  // the pictures are not still long enough to compare).
  await typeKeys(second.page, 'a1');
  await waitForText(first.page, '►');
  await waitForText(second.page, '►');
});

test('the sound the game plays is played in every page', async () => {
  const before = await Promise.all([first, second].map(({ page }) => page.evaluate(() => window.scheduledSound.length)));
  // A wrong answer: the game sounds it.
  await typeKeys(first.page, 'zzzq.');
  for (const [index, { page }] of [first, second].entries()) {
    await page.waitForFunction((count) => window.scheduledSound.length > count, { timeout: 60000, polling: 100 }, before[index]);
  }
});

test('when the game ends, every page says so and the program ends', async () => {
  await pressKey(second.page, 'F10');
  for (const { page } of [first, second]) {
    await page.waitForFunction(() => document.body.dataset.served === 'ended' &&
      /game has ended/.test(document.getElementById('notice').textContent), { timeout: 60000, polling: 100 });
  }
  assert.deepEqual(await game.ended, { code: 0, signal: null });
  assert.deepEqual([...first.problems, ...second.problems], []);
});
