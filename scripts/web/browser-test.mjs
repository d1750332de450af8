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
// The rides so far end here, leaving the machine to the pages that follow.
await phone.close();
await page.goto('about:blank');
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

// What a phone player meets beyond riding, each in a browser profile of its own.
const scriptUrl = (lines, options = '') => `${site}?seed=3${options}&script=${encodeURIComponent(lines.join('\n'))}`;
const uiDumps = [];
const watchUi = p => p.on('console', m => { if (m.text().startsWith('{"window"')) uiDumps.push(JSON.parse(m.text())); });
const waitUi = async count => {
  for (let i = 0; i < 600 && uiDumps.length < count; ++i) await new Promise(r => setTimeout(r, 100));
  return uiDumps[count - 1];
};
// What a phone player cannot tap or read in a `ui` dump, in CSS pixels: a tap target under 44 px a side or
// less than 8 px from another (a stick's area, which lies under the controls, aside), a text under 12 px.
function sizeProblems(dump) {
  if (!dump) return ['no ui dump'];
  const css = v => v / dump.window.pixelRatio;
  const taps = dump.objects.filter(o => o.taps);
  const problems = taps.filter(o => Math.min(css(o.px[2]), css(o.px[3])) < 43.9)
    .map(o => `${o.name} ${Math.round(css(o.px[2]))}x${Math.round(css(o.px[3]))} px`);
  const buttons = taps.filter(o => !o.name.startsWith('stick'));
  for (const [i, a] of buttons.entries())
    for (const b of buttons.slice(i + 1)) {
      const gap = Math.max(b.px[0] - (a.px[0] + a.px[2]), a.px[0] - (b.px[0] + b.px[2]),
                           b.px[1] - (a.px[1] + a.px[3]), a.px[1] - (b.px[1] + b.px[3]));
      if (css(gap) < 7.9) problems.push(`${a.name} ${Math.round(css(gap))} px from ${b.name}`);
    }
  for (const o of dump.objects)
    if (o.fontPx !== null && (o.text || '').trim() && css(o.fontPx) < 11.9)
      problems.push(`${o.name} text ${css(o.fontPx).toFixed(1)} px`);
  return problems;
}
const textOf = (dump, name) => ((dump && dump.objects.find(o => o.name === name)) || {}).text;

// A name typed with a phone's keyboard: the field's tap focuses the page's typing element over it, typed and
// composed text reach the field, Backspace deletes, Enter closes it. Then a second tab asks to take over, and
// gets the name the first one saved; the first stops and says so.
{
  const tabs = await browser.newContext({viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true,
                                         hasTouch: true});
  const first = await tabs.newPage();
  listen(first);
  watchUi(first);
  // The menu's dumps every 2 s: the first after the field closed shows the name.
  const everyTwo = Array.from({length: 30}, (_, i) => `${8 + 2 * i} ui -`);
  await first.goto(scriptUrl(['1 tap btnMenu', '3 tap btnName', ...everyTwo]), {timeout: 60000});
  await first.waitForFunction(() => document.activeElement && document.activeElement.id === 'typing', null,
                              {timeout: 120000});
  const box = await first.evaluate(() => {
    const r = document.getElementById('typing').getBoundingClientRect();
    return [r.left, r.top, r.width, r.height];
  });
  check(box[2] > 0 && box[3] > 0 && box[0] >= 0 && box[1] + box[3] <= 390,
        `a text field's tap focuses the page's typing element over it (${box.map(Math.round)})`);
  // The field takes a frame's text, then one Backspace of that frame: each step waits for a few frames, as
  // a player's fingers would.
  const frames = async n => {
    const end = (await first.evaluate(() => kickturn.frames)) + n;
    await first.waitForFunction(last => kickturn.frames >= last, end, {timeout: 60000});
  };
  for (let i = 0; i < 30; ++i) {  // the name the field starts with
    await first.keyboard.press('Backspace');
    await frames(2);
  }
  await first.keyboard.type('Kic');  // a hardware keyboard
  await frames(3);
  await first.keyboard.insertText('kflp');  // a phone keyboard's text, no keys
  await frames(3);
  await first.evaluate(() => {  // an input method's text, composed in the element, then committed
    const typing = document.getElementById('typing');
    typing.value = 'ぷ';
    typing.dispatchEvent(new InputEvent('input', {data: 'ぷ', inputType: 'insertCompositionText', isComposing: true}));
    typing.dispatchEvent(new CompositionEvent('compositionend', {data: 'ぷ'}));
  });
  for (let i = 0; i < 2; ++i) {
    await frames(3);
    await first.keyboard.press('Backspace');
  }
  await frames(3);
  await first.keyboard.type('ip');
  await frames(3);
  await first.keyboard.press('Enter');
  await first.waitForFunction(() => document.activeElement && document.activeElement.id !== 'typing', null,
                              {timeout: 60000});
  check(true, 'the typing element lets go of the focus when the field closes');
  const named = await waitUi(uiDumps.length + 1);
  check(textOf(named, 'txName') === 'Kickflip', `the typed name is the player's (${textOf(named, 'txName')})`);
  const editorSizes = sizeProblems(named);
  check(Boolean(named) && editorSizes.length === 0,
        `at 844x390 the skater editor's targets and texts are a finger's and a reader's size${editorSizes.length ? ': ' + editorSizes.join(', ') : ''}`);
  await first.waitForFunction(() => window.kickturnSaved >= 1, null, {timeout: 60000});
  first.removeAllListeners('console');
  listen(first);

  const second = await tabs.newPage();
  listen(second);
  watchUi(second);
  await second.goto(scriptUrl(['2 tap btnMenu', '4 ui -']), {timeout: 60000});
  await second.locator('#elsewhere').waitFor({state: 'visible', timeout: 30000});
  const notice = await second.locator('#elsewhereText').innerText();
  check(/open in another tab/.test(notice) && !(await second.evaluate(() => Boolean(window.FS))),
        `a second tab says the game is open in another and does not start (${notice})`);
  const dumpsBefore = uiDumps.length;
  await second.locator('#playHere').click();
  await first.locator('#elsewhere').waitFor({state: 'visible', timeout: 30000});
  const framesThen = await first.evaluate(() => kickturn.frames);
  check(/another tab/.test(await first.locator('#elsewhereText').innerText()) &&
        await first.evaluate(() => kickturn.stopped), 'taken over, the first tab stops and says so');
  const taken = await waitUi(dumpsBefore + 1);
  check(textOf(taken, 'txName') === 'Kickflip', `the tab that took over has what the first saved (${textOf(taken, 'txName')})`);
  check(await first.evaluate(() => kickturn.frames) === framesThen, 'the stopped tab runs no more frames');
  await tabs.close();
}

