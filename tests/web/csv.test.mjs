// An author's CSV in the page: added to the stored bank or made the bank by
// the game's own import, a damaged one refused whole with the import's
// findings and nothing stored changed, and the stored bank downloaded as
// the CSV the command line's --export writes.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import {
  bankDifferences, binary, closeFindings, registerPlayers, sharedStartedTab, sleep, storedBank, typeKeys,
  waitForText,
} from './site.mjs';

let folder;
let tab;
sharedStartedTab('quizzardly-csv-', (opened) => { ({ folder, tab } = opened); });

const header = 'category,line1,line2,line3,answer\r\n';
// Three new categories of four questions: enough for a board of their own.
const rows = [
  ['Quiz Night', 'What is two plus two?', 'four'], ['Quiz Night', 'What is three times three?', 'nine'],
  ['Quiz Night', 'How many legs has a spider?', 'eight'], ['Quiz Night', 'How many days has a week?', 'seven'],
  ['Kitchen', 'Which spice is dried crocus?', 'saffron'], ['Kitchen', 'Which nut makes marzipan?', 'almond'],
  ['Kitchen', 'Which bean makes tofu?', 'soya'], ['Kitchen', 'Which grain makes risotto?', 'rice'],
  ['Garden', 'Which bird has a red breast?', 'robin'], ['Garden', 'Which insect makes honey?', 'bee'],
  ['Garden', 'Which tree gives acorns?', 'oak'], ['Garden', 'Which flower is a tulip\'s cousin?', 'lily'],
];
const quizNight = header + rows.map(([category, question, answer]) => `${category},${question},,,${answer}\r\n`).join('');

// Loads the CSV with the choice given in the dialog; resolves to the findings.
async function loadCsv(page, name, text, choice) {
  const path = join(folder, name);
  writeFileSync(path, text);
  await page.evaluate(() => { document.getElementById('findings').hidden = true; });
  await (await page.$('#load-files')).uploadFile(path);
  await page.waitForSelector('#csv-dialog[open]');
  await page.click(`#csv-dialog button[value="${choice}"]`);
  if (choice === 'cancel') return null;
  await page.waitForFunction(() => !document.getElementById('findings').hidden, { timeout: 60000 });
  return page.evaluate(() => ({
    title: document.getElementById('findings-title').textContent,
    text: document.getElementById('findings-text').textContent,
  }));
}

// What the command line's import makes of the CSV on the bank: its files.
function importedByCommandLine(stored, text) {
  const bank = mkdtempSync(join(folder, 'bank-'));
  for (const [name, bytes] of stored) writeFileSync(join(bank, name), bytes);
  writeFileSync(join(folder, 'rows.csv'), text);
  execFileSync(binary, ['--import', join(folder, 'rows.csv'), bank], { stdio: 'ignore' });
  return new Map(readdirSync(bank).map((name) => [name, readFileSync(join(bank, name))]));
}

const damaged = [
  ['an empty question', `${header}Quiz Night,What is two plus two?,,,four\r\nQuiz Night,,,,five\r\n`, /bad\.csv:3: error: /],
  ['a row without its answer', `${header}Quiz Night,What is two plus two?,,,\r\n`, /bad\.csv:2: error: /],
  ['a quote left open', `${header}Quiz Night,"What is two plus two?,,,four\r\n`, /bad\.csv:2: error: /],
];

for (const [name, text, finding] of damaged) {
  test(`a damaged CSV is refused whole, nothing stored changed: ${name}`, async () => {
    const { page } = tab;
    const before = await storedBank(page);
    for (const choice of ['add', 'replace']) {
      const shown = await loadCsv(page, 'bad.csv', text, choice);
      assert.match(shown.title, /The questions were not loaded: \d+ errors? in bad\.csv/);
      assert.match(shown.text, finding);
      assert.match(shown.text, /Nothing stored was changed/);
      assert.deepEqual(bankDifferences(await storedBank(page), before), []);
    }
  });
}

