// A small static web server for the site in build/web: plain files with
// their types and no special headers, compressed with gzip when the browser
// asks for it, and "not modified" for a file the browser has already (as
// static servers answer, so a file asked for again costs no bytes). Used by scripts/web, the browser tests and the benchmark.
//   node scripts/web_server.mjs FOLDER [PORT]
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.data': 'application/octet-stream',
};
const compressible = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.webmanifest', '.json', '.data']);

// Serves folder on 127.0.0.1:port (0: any free port); resolves to the server.
// extraHeaders go with every file (the tests' Content-Security-Policy).
export function serve(folder, port = 0, extraHeaders = {}) {
  const root = resolve(folder);
  // file -> {mtimeMs, size, bytes}: each file is gzipped once, and again
  // only when it changes.
  const compressed = new Map();
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      let file = normalize(join(root, path));
      if (file !== root && !file.startsWith(root + sep)) throw new Error('outside');
      let info = await stat(file);
      if (info.isDirectory()) {
        file = join(file, 'index.html');
        info = await stat(file);
      }
      const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
      const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: tag, Vary: 'Accept-Encoding', ...extraHeaders };
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      let body;
      if (compressible.has(extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        let entry = compressed.get(file);
        // Looked at before the file is read: a change while it is read is
        // seen at the next request.
        if (!entry || entry.mtimeMs !== info.mtimeMs || entry.size !== info.size) {
          entry = { mtimeMs: info.mtimeMs, size: info.size, bytes: gzipSync(await readFile(file)) };
          compressed.set(file, entry);
        }
        body = entry.bytes;
        headers['Content-Encoding'] = 'gzip';
      } else {
        body = await readFile(file);
      }
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('Not found\n');
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port = '8080'] = process.argv.slice(2);
  const server = await serve(folder, Number(port));
  console.log(`Quizzardly is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
