// The bank kept in the browser: reset to the sample bank, downloaded as a
// zip, loaded from a zip or from chosen files after the game's checker has
// read it, and every kind of bad input refused with nothing stored changed.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import {
  bankDifferences, closeFindings, openChooser, openPage, registerPlayers, sampleBank, sharedStartedTab, sleep,
  startGame, storedBank, typeKeys, waitForState, waitForText,
} from './site.mjs';
import { readZip, writeZip } from './zip_files.mjs';

let site;
let folder;
let tab;
sharedStartedTab('quizzardly-banks-', (opened) => { ({ site, folder, tab } = opened); });

function sampleFiles() {
  return [...sampleBank()].map(([name, bytes]) => ({ name, bytes }));
}

function file(name, bytes) {
  const path = join(folder, name);
  writeFileSync(path, bytes);
  return path;
}

async function load(page, paths) {
  await page.evaluate(() => { document.getElementById('findings').hidden = true; });
  const input = await page.$('#load-files');
  await input.uploadFile(...paths);
  await page.waitForFunction(() => !document.getElementById('findings').hidden, { timeout: 60000 });
  return page.evaluate(() => ({
    title: document.getElementById('findings-title').textContent,
    text: document.getElementById('findings-text').textContent,
  }));
}

async function downloadBank(page) {
  const downloads = mkdtempSync(join(folder, 'downloads-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.click('#download');
  for (const until = Date.now() + 60000; Date.now() < until && !readdirSync(downloads).some((name) => name.endsWith('.zip'));) {
    await sleep(100);
  }
  const name = readdirSync(downloads).find((found) => found.endsWith('.zip'));
  assert.equal(name, 'quizzardly-bank.zip');
  return new Map(readZip(readFileSync(join(downloads, name))).map((entry) => [entry.name, entry.bytes]));
}

test('the first visit keeps the sample bank in the browser, and the download is that bank as a zip', async () => {
  const { page } = tab;
  assert.deepEqual(bankDifferences(await storedBank(page), sampleBank()), []);
  assert.deepEqual(bankDifferences(await downloadBank(page), sampleBank()), []);
});

const badLoads = [
  {
    name: 'a damaged bank: the checker\'s findings, nothing stored changed',
    files: () => {
      const files = sampleFiles().map((entry) => entry.name === 'Animals.ans'
        ? { name: entry.name, bytes: Buffer.from('1,"Blue Whale"\r\n') } : entry);
      return [file('damaged.zip', writeZip(files))];
    },
    title: /not loaded: the checker found \d+ errors?/,
    text: /Animals\.ans(:\d+)?: error: Animals\.ans holds 1 answer/,
  },
  {
    name: 'a bank over 10 MB',
    files: () => [file('huge.zip', Buffer.alloc(11 * 1024 * 1024, 0x41))],
    title: /not loaded/,
    text: /at most 10 MB/,
  },
  {
    name: 'a file that is not a zip',
    files: () => [file('bank.zip', 'just some text\n')],
    title: /not loaded/,
    text: /bank\.zip cannot be read: it is not a zip archive/,
  },
  {
    name: 'a zip that holds path-like names',
    files: () => [file('folders.zip', writeZip(sampleFiles().map((entry) => ({ name: `bank/${entry.name}`, bytes: entry.bytes }))))],
    title: /not loaded/,
    text: /path-like name "bank\/[^"]+"/,
  },
  {
    name: 'a zip whose entry is damaged',
    files: () => {
      const zip = writeZip(sampleFiles());
      zip[100] ^= 0xff;
      return [file('broken.zip', zip)];
    },
    title: /not loaded/,
    text: /damaged/,
  },
];

for (const bad of badLoads) {
  test(`a refused load: ${bad.name}`, async () => {
    const { page } = tab;
    const before = await storedBank(page);
    const shown = await load(page, bad.files());
    assert.match(shown.title, bad.title);
    assert.match(shown.text, bad.text);
    assert.match(shown.text, /Nothing stored was changed/);
    assert.deepEqual(bankDifferences(await storedBank(page), before), []);
  });
}

test('a bank of chosen files is checked, stored and played', async () => {
  const { page } = tab;
  const mine = sampleFiles().map((entry) => entry.name === 'setup.dat' ? { name: entry.name, bytes: Buffer.from(entry.bytes.toString('latin1').replace('"Y","cat.dat"', '"N","cat.dat"'), 'latin1') } : entry);
  const shown = await load(page, mine.map((entry) => file(entry.name, entry.bytes)));
  assert.match(shown.title, /The bank was loaded \(\d+ files\)/);
  assert.match(shown.text, /0 errors/);
  assert.deepEqual(bankDifferences(await storedBank(page), new Map(mine.map((entry) => [entry.name, entry.bytes]))), []);
  await closeFindings(page);
  // A new run on it: the title again, then the setup shows its setting.
  await registerPlayers(page, ['Dee']);
  await openChooser(page);
  await typeKeys(page, 'setup');
  await page.keyboard.press('Enter');
  await waitForText(page, 'Music "ON" during question load. N');
});

test('"reset the bank" asks first, then puts the sample bank back and starts anew', async () => {
  const { page } = tab;
  await page.click('#reset');
  await page.waitForSelector('#reset-dialog[open]');
  await page.click('#reset-dialog button[value="cancel"]');
  await page.waitForSelector('#reset-dialog:not([open])');
  assert.notDeepEqual(bankDifferences(await storedBank(page), sampleBank()), []);
  await page.click('#reset');
  await page.waitForSelector('#reset-dialog[open]');
  await page.click('#reset-confirm');
  await page.waitForFunction(() => document.getElementById('findings-title').textContent.includes('sample bank is back'));
  assert.deepEqual(bankDifferences(await storedBank(page), sampleBank()), []);
  await closeFindings(page);
  await registerPlayers(page, ['Eve']);
  await openChooser(page);
  await typeKeys(page, 'setup');
  await page.keyboard.press('Enter');
  await waitForText(page, 'Music "ON" during question load. Y');
  assert.deepEqual(tab.problems, []);
});

test('storage refused: the game plays from memory and the page says scores will not be kept', async () => {
  const context = await site.browser.createBrowserContext();
  const { page, problems } = await openPage(site, {
    context,
    beforeLoad: () => {
      IDBFactory.prototype.open = () => { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); };
    },
  });
  await waitForState(page, 'start');
  assert.match(await page.$eval('#notice', (element) => element.textContent), /scores and changes will not be kept/);
  await startGame(page);
  await registerPlayers(page, ['Fay']);
  assert.deepEqual(problems, []);
  await context.close();
});

test('storage full: the game plays on and the page says so', async () => {
  const context = await site.browser.createBrowserContext();
  const { page, problems } = await openPage(site, { context });
  await startGame(page);
  await page.evaluate(() => {
    IDBObjectStore.prototype.put = () => { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
  });
  await registerPlayers(page, ['Gus']);
  await typeKeys(page, 'E');
  await waitForText(page, 'High Scores');
  await page.waitForFunction(() => /will not be kept/.test(document.getElementById('notice').textContent), { timeout: 60000 });
  assert.deepEqual(problems, []);
  await context.close();
});
