// The browser build played in headless Chromium, as a player would: the page loads the game, a scripted
// ride passed in the page address pushes, ollies and lands, and its trace rows on the console are checked
// like the native ride's; a reload keeps the park and the profile; screenshots of the riding screen on a
// laptop and a phone. Prints the load time, frame rate and compressed sizes it measured.
//   node browser-test.mjs PAGE-DIR OUT-DIR NODE-MODULES-DIR
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';
import { serve } from './serve.mjs';

const [pageDir, outDir, modules] = process.argv.slice(2);
const { chromium } = createRequire(path.resolve(modules) + '/')('playwright-core');
const repo = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
fs.mkdirSync(outDir, {recursive: true});

// Never hang: the whole test has a hard limit on top of each step's own.
setTimeout(() => { console.error('browser test: timed out'); process.exit(1); }, 15 * 60 * 1000).unref();

let passed = 0, failed = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  ok ? ++passed : ++failed;
}

const server = await serve(pageDir);
const site = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', timeout: 60000,
  chromiumSandbox: process.getuid() !== 0,  // root has no sandbox to give
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});

// One browser profile for every page: IndexedDB, and with it the saved game, lasts across reloads.
const context = await browser.newContext({viewport: {width: 640, height: 360}});
const page = await context.newPage();
const rows = [], problems = [];
function listen(p) {
  p.on('console', message => {
    const text = message.text();
    if (text.startsWith('{"t"')) rows.push(JSON.parse(text));
    else if (/error|abort|exception/i.test(text)) problems.push(text);
  });
  p.on('pageerror', error => problems.push(error.message));
}
listen(page);
// Holds the ollie for half a second of game time with `press` and `release` (the page plays fixed frames, so
// a slow machine only takes longer); true once the rider leaves the ground.
async function ollies(p, press, release) {
  const waitFrames = async n => {
    const end = (await p.evaluate(() => kickturn.frames)) + n;
    await p.waitForFunction(last => kickturn.frames >= last, end, {timeout: 120000});
  };
  await waitFrames(10);
  rows.length = 0;
  await press();
  await waitFrames(30);
  await release();
  for (let frames = 0; frames < 120 && !rows.some(r => r.state === 'OLLIE'); frames += 10) await waitFrames(10);
  return rows.some(r => r.state === 'OLLIE');
}
const started = () => page.waitForFunction(() => window.kickturn && kickturn.frames >= 3, null, {timeout: 120000});

// The ride of the native scripted-ride test: a full-charge ollie from a standstill, a push, a brake.
const script = fs.readFileSync(path.join(repo, 'tests/app/rides/push_and_ollie.txt'), 'utf8');
await page.goto(`${site}?seed=1&fixed-frames&trace&script=${encodeURIComponent(script)}`, {timeout: 60000});
await started();
const firstFrameMs = await page.evaluate(() => kickturn.firstFrameMs);
await page.waitForFunction(() => kickturn.frames >= 200, null, {timeout: 300000});
await page.screenshot({path: path.join(outDir, 'web-ride.png')});
await page.waitForFunction(() => kickturn.over, null, {timeout: 300000});

fs.writeFileSync(path.join(outDir, 'web-ride.jsonl'), rows.map(r => JSON.stringify(r) + '\n').join(''));
const steps = rows.map(r => ({t: r.t, y: r.y, speed: Math.hypot(r.vx, r.vy, r.vz), state: r.state, event: r.event || ''}));
const within = (from, to) => steps.filter(s => s.t >= from && s.t <= to);
const seen = (from, to, state) => within(from, to).some(s => s.state === state);
const eventIn = (from, to, what) => within(from, to).some(s => s.event.includes(what));
const at = t => steps.find(s => s.t >= t - 1e-6) || steps[steps.length - 1];
check(steps.length > 250, `the console carries the ride's trace (${steps.length} rows)`);
const highest = Math.max(...within(0, 2.5).map(s => s.y));
check(highest >= 1.6 && highest <= 2.0, `a full-charge ollie clears 1.6 to 2 m (${highest.toFixed(3)})`);
check(eventIn(0.7, 0.8, 'trick 110 KickFlip'), 'the ollie sets the kickflip');
check(seen(0.7, 2.0, 'OLLIE') && seen(0.7, 2.5, 'RANDING'), 'in the air, then landing');
check(eventIn(0.7, 2.5, 'landing') && eventIn(0.7, 2.5, 'score'), 'the landing scores');
check(steps.length > 0 && at(2.4).state === 'IDLE', 'back to riding after the landing');
const topSpeed = Math.max(...within(0, 4.3).map(s => s.speed));
check(seen(2.5, 4.3, 'PUSH') && Math.abs(topSpeed - 10) <= 0.3, `pushing reaches 10 (${topSpeed.toFixed(3)})`);
check(seen(4.3, 5.5, 'BRAKE') && at(5.0).speed < at(4.3).speed * 0.2, 'braking slows the rider down hard');

