// Completes the site after the link: the game's .js copied in, its .wasm and
// the sample bank carried in quizzardly_files.js (gzipped, in base64), so
// that the page needs no fetch and plays opened from a file too, and the
// service worker written with the list of the site's files and a build key
// made from their contents, so that a new build replaces the old cache.
//   node pack_site.mjs GAME_FOLDER SITE_FOLDER SERVICE_WORKER_TEMPLATE
import { createHash } from 'node:crypto';
import { copyFileSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const [gameFolder, siteFolder, workerTemplate] = process.argv.slice(2);
const packed = (name) => gzipSync(readFileSync(join(gameFolder, name)), { level: 9 }).toString('base64');

copyFileSync(join(gameFolder, 'quizzardly.js'), join(siteFolder, 'quizzardly.js'));
writeFileSync(join(siteFolder, 'quizzardly_files.js'),
  '// The game\'s code and the sample bank, gzipped, in base64.\n' +
  `self.QuizzardlyFiles = { wasm: '${packed('quizzardly.wasm')}', data: '${packed('quizzardly.data')}' };\n`);

const workerName = 'service_worker.js';
const files = readdirSync(siteFolder).filter((name) => name !== workerName && !name.startsWith('.')).sort();
const hash = createHash('sha256');
for (const name of files) hash.update(name).update('\0').update(readFileSync(join(siteFolder, name)));
const worker = readFileSync(workerTemplate, 'utf8')
  .replace('@BUILD@', hash.digest('hex').slice(0, 16))
  .replace('@FILES@', JSON.stringify(['./', ...files]));
writeFileSync(join(siteFolder, workerName), worker);
