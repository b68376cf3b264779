// The page loads cleanly, starts at a key, and shows the title exactly as
// the headless runner's shot of it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  canvasPicture, headlessShots, openPage, openSite, pictureDifference, startGame, typeKeys, waitForPicture, waitForState,
  waitForText,
} from './site.mjs';

let site;
before(async () => { site = await openSite(); });
after(async () => { await site.close(); });

test('the page loads with no console error or warning, titled and with its icon and manifest', async () => {
  const { page, problems } = await openPage(site);
  await waitForState(page, 'start');
  assert.equal(await page.title(), 'Quizzardly');
  assert.equal(await page.$eval('#start', (element) => element.textContent), 'Press a key or click to start');
  const links = await page.$$eval('link[rel~="icon"], link[rel="manifest"]', (found) => found.map((link) => link.href));
  assert.ok(links.some((link) => link.endsWith('/manifest.webmanifest')), 'the page names its manifest');
  for (const link of links) {
    const response = await fetch(link);
    assert.equal(response.status, 200, link);
  }
  await startGame(page);
  // The game plays on after the start: a key leaves the title.
  await typeKeys(page, 'x');
  await waitForText(page, 'Number of players');
  assert.deepEqual(problems, []);
  await page.close();
});

test('after the start key the canvas is the headless runner\'s shot of the title, pixel for pixel', async () => {
  const { title } = headlessShots('shot title.png\n', ['title']);
  const { page, problems } = await openPage(site);
  await startGame(page);
  // The start key is not a game key: the title still waits for one, and the
  // digit typed next leaves it rather than being typed at the next prompt.
  assert.deepEqual(await waitForPicture(page, title), { count: 0, first: null });
  const layout = await page.evaluate(() => {
    const box = document.getElementById('screen').getBoundingClientRect();
    const canvas = document.getElementById('canvas').getBoundingClientRect();
    return { ratio: box.width / box.height, inside: canvas.width / box.width, rendering: getComputedStyle(document.getElementById('canvas')).imageRendering };
  });
  assert.ok(Math.abs(layout.ratio - 4 / 3) < 0.01, `the screen is shown at 4:3, not ${layout.ratio}`);
  assert.ok(Math.abs(layout.inside - 5 / 6) < 0.01, `the picture takes 5/6 of it, not ${layout.inside}`);
  assert.equal(layout.rendering, 'pixelated');
  await typeKeys(page, '2');
  const registration = await waitForText(page, 'Number of players');
  assert.ok(!registration.some((row) => /Number of players \(1 - 4\)\? *2/.test(row)), registration.join('\n'));
  assert.deepEqual(problems, []);
  await page.close();
});
