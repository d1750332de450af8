// Serves the built page on 127.0.0.1: node serve.mjs DIR [PORT]. Prints the address once it listens.
// Imported by the browser test, which starts it on a free port. A file's brotli or gzip form (NAME.br,
// NAME.gz beside it) goes to a browser that takes it, with the file's own type.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};
const encodings = [['br', '.br'], ['gzip', '.gz']];

export function serve(dir, port = 0) {
  const root = path.resolve(dir);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    // Only files of the page folder itself, never a path that climbs out of it.
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const accepted = String(request.headers['accept-encoding'] || '').split(',').map(e => e.trim().split(';')[0]);
    const [encoding, suffix] = encodings.find(([e, s]) => accepted.includes(e) && fs.existsSync(file + s)) || [];
    const headers = {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                     'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding'};
    if (encoding) headers['Content-Encoding'] = encoding;
    response.writeHead(200, headers);
    fs.createReadStream(file + (suffix || '')).pipe(response);
  });
  return new Promise(resolve => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const server = await serve(process.argv[2], Number(process.argv[3] || 8080));
  console.log(`Kickturn is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
