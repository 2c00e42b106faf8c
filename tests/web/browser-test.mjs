// The browser game in a real browser: Debian's chromium, headless on its
// software rasteriser, driven by playwright-core. One case per run:
//   node tests/web/browser-test.mjs CASE
// Environment: TW_WEB_DIR (the built game), TW_BROWSER_TOOLS (the folder with
// node_modules/playwright-core), TW_SHOTS (where screenshots go).
// Exit 77 (skipped) when the game or the tools are not built.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

import { serve } from '../../scripts/serve-web.mjs';

const kSkip = 77;
const webDir = process.env.TW_WEB_DIR;
const tools = process.env.TW_BROWSER_TOOLS;
const shots = process.env.TW_SHOTS;
const browserPath = '/usr/bin/chromium';

function skip(why) {
  console.log(`skipped: ${why}`);
  process.exit(kSkip);
}

function check(condition, what) {
  if (!condition) throw new Error(what);
}

// ---- the page ----

// The game's options as the address gives them; a new game starts past the
// tutorial unless `tutorial` says 'play' (the cases tap what they test).
async function openGame(browser, { viewport, scale = 1, options = {}, tutorial = 'skip' }) {
  const context = await browser.newContext({
    viewport, deviceScaleFactor: scale, hasTouch: true, isMobile: scale > 1 });
  const page = await context.newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') console.log(`console: ${message.text()}`);
  });
  await page.goto(`${baseUrl}?${new URLSearchParams({ tutorial, ...options })}`);
  return page;
}

async function state(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('tw_state', 'string', [], [])));
}

// Waits for MainScene and a few of its frames.
async function waitForFactory(page) {
  await page.waitForFunction(
    () => window.twPage && twPage.frames() > 0 &&
      JSON.parse(Module.ccall('tw_state', 'string', [], [])).scene === 'MainScene',
    null, { timeout: 60000 });
  const frames = await page.evaluate(() => twPage.frames());
  await page.waitForFunction((n) => twPage.frames() > n + 20, frames, { timeout: 30000 });
}

// Where a building is, in CSS pixels of the page.
async function pointOf(page, building) {
  const point = await page.evaluate((name) => {
    const text = Module.ccall('tw_screen_point', 'string', ['string'], [name]);
    if (text === '') return null;
    const [x, y] = text.split(' ').map(Number);
    const canvas = Module.canvas;
    return { x: x * canvas.clientWidth / canvas.width, y: y * canvas.clientHeight / canvas.height };
  }, building);
  check(point !== null, `${building} is not on the screen`);
  return point;
}

// Where a press of the button lands, in CSS pixels, once it can be pressed
// (shown, uncovered and interactable: the money covers its price).
async function buttonPoint(page, button, timeout) {
  let why = '';
  const deadline = Date.now() + timeout;
  for (;;) {
    const text = await page.evaluate(
      (name) => Module.ccall('tw_button_point', 'string', ['string'], [name]), button);
    const found = text.match(/^([-\d.]+) ([-\d.]+)$/);
    if (found) {
      return page.evaluate(([x, y]) => {
        const canvas = Module.canvas;
        return { x: x * canvas.clientWidth / canvas.width, y: y * canvas.clientHeight / canvas.height };
      }, [Number(found[1]), Number(found[2])]);
    }
    why = text;
    check(Date.now() < deadline, `${button} could not be pressed within ${timeout / 1000} s: ${why}`);
    await page.waitForTimeout(250);
  }
}

async function screenshot(page, name) {
  fs.mkdirSync(shots, { recursive: true });
  const file = path.join(shots, `${name}.png`);
  await page.screenshot({ path: file });
  console.log(`screenshot: ${file}`);
  return file;
}

// Share of the picture in its commonest colour, and how many colours it has
// (in steps of 16 per channel), read back by the browser's own PNG decoder.
async function colourSpread(page, file) {
  const data = fs.readFileSync(file).toString('base64');
  return page.evaluate(async (png) => {
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const counts = new Map();
    for (let i = 0; i < pixels.length; i += 4) {
      const key = (pixels[i] >> 4) << 8 | (pixels[i + 1] >> 4) << 4 | pixels[i + 2] >> 4;
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    return { colours: counts.size, commonest: Math.max(...counts.values()) / (pixels.length / 4) };
  }, data);
}

// ---- touches, through the browser's own touch events ----

async function touch(page, type, points) {
  await page.cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p, id) => ({ x: p.x, y: p.y, id })) });
}

// Fingers from `from` to `to` (one point each) in steps, as a hand moves.
async function gesture(page, from, to, steps = 12) {
  await touch(page, 'touchStart', from);
  for (let i = 1; i <= steps; i++) {
    const t = i / steps;
    await touch(page, 'touchMove',
      from.map((p, k) => ({ x: p.x + (to[k].x - p.x) * t, y: p.y + (to[k].y - p.y) * t })));
    await page.waitForTimeout(30);
  }
  await touch(page, 'touchEnd', []);
  await page.waitForTimeout(300);
}

