// What the browser tests share: the site served from build/web, a page in
// headless Chromium with its console watched, the canvas read back, the
// text on it read by the game's own font, and the headless runner's shots.
import { execFileSync } from 'node:child_process';
import { after, before } from 'node:test';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { inflateSync } from 'node:zlib';
import { launch } from './browser.mjs';
import { serve } from '../../scripts/web_server.mjs';

export const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const siteFolder = process.env.QUIZZARDLY_SITE || join(repository, 'build/web');
export const binary = process.env.QUIZZARDLY_BINARY || join(repository, 'build/quizzardly');
export const sampleFolder = join(repository, 'data');

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The browser and the server for one test file; headers go with every file.
export async function openSite({ headers } = {}) {
  const server = await serve(siteFolder, 0, headers);
  const browser = await launch();
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    browser,
    url,
    server,
    async close() {
      await browser.close();
      if (server.listening) await new Promise((done) => server.close(done));
    },
  };
}

// For a test file whose tests share one tab: before them, the site, a
// scratch folder (named from prefix) and a tab past the start, handed to
// take as {site, folder, tab}; after them, all closed and removed.
export function sharedStartedTab(prefix, take) {
  let opened = null;
  before(async () => {
    const site = await openSite();
    opened = { site, folder: mkdtempSync(join(tmpdir(), prefix)), tab: await openPage(site) };
    take(opened);
    await startGame(opened.tab.page);
  });
  after(async () => {
    await opened.site.close();
    rmSync(opened.folder, { recursive: true, force: true });
  });
}

// Runs play(site) on a site of its own (openSite's options), closed after.
export async function onOwnSite(options, play) {
  const site = await openSite(options);
  try {
    await play(site);
  } finally {
    await site.close();
  }
}

// A new tab on the site; problems collects every console error and warning
// and every uncaught exception of the page.
// emulate: a device for page.emulate; url: another address than the site's.
export async function openPage(site, { beforeLoad, context, emulate, url } = {}) {
  const page = await (context || site.browser).newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn') problems.push(`${message.type()}: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  if (emulate) await page.emulate(emulate);
  await page.goto(url || site.url);
  return { page, problems };
}

export async function waitForState(page, state, timeout = 60000) {
  await page.waitForFunction((wanted) => document.body.dataset.state === wanted, { timeout }, state);
}

// The start: the title under "Press a key or click to start", then a key.
export async function startGame(page) {
  await waitForState(page, 'start');
  await page.keyboard.press('Space');
  await waitForState(page, 'playing');
}

export async function typeKeys(page, text) {
  for (const character of text) {
    await page.keyboard.type(character);
    await sleep(25);
  }
}

export async function pressKey(page, key) {
  await page.keyboard.press(key);
  await sleep(25);
}

// The canvas's pixels: {widthPx, heightPx, rgb} with rgb as 0xRRGGBB.
export async function canvasPicture(page) {
  const { widthPx, heightPx, rgba } = await page.evaluate(() => {
    // Read through a copy, so that the page's own canvas is never read back.
    const canvas = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d', { willReadFrequently: true });
    context.drawImage(canvas, 0, 0);
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    return { widthPx: canvas.width, heightPx: canvas.height, rgba: Array.from(data) };
  });
  const rgb = new Uint32Array(widthPx * heightPx);
  for (let i = 0; i < rgb.length; i++) rgb[i] = (rgba[4 * i] << 16) | (rgba[4 * i + 1] << 8) | rgba[4 * i + 2];
  return { widthPx, heightPx, rgb };
}

// The files of the bank as the page keeps them in IndexedDB, by name.
export async function storedBank(page) {
  const stored = await page.evaluate(() => new Promise((done, fail) => {
    const open = indexedDB.open('quizzardly');
    open.onerror = () => fail(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction('bank').objectStore('bank');
      const names = store.getAllKeys();
      const values = store.getAll();
      values.onsuccess = () => {
        done(names.result.map((name, i) => [name, Array.from(new Uint8Array(values.result[i]))]));
        open.result.close();
      };
    };
  }));
  return new Map(stored.map(([name, bytes]) => [name, Buffer.from(bytes)]));
}

// The sample bank's files, by name.
export function sampleBank() {
  return new Map(readdirSync(sampleFolder).map((name) => [name, readFileSync(join(sampleFolder, name))]));
}

