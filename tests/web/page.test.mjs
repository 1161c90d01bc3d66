// The web page in Debian's Chromium, served from 127.0.0.1: its tables
// against `velra table`, a rider's session and its link, refused text,
// offline use, axe-core's accessibility rules and hostile links.
//
//   VELRA_SITE     the assembled site (scripts/site.sh)
//   VELRA_PROGRAM  the desktop program, with its gear module beside it
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { launch, openPage, serve } from './browser.mjs';

const site = process.env.VELRA_SITE;
const program = process.env.VELRA_PROGRAM;
assert.ok(site && program, 'VELRA_SITE and VELRA_PROGRAM must name the site and the program');
const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let server;
let browser;
let folder;
before(async () => {
  server = await serve(site);
  browser = await launch();
  folder = await mkdtemp(path.join(tmpdir(), 'velra-page-'));
});
after(async () => {
  await browser?.close();
  await server?.close();
  await rm(folder, { recursive: true, force: true });
});

// A page of a fresh context, watched for what must never happen: a dialog,
// an error on the console or thrown, a request to any other host.
async function open(options = {}) {
  return watched(await openPage(browser, server.origin, options), server.origin);
}

function watched({ context, page }, origin) {
  const faults = [];
  page.on('dialog', (dialog) => {
    faults.push(`dialog: ${dialog.message()}`);
    dialog.dismiss();
  });
  page.on('console', (line) => {
    if (line.type() === 'error') faults.push(`console: ${line.text()}`);
  });
  page.on('pageerror', (error) => faults.push(`thrown: ${error.message}`));
  context.on('request', (request) => {
    if (!request.url().startsWith(`${origin}/`) && !request.url().startsWith('blob:'))
      faults.push(`request to ${request.url()}`);
  });
  return { context, page, faults };
}

// Table A or B as the page shows it: the column titles, each row's cells
// and the summary line.
function shownTable(page, side) {
  return page.evaluate((side) => {
    const box = document.getElementById(`table-${side}-box`);
    return {
      columns: [...box.querySelectorAll('thead th')].map((cell) => cell.textContent),
      rows: [...box.querySelectorAll('tbody tr')].map((row) => [...row.cells].map((cell) => cell.textContent)),
      summary: document.getElementById(`table-${side}-summary`).textContent,
    };
  }, side);
}

// What the page says to the whole page, and beside each field.
function messages(page) {
  return page.evaluate(() => ({
    page: document.getElementById('message').textContent,
    fields: [...document.querySelectorAll('.problem')].map((problem) => problem.textContent).filter((text) => text),
  }));
}

const kLocales = { en: 'C.UTF-8', ja: 'ja_JP.UTF-8', de: 'de_DE.UTF-8' };

// `velra table --file` of a set-up file's text, as text in a language.
let fileCount = 0;
async function desktopTable(setupText, language) {
  const file = path.join(folder, `setup-${fileCount++}.velragear`);
  await writeFile(file, setupText);
  return new Promise((resolve, reject) => {
    execFile(program, ['table', '--file', file],
      { env: { ...process.env, LANGUAGE: '', LC_ALL: kLocales[language] } },
      (error, stdout) => (error ? reject(error) : resolve(stdout)));
  });
}

// The page's table read as the command line's text: its headings (the gear
// column has none there), then row by row the same words and figures, then
// the summary line. The text aligns its columns with spaces, so both are
// compared word by word; an empty cell leaves no word on either side. The
// command line leaves out the climbing panel's column, whose title is the
// only one its headings lack.
function assertSameTable(shown, text, what) {
  const lines = text.replace(/\n+$/, '').split('\n');
  const blank = lines.indexOf('');
  assert.ok(blank > 0, `${what}: the command line wrote no summary`);
  const words = (cells) => cells.join(' ').split(/\s+/).filter((word) => word);
  const heading = ` ${words([lines[0]]).join(' ')} `;
  const printed = shown.columns.map((title) => heading.includes(` ${words([title]).join(' ')} `));
  assert.equal(printed.filter((kept) => !kept).length, 1, `${what}: one column the command line leaves out`);
  const printedCells = (row) => [row[0], ...row.slice(1).filter((cell, i) => printed[i])];
  assert.deepEqual(words(shown.columns.filter((title, i) => printed[i])), words([lines[0]]), `${what}: headings`);
  assert.deepEqual(shown.rows.map((row) => words(printedCells(row))), lines.slice(1, blank).map((line) => words([line])),
    `${what}: rows`);
  assert.equal(shown.summary, lines.slice(blank + 1).join('\n'), `${what}: summary`);
}

