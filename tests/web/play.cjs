// Plays the browser build in the machine's headless Chromium by touch, and holds every screen it
// reaches against the desktop's picture of the same moment.
//
// For each game the same steps run twice: first through the desktop screenshot tool on the real
// shell (which also says where each named object stands on the stage), then in the page, as
// touches at those points. The page's console must stay free of errors; sound must start only
// after the first touch; hiding the page must pause the app as losing focus does.
//
//   node play.cjs --site URL --tool build/ci/bin/screenshot --out DIR [--chromium PATH]

'use strict';

const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => {
    if (a.startsWith('--')) pairs.push([a.slice(2), all[i + 1]]);
    return pairs;
  }, []));
const site = args.site;
const tool = args.tool;
const out = args.out;
const chromium = args.chromium || '/usr/bin/chromium';
const W = 800, H = 480;

// A screen counts as the same when no 16 x 16 block of it differs on average by more than this
// (of 255 per channel): the two builds draw with different renderers and lay text out with and
// without shaping, so edges and letters differ a little, but a moved, missing or extra object
// changes whole blocks.
const kBlockLimit = 90;
const kBlock = 16;
// How much longer than the desktop's virtual wait the page is given, for its real frames.
const kSlackMs = 600;

// --- The steps -----------------------------------------------------------------------------------
const tap = (name, wait) => ({ tap: name, wait });
// While the first finger drags, a second one taps the home button: only the first finger counts.
const drag = (from, to, wait) => ({ drag: [from, to], wait, secondFinger: 'home' });
const shot = (label, clock = false) => ({ shot: label, clock });
const hide = (wait) => ({ hide: true, wait });
const show = (wait) => ({ show: true, wait });

// Each game: from its title to its first room, an item taken in a close-up of that room and used
// by a drag on the board of another.
const games = [
  { name: 'kelpmoor', button: 'b1', play: [
    tap('hit5', 700), tap('rect1', 1500), tap('back_btn', 700), tap('hit3', 700),
    drag('invMc.mc.rect1', 'anim1', 1200) ] },
  { name: 'dunwhistle', button: 'b2', play: [
    tap('hit6', 700), tap('rect1', 1500), tap('back_btn', 700), tap('hit5', 700),
    drag('invMc.mc.rect1', 'anim1', 1200) ] },
  { name: 'pogwarren', button: 'b3', play: [
    tap('hit2', 700), tap('rect3', 1500), tap('back_btn', 700), tap('right_btn', 700),
    tap('hit11', 700), drag('invMc.mc.rect3', 'anim1', 1200) ] },
];

function stepsOf(game) {
  return [
    { wait: 1500 }, shot('intro'),
    tap('nextbtn', 800), shot('selection'),
    tap(game.button, 3000), shot('title'),
    tap('playbtn', 1200), shot('room', true),
    ...game.play, shot('used', true),
    // Hidden (another tab, the phone locked) as on the desktop the window loses focus.
    // The page draws nothing while hidden; shown again, it waits behind the pause screen.
    hide(800), show(800), shot('paused', true),
    tap('pauseMclip.back_btn', 800), tap('home', 1500), shot('home'),
    // Loaded again, the game starts afresh: the item is back in its room.
    tap(game.button, 3000), tap('playbtn', 1200), shot('again', true),
  ];
}

// --- The desktop's run ---------------------------------------------------------------------------
function desktopRun(game, dir) {
  const lines = [];
  for (const s of stepsOf(game)) {
    // A lifted finger leaves what it was over; the tool's pointer is a mouse's, which stays.
    if (s.tap) lines.push(`info ${s.tap}`, `click ${s.tap}`, 'leave');
    if (s.drag) {
      lines.push(`info ${s.drag[0]}`, `info ${s.drag[1]}`, `info ${s.secondFinger}`);
      lines.push(`drag ${s.drag[0]} ${s.drag[1]}`, 'leave');
    }
    if (s.hide) lines.push('deactivate');
    if (s.show) lines.push('activate');
    if (s.shot) {
      if (s.clock) lines.push('info clockPlate');
      lines.push(`shot ${game.name}-${s.shot}-desktop.png`);
    }
    if (s.wait) lines.push(`wait ${s.wait}`);
  }
  const script = path.join(dir, `${game.name}.steps`);
  fs.writeFileSync(script, lines.join('\n') + '\n');
  const r = spawnSync(tool, ['--size', `${W}x${H}`, '--out', dir, '--script', script],
                      { encoding: 'utf8' });
  const said = (r.stdout || '') + (r.stderr || '');
  if (r.status !== 0) throw new Error(`the desktop run of ${game.name} failed:\n${said}`);
  // Every "info" answers with the object's box on the stage, in order.
  const boxes = [...said.matchAll(/: box (-?[\d.]+),(-?[\d.]+) ([\d.]+)x([\d.]+), (shown|hidden)/g)]
    .map(m => ({ x: +m[1], y: +m[2], w: +m[3], h: +m[4], shown: m[5] === 'shown' }));
  return boxes;
}

