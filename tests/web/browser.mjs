// Headless Chromium for the browser tests and the benchmark: the system's
// own Chromium driven by puppeteer-core, with a fresh profile each time.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

// The Chromium to drive: QUIZZARDLY_CHROMIUM, else the first on the PATH.
export function chromiumPath() {
  if (process.env.QUIZZARDLY_CHROMIUM) return process.env.QUIZZARDLY_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('No Chromium found: install Debian\'s chromium, or set QUIZZARDLY_CHROMIUM');
}

export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'quizzardly-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    '--autoplay-policy=user-gesture-required', '--window-size=1024,800',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, defaultViewport: { width: 1024, height: 800 } });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}
