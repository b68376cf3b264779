// The page for players who do not look at the picture or do not use a
// mouse: the text mirror in Chromium's accessibility tree (the board after
// the registration, the question, the verdict and the standings, and never
// what was typed), the bar and the findings panel by keyboard alone, and
// full screen holding the whole page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  answerOf, openPage, openSite, pressKey, registerPlayers, sleep, startGame, typeKeys, waitForState, waitForText,
} from './site.mjs';

let site;
before(async () => { site = await openSite(); });
after(async () => { await site.close(); });

// The accessibility tree's nodes under the element: {role, name, live}.
async function accessibleNodes(page, selector) {
  const session = await page.createCDPSession();
  const { root } = await session.send('DOM.getDocument', { depth: 0 });
  const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector });
  const { nodes } = await session.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
  const { nodes: all } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const top = nodes[0];
  const byId = new Map(all.map((node) => [node.nodeId, node]));
  const found = [];
  const visit = (node) => {
    if (!node) return;
    const live = (node.properties || []).find((property) => property.name === 'live');
    found.push({ role: node.role && node.role.value, name: node.name && node.name.value, live: live && live.value.value, ignored: node.ignored });
    for (const child of node.childIds || []) visit(byId.get(child));
  };
  visit(byId.get(top.nodeId) || top);
  return found;
}

// What the live region says, as the accessibility tree holds it.
async function spoken(page) {
  const nodes = await accessibleNodes(page, '#spoken');
  return nodes.filter((node) => node.role === 'StaticText' && !node.ignored).map((node) => node.name).join('\n');
}

async function waitForSpoken(page, wanted, timeout = 60000) {
  const until = Date.now() + timeout;
  for (;;) {
    const said = await spoken(page);
    if (wanted.test(said)) return said;
    if (Date.now() > until) throw new Error(`the live region never said ${wanted}; it says:\n${said}`);
    await sleep(100);
  }
}

test('the live region says the board after the registration, the question, the verdict and the standings, never what was typed', async () => {
  const { page, problems } = await openPage(site);
  const [region] = await accessibleNodes(page, '#spoken');
  assert.equal(region.live, 'polite');
  const canvas = await accessibleNodes(page, '#canvas');
  assert.equal(canvas[0].name, 'The game\'s screen');

  await startGame(page);
  await registerPlayers(page, ['Ann', 'Bob']);
  await waitForSpoken(page, /Ann Quizzardly[\s\S]*A B C/);
  await typeKeys(page, 'a1');
  const question = await waitForText(page, '►');
  const asked = question.slice(question.findIndex((row) => row.includes('The Question is')) + 1, question.findIndex((row) => row.includes('►')))
    .map((row) => row.trim()).filter(Boolean);
  const said = await waitForSpoken(page, /The Question is/);
  for (const line of asked) assert.ok(said.includes(line), `"${line}" is not said:\n${said}`);
  assert.match(said, /"<"to backspace and "\." to enter answer\./);

  // Typed and erased: the entry's echo is the keyboard's to say. Kept from
  // here on: every text the live region is given, and the screen as the
  // mirror read it each time it did (it writes its list of rows anew).
  await page.evaluate(() => {
    const region = document.getElementById('spoken');
    window.saidSince = [];
    window.mirrorRead = [];
    new MutationObserver(() => window.saidSince.push(region.textContent))
      .observe(region, { childList: true, subtree: true, characterData: true });
    new MutationObserver(() => window.mirrorRead.push(Module.UTF8ToString(Module._page_screen_text())))
      .observe(document.getElementById('screen-rows'), { childList: true });
  });
  // Resolves once the mirror has read a screen the pattern matches, after
  // its reading number `after`; to that reading's number.
  const mirrorReads = async (pattern, after = -1) => (await (await page.waitForFunction((source, from) => {
    const at = window.mirrorRead.findIndex((text, i) => i > from && new RegExp(source).test(text));
    return at >= 0 && { at };
  }, { timeout: 60000 }, pattern.source, after)).jsonValue()).at;
  await typeKeys(page, 'zqxj');
  await waitForText(page, 'zqxj');
  const typedRead = await mirrorReads(/►\s*zqxj/);
  assert.doesNotMatch(await spoken(page), /zqxj|zqx/);
  await typeKeys(page, '<<<<');
  await mirrorReads(/►[ ]*\n/, typedRead);
  assert.doesNotMatch(await spoken(page), /zqxj|zqx/);
  const rows = await page.$$eval('#screen-rows li', (items) => items.map((item) => item.textContent));
  assert.ok(rows.some((row) => row.includes('The Question is')), 'the screen\'s rows are there to walk');

  const answer = answerOf(question);
  await typeKeys(page, `${answer}.`);
  const verdict = await waitForSpoken(page, /Next Player Up/);
  const saidSince = await page.evaluate(() => window.saidSince);
  for (const text of saidSince) assert.doesNotMatch(text, /zqxj|zqx/, saidSince.join('\n--\n'));
  assert.match(verdict, /The Answer:/);
  assert.ok(verdict.includes(answer), verdict);
  assert.match(verdict, /Ann (30|20|10|75|50|25) /);
  assert.match(verdict, /Bob 0 /);
  assert.deepEqual(problems, []);
  await page.close();
});