const defaults = { circumferenceMm: 2096, crankTenthMm: 1700, cadenceRpm: 90, speedMilli: 30000, unit: 'km/h' };
const setupFile = (a) => JSON.stringify({ format: 'velra-gear-setups', version: 4, A: { ...defaults, ...a } }, null, 2);

// Opens a set-up file as the rider does, through the Open button.
async function openFile(page, text, name = 'setup.velragear') {
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#open')]);
  await chooser.setFiles({ name, mimeType: 'application/json', buffer: Buffer.from(text) });
  await page.waitForFunction(() => !document.getElementById('open-file').value);
}

// Set-ups opened as files, each in a language and its number format.
const kOpened = [
  ['a road double on a tyre size, in English', 'en', 'en-GB',
    { chainrings: [50, 34], sprockets: [11, 12, 13, 14, 15, 16, 17, 19, 21, 24, 27, 30], tyre: '28-622', circumferenceMm: 2130 }],
  ['a touring triple in miles per hour, in Japanese', 'ja', 'ja-JP',
    { chainrings: [48, 36, 26], sprockets: [11, 13, 15, 17, 19, 21, 24, 28, 34], unit: 'mph', speedMilli: 18500 }],
  ['a 14-speed hub, in Japanese', 'ja', 'ja-JP',
    { chainrings: [40], sprockets: [16], hubRatioMilli: [279, 316, 360, 409, 464, 528, 600, 682, 774, 881, 1000, 1135, 1292, 1467] }],
  ['ratios and speeds ending on a half, with a decimal comma', 'de', 'de-DE',
    { chainrings: [50, 44, 39], sprockets: [16, 24, 32, 40], circumferenceMm: 2000 }],
  ['every value at the top of its range, in English', 'en', 'en-US',
    { chainrings: [80, 79, 10], sprockets: [9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 60], circumferenceMm: 3500, crankTenthMm: 1850, cadenceRpm: 200, speedMilli: 120000, unit: 'mph' }],
];

test('a set-up file opened in the page shows the table of velra table', async (t) => {
  const installed = await new Promise((resolve) =>
    execFile('locale', ['-a'], (error, stdout) => resolve(error ? '' : stdout.toLowerCase())));
  for (const [name, language, locale, a] of kOpened) {
    await t.test(name, async (t) => {
      if (language === 'de' && !installed.includes('de_de.utf8')) {
        t.skip('de_DE.UTF-8 is not generated (scripts/locales.sh)');
        return;
      }
      const { context, page, faults } = await open({ locale });
      const text = setupFile(a);
      await openFile(page, text);
      assertSameTable(await shownTable(page, 'a'), await desktopTable(text, language), name);
      assert.equal(await page.evaluate(() => document.documentElement.lang), language === 'ja' ? 'ja' : 'en');
      assert.deepEqual(faults, []);
      await context.close();
    });
  }
});

test('a file that is no set-up file is refused with a message naming it, the set-ups kept', async () => {
  const { context, page, faults } = await open();
  const table = await shownTable(page, 'a');
  await openFile(page, '{"format": "velra-gear-setups", "version": 4, "A": {"chainrings": [90]}}', 'odd<b>.velragear');
  const said = await messages(page);
  assert.match(said.page, /odd<b>\.velragear/, 'the message names the file, as text');
  assert.deepEqual(await shownTable(page, 'a'), table);
  assert.equal(await page.locator('b').count(), 0, 'no markup made of the name');
  assert.deepEqual(faults, []);
  await context.close();
});

// Saves the page's set-up through its Save button, as the file it downloads.
async function saved(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save')]);
  assert.match(download.suggestedFilename(), /\.velragear$/);
  return readFile(await download.path(), 'utf8');
}

