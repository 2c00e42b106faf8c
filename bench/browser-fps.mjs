// Frame rate of the browser game (build/web/) in Debian's headless chromium:
//   node bench/browser-fps.mjs [--query '?preset=full&no-sound'] [--seconds 10]
//     [--size 540x960] [--gl swiftshader|egl|none] [--chromium-flag F ...]
//     [--profile out.cpuprofile] [--gpu-times yes]
// Prints frames a second over the measured time and the game's own cost per
// frame (its code in WebAssembly; the browser's drawing comes after), sampled
// once a second. The figures are for notes: nothing here is judged.
// --profile records the page's CPU profile over the measured time (open it in a
// browser's developer tools; game.wasm keeps its function names when built with
// TW_WEB_PROFILING=1 scripts/build-web.sh) and prints the costliest functions.
// --gpu-times yes times the GPU's work on each pass of a frame (shadow map,
// scene, sky, present, interface, overlay) with WebGL timer queries: on software GL
// that is where a frame goes, and the page's code only waits for it.
import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { serve } from '../scripts/serve-web.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const options = { query: '', seconds: 10, size: '540x960', gl: 'swiftshader', flags: [], profile: '', 'gpu-times': '' };
for (let i = 2; i < process.argv.length; i += 2) {
  const [name, value] = [process.argv[i].replace(/^--/, ''), process.argv[i + 1]];
  if (name === 'chromium-flag') options.flags.push(value);
  else if (name in options) options[name] = name === 'seconds' ? Number(value) : value;
  else throw new Error(`unknown option --${name}`);
}
// How chromium draws WebGL: its software rasteriser, or ANGLE over the system's
// EGL driver (Mesa's llvmpipe here).
const gl = {
  swiftshader: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  egl: ['--use-gl=angle', '--use-angle=gl-egl', '--ignore-gpu-blocklist'],
  none: [],
}[options.gl];

async function startProfile(page) {
  const session = await page.context().newCDPSession(page);
  await session.send('Profiler.enable');
  await session.send('Profiler.setSamplingInterval', { interval: 200 });
  await session.send('Profiler.start');
  return session;
}

// Writes the profile and prints the functions with the most time of their own
// and the most time inside them, in milliseconds a frame.
async function stopProfile(session, frames) {
  const { profile } = await session.send('Profiler.stop');
  writeFileSync(options.profile, JSON.stringify(profile));
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const parent = new Map();
  for (const node of profile.nodes) for (const child of node.children ?? []) parent.set(child, node.id);
  const self = new Map();
  const total = new Map();
  const gaps = profile.timeDeltas;
  profile.samples.forEach((id, i) => {
    const ms = (gaps[i + 1] ?? 0) / 1000;
    const name = (node) => node.callFrame.functionName || `(${node.callFrame.url.split('/').pop() || 'anonymous'})`;
    self.set(name(byId.get(id)), (self.get(name(byId.get(id))) ?? 0) + ms);
    const seen = new Set();
    for (let at = id; at !== undefined; at = parent.get(at)) {
      const n = name(byId.get(at));
      if (!seen.has(n)) total.set(n, (total.get(n) ?? 0) + ms);
      seen.add(n);
    }
  });
  const top = (map, title) => {
    console.log(title);
    [...map].sort((a, b) => b[1] - a[1]).slice(0, 25).forEach(([n, ms]) =>
      console.log(`  ${(ms / frames).toFixed(2).padStart(7)} ms  ${n}`));
  };
  top(self, 'self time a frame:');
  top(total, 'total time a frame:');
}