const centre = (b) => ({ x: b.x + b.w / 2, y: b.y + b.h / 2 });

// --- Comparing two pictures, in a page of their own ----------------------------------------------
async function compare(page, a, b, masks) {
  return page.evaluate(async (a64, b64, masks, block) => {
    const load = (src) => new Promise((ok, no) => {
      const img = new Image();
      img.onload = () => ok(img);
      img.onerror = () => no(new Error('picture could not be read'));
      img.src = 'data:image/png;base64,' + src;
    });
    const [ia, ib] = await Promise.all([load(a64), load(b64)]);
    if (ia.width !== ib.width || ia.height !== ib.height)
      return { sizes: `${ia.width}x${ia.height} against ${ib.width}x${ib.height}` };
    const w = ia.width, h = ia.height;
    const pixels = (img) => {
      const c = document.createElement('canvas');
      c.width = w; c.height = h;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, w, h).data;
    };
    const pa = pixels(ia), pb = pixels(ib);
    const diff = document.createElement('canvas');
    diff.width = w; diff.height = h;
    const dg = diff.getContext('2d');
    const dd = dg.createImageData(w, h);
    let worst = 0, worstAt = null, total = 0;
    const masked = (x, y) => masks.some(m => x + block > m.x && x < m.x + m.w && y + block > m.y && y < m.y + m.h);
    for (let by = 0; by < h; by += block) {
      for (let bx = 0; bx < w; bx += block) {
        let sum = 0, n = 0;
        for (let y = by; y < Math.min(h, by + block); ++y) {
          for (let x = bx; x < Math.min(w, bx + block); ++x) {
            const i = (y * w + x) * 4;
            const d = (Math.abs(pa[i] - pb[i]) + Math.abs(pa[i + 1] - pb[i + 1]) + Math.abs(pa[i + 2] - pb[i + 2])) / 3;
            sum += d; ++n;
            dd.data[i] = dd.data[i + 1] = dd.data[i + 2] = Math.min(255, d * 4);
            dd.data[i + 3] = 255;
          }
        }
        total += sum;
        const mean = sum / n;
        if (!masked(bx, by) && mean > worst) { worst = mean; worstAt = { x: bx, y: by }; }
      }
    }
    dg.putImageData(dd, 0, 0);
    return { worst, worstAt, mean: total / (w * h), diff: diff.toDataURL('image/png').split(',')[1] };
  }, a.toString('base64'), b.toString('base64'), masks, kBlock);
}

// --- The page's run ------------------------------------------------------------------------------
const sleep = (ms) => new Promise(r => setTimeout(r, ms));

// Touch events as a phone's screen sends them: each lists the fingers still down after it.
const finger = (p, id = 1) => ({ x: p.x, y: p.y, id, radiusX: 4, radiusY: 4 });
async function touch(cdp, type, p) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [finger(p)] });
}

// Hidden as a tab is hidden: the page is told so and gets no animation frames until it is shown
// (the frames it asks for are held; see holdFrames below).
async function setHidden(page, hidden) {
  await page.evaluate((hidden) => {
    const frames = window.__frames;
    if (hidden) frames.held = true;
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => hidden ? 'hidden' : 'visible' });
    document.dispatchEvent(new Event('visibilitychange'));
    if (!hidden) {
      frames.held = false;
      for (const f of frames.waiting.splice(0)) frames.ask(f);
    }
  }, hidden);
}
function holdFrames() {
  const ask = window.requestAnimationFrame.bind(window);
  window.__frames = { held: false, waiting: [], ask };
  window.requestAnimationFrame = (f) => ask((t) => (window.__frames.held ? window.__frames.waiting.push(f) : f(t)));
}

