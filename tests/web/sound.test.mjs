// A device whose audio clock never moves (the browser took it away) leaves
// the game silent, never waiting for sound that cannot play.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { closeFindings, openPage, openSite, registerPlayers, sampleBank, startGame, typeKeys, waitForText } from './site.mjs';

let site;
let folder;
before(async () => {
  site = await openSite();
  folder = mkdtempSync(join(tmpdir(), 'quizzardly-sound-'));
});
after(async () => {
  await site.close();
  rmSync(folder, { recursive: true, force: true });
});

test('with the audio clock standing still the game plays on, silent', async () => {
  const { page, problems } = await openPage(site, {
    beforeLoad: () => {
      Object.defineProperty(BaseAudioContext.prototype, 'currentTime', { get: () => 0 });
    },
  });
  await startGame(page);
  // Without the loading tune every sound is played in the foreground: the
  // game waits for it.
  const paths = [];
  for (const [name, bytes] of sampleBank()) {
    const path = join(folder, name);
    writeFileSync(path, name === 'setup.dat' ? bytes.toString('latin1').replace('"Y","cat.dat"', '"N","cat.dat"') : bytes);
    paths.push(path);
  }
  await (await page.$('#load-files')).uploadFile(...paths);
  await page.waitForFunction(() => document.getElementById('findings-title').textContent.includes('was loaded'));
  await closeFindings(page);
  await registerPlayers(page, ['Ann', 'Bob']);
  await typeKeys(page, 'a1');
  await waitForText(page, '►');
  await typeKeys(page, 'nothing like it.');
  await waitForText(page, 'Next Player Up');
  assert.deepEqual(problems, []);
});
