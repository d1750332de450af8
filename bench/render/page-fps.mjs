// The page's frame rate and game speed in headless Chromium (SwiftShader), riding (W held) with nine bots:
// an 844x390 phone at pixel ratio 3 and 2, and a 1280x720 laptop page. Game speed is the game time the ride
// trace advanced over the wall time: 1 when the game keeps real time.
//   node bench/render/page-fps.mjs PAGE-DIR NODE-MODULES-DIR [QUALITY] [SECONDS] [SHOTS-DIR]
// QUALITY is a --quality preset ("" or none: the page plays as a player's would, on Auto); SHOTS-DIR gets a
// screenshot of each page at the end.
import path from 'node:path';
import { createRequire } from 'node:module';
import { serve } from '../../scripts/web/serve.mjs';

const [pageDir, modules, quality = '', seconds = '10', shots = ''] = process.argv.slice(2);
const { chromium } = createRequire(path.resolve(modules) + '/')('playwright-core');
const server = await serve(pageDir);
const site = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', timeout: 60000,
  chromiumSandbox: process.getuid() !== 0,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});
const phone = {isMobile: true, hasTouch: true};
const cases = [
  {name: '844x390 ratio 3', viewport: {width: 844, height: 390}, deviceScaleFactor: 3, ...phone},
  {name: '844x390 ratio 2', viewport: {width: 844, height: 390}, deviceScaleFactor: 2, ...phone},
  {name: '1280x720', viewport: {width: 1280, height: 720}, deviceScaleFactor: 1},
];
for (const {name, ...options} of cases) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  let gameTime = 0;
  page.on('console', message => {
    const text = message.text();
    if (text.startsWith('{"t"')) gameTime = JSON.parse(text).t;
  });
  await page.goto(`${site}?seed=2&bots=9&trace${quality ? '&quality=' + quality : ''}`, {timeout: 60000});
  await page.waitForFunction(() => window.kickturn && kickturn.frames >= 10, null, {timeout: 120000});
  await page.keyboard.down('w');
  await page.waitForTimeout(6000);  // Auto settles on its preset
  const sample = async () => ({frames: await page.evaluate(() => kickturn.frames), game: gameTime, wall: Date.now()});
  const a = await sample();
  await page.waitForTimeout(Number(seconds) * 1000);
  const b = await sample();
  const wall = (b.wall - a.wall) / 1000;
  const canvas = await page.evaluate(() => [canvas.width, canvas.height].join('x'));
  if (shots) await page.screenshot({path: path.join(shots, `page-${name.replace(/ /g, '-')}.png`)});
  console.log(`${name}: ${((b.frames - a.frames) / wall).toFixed(1)} frames/s, game speed ` +
              `${((b.game - a.game) / wall).toFixed(2)}, canvas ${canvas}`);
  await context.close();
}
await browser.close();
server.close();
