// Where the page is played from: again with the network cut after a first
// visit (the service worker's copy, which a new build replaces), opened as
// a file, and under a strict
// Content-Security-Policy, where a policy that blocks the game's code is
// named in one sentence; and a stored bank the game cannot play offers
// "Reset bank...".
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';
import { launch } from './browser.mjs';
import { serve } from '../../scripts/web_server.mjs';
import {
  onOwnSite, openPage, registerPlayers, siteFolder, startGame, waitForState, waitForText,
} from './site.mjs';

test('after a first visit the page loads and plays with the server gone and the network cut', async () => {
  await onOwnSite({}, async (site) => {
    const { page, problems } = await openPage(site);
    await waitForState(page, 'start');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
    // One cache, named by this build's key.
    const build = /const build = '([0-9a-f]+)'/.exec(readFileSync(join(siteFolder, 'service_worker.js'), 'utf8'))[1];
    assert.deepEqual(await page.evaluate(() => caches.keys()), [`quizzardly-${build}`]);
    site.server.closeAllConnections();
    await new Promise((done) => site.server.close(done));
    await page.setOfflineMode(true);
    await page.reload();
    await startGame(page);
    await registerPlayers(page, ['Ann']);
    assert.deepEqual(problems, []);
  });
});

test('a new build\'s service worker replaces the kept copy of the old one', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'quizzardly-builds-'));
  cpSync(siteFolder, folder, { recursive: true });
  const server = await serve(folder);
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await waitForState(page, 'start');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 15000 });
    const workerFile = join(folder, 'service_worker.js');
    const old = /const build = '([0-9a-f]+)'/.exec(readFileSync(workerFile, 'utf8'))[1];
    assert.deepEqual(await page.evaluate(() => caches.keys()), [`quizzardly-${old}`]);
    // The next build: another key.
    writeFileSync(workerFile, readFileSync(workerFile, 'utf8').replace(`const build = '${old}'`, "const build = '0123456789abcdef'"));
    await page.reload();
    await page.waitForFunction(async () => (await caches.keys()).join() === 'quizzardly-0123456789abcdef', { timeout: 15000 });
    await page.reload();
    await startGame(page);
  } finally {
    await browser.close();
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
    rmSync(folder, { recursive: true, force: true });
  }
});

test('build/web/index.html opened as a file plays', async () => {
  await onOwnSite({}, async (site) => {
    const { page, problems } = await openPage(site, { url: pathToFileURL(join(siteFolder, 'index.html')).href });
    await startGame(page);
    await registerPlayers(page, ['Ann']);
    assert.deepEqual(problems, []);
  });
});

test('under the Content-Security-Policy the README gives the game plays with no console message', async () => {
  await onOwnSite({ headers: { 'Content-Security-Policy': "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'" } }, async (site) => {
    const { page, problems } = await openPage(site);
    await startGame(page);
    await registerPlayers(page, ['Ann']);
    assert.deepEqual(problems, []);
  });
});

test('a policy that blocks WebAssembly is named in one sentence with what the host must allow', async () => {
  await onOwnSite({ headers: { 'Content-Security-Policy': "default-src 'self'" } }, async (site) => {
    const { page } = await openPage(site);
    await waitForState(page, 'failed');
    const said = await page.$eval('#start', (element) => element.textContent);
    assert.equal(said, 'The game could not start: this site\'s Content-Security-Policy must allow WebAssembly, with \'wasm-unsafe-eval\' in script-src.');
  });
});

test('a stored bank the game cannot play offers "Reset bank..." in the message, which puts the sample back', async () => {
  await onOwnSite({}, async (site) => {
    const { page, problems } = await openPage(site);
    await waitForState(page, 'start');
    // The catalogue taken out of the stored bank, as a damaged storage would.
    await page.evaluate(() => new Promise((done, fail) => {
      const open = indexedDB.open('quizzardly');
      open.onerror = () => fail(open.error);
      open.onsuccess = () => {
        const transaction = open.result.transaction('bank', 'readwrite');
        transaction.objectStore('bank').delete('cat.dat');
        transaction.oncomplete = () => { open.result.close(); done(); };
      };
    }));
    await page.reload();
    await startGame(page);
    await page.keyboard.type('x');
    await waitForText(page, 'Number of players');
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    await waitForText(page, 'Player Number  1 ?');
    await page.keyboard.type('Ann');
    await page.keyboard.press('Enter');
    await waitForText(page, 'Hit any key to return to system');
    await page.keyboard.type('x');
    await waitForState(page, 'ended');
    assert.match(await page.$eval('#notice', (element) => element.textContent), /Reset bank… puts the sample bank back/);
    await page.click('#notice-reset');
    await page.waitForSelector('#reset-dialog[open]');
    await page.click('#reset-confirm');
    await page.waitForFunction(() => document.getElementById('findings-title').textContent.includes('sample bank is back'));
    assert.equal(await page.$eval('#notice', (element) => element.hidden), true);
    await page.keyboard.press('Escape');
    await registerPlayers(page, ['Ann']);
    assert.deepEqual(problems, []);
  });
});
