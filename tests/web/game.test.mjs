// A whole game in the browser: two players, a question answered right with
// the bank's answer, the standings and the high scores, a setting changed,
// and all of it still there after a reload; the sound on the way.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  answerOf, openChooser, openPage, openSite, pressKey, registerPlayers, sampleBank, sleep, startGame, storedBank,
  typeKeys, waitForText,
} from './site.mjs';

let site;
let tab;
before(async () => {
  site = await openSite();
  tab = await openPage(site, {
    // Notes every piece of sound the page schedules: when, how long, how loud.
    beforeLoad: () => {
      window.scheduledSound = [];
      const start = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function (when, ...rest) {
        const samples = this.buffer.getChannelData(0);
        let peak = 0;
        for (const sample of samples) peak = Math.max(peak, Math.abs(sample));
        window.scheduledSound.push({ when, seconds: this.buffer.duration, peak, rate: this.buffer.sampleRate });
        return start.call(this, when, ...rest);
      };
    },
  });
});
after(async () => { await site.close(); });

// Ann's points for one right answer: 30, 20 or 10 by her speed, two and a
// half times that when her pick was the board's bonus pick (1 in 12).
const ANN_POINTS = /Ann\s+(30|20|10|75|50|25)\s/;

test('two players register, reach the board, and a right answer shows its points in the standings', async () => {
  const { page } = tab;
  await startGame(page);
  await registerPlayers(page, ['Ann', 'Bob']);
  await typeKeys(page, 'a1');
  const question = await waitForText(page, '►');
  await typeKeys(page, `${answerOf(question)}.`);
  const standings = await waitForText(page, 'Next Player Up');
  assert.ok(standings.some((row) => ANN_POINTS.test(row)), standings.join('\n'));
  assert.match(standings.find((row) => row.includes('Bob')), /Bob\s+0\s/);
});

test('the loading tune was played on WebAudio, quietly and without gaps', async () => {
  const { page } = tab;
  const pieces = await page.evaluate(() => window.scheduledSound);
  assert.ok(pieces.length > 10, `only ${pieces.length} pieces of sound`);
  const seams = [];
  for (let i = 1; i < pieces.length; i++) {
    const gap = pieces[i].when - (pieces[i - 1].when + pieces[i - 1].seconds);
    if (Math.abs(gap) > 1 / pieces[i].rate && gap < 0.01) seams.push(gap);
  }
  assert.deepEqual(seams, [], 'pieces overlap or leave a gap shorter than a silence');
  for (const piece of pieces) assert.ok(piece.peak <= 0.13, `a piece at ${piece.peak} of full scale`);
});

test('the scores screen shows the game in the high scores', async () => {
  const { page } = tab;
  await typeKeys(page, 'x');
  await waitForText(page, /Quizzardly[\s\S]*2     \?/);
  await typeKeys(page, 'E');
  const scores = await waitForText(page, 'High Scores');
  assert.ok(scores.some((row) => ANN_POINTS.test(row)), scores.join('\n'));
});

// From the scores menu back to the board, and from its tools to the setup menu.
async function openSetupFromScores(page) {
  await waitForText(page, 'Continue, New game, Exit');
  await typeKeys(page, 'C');
  await waitForText(page, /Quizzardly[\s\S]*1     \?/);
  await openChooser(page);
  await typeKeys(page, 'setup');
  await pressKey(page, 'Enter');
}

test('a setting changed in the setup menu is saved', async () => {
  const { page } = tab;
  await openSetupFromScores(page);
  await waitForText(page, 'Music "ON" during question load. Y');
  await typeKeys(page, 'E');
  await waitForText(page, 'Music "ON" during question load. N');
  await typeKeys(page, 'S');
  // Saved once the page has kept the new setup.dat.
  const sample = sampleBank().get('setup.dat');
  for (const until = Date.now() + 60000; Date.now() < until;) {
    const stored = (await storedBank(page)).get('setup.dat');
    if (stored && !stored.equals(sample)) break;
    await sleep(100);
  }
  assert.notDeepEqual((await storedBank(page)).get('setup.dat'), sample);
});

test('after a reload the high scores show that game and the changed setting is kept', async () => {
  const { page, problems } = tab;
  await page.reload();
  await startGame(page);
  await typeKeys(page, 'x');
  await waitForText(page, 'Number of players');
  await typeKeys(page, '1');
  await pressKey(page, 'Enter');
  await typeKeys(page, 'Cy');
  await pressKey(page, 'Enter');
  await waitForText(page, /Quizzardly[\s\S]*1     \?/);
  await typeKeys(page, 'E');
  const scores = await waitForText(page, 'High Scores');
  assert.ok(scores.some((row) => ANN_POINTS.test(row)), scores.join('\n'));
  await openSetupFromScores(page);
  await waitForText(page, 'Music "ON" during question load. N');
  assert.deepEqual(problems, []);
});