// Quitting: Escape puts the quit question up and takes it down again; YES closes the game, and the page says
// so with a button to start again.
{
  const quitting = await browser.newContext({viewport: {width: 844, height: 390}});
  const p = await quitting.newPage();
  listen(p);
  const quitRows = [];  // this page's own trace: the pages before still ride on
  p.on('console', m => { if (m.text().startsWith('{"t"')) quitRows.push(JSON.parse(m.text())); });
  await p.goto(scriptUrl(['3 key Escape down', '3.1 key Escape up', '4 key Escape down', '4.1 key Escape up',
                          '5 key Escape down', '5.1 key Escape up', '6 tap btnYes', '30 quit'],
                         '&fixed-frames&trace'),
               {timeout: 60000});
  await p.locator('#closed').waitFor({state: 'visible', timeout: 300000});
  const asked = t => (quitRows.find(r => r.t >= t) || {}).dialog;
  check(/Quit the game/.test(asked(3.5) || '') && asked(4.5) === null && /Quit the game/.test(asked(5.5) || ''),
        `Escape asks to quit and Escape again takes the question away (${asked(3.5)}, ${asked(4.5)})`);
  const lastT = quitRows.length ? quitRows[quitRows.length - 1].t : 0;
  check(lastT < 10 && /closed/.test(await p.locator('#closed').innerText()),
        `YES quits at once, and the page shows its closing screen (${lastT.toFixed(2)} s)`);
  await p.screenshot({path: path.join(outDir, 'web-closed.png')});
  await p.locator('#playAgain').click();
  await p.waitForFunction(() => window.kickturn && kickturn.frames >= 3 && !kickturn.over, null, {timeout: 120000});
  check(true, 'PLAY AGAIN starts the game again');
  await quitting.close();
}

