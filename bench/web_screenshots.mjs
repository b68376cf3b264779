// Screenshots of the page in headless Chromium, to look at: the title under
// the start prompt, the board, a question, the standings and the scores;
// then a question on a phone held upright and held sideways.
// Usage: node bench/web_screenshots.mjs [FOLDER]   (after bash scripts/web --build)
import { mkdirSync } from 'node:fs';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const site = await import(join(root, 'tests/web/site.mjs'));
const out = resolve(process.argv[2] || join(root, 'build/web-screenshots'));
mkdirSync(out, { recursive: true });

const opened = await site.openSite();
try {
  const { page, problems } = await site.openPage(opened);
  await page.setViewport({ width: 1024, height: 800 });
  const shot = async (name) => {
    await site.sleep(400);
    await page.screenshot({ path: join(out, `${name}.png`) });
    console.log(join(out, `${name}.png`));
  };
  await site.waitForState(page, 'start');
  await shot('title');
  await site.startGame(page);
  await site.registerPlayers(page, ['Ann', 'Bob']);
  await shot('board');
  await site.typeKeys(page, 'b2');
  const question = await site.waitForText(page, '►');
  await site.typeKeys(page, site.answerOf(question).slice(0, 6));
  await shot('question');
  await site.typeKeys(page, `${site.answerOf(question).slice(6)}.`);
  await site.waitForText(page, 'Next Player Up');
  await shot('standings');
  await site.typeKeys(page, 'x');
  await site.sleep(800);
  await site.typeKeys(page, 'E');
  await site.waitForText(page, 'Continue, New game, Exit');
  await shot('scores');
  for (const [name, width, height] of [['phone-upright', 390, 844], ['phone-sideways', 844, 390]]) {
    const context = await opened.browser.createBrowserContext();
    const phone = await site.openPage(opened, {
      context,
      emulate: { viewport: { width, height, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: width > height }, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' },
    });
    await site.waitForState(phone.page, 'start');
    await phone.page.tap('#picture');
    await site.registerPlayers(phone.page, ['Ann']);
    await site.typeKeys(phone.page, 'a1');
    await site.waitForText(phone.page, '►');
    await site.typeKeys(phone.page, 'Jim');
    await site.sleep(400);
    await phone.page.screenshot({ path: join(out, `${name}.png`) });
    console.log(join(out, `${name}.png`));
    problems.push(...phone.problems);
    await context.close();
  }
  if (problems.length) console.log(problems.join('\n'));
} finally {
  await opened.close();
}
