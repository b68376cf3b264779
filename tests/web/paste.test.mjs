// Text pasted into the page reaches the game whole and in order: the
// keyboard buffer's 15 keys hold only keys typed one at a time.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  answerOf, openChooser, openPage, openSite, pressKey, registerPlayers, sleep, startGame, storedBank, typeKeys, waitForText,
} from './site.mjs';

let site;
let tab;
before(async () => {
  site = await openSite();
  tab = await openPage(site);
});
after(async () => { await site.close(); });

// A paste as the browser sends one for Ctrl+V.
async function paste(page, text) {
  await page.evaluate((pasted) => {
    const data = new DataTransfer();
    data.setData('text/plain', pasted);
    document.body.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
}

test('200 characters pasted into the answer entry all arrive', async () => {
  const { page } = tab;
  await startGame(page);
  await registerPlayers(page, ['Ann']);
  await typeKeys(page, 'a1');
  const answer = answerOf(await waitForText(page, '►'));
  // Letters each erased by "<" up to 200 characters, then the answer: with
  // any key lost the answer would be wrong. An odd count ends in a blank
  // after the answer, since a leading blank is a word of its own that leaves
  // the answer's words unmatched (an answer of odd length was judged wrong).
  const filler = 200 - answer.length;
  const pasted = 'x<'.repeat(Math.floor(filler / 2)) + answer + (filler % 2 ? ' ' : '');
  assert.equal(pasted.length, 200);
  await paste(page, pasted);
  await typeKeys(page, '.');
  const standings = await waitForText(page, 'Next Player Up', 20000);
  assert.ok(standings.some((row) => /Ann\s+(30|20|10|75|50|25)\s/.test(row)), standings.join('\n'));
});

test('a question pasted into the question editor is saved whole, its answer with it', async () => {
  const { page } = tab;
  await typeKeys(page, 'x');
  await waitForText(page, /Quizzardly[\s\S]*\?/, 20000);
  await openChooser(page);
  await typeKeys(page, 'Animals');
  await pressKey(page, 'Enter');
  await waitForText(page, 'Question to ask');
  await paste(page, 'Which sea creature has eight arms?\nAnd three hearts?\n\nOctopus\n\n');
  const deadline = Date.now() + 20000;
  let questions = '';
  let answers = '';
  while (Date.now() < deadline) {
    const bank = await storedBank(page);
    questions = bank.get('Animals.qst').toString('latin1');
    answers = bank.get('Animals.ans').toString('latin1');
    if (answers.includes('"Octopus"')) break;
    await sleep(100);
  }
  assert.match(questions, /(\d+),"Which sea creature has eight arms\?"\r\n\1,"And three hearts\?"\r\n$/);
  assert.match(answers, /,"Octopus"\r\n$/);
});
