// The served game for the browser tests and the benchmark: quizzardly
// --serve on a copy of the sample bank, listening on loopback at a free
// port, and the link it prints; and a relay on loopback in front of it.
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { connect, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { binary, sampleFolder, siteFolder } from './site.mjs';

// Starts the game; resolves to {link, origin, key, process, output(), stop()}
// once it has printed its link.
export async function startServedGame({ timeout = 60000 } = {}) {
  const bank = mkdtempSync(join(tmpdir(), 'quizzardly-served-'));
  cpSync(sampleFolder, bank, { recursive: true });
  const child = spawn(binary, ['--serve', '--port', '0', '--bank', bank, '--site', siteFolder], { stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  child.stdout.on('data', (data) => { output += data; });
  child.stderr.on('data', (data) => { output += data; });
  const link = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no link within ${timeout} ms:\n${output}`)), timeout);
    const look = () => {
      const found = /http:\/\/127\.0\.0\.1:\d+\/[0-9a-f]{64}\//.exec(output);
      if (found) {
        clearTimeout(timer);
        resolve(found[0]);
      }
    };
    child.stdout.on('data', look);
    child.on('exit', (code) => reject(new Error(`the game ended with ${code} before its link:\n${output}`)));
  });
  const url = new URL(link);
  const ended = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  return {
    link,
    origin: url.origin,
    key: url.pathname.split('/')[1],
    bank,
    process: child,
    ended,
    output: () => output,
    async stop() {
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
      await ended;
      rmSync(bank, { recursive: true, force: true });
    },
  };
}

// A way to the game that can be cut: a TCP relay on loopback, which counts
// the bytes the game sends through it, drops every connection through it
// and lets none through while it is cut.
export async function startRelay(game) {
  const { port } = new URL(game.origin);
  const connections = new Set();
  let cut = false;
  const relay = createServer((incoming) => {
    if (cut) return incoming.destroy();
    const outgoing = connect(Number(port), '127.0.0.1');
    const pair = [incoming, outgoing];
    connections.add(pair);
    const end = () => {
      connections.delete(pair);
      incoming.destroy();
      outgoing.destroy();
    };
    for (const socket of pair) socket.on('error', end).on('close', end);
    outgoing.on('data', (data) => { counted.bytesToBrowser += data.length; });
    incoming.pipe(outgoing);
    outgoing.pipe(incoming);
  });
  const counted = { bytesToBrowser: 0 };
  await new Promise((done) => relay.listen(0, '127.0.0.1', done));
  return {
    link: `http://127.0.0.1:${relay.address().port}/${game.key}/`,
    counted,
    cut() {
      cut = true;
      for (const pair of [...connections]) for (const socket of pair) socket.destroy();
    },
    mend() { cut = false; },
    close: () => new Promise((done) => relay.close(done)),
  };
}