test('a CSV over 10 MB is refused before it is read', async () => {
  const { page } = tab;
  const before = await storedBank(page);
  const path = join(folder, 'huge.csv');
  writeFileSync(path, header + 'x'.repeat(10 * 1024 * 1024));
  await page.evaluate(() => { document.getElementById('findings').hidden = true; });
  await (await page.$('#load-files')).uploadFile(path);
  await page.waitForFunction(() => !document.getElementById('findings').hidden, { timeout: 15000 });
  assert.match(await page.$eval('#findings-text', (element) => element.textContent), /huge\.csv has 10\.0 MB, and a bank may have at most 10 MB\. Nothing stored was changed\./);
  assert.equal(await page.$('#csv-dialog[open]'), null);
  assert.deepEqual(bankDifferences(await storedBank(page), before), []);
  await closeFindings(page);
});

test('a CSV the player cancels changes nothing', async () => {
  const { page } = tab;
  const before = await storedBank(page);
  // Every findings panel opened from here on, by its title.
  await page.evaluate(() => {
    const panel = document.getElementById('findings');
    window.findingsShown = [];
    new MutationObserver(() => {
      if (!panel.hidden) window.findingsShown.push(document.getElementById('findings-title').textContent);
    }).observe(panel, { attributes: true, attributeFilter: ['hidden'] });
  });
  await loadCsv(page, 'quiz.csv', quizNight, 'cancel');
  // A damaged CSV loaded next: its findings come after all the cancelled
  // one led to, and are the only ones shown.
  const [, damagedText] = damaged[0];
  const shown = await loadCsv(page, 'bad.csv', damagedText, 'add');
  assert.deepEqual(await page.evaluate(() => window.findingsShown), [shown.title]);
  assert.match(shown.title, /in bad\.csv/);
  assert.deepEqual(bankDifferences(await storedBank(page), before), []);
  await closeFindings(page);
});

test('a CSV added to the stored bank stores what the command line\'s import writes, and its questions play', async () => {
  const { page } = tab;
  const before = await storedBank(page);
  const shown = await loadCsv(page, 'quiz.csv', quizNight, 'add');
  assert.match(shown.title, /The questions of quiz\.csv were added/);
  for (const category of ['Quiz Night', 'Kitchen', 'Garden']) assert.match(shown.text, new RegExp(`${category}: 4 questions added \\(a new category\\)`));
  assert.deepEqual(bankDifferences(await storedBank(page), importedByCommandLine(before, quizNight)), []);
  await closeFindings(page);
  await registerPlayers(page, ['Ann']);
});

test('a CSV made the bank keeps the settings and scores and holds only its own categories', async () => {
  const { page } = tab;
  const before = await storedBank(page);
  const shown = await loadCsv(page, 'quiz.csv', quizNight, 'replace');
  assert.match(shown.title, /The questions of quiz\.csv are the bank/);
  const after = await storedBank(page);
  assert.ok(after.get('setup.dat').equals(before.get('setup.dat')));
  assert.ok(after.get('score.dat').equals(before.get('score.dat')));
  const catalogue = after.get('cat.dat').toString('latin1');
  assert.deepEqual(catalogue.split(/\r?\n/).map((name) => name.replace(/^"|"$/g, '')).filter(Boolean), ['Quiz Night', 'Kitchen', 'Garden']);
  assert.ok(![...after.keys()].includes('History.qst'), 'the old categories\' files are gone');
  await closeFindings(page);
});

test('Download CSV gives the stored bank as --export writes it', async () => {
  const { page, problems } = tab;
  const bank = mkdtempSync(join(folder, 'export-'));
  for (const [name, bytes] of await storedBank(page)) writeFileSync(join(bank, name), bytes);
  const expected = execFileSync(binary, ['--export', bank]);
  const downloads = mkdtempSync(join(folder, 'downloads-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.click('#download-csv');
  const until = Date.now() + 60000;
  while (!readdirSync(downloads).includes('quizzardly-questions.csv') && Date.now() < until) await sleep(100);
  const downloaded = readFileSync(join(downloads, 'quizzardly-questions.csv'));
  assert.ok(downloaded.equals(expected), 'the download differs from --export');
  assert.match(downloaded.toString('utf8'), /Quiz Night,What is two plus two\?,,,four/);
  await typeKeys(page, 'x');
  await waitForText(page, 'Number of players');
  assert.deepEqual(problems, []);
});