// The saved game: every file of the data folder, once the last copy into IndexedDB has landed.
const savedFiles = () => page.evaluate(() => {
  const dir = '/data/kickturn', files = {};
  for (const name of FS.readdir(dir).filter(n => n !== '.' && n !== '..'))
    files[name] = Array.from(FS.readFile(`${dir}/${name}`)).map(b => String.fromCharCode(b)).join('');
  return files;
});
await page.waitForFunction(() => window.kickturnSaved >= 1, null, {timeout: 60000});
const before = await savedFiles();
const parkName = Object.keys(before).find(n => /^pj_.*\.json$/.test(n));
const userId = parkName ? parkName.slice(3, -5) : '';
check(Boolean(parkName) && 'prefs.sqlite' in before, `the park and the profile are saved (${Object.keys(before).join(', ')})`);
// Another seed would make another player and another park: what the reload shows was kept.
await page.goto(`${site}?seed=2`, {timeout: 60000});
await started();
const after = await savedFiles();
check(Boolean(parkName) && after[parkName] === before[parkName], 'a reload keeps the park');
check(Boolean(userId) && (after['prefs.sqlite'] || '').includes(userId), `a reload keeps the profile (${userId})`);

// The riding screen on a laptop and on a phone held sideways; the rate of frames on the laptop's.
await page.setViewportSize({width: 1280, height: 720});
await page.goto(`${site}?seed=2&fixed-frames&trace`, {timeout: 60000});
await started();
check(await ollies(page, () => page.keyboard.down('f'), () => page.keyboard.up('f')), 'the F key ollies on a laptop');
const frames0 = await page.evaluate(() => kickturn.frames), time0 = Date.now();
await page.waitForTimeout(10000);
const fps = ((await page.evaluate(() => kickturn.frames)) - frames0) / ((Date.now() - time0) / 1000);
await page.screenshot({path: path.join(outDir, 'web-1280x720.png')});
const phone = await browser.newContext({viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true,
                                        hasTouch: true});
const phonePage = await phone.newPage();
listen(phonePage);
await phonePage.goto(`${site}?seed=2&fixed-frames&trace`, {timeout: 60000});
await phonePage.waitForFunction(() => window.kickturn && kickturn.frames >= 10, null, {timeout: 120000});
// A finger held on the OLLIE button (its centre on this screen), then lifted.
const touch = await phone.newCDPSession(phonePage);
const finger = type => touch.send('Input.dispatchTouchEvent',
                                  {type, touchPoints: type === 'touchEnd' ? [] : [{x: 724, y: 281, id: 1}]});
check(await ollies(phonePage, () => finger('touchStart'), () => finger('touchEnd')), 'a finger on OLLIE ollies on a phone');
const canvasPixels = await phonePage.evaluate(() => [canvas.width, canvas.height]);
// Fixed frames draw High, whose pixel ratio is 2 at most: a phone's 3 costs more than it shows.
check(canvasPixels[0] === 1688 && canvasPixels[1] === 780, `the canvas is drawn at the phone's pixel ratio, 2 at most (${canvasPixels})`);
await phonePage.screenshot({path: path.join(outDir, 'web-844x390.png')});
// Without WebGL2 the page says so instead of loading the game.
const bare = await browser.newPage();
await bare.addInitScript(() => {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
    return type === 'webgl2' ? null : getContext.call(this, type, ...rest);
  };
});
await bare.goto(site, {timeout: 60000});
const notice = await bare.locator('#problem').innerText({timeout: 10000});
check(/needs WebGL2/.test(notice) && !(await bare.evaluate(() => Boolean(window.FS))),
      'without WebGL2 the page explains why the game cannot start');
check(problems.length === 0, `no errors on the console${problems.length ? ': ' + problems.slice(0, 3).join(' | ') : ''}`);

const gz = name => (zlib.gzipSync(fs.readFileSync(path.join(pageDir, name)), {level: 9}).length / 1048576).toFixed(2);
console.log(`measured: first frame ${Math.round(firstFrameMs)} ms after the page opened; ${fps.toFixed(1)} frames/s ` +
            `at 1280x720; gzip: kickturn.wasm ${gz('kickturn.wasm')} MiB, kickturn.data ${gz('kickturn.data')} MiB, ` +
            `kickturn.js ${gz('kickturn.js')} MiB`);
await browser.close();
server.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
