// A phone: a tap on the picture opens the device's own keyboard, whose
// typing plays the game as far as a question answered with the strip's "<"
// and "."; the picture, the strip and the bar fit a phone held upright or
// sideways, with the 40-column screens large enough to read.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { answerOf, openPage, openSite, sleep, waitForState, waitForText } from './site.mjs';

const phone = (width, height) => ({
  viewport: { width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: width > height },
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Mobile Safari/537.36',
});

let site;
before(async () => { site = await openSite(); });
after(async () => { await site.close(); });

// What the device's keyboard types: text put in the focused field, as a
// phone's keyboard does it (no key events with the characters).
async function typeOnDevice(page, text) {
  for (const character of text) {
    await page.keyboard.sendCharacter(character);
    await sleep(25);
  }
}

async function composeOnDevice(page, word) {
  await page.evaluate((text) => {
    const field = document.getElementById('type-in');
    field.dispatchEvent(new CompositionEvent('compositionstart', { data: '' }));
    for (let i = 1; i <= text.length; i++) {
      field.value = text.slice(0, i);
      field.dispatchEvent(new InputEvent('input', { isComposing: true, data: text.slice(0, i), inputType: 'insertCompositionText' }));
    }
    field.dispatchEvent(new CompositionEvent('compositionend', { data: text }));
    field.dispatchEvent(new InputEvent('input', { isComposing: false, data: text, inputType: 'insertCompositionText' }));
  }, word);
}

const focusedId = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);

test('on a phone a tap opens the device\'s keyboard, which registers the players; the strip erases and ends the answer', async () => {
  const context = await site.browser.createBrowserContext();
  const { page, problems } = await openPage(site, { context, emulate: phone(390, 844) });
  await waitForState(page, 'start');
  assert.equal(await page.$('#keyboard-needed'), null, 'no "needs a keyboard" where the device has one');
  await page.tap('#picture');
  await waitForState(page, 'playing');
  assert.equal(await focusedId(page), 'type-in', 'the tap focuses the field that opens the device\'s keyboard');
  assert.equal(await page.$eval('#strip', (strip) => getComputedStyle(strip).display), 'flex');

  await typeOnDevice(page, 'x');
  await waitForText(page, 'Number of players');
  await typeOnDevice(page, '1\n');
  await waitForText(page, 'Player Number  1 ?');
  // The name as a keyboard that composes words gives it: the field's text
  // grows while composing and is taken once, at the composition's end.
  await composeOnDevice(page, 'Ann');
  await typeOnDevice(page, '\n');
  const board = await waitForText(page, /Quizzardly[\s\S]*1     \?/, 20000);
  assert.ok(board.some((row) => /(^|\s)Ann(\s|$)/.test(row)), `the name is taken once:\n${board.join('\n')}`);
  await typeOnDevice(page, 'a1');
  const question = await waitForText(page, '►');
  // A wrong letter, erased with the strip's "<", then the strip's "." ends
  // the answer; the field keeps the focus, so the keyboard stays open.
  await typeOnDevice(page, `${answerOf(question)}q`);
  await page.tap('#strip button[data-key="<"]');
  await page.tap('#strip button[data-key="."]');
  const standings = await waitForText(page, 'Next Player Up');
  assert.ok(standings.some((row) => /Ann\s+(30|20|10|75|50|25)\s/.test(row)), standings.join('\n'));
  assert.equal(await focusedId(page), 'type-in');
  // The strip and the help say how the answer entry erases and ends.
  const words = await page.evaluate(() => `${document.getElementById('strip').textContent} ${document.getElementById('help').textContent}`.replace(/\s+/g, ' '));
  assert.match(words, /< erases/);
  assert.match(words, /\. ends the answer/);
  assert.match(words, /"<" \(or ","\) erases the last letter and "\." ends the answer/);
  assert.deepEqual(problems, []);
  await context.close();
});

// Where the picture, the canvas, the strip and the bar sit on the page.
async function layout(page) {
  return page.evaluate(() => {
    const box = (id) => {
      const { left, top, right, bottom, width, height } = document.getElementById(id).getBoundingClientRect();
      return { left, top, right, bottom, width, height };
    };
    return { canvas: box('canvas'), screen: box('screen'), strip: box('strip'), bar: box('bar'), width: innerWidth, height: innerHeight };
  });
}

const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
const inside = (a, shown) => a.left >= -0.5 && a.top >= -0.5 && a.right <= shown.width + 0.5 && a.bottom <= shown.height + 0.5;

const layouts = [
  // name, width, height, the least CSS pixels a 40-column character cell gets
  ['a phone upright', 390, 844, 7.5],
  ['a phone sideways', 844, 390, 10],
  ['a tablet upright', 820, 1180, 16],
  ['a tablet sideways', 1180, 820, 16],
];

for (const [name, width, height, leastCell] of layouts) {
  test(`the picture, the strip and the bar fit ${name} (${width} x ${height})`, async () => {
    const context = await site.browser.createBrowserContext();
    const { page, problems } = await openPage(site, { context, emulate: phone(width, height) });
    await waitForState(page, 'start');
    await page.tap('#picture');
    await waitForState(page, 'playing');
    const shown = await layout(page);
    for (const part of ['screen', 'strip', 'bar']) assert.ok(inside(shown[part], shown), `${part} outside the page: ${JSON.stringify(shown)}`);
    assert.ok(!overlaps(shown.screen, shown.strip) && !overlaps(shown.screen, shown.bar) && !overlaps(shown.strip, shown.bar),
      `parts overlap: ${JSON.stringify(shown)}`);
    assert.ok(Math.abs(shown.screen.width / shown.screen.height - 4 / 3) < 0.01);
    const cell = shown.canvas.width / 40;
    assert.ok(cell >= leastCell, `a character cell of ${cell.toFixed(1)} CSS pixels`);
    assert.deepEqual(problems, []);
    await context.close();
  });
}