const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  return element ? (element.id || element.textContent.trim() || element.tagName) : null;
});
const frames = (page) => page.evaluate(() => Number(document.body.dataset.frames));

test('by keyboard alone: F6 goes to the bar and back, its buttons work, and the findings panel closes by Escape or Close', async () => {
  const { page, problems } = await openPage(site);
  await startGame(page);
  await typeKeys(page, 'x');
  await waitForText(page, 'Number of players');

  await pressKey(page, 'F6');
  assert.equal(await focused(page), 'fullscreen');
  // Keys in the bar are the bar's: Tab moves on, Enter presses, and the
  // game sees none of them.
  const before = await frames(page);
  await pressKey(page, 'Tab');
  await pressKey(page, 'Tab');
  assert.equal(await focused(page), 'no-blink');
  await pressKey(page, 'Enter');
  assert.equal(await page.$eval('#no-blink', (button) => button.getAttribute('aria-pressed')), 'true');
  assert.equal(await focused(page), 'no-blink', 'a button pressed from the keyboard keeps the focus');
  await typeKeys(page, '2');
  await pressKey(page, 'Enter');
  assert.equal(await page.$eval('#no-blink', (button) => button.getAttribute('aria-pressed')), 'false');
  await pressKey(page, 'Tab');
  await pressKey(page, 'Enter');
  assert.equal(await page.$eval('#help', (help) => help.hidden), false, 'Help opens from the keyboard');
  await pressKey(page, 'Escape');
  assert.equal(await page.$eval('#help', (help) => help.hidden), true);

  // F6 again: back to the game, which takes the keys. Its echo of "1" comes
  // after any key of the bar that reached it, so the screen then shows them.
  await pressKey(page, 'F6');
  assert.notEqual(await focused(page), 'help-button');
  await typeKeys(page, '1');
  const rows = (await waitForText(page, /Number of players \(1 - 4\)\? .*1|Player Number/)).join('\n');
  assert.doesNotMatch(rows, /Player Number/, 'no key of the bar reached the game');
  assert.match(rows, /Number of players \(1 - 4\)\? 1\D*$/m, 'no key of the bar reached the game');
  assert.ok(await frames(page) >= before);
  await pressKey(page, 'Enter');
  await waitForText(page, 'Player Number  1 ?');

  // The findings panel opens with Close focused; Escape closes it and the
  // keys go back to the game, and so does Enter on Close.
  for (const closeWith of ['Escape', 'Enter']) {
    const input = await page.$('#load-files');
    await input.uploadFile(new URL('./package.json', import.meta.url).pathname);
    await page.waitForFunction(() => !document.getElementById('findings').hidden);
    assert.equal(await focused(page), 'findings-close');
    await pressKey(page, closeWith);
    await page.waitForFunction(() => document.getElementById('findings').hidden);
    assert.equal(await page.evaluate(() => [document.body, null].includes(document.activeElement)), true);
  }
  await typeKeys(page, 'Di');
  await pressKey(page, 'Enter');
  await waitForText(page, /Quizzardly[\s\S]*1     \?/, 20000);
  assert.deepEqual(problems, []);
  await page.close();
});

test('full screen holds the whole page, the bar with it; after the credits "Play again" is in it and focused', async () => {
  const { page, problems } = await openPage(site);
  await startGame(page);
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement !== null);
  const held = await page.evaluate(() => ['bar', 'stage', 'findings', 'notice', 'play-again', 'help']
    .filter((id) => !document.fullscreenElement.contains(document.getElementById(id))));
  assert.deepEqual(held, [], 'parts of the page outside full screen');
  const barShown = await page.evaluate(() => {
    const box = document.getElementById('bar').getBoundingClientRect();
    return box.height > 0 && box.bottom <= innerHeight + 0.5;
  });
  assert.ok(barShown, 'the bar is shown in full screen');
  await typeKeys(page, 'x');
  await waitForText(page, 'Number of players');
  await pressKey(page, 'F10');
  await waitForState(page, 'ended', 20000);
  assert.equal(await focused(page), 'play-again');
  assert.ok(await page.evaluate(() => document.fullscreenElement.contains(document.activeElement)));
  assert.equal(await page.$eval('#play-again', (button) => getComputedStyle(button).backgroundColor), 'rgb(0, 85, 0)',
    '"Play again" has its own style');
  await pressKey(page, 'Enter');
  await waitForState(page, 'playing');
  await page.evaluate(() => document.exitFullscreen());
  assert.deepEqual(problems, []);
  await page.close();
});
