// Keys the page takes, the shell entry, an idle screen that draws nothing,
// and the end: F10 ends on the credits, and "Play again" starts a new run
// without a reload.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  canvasPicture, headlessShots, openChooser, openPage, openSite, pressKey, registerPlayers, sleep, startGame,
  typeKeys, waitForPicture, waitForState, waitForText,
} from './site.mjs';

let site;
let tab;
before(async () => {
  site = await openSite();
  tab = await openPage(site, {
    beforeLoad: () => {
      window.pageLoads = (window.pageLoads || 0) + 1;
      window.keysLeftToBrowser = [];
      window.addEventListener('keydown', (event) => {
        if (!event.defaultPrevented) window.keysLeftToBrowser.push(event.key);
      });
    },
  });
});
after(async () => { await site.close(); });

const frames = (page) => page.evaluate(() => Number(document.body.dataset.frames));

test('the title, waiting for a key, draws no frame', async () => {
  const { page } = tab;
  await startGame(page);
  const { title } = headlessShots('shot title.png\n', ['title']);
  assert.deepEqual(await waitForPicture(page, title), { count: 0, first: null });
  // The title drawn, no frame follows while it waits: watched for a while.
  const before = await frames(page);
  await sleep(1500);
  assert.equal(await frames(page), before);
});

test('every key the game takes is kept from the browser; the system key\'s presses are not', async () => {
  const { page } = tab;
  await typeKeys(page, 'x');
  await waitForText(page, 'Number of players');
  await page.evaluate(() => { window.keysLeftToBrowser = []; });
  for (const key of ['Space', 'Tab', 'Backspace', 'ArrowDown', 'F5', "'", '/']) await pressKey(page, key);
  await page.keyboard.down('Control');
  await pressKey(page, 'r');
  await page.keyboard.up('Control');
  await page.keyboard.down('Meta');
  await pressKey(page, 'r');
  await page.keyboard.up('Meta');
  assert.deepEqual(await page.evaluate(() => window.keysLeftToBrowser), ['Control', 'Meta', 'r']);
});

test('odd and foreign key presses cause no error', async () => {
  const { page, problems } = tab;
  for (const key of ['F11', 'F12', 'Insert', 'PageUp', 'End', 'Escape', 'CapsLock', 'NumLock', 'ContextMenu']) {
    await pressKey(page, key);
  }
  await page.evaluate(() => {
    for (const key of ['é', 'ß', '€', '😀', 'Dead', 'Unidentified', '', 'x'.repeat(300), 'F99', 'F0']) {
      window.dispatchEvent(new KeyboardEvent('keydown', { key, code: key, bubbles: true, cancelable: true }));
    }
  });
  for (let i = 0; i < 30; i++) await pressKey(page, 'Backspace');
  // A digit typed last and seen, then erased: the game has taken every key
  // before it.
  await typeKeys(page, '2');
  await waitForText(page, /Number of players \(1 - 4\)\? *2/);
  await pressKey(page, 'Backspace');
  await waitForText(page, /Number of players \(1 - 4\)\? *$/m);
  assert.deepEqual(problems, []);
});

test('the line entry\'s cursor blinks; Ctrl+Alt+M and the bar mute, and no-blink is kept over a reload', async () => {
  const { page } = tab;
  // At the players prompt the cursor blinks, about 3.75 frames a second:
  // four frames come, and not at the display's own rate (60 a second would
  // draw them in 67 ms).
  const before = await frames(page);
  const from = Date.now();
  await page.waitForFunction((count) => Number(document.body.dataset.frames) >= count, { timeout: 60000 }, before + 4);
  const tookMs = Date.now() - from;
  assert.ok(tookMs >= 500, `four frames in ${tookMs} ms`);
  await page.keyboard.down('Control');
  await page.keyboard.down('Alt');
  await pressKey(page, 'm');
  await page.keyboard.up('Alt');
  await page.keyboard.up('Control');
  assert.equal(await page.title(), 'Quizzardly (sound off)');
  await page.click('#mute');
  assert.equal(await page.title(), 'Quizzardly');
  await page.click('#no-blink');
  assert.equal(await page.$eval('#no-blink', (button) => button.getAttribute('aria-pressed')), 'true');
  await page.reload();
  await waitForState(page, 'start');
  assert.equal(await page.$eval('#no-blink', (button) => button.getAttribute('aria-pressed')), 'true');
  await page.click('#no-blink');
});

test('the chooser\'s shell entry says on the screen that the browser has none, and a key returns', async () => {
  const { page } = tab;
  await startGame(page);
  await registerPlayers(page, ['Ann']);
  await openChooser(page);
  await typeKeys(page, 'shell');
  await pressKey(page, 'Enter');
  await waitForText(page, 'The browser has no command shell: press any key to return to the game.');
  await typeKeys(page, 'x');
  await waitForText(page, /^(?![\s\S]*no command shell)/);
  assert.equal((await canvasPicture(page)).widthPx, 320, 'back on the 40-column graphics screen');
});

test('F10 ends on the credits, and "Play again" starts a new run without a reload', async () => {
  const { page, problems } = tab;
  await pressKey(page, 'F10');
  await waitForState(page, 'ended');
  await waitForText(page, 'Thanks for playing.');
  assert.equal(await page.$eval('#play-again', (button) => button.hidden), false);
  await page.click('#play-again');
  await waitForState(page, 'playing');
  const { title } = headlessShots('shot title.png\n', ['title']);
  assert.deepEqual(await waitForPicture(page, title), { count: 0, first: null });
  assert.equal(await page.evaluate(() => window.pageLoads), 1);
  await registerPlayers(page, ['Bo']);
  assert.deepEqual(problems, []);
});
