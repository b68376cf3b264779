// The served game for the browser tests and the benchmark: quizzardly
// --serve on a copy of the sample bank, listening on loopback at a free
// port, and the link it prints.
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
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