test('a rider session: its figures, its link in a fresh profile, and the last state kept', async () => {
  const { context, page, faults } = await open();
  const sprockets = page.locator('#a-field-sprockets');
  const before = await sprockets.inputValue();
  await page.selectOption('#a-picker-cassette', { index: 2 });
  assert.notEqual(await sprockets.inputValue(), before, 'the cassette filled in the sprockets');
  await page.fill('#a-field-chainrings', '48 32');
  await page.selectOption('#a-picker-unit', { label: 'mph' });
  await page.check('#compare');
  await page.locator('#setup-b').waitFor();
  await page.fill('#b-field-chainrings', '46 30');
  await page.fill('#b-field-sprockets', '11 13 15 17 19 21 24 28 32 36');
  await page.locator('#b-field-sprockets').blur();

  // The figures shown are the desktop's for the set-up the page saves: A's,
  // then B's once the two are swapped (B's table as it was, and as A).
  const tableA = await shownTable(page, 'a');
  const tableB = await shownTable(page, 'b');
  assert.match(tableA.columns.join(' '), /mph/);
  assertSameTable(tableA, await desktopTable(await saved(page), 'en'), 'set-up A');
  await page.click('#swap');
  const swapped = await desktopTable(await saved(page), 'en');
  assertSameTable(tableB, swapped, 'set-up B');
  assertSameTable(await shownTable(page, 'a'), swapped, 'set-up B swapped into A');
  await page.click('#swap');
  assert.deepEqual(await shownTable(page, 'a'), tableA, 'swapped back');

  await page.click('#share');
  await page.waitForFunction(() => document.getElementById('message').textContent !== '');
  const link = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(link, page.url());
  assert.match(link, /#v1;a:/);

  // The link in another profile, and the page opened again without a link
  // in the same one: the same two tables.
  const fresh = await open({ fragment: new URL(link).hash.slice(1) });
  assert.equal(await fresh.page.isChecked('#compare'), true);
  assert.deepEqual(await shownTable(fresh.page, 'a'), tableA);
  assert.deepEqual(await shownTable(fresh.page, 'b'), tableB);
  assert.equal((await messages(fresh.page)).page, '');
  assert.deepEqual(fresh.faults, []);
  await fresh.context.close();

  await page.goto(`${server.origin}/`);
  await page.waitForSelector('#main:not([hidden])');
  assert.deepEqual(await shownTable(page, 'a'), tableA, 'the last state, from the browser\'s storage');
  assert.deepEqual(await shownTable(page, 'b'), tableB);

  // A copied to B, then swapped into A: A's table as it was.
  await page.click('#copy-a-to-b');
  await page.click('#swap');
  assert.deepEqual(await shownTable(page, 'a'), tableA, 'B copied from A');
  assert.deepEqual(faults, []);
  await context.close();
});

test('the tables are ordered by the column chosen, and grouped by chainring', async () => {
  const { context, page, faults } = await open();
  await page.check('#compare');
  const before = { a: await shownTable(page, 'a'), b: await shownTable(page, 'b') };
  const sorted = (rows) => rows.map((row) => row.join(' ')).sort();
  // The second column is the sprocket's teeth.
  await page.selectOption('#order-column', { index: 1 });
  await page.selectOption('#order-direction', 'descending');
  for (const side of ['a', 'b']) {
    const table = await shownTable(page, side);
    const teeth = table.rows.map((row) => Number(row[2]));
    assert.deepEqual(teeth, [...teeth].sort((x, y) => y - x), `${side}: largest sprocket first`);
    assert.deepEqual(sorted(table.rows), sorted(before[side].rows), `${side}: the same gears`);
    assert.equal(await page.locator(`#table-${side}-box th[aria-sort="descending"]`).textContent(), table.columns[1]);
  }
  await page.check('#order-grouped');
  const rings = (await shownTable(page, 'a')).rows.map((row) => row[1]);
  const runs = rings.filter((ring, i) => i === 0 || ring !== rings[i - 1]);
  assert.equal(runs.length, new Set(rings).size, 'each chainring\'s gears together');
  assert.deepEqual(faults, []);
  await context.close();
});

// The chart's dots as the page draws them: the table each belongs to by
// its colour's class, its name, and whether it is lit.
function shownDots(page) {
  return page.evaluate(() => [...document.querySelectorAll('#chart-box .dots .dot')].map((dot) => ({
    table: dot.classList.contains('b') ? 'b' : 'a',
    name: dot.querySelector('title').textContent,
    lit: dot.classList.contains('lit'),
  })));
}

test('the chart has a dot for each gear of each table, named as its row, and each lights the other', async () => {
  const { context, page, faults } = await open();
  await openFile(page, setupFile({ chainrings: [50, 34], sprockets: [11, 13, 15, 17, 19, 21, 24, 28] }));
  await page.check('#compare');
  await page.fill('#b-field-chainrings', '46 30');
  // Rows shown in another order than the ladder's, the one the dots name.
  await page.selectOption('#order-column', { index: 1 });
  await page.selectOption('#order-direction', 'descending');
  assert.equal(await page.locator('#chart-svg-title').textContent(), await page.locator('#chart-title').textContent());
  assert.notEqual(await page.locator('#chart-svg-description').textContent(), '');

  // A dot's name is its set-up's letter (there being two), its row's gear
  // and the figure on the axis with its unit: 50×17 on a 2,096 mm roll-out is
  // 50/17 × 2096/(π × 25.4) = 77.26 gear inches, and 50/17 × 2.096 = 6.16 m.
  const inches = (await shownTable(page, 'a')).columns.findIndex((title) => title.endsWith('(in)'));
  const dots = await shownDots(page);
  for (const side of ['a', 'b']) {
    const table = await shownTable(page, side);
    const names = table.rows.map((row) => `${side.toUpperCase()} ${row[0]} ${row[inches + 1]} in`);
    assert.deepEqual(dots.filter((dot) => dot.table === side).map((dot) => dot.name).sort(), names.sort(), `${side}: one dot per row`);
  }
  assert.ok(dots.some((dot) => dot.name === 'A 50×17 77.3 in'), 'figured by hand');

  // Pointing at a row lights its dot alone; pointing at a dot lights its row.
  for (const [side, row] of [['a', 1], ['a', 14], ['b', 3]]) {
    const header = page.locator(`#table-${side}-box tbody tr:nth-child(${row}) th`);
    await header.hover();
    const lit = (await shownDots(page)).filter((dot) => dot.lit);
    assert.equal(lit.length, 1, `${side} row ${row}: one dot lit`);
    assert.equal(lit[0].table, side);
    assert.ok(lit[0].name.startsWith(`${side.toUpperCase()} ${await header.textContent()} `), `${side} row ${row}: ${lit[0].name}`);
  }
  await page.locator('#chart-box .dots .dot.a title').filter({ hasText: /^A 50×17 / }).locator('..').hover();
  assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('tr.lit th')].map((cell) => cell.textContent)), ['50×17']);

  // The other axis: its title, and the dots named by development.
  const axisTitle = () => page.locator('#chart-box .axis-title').first().textContent();
  const before = await axisTitle();
  await page.selectOption('#chart-axis', { index: 1 });
  assert.notEqual(await axisTitle(), before);
  assert.ok((await shownDots(page)).some((dot) => dot.name === 'A 50×17 6.16 m'), 'figured by hand');
  await page.selectOption('#chart-axis', { index: 0 });
  assert.equal(await axisTitle(), before);
  assert.deepEqual(faults, []);
  await context.close();
});