// Turning the phone: a page opened upright starts the game once turned sideways, laid out as if it had
// started sideways; held upright again or hidden, the game pauses and saves; turned back, it plays on.
{
  const layoutOf = async (firstSize) => {
    const turning = await browser.newContext({viewport: firstSize, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    const p = await turning.newPage();
    listen(p);
    let dump = null;
    p.on('console', m => { if (m.text().startsWith('{"window"')) dump = JSON.parse(m.text()); });
    await p.goto(scriptUrl(['2 ui -']), {timeout: 60000});
    return {turning, p, dump: () => dump};
  };
  const sideways = await layoutOf({width: 844, height: 390});
  await sideways.p.waitForFunction(() => kickturn.frames >= 3, null, {timeout: 120000});
  for (let i = 0; i < 600 && !sideways.dump(); ++i) await sideways.p.waitForTimeout(100);
  await sideways.turning.close();

  const {turning, p, dump} = await layoutOf({width: 390, height: 844});
  await p.waitForFunction(() => document.getElementById('loading').classList.contains('hidden'), null, {timeout: 120000});
  await p.waitForTimeout(1000);
  check(await p.evaluate(() => !kickturn.running && kickturn.frames === 0), 'opened upright, the game waits to be turned');
  await p.screenshot({path: path.join(outDir, 'web-390x844.png')});
  await p.setViewportSize({width: 844, height: 390});
  await p.waitForFunction(() => kickturn.frames >= 10, null, {timeout: 120000});
  for (let i = 0; i < 600 && !dump(); ++i) await p.waitForTimeout(100);
  const place = (d, name) => ((d && d.objects.find(o => o.name === name)) || {}).px || [];
  const names = ['btnMenu', 'btnReturn', 'btnCoffin', 'btnOllie', 'stickPush', 'stickOllie'];
  const ridingSizes = sizeProblems(dump());
  check(ridingSizes.length === 0,
        `at 844x390 the riding screen's targets and texts are a finger's and a reader's size${ridingSizes.length ? ': ' + ridingSizes.join(', ') : ''}`);
  const moved = names.filter(n => place(dump(), n).length !== 4 ||
                                  place(dump(), n).some((v, i) => Math.abs(v - place(sideways.dump(), n)[i]) > 1));
  check(Boolean(dump()) && moved.length === 0,
        `turned sideways, the riding screen is laid out as when started sideways${moved.length ? ' (' + moved.join(', ') + ' differ)' : ''}`);

  const saves = await p.evaluate(() => window.kickturnSaved || 0);
  await p.setViewportSize({width: 390, height: 844});
  await p.waitForFunction(() => kickturn.paused, null, {timeout: 10000});
  const held = await p.evaluate(() => kickturn.frames);
  await p.waitForTimeout(1000);
  check(await p.evaluate(() => kickturn.frames) === held, 'held upright, the game pauses behind the notice');
  await p.waitForFunction(n => (window.kickturnSaved || 0) > n, saves, {timeout: 30000});
  check(true, 'pausing saves the game');
  await p.setViewportSize({width: 844, height: 390});
  await p.waitForFunction(n => kickturn.frames > n + 5, held, {timeout: 30000});
  const canvasSize = await p.evaluate(() => [canvas.clientWidth, canvas.clientHeight]);
  check(canvasSize[0] === 844 && canvasSize[1] === 390, `turned back, the game plays on at the new size (${canvasSize})`);
  await p.evaluate(() => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  check(await p.evaluate(() => kickturn.paused), 'a hidden tab pauses the game');
  await turning.close();
}

// Installed and offline: the manifest makes the page installable, full screen and sideways; after a first
// visit the service worker starts the game with the server gone.
{
  const own = await serve(pageDir);
  const ownSite = `http://127.0.0.1:${own.address().port}/`;
  const installing = await browser.newContext({viewport: {width: 844, height: 390}});
  const p = await installing.newPage();
  listen(p);
  await p.goto(`${ownSite}?seed=3`, {timeout: 60000});
  await p.waitForFunction(() => window.kickturn && kickturn.frames >= 3, null, {timeout: 120000});
  const manifest = await p.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  check(manifest.display === 'fullscreen' && manifest.orientation === 'landscape' && manifest.icons.length > 0,
        'the install manifest asks for full screen, sideways, with an icon');
  const cdp = await installing.newCDPSession(p);
  // The test's browser profile is a private one, where nothing installs: that one reason is the browser's.
  const installabilityErrors = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors
    .filter(e => e.errorId !== 'in-incognito');
  check(installabilityErrors.length === 0,
        `the page can be installed${installabilityErrors.map(e => ': ' + e.errorId).join('')}`);
  await p.waitForFunction(async () => {
    const ready = await navigator.serviceWorker.ready;
    const stored = await Promise.all((await caches.keys()).map(async k => (await (await caches.open(k)).keys()).length));
    return ready.active && stored.some(n => n >= 6);
  }, null, {timeout: 120000, polling: 500});
  own.closeAllConnections();
  await new Promise(resolve => own.close(resolve));
  await installing.setOffline(true);
  await p.goto(`${ownSite}?seed=3`, {timeout: 60000});
  await p.waitForFunction(() => window.kickturn && kickturn.frames >= 3, null, {timeout: 120000});
  check(true, 'with the server gone and the network cut, the stored page starts the game');
  await installing.close();
}

check(problems.length === 0, `no errors on the console${problems.length ? ': ' + problems.slice(0, 3).join(' | ') : ''}`);

const gz = name => (zlib.gzipSync(fs.readFileSync(path.join(pageDir, name)), {level: 9}).length / 1048576).toFixed(2);
console.log(`measured: first frame ${Math.round(firstFrameMs)} ms after the page opened; ${fps.toFixed(1)} frames/s ` +
            `at 1280x720; gzip: kickturn.wasm ${gz('kickturn.wasm')} MiB, kickturn.data ${gz('kickturn.data')} MiB, ` +
            `kickturn.js ${gz('kickturn.js')} MiB`);
await browser.close();
server.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
