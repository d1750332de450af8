// Publishes a complete page: the linked game (kickturn.js, .wasm, .data) and the files of web/ are copied with
// their gzip and brotli forms into a fresh folder, and only then does PAGE (a link) turn to it, in one rename.
// A page opened at any moment loads one whole build, never a half-written file. The service worker learns the
// build's name, so an installed page takes the update at its next start.
//   node publish.mjs LINK-DIR WEB-DIR PAGE
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import crypto from 'node:crypto';

const [linkDir, webDir, page] = process.argv.slice(2).map(p => path.resolve(p));
const builds = path.join(path.dirname(page), 'pages');
const files = new Map();
for (const name of ['kickturn.js', 'kickturn.wasm', 'kickturn.data'])
  files.set(name, fs.readFileSync(path.join(linkDir, name)));
for (const name of fs.readdirSync(webDir)) files.set(name, fs.readFileSync(path.join(webDir, name)));

const hash = crypto.createHash('sha256');
for (const [name, bytes] of [...files].sort(([a], [b]) => a.localeCompare(b))) hash.update(name).update(bytes);
const build = hash.digest('hex').slice(0, 16);
files.set('sw.js', Buffer.from(files.get('sw.js').toString().replace('@BUILD@', build)));

const target = path.join(builds, build);
if (!fs.existsSync(target)) {
  const fresh = `${target}.tmp-${process.pid}`;
  fs.rmSync(fresh, {recursive: true, force: true});
  fs.mkdirSync(fresh, {recursive: true});
  for (const [name, bytes] of files) {
    fs.writeFileSync(path.join(fresh, name), bytes);
    fs.writeFileSync(path.join(fresh, name + '.gz'), zlib.gzipSync(bytes, {level: 9}));
    fs.writeFileSync(path.join(fresh, name + '.br'), zlib.brotliCompressSync(bytes, {
      params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 9, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}}));
  }
  fs.renameSync(fresh, target);
}
// A folder left by an older build of this script gives way to the link.
if (fs.existsSync(page) && !fs.lstatSync(page).isSymbolicLink()) fs.rmSync(page, {recursive: true, force: true});
const link = `${page}.tmp-${process.pid}`;
fs.rmSync(link, {force: true});
fs.symlinkSync(path.relative(path.dirname(page), target), link);
fs.renameSync(link, page);
// The build before stays for the pages still loading it; older ones go.
const older = fs.readdirSync(builds).filter(n => n !== build && !n.includes('.tmp-'))
  .map(n => ({n, t: fs.statSync(path.join(builds, n)).mtimeMs})).sort((a, b) => b.t - a.t);
for (const {n} of older.slice(1)) fs.rmSync(path.join(builds, n), {recursive: true, force: true});
console.log(`page: build ${build}`);