// The names whose contents differ between two banks (or are in one only).
export function bankDifferences(a, b) {
  const names = new Set([...a.keys(), ...b.keys()]);
  return [...names].filter((name) => !a.has(name) || !b.has(name) || !a.get(name).equals(b.get(name))).sort();
}

// The findings panel takes the focus when it opens: Escape closes it and
// gives the keys back to the game.
export async function closeFindings(page) {
  await page.waitForFunction(() => document.activeElement === document.getElementById('findings-close'));
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.getElementById('findings').hidden);
}

// "+" on the board: resolves once the file chooser asks for a name.
export async function openChooser(page) {
  await typeKeys(page, '+');
  await waitForText(page, 'Enter the File to be edited');
}

// Registers the players from the title on; resolves at the board.
export async function registerPlayers(page, names) {
  await typeKeys(page, 'x');
  await waitForText(page, 'Number of players');
  await typeKeys(page, String(names.length));
  await pressKey(page, 'Enter');
  for (const name of names) {
    await waitForText(page, `Player Number  ${names.indexOf(name) + 1} ?`);
    await typeKeys(page, name);
    await pressKey(page, 'Enter');
  }
  await waitForText(page, /Quizzardly[\s\S]*1     \?/);
}

// --- the text on the screen, read back by the game's own font ---
const glyphs = (() => {
  const source = readFileSync(join(repository, 'console/font_data.h'), 'utf8');
  const masks = new Map();
  const pattern = /\/\/ (\d+)[^\n]*\n\s*\{((?:\s*"[#.]{8}",?){8})\s*\}/g;
  for (const [, code, rows] of source.matchAll(pattern)) {
    const mask = [...rows.matchAll(/"([#.]{8})"/g)].map((row) => row[1]).join('');
    const value = Number(code);
    const printable = value >= 32 && value < 127;
    if (!masks.has(mask) || (printable && !masks.get(mask).printable)) masks.set(mask, { value, printable });
  }
  return masks;
})();

const cp437High = 'ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ';

function characterOf(code) {
  if (code >= 32 && code < 127) return String.fromCharCode(code);
  if (code >= 128) return cp437High[code - 128];
  return code === 16 ? '►' : '?';
}

// The 25 rows of text on the screen (40 or 80 columns by the picture's
// width); a cell that holds no glyph of the font reads as '?'.
export function screenText(picture) {
  const columns = picture.widthPx / 8;
  const rows = [];
  for (let row = 0; row < 25; row++) {
    let line = '';
    for (let column = 0; column < columns; column++) {
      const cell = [];
      for (let y = 0; y < 8; y++) for (let x = 0; x < 8; x++) cell.push(picture.rgb[(row * 8 + y) * picture.widthPx + column * 8 + x]);
      const colours = [...new Set(cell)];
      if (colours.length === 1) {
        line += ' ';
        continue;
      }
      let found = null;
      if (colours.length === 2) {
        for (const lit of colours) {
          const glyph = glyphs.get(cell.map((pixel) => (pixel === lit ? '#' : '.')).join(''));
          if (glyph && (!found || (glyph.printable && !found.printable))) found = glyph;
        }
      }
      line += found ? characterOf(found.value) : '?';
    }
    rows.push(line);
  }
  return rows;
}

export async function readScreen(page) {
  return screenText(await canvasPicture(page));
}

// Waits until the screen shows the text (or matches the pattern); returns its rows.
export async function waitForText(page, wanted, timeout = 60000) {
  const until = Date.now() + timeout;
  let rows = [];
  for (;;) {
    rows = await readScreen(page);
    const screen = rows.join('\n');
    if (typeof wanted === 'string' ? screen.includes(wanted) : wanted.test(screen)) return rows;
    if (Date.now() > until) throw new Error(`the screen never showed ${wanted}; it shows:\n${screen}`);
    await sleep(100);
  }
}

// --- the headless runner's shots ---
export function decodePng(bytes) {
  let at = 8;
  let widthPx = 0, heightPx = 0, colourType = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      widthPx = body.readUInt32BE(0);
      heightPx = body.readUInt32BE(4);
      colourType = body[9];
      if (body[8] !== 8 || (colourType !== 2 && colourType !== 6) || body[12] !== 0) throw new Error('unexpected PNG form');
    }
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const channels = colourType === 6 ? 4 : 3;
  const stride = widthPx * channels;
  const pixels = Buffer.alloc(stride * heightPx);
  for (let y = 0; y < heightPx; y++) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x++) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      pixels[y * stride + x] = (value + predicted) & 0xff;
    }
  }
  const rgb = new Uint32Array(widthPx * heightPx);
  for (let i = 0; i < rgb.length; i++) rgb[i] = (pixels[i * channels] << 16) | (pixels[i * channels + 1] << 8) | pixels[i * channels + 2];
  return { widthPx, heightPx, rgb };
}