// In the page: a timer query per stretch of the game's GL calls, a new one at
// each program or framebuffer change, named after the program's uniforms.
function installGpuTimes() {
  const gl = GLctx;
  const ext = gl.getExtension('EXT_disjoint_timer_query_webgl2');
  if (!ext) return false;
  const names = [['uShadowMap', 'scene'], ['uTop', 'sky'], ['uScene', 'present'],
    ['uToClip', 'interface'], ['ProjMtx', 'overlay'], ['uViewProjection', 'shadow map']];
  const nameOf = (program) =>
    (names.find(([uniform]) => gl.getUniformLocation(program, uniform) !== null) ?? ['', 'other'])[1];
  const programNames = new Map();
  const pending = [];
  const sums = new Map();
  let query = null;
  let label = '';
  let frames = 0;
  let binds = 0;
  const next = (name) => {
    if (query) {
      gl.endQuery(ext.TIME_ELAPSED_EXT);
      pending.push([query, label]);
    }
    query = gl.createQuery();
    label = name;
    gl.beginQuery(ext.TIME_ELAPSED_EXT, query);
  };
  const useProgram = gl.useProgram.bind(gl);
  gl.useProgram = (program) => {
    if (program && !programNames.has(program)) programNames.set(program, nameOf(program));
    useProgram(program);
    next(program ? programNames.get(program) : 'other');
  };
  const bindFramebuffer = gl.bindFramebuffer.bind(gl);
  gl.bindFramebuffer = (target, framebuffer) => {
    bindFramebuffer(target, framebuffer);
    next(`framebuffer bind ${++binds} (up to the next program)`);
  };
  const frameDrawn = twPage.frameDrawn;
  twPage.frameDrawn = () => {
    next('between frames (the browser\'s own)');
    while (pending.length && gl.getQueryParameter(pending[0][0], gl.QUERY_RESULT_AVAILABLE)) {
      const [done, name] = pending.shift();
      sums.set(name, (sums.get(name) ?? 0) + gl.getQueryParameter(done, gl.QUERY_RESULT) / 1e6);
      gl.deleteQuery(done);
    }
    frames++;
    binds = 0;
    frameDrawn();
  };
  window.twGpuTimes = () => [...sums].map(([name, ms]) => [name, ms / frames]);
  return true;
}

const playwright = createRequire(path.join(root, 'build/browser-tools/node_modules') + '/')('playwright-core');
const server = await serve(path.join(root, 'build/web'), 0);
const browser = await playwright.chromium.launch({
  executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox', ...gl, ...options.flags] });
try {
  const [width, height] = options.size.split('x').map(Number);
  const page = await (await browser.newContext({ viewport: { width, height } })).newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  await page.goto(`http://127.0.0.1:${server.address().port}/${options.query}`);
  await page.waitForFunction(() => window.twPage && twPage.frames() > 0 &&
    JSON.parse(Module.ccall('tw_state', 'string', [], [])).scene === 'MainScene', null, { timeout: 120000 });
  console.log(`renderer: ${await page.evaluate(() => {
    const context = document.createElement('canvas').getContext('webgl2');
    const info = context.getExtension('WEBGL_debug_renderer_info');
    return info ? context.getParameter(info.UNMASKED_RENDERER_WEBGL) : context.getParameter(context.RENDERER);
  })}`);
  await page.waitForTimeout(3000);  // shaders compiled, the pixel budget settled
  const profiler = options.profile ? await startProfile(page) : null;
  if (options['gpu-times'] && !(await page.evaluate(installGpuTimes))) console.log('no WebGL timer queries here');
  const samples = [];
  const start = await page.evaluate(() => [twPage.frames(), performance.now()]);
  for (let s = 0; s < options.seconds; s++) {
    await page.waitForTimeout(1000);
    samples.push(await page.evaluate(() => JSON.parse(Module.ccall('tw_state', 'string', [], [])).frame));
  }
  const end = await page.evaluate(() => [twPage.frames(), performance.now()]);
  if (profiler) await stopProfile(profiler, end[0] - start[0]);
  const mean = (key) => samples.reduce((sum, f) => sum + f[key], 0) / samples.length;
  const fps = (1000 * (end[0] - start[0])) / (end[1] - start[1]);
  console.log(`${options.size} ${options.query || '(new game)'} gl=${options.gl}: ${fps.toFixed(1)} fps; ` +
    `game code ${mean('ms').toFixed(1)} ms a frame (logic ${mean('logicMs').toFixed(1)} ms), ` +
    `${mean('drawCalls').toFixed(0)} draw calls, ${mean('instances').toFixed(0)} instances, ` +
    `${(mean('triangles') / 1000).toFixed(0)}k triangles, scene at ${(100 * mean('renderScale')).toFixed(0)} %`);
  if (options['gpu-times']) {
    console.log('GPU time a frame:');
    for (const [name, ms] of await page.evaluate(() => (window.twGpuTimes ? twGpuTimes() : [])))
      console.log(`  ${ms.toFixed(2).padStart(6)} ms  ${name}`);
  }
} finally {
  await browser.close();
  server.close();
}