// A finger down on `point` for `ms`, then up.
async function tap(page, point, ms = 80) {
  await touch(page, 'touchStart', [point]);
  await page.waitForTimeout(ms);
  await touch(page, 'touchEnd', []);
  await page.waitForTimeout(600);
}

// ---- the cases ----

const phone = { viewport: { width: 390, height: 844 }, scale: 2 };

const cases = {
  // The page loads, hides its cover and draws the factory; first frame and
  // frame rate are printed as figures, not judged.
  async 'draws-the-factory'(browser) {
    const opened = Date.now();
    const page = await openGame(browser, { viewport: { width: 540, height: 960 }, tutorial: 'play' });
    await waitForFactory(page);
    console.log(`first frame after ${(await page.evaluate(() => twPage.firstFrameMs)).toFixed(0)} ms ` +
      `of page time (${Date.now() - opened} ms to the factory)`);
    await page.waitForTimeout(2000);
    console.log(`frame rate ${(await page.evaluate(() => twPage.fps())).toFixed(1)} fps at 540 x 960`);
    check(!(await page.isVisible('#cover')), 'the loading cover is still shown');
    const spread = await colourSpread(page, await screenshot(page, 'factory'));
    console.log(`picture: ${spread.colours} colours, commonest ${(spread.commonest * 100).toFixed(0)} %`);
    check(spread.colours > 40 && spread.commonest < 0.6, 'the picture is nearly blank');
  },

  // One finger drags the factory along; two fingers spread zoom in.
  async 'touch-pans-and-pinches'(browser) {
    const page = await openGame(browser, phone);
    page.cdp = await page.context().newCDPSession(page);
    await waitForFactory(page);
    const centre = { x: 195, y: 470 };
    const before = await pointOf(page, 'F_Office');
    await gesture(page, [centre], [{ x: centre.x + 60, y: centre.y + 50 }]);
    const panned = await pointOf(page, 'F_Office');
    console.log(`pan: office from ${JSON.stringify(before)} to ${JSON.stringify(panned)}`);
    check(panned.x - before.x > 30 && panned.y - before.y > 25, 'a one-finger drag did not pan');
    await screenshot(page, 'phone-panned');

    // Fingers coming together zoom out, spreading again zooms back in: the
    // office and the parking sign stay on the screen either way.
    const apart = async () => {
      const a = await pointOf(page, 'F_Office');
      const b = await pointOf(page, 'Parking_Sign');
      return Math.hypot(a.x - b.x, a.y - b.y);
    };
    const wide = [{ x: centre.x - 90, y: centre.y - 90 }, { x: centre.x + 90, y: centre.y + 90 }];
    const near = [{ x: centre.x - 25, y: centre.y - 25 }, { x: centre.x + 25, y: centre.y + 25 }];
    const start = await apart();
    await gesture(page, wide, near);
    const out = await apart();
    await gesture(page, near, wide);
    const back = await apart();
    console.log(`pinch: office to parking sign ${start.toFixed(0)} px, ${out.toFixed(0)} zoomed out, ` +
      `${back.toFixed(0)} zoomed in again`);
    check(out < start / 1.3, 'bringing two fingers together did not zoom out');
    check(back > out * 1.3, 'spreading two fingers did not zoom in');
    await screenshot(page, 'phone-pinched');
  },

  // A tap on producer 0 opens its panel.
  async 'tap-opens-the-producer-panel'(browser) {
    const page = await openGame(browser, phone);
    page.cdp = await page.context().newCDPSession(page);
    await waitForFactory(page);
    check((await state(page)).panels === 'no panel', 'a panel is open before any tap');
    await tap(page, await pointOf(page, 'F_Producer_0'));
    const shown = (await state(page)).panels;
    await screenshot(page, 'phone-producer-panel');
    check(shown.includes('panel_Producer'), `the tap showed "${shown}", not the producer's panel`);
  },

  // Producer 0's panel sells a level for its price; held, its button buys
  // level after level; the levels bought are there after a reload. Extra
  // workers make the first money come sooner.
  async 'buys-upgrades-and-keeps-them'(browser) {
    const page = await openGame(browser, { ...phone, options: { workers: 40 } });
    page.cdp = await page.context().newCDPSession(page);
    await waitForFactory(page);
    await tap(page, await pointOf(page, 'F_Producer_0'));
    check((await state(page)).panels.includes('panel_Producer'), 'the producer panel did not open');

    const press = await buttonPoint(page, 'button_upgradeLvl', 120000);
    const before = await state(page);
    await tap(page, press);
    const bought = await state(page);
    // Sales paid meanwhile are added back: what is left is what the press took.
    const spent = before.money + (bought.paidOut - before.paidOut) - bought.money;
    const price = before.producers[0].upgradePrice;
    console.log(`press: level ${before.producers[0].lvl} -> ${bought.producers[0].lvl}, ` +
      `price ${price}, money ${before.money} -> ${bought.money}, ${spent} taken`);
    check(bought.producers[0].lvl === before.producers[0].lvl + 1, 'the press did not buy one level');
    check(Math.abs(spent - price) < 1e-9 * price, `the press took ${spent}, not the price ${price}`);
    await screenshot(page, 'phone-level-bought');

    await page.waitForFunction((enough) => JSON.parse(Module.ccall('tw_state', 'string', [], [])).money >= enough,
      4 * bought.producers[0].upgradePrice, { timeout: 120000 });
    await tap(page, await buttonPoint(page, 'button_upgradeLvl', 1000), 1500);
    const held = await state(page);
    console.log(`hold of 1.5 s: level ${bought.producers[0].lvl} -> ${held.producers[0].lvl}`);
    check(held.producers[0].lvl >= bought.producers[0].lvl + 3, 'holding the button did not repeat');

    await page.reload();
    await waitForFactory(page);
    const after = await state(page);
    console.log(`after the reload: level ${after.producers[0].lvl}`);
    check(after.producers[0].lvl === held.producers[0].lvl, 'the reload lost levels bought');
  },

  // A browser without WebGL 2 is told so in plain words, and the game is not
  // downloaded at all.
  async 'says-when-webgl2-is-missing'(browser) {
    const fetched = [];
    const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
    const page = await context.newPage();
    page.on('request', (request) => fetched.push(path.basename(new URL(request.url()).pathname)));
    await page.goto(baseUrl);
    await page.waitForTimeout(1500);
    const said = await page.textContent('#status');
    console.log(`the page says: ${said}`);
    await screenshot(page, 'no-webgl2');
    check(await page.isVisible('#status') && /WebGL 2/.test(said), 'the page does not say that WebGL 2 is missing');
    check(!fetched.some((name) => name.startsWith('game.')), `the game was fetched anyway: ${fetched}`);
  },

  // The rating panel's button opens the game's store page in a new tab; the
  // tab is answered here, so nothing leaves the machine.
  async 'opens-an-outside-address-in-a-new-tab'(browser) {
    const page = await openGame(browser, { ...phone, options: { do: 'open Rate' } });
    await page.context().route((url) => !url.href.startsWith(baseUrl),
      (route) => route.fulfill({ contentType: 'text/plain', body: 'outside' }));
    page.cdp = await page.context().newCDPSession(page);
    await waitForFactory(page);
    const opened = page.context().waitForEvent('page', { timeout: 15000 });
    await tap(page, await buttonPoint(page, 'button_rate', 15000));
    const tab = await opened;
    await tab.waitForLoadState();
    console.log(`the new tab shows ${tab.url()}`);
    check(/^https:\/\//.test(tab.url()), `the tab shows ${tab.url()}, not the store page`);
    check(await tab.evaluate(() => window.opener === null), 'the new tab can reach the game\'s page');
  },

  // What was played is in the browser's storage after a reload: the seconds
  // played carry on from where the page was left instead of starting again.
  async 'reload-keeps-the-save'(browser) {
    const page = await openGame(browser, phone);
    await waitForFactory(page);
    await page.waitForFunction(() => JSON.parse(Module.ccall('tw_state', 'string', [], [])).timePlayed >= 4,
      null, { timeout: 30000 });
    const stored = await page.evaluate(() => twPage.storedSaves);
    const played = (await state(page)).timePlayed;
    await page.reload();
    await waitForFactory(page);
    const after = await state(page);
    console.log(`played ${played} s before the reload (saves stored ${stored}), ${after.timePlayed} s after`);
    check(after.timePlayed >= played, `the reload started again at ${after.timePlayed} s`);
  },
};

// ---- main ----

const name = process.argv[2];
if (!cases[name]) {
  console.error(`usage: browser-test.mjs ${Object.keys(cases).join('|')}`);
  process.exit(2);
}
if (!webDir || !fs.existsSync(path.join(webDir, 'game.wasm'))) skip(`no browser game in ${webDir}: run scripts/build-web.sh`);
if (!fs.existsSync(browserPath)) skip(`no ${browserPath}: run scripts/install-deps.sh`);
let playwright;
try {
  playwright = createRequire(path.resolve(tools, 'node_modules') + '/')('playwright-core');
} catch {
  skip(`no playwright-core in ${tools}: run scripts/browser-tools.sh`);
}

const server = await serve(webDir, 0);
const baseUrl = `http://127.0.0.1:${server.address().port}/`;
// Chromium's software rasteriser; one case runs in a browser with WebGL 2 switched off.
const gl = ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
const browser = await playwright.chromium.launch({
  executablePath: browserPath, headless: true,
  args: ['--no-sandbox', ...(name === 'says-when-webgl2-is-missing' ? ['--disable-webgl2'] : gl)] });
let failed = false;
try {
  await cases[name](browser);
  console.log(`${name}: passed`);
} catch (error) {
  console.log(`${name}: FAILED: ${error.message}`);
  failed = true;
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