// Runs the headless runner on a copy of the sample bank with the script,
// whose shots are the names given (NAME.png); returns them decoded by name.
export function headlessShots(script, names) {
  const folder = mkdtempSync(join(tmpdir(), 'quizzardly-headless-'));
  try {
    cpSync(sampleFolder, folder, { recursive: true });
    const scriptFile = join(folder, 'shots.script');
    writeFileSync(scriptFile, script);
    try {
      execFileSync(binary, ['--script', scriptFile, '--dump', join(folder, 'dump.txt')], { cwd: folder });
    } catch (error) {
      if (error.status !== 3) throw error;  // the script ended at a key wait
    }
    return Object.fromEntries(names.map((name) => [name, decodePng(readFileSync(join(folder, `${name}.png`)))]));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// How many pixels differ, and the first that does.
// Waits until the canvas shows the picture; the difference last seen
// ({count: 0, first: null} once it does).
export async function waitForPicture(page, picture, timeout = 60000) {
  const until = Date.now() + timeout;
  for (;;) {
    const difference = pictureDifference(await canvasPicture(page), picture);
    if (difference.count === 0 || Date.now() > until) return difference;
    await sleep(100);
  }
}

export function pictureDifference(a, b) {
  if (a.widthPx !== b.widthPx || a.heightPx !== b.heightPx) return { count: Infinity, first: `${a.widthPx}x${a.heightPx} against ${b.widthPx}x${b.heightPx}` };
  let count = 0, first = null;
  for (let i = 0; i < a.rgb.length; i++) {
    if (a.rgb[i] !== b.rgb[i]) {
      count++;
      first ??= `(${i % a.widthPx}, ${Math.floor(i / a.widthPx)}): ${a.rgb[i].toString(16)} against ${b.rgb[i].toString(16)}`;
    }
  }
  return { count, first };
}

// --- the sample bank, read as the game reads it ---
// A bank file's bytes as the screen shows them (code page 437: "\x82" is
// "é"), line ends kept.
function bankText(bytes) {
  return Array.from(bytes, (code) => (code < 32 ? String.fromCharCode(code) : characterOf(code))).join('');
}

function records(text) {
  return text.split(/\r?\n/).filter((line) => line.trim()).map((line) => {
    const match = /^\s*(-?\d+)\s*,\s*"([^"]*)"?/.exec(line);
    return match ? { number: Number(match[1]), text: match[2] } : null;
  }).filter(Boolean);
}

// The question on the question screen: its lines joined by blanks.
export function askedQuestion(rows) {
  const first = rows.findIndex((row) => row.includes('The Question is'));
  const prompt = rows.findIndex((row) => row.includes('►'));
  return rows.slice(first + 1, prompt).map((row) => row.trim()).filter(Boolean).join(' ');
}

// The bank's answer to the question on the screen.
export function answerOf(rows, folder = sampleFolder) {
  const asked = askedQuestion(rows);
  const found = bankQuestions(folder).find((entry) => entry.question === asked);
  if (!found) throw new Error(`no question of the bank reads "${asked}"`);
  return found.answer;
}

// Every question of a bank folder with its answer: [{question, answer}],
// the question's lines joined by blanks.
export function bankQuestions(folder = sampleFolder) {
  const questions = [];
  for (const name of readdirSync(folder).filter((file) => file.endsWith('.qst'))) {
    const lines = records(bankText(readFileSync(join(folder, name))));
    const answers = records(bankText(readFileSync(join(folder, name.replace(/\.qst$/, '.ans')))));
    const asked = [];
    for (const line of lines) {
      if (asked.length && asked[asked.length - 1].number === line.number) asked[asked.length - 1].lines.push(line.text);
      else asked.push({ number: line.number, lines: [line.text] });
    }
    asked.forEach((question, i) => {
      if (answers[i]) questions.push({ question: question.lines.join(' ').replace(/\s+/g, ' ').trim(), answer: answers[i].text });
    });
  }
  return questions;
}
