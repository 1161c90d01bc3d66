// The web page in Debian's Chromium, headless, from a server on 127.0.0.1:
//
//   node bench/web/page_bench.mjs SITE [runs]
//
// 1. the first table painted, from navigation, with a cold cache (a fresh
//    context each run), beside a reference measured in the same run: a
//    blank page of the same server, its first frame;
// 2. a keystroke in a set-up field of a 3 × 13 set-up compared with another
//    3 × 13 (both tables and the chart shown), from the input event to the
//    page laid out anew with its answer (the handler, then style and layout
//    forced at once, so that the wait for the display's next frame is not
//    counted), beside the module's own answer to the same action (the
//    reference: what the page adds to it is the ratio), and both again with
//    the CPU slowed four times through the DevTools protocol;
// 3. the module's size, raw and gzipped.
// Medians; not a test: the figures depend on the machine and its load.
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { launch, serve } from '../../tests/web/browser.mjs';

const [site, runsText] = process.argv.slice(2);
if (!site) {
  console.error('usage: node bench/web/page_bench.mjs SITE [runs]');
  process.exit(2);
}
const runs = Number(runsText ?? 10);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const figure = (ms) => ms.toFixed(2);

// The first frame after the first table is in the page, in ms from navigation.
const kFirstTableWatch = () => {
  const observer = new MutationObserver(() => {
    if (!document.querySelector('#table-a-box table')) return;
    observer.disconnect();
    requestAnimationFrame(() => { window.firstTablePainted = performance.now(); });
  });
  observer.observe(document, { childList: true, subtree: true });
};

const blankFolder = await mkdtemp(path.join(tmpdir(), 'velra-bench-'));
await writeFile(path.join(blankFolder, 'index.html'), '<!doctype html><title>blank</title><p>blank</p>');

const server = await serve(site);
const blank = await serve(blankFolder);
const browser = await launch();

async function firstTable() {
  const page = [];
  const reference = [];
  for (let i = 0; i < runs; ++i) {
    const context = await browser.newContext({ locale: 'en-GB', viewport: { width: 1366, height: 768 } });
    const tab = await context.newPage();
    await tab.addInitScript(kFirstTableWatch);
    await tab.goto(`${server.origin}/`);
    await tab.waitForFunction(() => window.firstTablePainted !== undefined);
    page.push(await tab.evaluate(() => window.firstTablePainted));
    await context.close();

    const blankContext = await browser.newContext();
    const blankTab = await blankContext.newPage();
    await blankTab.goto(`${blank.origin}/`);
    reference.push(await blankTab.evaluate(
      () => new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())))));
    await blankContext.close();
  }
  return { page: median(page), reference: median(reference) };
}

// 3 × 13 against another 3 × 13, compared, the chart shown.
const kCompared =
  'v1;a:r=50-39-30,s=11-12-13-14-15-16-17-19-21-23-25-28-32,c=2096,k=170,n=90,v=30,u=kmh;' +
  'b:r=48-36-26,s=11-12-13-14-15-16-17-19-21-24-27-30-34,c=2111,k=172.5,n=85,v=28,u=kmh';

async function keystrokes(slowdown) {
  const context = await browser.newContext({ locale: 'en-GB', viewport: { width: 1366, height: 768 } });
  const tab = await context.newPage();
  await tab.goto(`${server.origin}/#${kCompared}`);
  await tab.waitForSelector('#table-b-box table');
  const devtools = await context.newCDPSession(tab);
  await devtools.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  const timings = await tab.evaluate(async (count) => {
    const loader = await import('./loader.js');
    const field = document.getElementById('a-field-cadence');
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
    const page = [];
    const module = [];
    for (let i = 0; i < count; ++i) {
      const text = String(80 + (i % 20));
      await frame();
      const start = performance.now();
      field.value = text;
      field.dispatchEvent(new Event('input', { bubbles: true }));
      document.getElementById('table-b-box').getBoundingClientRect();
      page.push(performance.now() - start);
      // The module alone, for the same change back and forth.
      const before = performance.now();
      loader.act({ type: 'editSetupText', side: 'a', field: 'cadence', text });
      module.push(performance.now() - before);
    }
    return { page, module };
  }, runs * 5);
  await context.close();
  return { page: median(timings.page), module: median(timings.module) };
}

try {
  const first = await firstTable();
  const normal = await keystrokes(1);
  const slowed = await keystrokes(4);
  const wasm = await readFile(path.join(site, 'velra.wasm'));
  console.log('== The web page in Chromium (medians)');
  console.log(`first table painted      ${figure(first.page)} ms   blank page ${figure(first.reference)} ms   ratio ${(first.page / first.reference).toFixed(2)}`);
  console.log(`keystroke to laid out    ${figure(normal.page)} ms   module alone ${figure(normal.module)} ms   ratio ${(normal.page / normal.module).toFixed(2)}`);
  console.log(`the same, CPU 4x slower  ${figure(slowed.page)} ms   module alone ${figure(slowed.module)} ms   ratio ${(slowed.page / slowed.module).toFixed(2)}`);
  console.log(`module                   ${(wasm.length / 1024).toFixed(0)} kB raw, ${(gzipSync(wasm, { level: 9 }).length / 1024).toFixed(0)} kB gzip -9`);
} finally {
  await browser.close();
  await server.close();
  await blank.close();
  await rm(blankFolder, { recursive: true, force: true });
}