// The loudest sample the page sent to the speakers over a while (from now, or since the last
// call when ms is null).
async function loudest(page, ms) {
  if (ms === null) return page.evaluate(() => window.__loudest);
  await page.evaluate(() => {
    const node = window.Module.SDL2.audio.scriptProcessorNode;
    if (!node.__probed) {
      const mix = node.onaudioprocess;
      node.onaudioprocess = (e) => {
        mix(e);
        for (let c = 0; c < e.outputBuffer.numberOfChannels; ++c)
          for (const v of e.outputBuffer.getChannelData(c)) window.__loudest = Math.max(window.__loudest, Math.abs(v));
      };
      node.__probed = true;
    }
    window.__loudest = 0;
  });
  await sleep(ms);
  return page.evaluate(() => window.__loudest);
}

const failures = [];
const fail = (what) => { failures.push(what); console.log(`  FAIL ${what}`); };

async function soundState(page) {
  return page.evaluate(() => {
    const sdl = window.Module && window.Module.SDL2;
    return sdl && sdl.audioContext ? sdl.audioContext.state : 'none';
  });
}

async function playInPage(browser, cmp, game, boxes, dir, throttle) {
  const page = await browser.newPage();
  const problems = [];
  const warnings = new Set();
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console error: ${m.text()}`);
    // Said for people to read, not failures: the app's own log lines and the browser's notes.
    if (m.type() === 'warn' || m.type() === 'warning') warnings.add(m.text());
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()} ${r.failure() && r.failure().errorText}`));
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`); });
  await page.evaluateOnNewDocument(holdFrames);
  await page.evaluateOnNewDocument(() => {
    window.__progress = [];
    new MutationObserver(() => {
      const bar = document.getElementById('loading');
      if (bar) window.__progress.push(Number(bar.getAttribute('aria-valuenow')));
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['aria-valuenow'] });
  });
  await page.emulate({
    userAgent: await browser.userAgent(),
    viewport: { width: W, height: H, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true },
  });
  const cdp = await page.createCDPSession();
  // Headless, no page has the focus; a phone's browser gives it to the page being looked at.
  await cdp.send('Emulation.setFocusEmulationEnabled', { enabled: true });
  if (throttle) {
    // Slow enough that the progress bar has something to show.
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 20, downloadThroughput: 4 * 1024 * 1024, uploadThroughput: 1024 * 1024 });
  }
  await page.goto(site, { waitUntil: 'load' });
  await page.waitForFunction(() => document.body.dataset.state === 'running', { timeout: 120000 });
  if (throttle) {
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    const seen = await page.evaluate(() => window.__progress);
    const hidden = await page.evaluate(() => getComputedStyle(document.getElementById('loading')).display);
    if (!seen.some(v => v > 0 && v < 100) || seen[seen.length - 1] !== 100 || hidden !== 'none')
      fail(`${game.name}: the progress bar showed ${JSON.stringify(seen)} and is ${hidden} when running`);
    else console.log(`  progress bar: ${seen.length} steps up to 100%, gone when running`);
  }
  if ((await soundState(page)) !== 'none') fail(`${game.name}: sound started before the first touch`);

  let box = 0;
  let clock = null;
  let touched = false;
  for (const s of stepsOf(game)) {
    if (s.tap) {
      const b = boxes[box++];
      await touch(cdp, 'touchStart', centre(b));
      await sleep(40);
      await touch(cdp, 'touchEnd', centre(b));
    }
    if (s.drag) {
      await loudest(page, 0);
      const from = centre(boxes[box++]), to = centre(boxes[box++]), other = centre(boxes[box++]);
      const along = (i) => ({ x: from.x + (to.x - from.x) * i / 10, y: from.y + (to.y - from.y) * i / 10 });
      await touch(cdp, 'touchStart', from);
      for (let i = 1; i <= 10; ++i) {
        await sleep(30);
        await touch(cdp, 'touchMove', along(i));
        if (i === 5) {
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [finger(along(i)), finger(other, 2)] });
          await sleep(40);
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [finger(along(i))] });
        }
      }
      await sleep(30);
      await touch(cdp, 'touchEnd', to);
    }
    if (s.hide) {
      // Hidden, the app goes to the background at once and falls silent, frames or not.
      await setHidden(page, true);
      await sleep(300);
      const hidden = await loudest(page, 500);
      if (hidden !== 0) fail(`${game.name}: the loudest sample once hidden was ${hidden}`);
      else console.log('  sound: silent once hidden');
    }
    if (s.show) await setHidden(page, false);
    if (s.wait) await sleep(s.wait + kSlackMs);
    if (s.drag) {
      // The item taken and used is heard (the page's sound is the game's, mixed and played).
      const heard = await loudest(page, null);
      if (!(heard > 0.001)) fail(`${game.name}: the loudest sample while taking and using an item was ${heard}`);
      else console.log(`  sound: ${heard.toFixed(3)} at its loudest as the item is used`);
    }
    if ((s.tap || s.drag) && !touched) {
      touched = true;
      const state = await soundState(page);
      if (state !== 'running') fail(`${game.name}: sound is '${state}' after the first touch`);
    }
    if (s.shot) {
      if (s.clock) clock = boxes[box++];
      const name = `${game.name}-${s.shot}`;
      const web = await page.screenshot({ type: 'png' });
      fs.writeFileSync(path.join(dir, `${name}-web.png`), web);
      const desk = fs.readFileSync(path.join(dir, `${name}-desktop.png`));
      // The game clock counts real seconds in the page and virtual ones on the desktop.
      const masks = s.clock && clock ? [clock] : [];
      const r = await compare(cmp, web, desk, masks);
      if (r.sizes) {
        fail(`${name}: the page is ${r.sizes} of the desktop`);
        continue;
      }
      fs.writeFileSync(path.join(dir, `${name}-diff.png`), Buffer.from(r.diff, 'base64'));
      const line = `${name}: worst block ${r.worst.toFixed(1)} at ${JSON.stringify(r.worstAt)}, mean ${r.mean.toFixed(2)}`;
      if (r.worst > kBlockLimit) fail(`${line} (more than ${kBlockLimit}): see ${name}-diff.png`);
      else console.log(`  same screen: ${line}`);
    }
  }
  for (const w of warnings) console.log(`  warning: ${w}`);
  for (const p of problems) fail(`${game.name}: ${p}`);
  await page.close();
}

async function orientation(browser) {
  const page = await browser.newPage();
  const shown = {};
  for (const [label, w, h] of [['upright', 390, 844], ['on its side', 844, 390]]) {
    await page.emulate({
      userAgent: await browser.userAgent(),
      viewport: { width: w, height: h, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: w > h },
    });
    await page.goto(site, { waitUntil: 'load' });
    shown[label] = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
  }
  if (!shown.upright || shown['on its side'])
    fail(`the note to turn the phone: ${JSON.stringify(shown)}`);
  else console.log('  a phone held upright is asked to turn; on its side it is not');
  await page.close();
}

(async () => {
  fs.mkdirSync(out, { recursive: true });
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: [
      ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
      '--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      // Machines with a small /dev/shm (containers) would otherwise lose the renderer.
      '--disable-dev-shm-usage',
      '--autoplay-policy=user-gesture-required', '--mute-audio',
      '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
      '--disable-backgrounding-occluded-windows',
    ],
  });
  try {
    const cmp = await browser.newPage();
    await orientation(browser);
    let first = true;
    for (const game of games) {
      console.log(`${game.name}:`);
      const boxes = desktopRun(game, out);
      await playInPage(browser, cmp, game, boxes, out, first);
      first = false;
    }
  } catch (e) {
    fail(String(e && e.stack || e));
  } finally {
    await browser.close();
  }
  if (failures.length) {
    console.log(`\n${failures.length} failure(s); pictures in ${out}`);
    process.exit(1);
  }
  console.log(`\nthe browser build plays like the desktop; pictures in ${out}`);
})();