test('a refused text stays in its field with the reason beside it', async (t) => {
  for (const [field, text] of [['chainrings', '50 x9'], ['sprockets', '11 13 abc'], ['cadence', '9000']]) {
    await t.test(field, async () => {
      const { context, page, faults } = await open();
      const table = await shownTable(page, 'a');
      const input = page.locator(`#a-field-${field}`);
      await input.fill(text);
      await input.blur();
      // Another field's action must not put the refused text back either.
      await page.selectOption('#a-picker-unit', { label: 'mph' });
      assert.equal(await input.inputValue(), text, 'the text is kept');
      assert.equal(await input.getAttribute('aria-invalid'), 'true', 'marked invalid');
      const reason = await page.locator(`#a-field-${field}-problem`).textContent();
      assert.notEqual(reason, '', 'a reason beside the field');
      assert.equal(await page.locator(`#${await input.getAttribute('aria-describedby')}`).textContent(), reason);
      assert.equal((await shownTable(page, 'a')).rows.length, table.rows.length, 'the last valid set-up\'s gears');
      // Nothing is saved while a field is refused, and the page says why.
      const downloads = [];
      page.on('download', (download) => downloads.push(download));
      await page.click('#save');
      assert.notEqual((await messages(page)).page, '', 'saving refused with a message');
      assert.deepEqual(downloads, []);
      assert.deepEqual(faults, []);
      await context.close();
    });
  }
});

test('with the network cut, the page reloaded still works', async () => {
  const { context, page, faults } = await open();
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.fill('#a-field-chainrings', '52 36');
  const table = await shownTable(page, 'a');
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('#main:not([hidden])');
  assert.deepEqual(await shownTable(page, 'a'), table);
  await page.fill('#a-field-chainrings', '53 39');
  assert.notDeepEqual((await shownTable(page, 'a')).rows, table.rows, 'the module answers offline');
  assert.deepEqual(faults.filter((fault) => !fault.includes('ERR_INTERNET_DISCONNECTED')), []);
  await context.close();
});

test('a new version served is taken on the next visit, and kept offline', async () => {
  // A copy of the site, so that its next version can be served in its place.
  const copy = path.join(folder, 'site');
  await cp(site, copy, { recursive: true });
  const ownServer = await serve(copy);
  const { context, page, faults } = watched(await openPage(browser, ownServer.origin), ownServer.origin);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const cachesOf = () => page.evaluate(() => caches.keys());
  const [first] = await cachesOf();
  assert.match(first, /^velra-[0-9a-f]{16}$/);

  // The next version: another page, and the digest its assembly writes.
  const worker = path.join(copy, 'sw.js');
  await writeFile(worker, (await readFile(worker, 'utf8')).replace(/^const kVersion = '[0-9a-f]+';$/m, "const kVersion = 'next';"));
  const index = path.join(copy, 'index.html');
  await writeFile(index, (await readFile(index, 'utf8')).replace('<title>', '<meta name="velra-next" content="1"><title>'));
  await page.reload();
  await page.waitForSelector('meta[name="velra-next"]', { state: 'attached' });
  await page.waitForFunction(async () => (await caches.keys()).join(' ') === 'velra-next');

  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('#main:not([hidden])');
  assert.equal(await page.locator('meta[name="velra-next"]').count(), 1, 'the new version offline');
  assert.deepEqual(faults.filter((fault) => !fault.includes('ERR_INTERNET_DISCONNECTED')), []);
  await context.close();
  await ownServer.close();
});

test('axe-core finds no violation, in light and dark, on a phone and a laptop', async (t) => {
  for (const [width, height] of [[360, 740], [1366, 768]]) {
    for (const colorScheme of ['light', 'dark']) {
      await t.test(`${width}x${height} ${colorScheme}`, async () => {
        const { context, page, faults } = await open({ width, height });
        await page.emulateMedia({ colorScheme });
        await page.check('#compare');
        await page.fill('#b-field-chainrings', '50 x');
        await page.locator('#chart-box svg').waitFor();
        await page.evaluate(axeSource);
        const violations = await page.evaluate(async () =>
          (await window.axe.run(document)).violations.map((violation) =>
            `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`));
        assert.deepEqual(violations, []);
        assert.deepEqual(faults, []);
        await context.close();
      });
    }
  }
});

// Links a rider could be sent to harm or confuse the page. Each must open
// the default set-up with one message, run nothing and add no element.
const kScript = "<script>window.velraHarmed=1<\/script>";
const kHostile = [
  ['a script', () => kScript],
  ['a script, percent-encoded', () => encodeURIComponent(kScript)],
  ['markup with a handler', () => '<img src=x onerror="window.velraHarmed=1">'],
  ['a script after a valid set-up', (valid) => `${valid}${kScript}`],
  ['a javascript: address', () => 'javascript:window.velraHarmed=1'],
  ['bidirectional overrides', (valid) => `${valid}\u202e\u2066ABC\u202c`],
  ['bidirectional overrides, percent-encoded', (valid) => `${valid}%E2%80%AE%E2%81%A6`],
  ['a million characters', () => `v1${'5'.repeat(1e6)}`],
  ['a newer version', (valid) => valid.replace(/^v1/, 'v9')],
  ['no version', (valid) => valid.replace(/^v1/, '')],
  ['cut short', (valid) => valid.slice(0, Math.ceil(valid.length / 2))],
  ['a broken percent escape', () => 'v1%E2%8'],
  ['a zero byte', (valid) => `${valid}%00`],
  ['only the version', () => 'v1'],
];

test('a hostile link opens the defaults with one message and runs nothing', async (t) => {
  const defaults = await open();
  const expected = await shownTable(defaults.page, 'a');
  const valid = (await defaults.page.evaluate(() => location.hash)).slice(1);
  const elements = await defaults.page.evaluate(() => document.querySelectorAll('*').length);
  await defaults.context.close();
  assert.match(valid, /^v1/);

  for (const [name, fragmentOf] of kHostile) {
    await t.test(name, async () => {
      const { context, page, faults } = await open({ fragment: fragmentOf(valid) });
      assert.deepEqual(await shownTable(page, 'a'), expected, 'the default set-up');
      const said = await messages(page);
      assert.notEqual(said.page, '', 'one message');
      assert.deepEqual(said.fields, [], 'no field refused');
      assert.equal(await page.evaluate(() => location.hash.slice(1)), valid, 'the link is the defaults\' now');
      assert.equal(await page.evaluate(() => window.velraHarmed), undefined, 'nothing ran');
      assert.equal(await page.evaluate(() => document.querySelectorAll('*').length), elements, 'no element added');
      assert.deepEqual(faults, []);
      await context.close();
    });
  }
});
