// The web module against the desktop: for each set-up file, the module's
// answer (through web/loader.js) must equal `velra table --file FILE
// --format json` byte for byte; a hostile file must come back refused as a
// value naming its problem, and the desktop must refuse it too.
//
//   VELRA_WASM     the module, web/module's velra.wasm
//   VELRA_PROGRAM  the desktop program, with its gear module beside it
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { load, table, tableText } from '../../web/loader.js';

const wasmPath = process.env.VELRA_WASM;
const program = process.env.VELRA_PROGRAM;
assert.ok(wasmPath && program, 'VELRA_WASM and VELRA_PROGRAM must name the module and the program');
await load(readFile(wasmPath));

const folder = await mkdtemp(path.join(tmpdir(), 'velra-web-'));
test.after(() => rm(folder, { recursive: true, force: true }));

// The desktop's answer to a set-up file: its status and standard output.
let fileCount = 0;
async function desktopAnswer(text) {
  const file = path.join(folder, `setup-${fileCount++}.velragear`);
  await writeFile(file, text);
  return new Promise((resolve) => {
    execFile(program, ['table', '--file', file, '--format', 'json'],
      { env: { ...process.env, LC_ALL: 'C.UTF-8' }, maxBuffer: 1 << 24 },
      (error, stdout) => resolve({ status: error ? error.code : 0, stdout }));
  });
}

// Runs `work` over every item, two at a time (the machines that run the
// tests have two cores).
async function eachTwoAtATime(items, work) {
  let next = 0;
  const worker = async () => {
    while (next < items.length) {
      const item = items[next++];
      await work(item);
    }
  };
  await Promise.all([worker(), worker()]);
}

const defaults = { circumferenceMm: 2096, crankTenthMm: 1700, cadenceRpm: 90, speedMilli: 30000, unit: 'km/h' };

function setupFile(a) {
  return JSON.stringify({ format: 'velra-gear-setups', version: 4, A: { ...defaults, ...a } }, null, 2);
}

// A tyre's circumference as the ISO size gives it: π × (BSD + 2 × width),
// to the millimetre.
function tyre(width, bsd) {
  return { tyre: `${width}-${bsd}`, circumferenceMm: Math.round(Math.PI * (bsd + 2 * width)) };
}

// Hubs of the catalogue, by their ratios in thousandths.
const hubs = [
  [279, 316, 360, 409, 464, 528, 600, 682, 774, 881, 1000, 1135, 1292, 1467],
  [527, 644, 748, 851, 1000, 1223, 1419, 1615],
  [733, 1000, 1364],
  [682, 1000],
];

const handPicked = [
  // A road double with a 12-speed cassette on a measured tyre size.
  { chainrings: [50, 34], sprockets: [11, 12, 13, 14, 15, 16, 17, 19, 21, 24, 27, 30, 34].slice(0, 12), ...tyre(28, 622) },
  // A touring triple, in miles per hour.
  { chainrings: [48, 36, 26], sprockets: [11, 13, 15, 17, 19, 21, 24, 28, 34], unit: 'mph', speedMilli: 18500 },
  // One gear, no hub.
  { chainrings: [42], sprockets: [16] },
  // Hubs of 14, 8, 3 and 2 gears.
  { chainrings: [40], sprockets: [16], hubRatioMilli: hubs[0] },
  { chainrings: [38], sprockets: [19], hubRatioMilli: hubs[1], ...tyre(47, 406) },
  { chainrings: [44], sprockets: [18], hubRatioMilli: hubs[2], unit: 'mph' },
  { chainrings: [46], sprockets: [20], hubRatioMilli: hubs[3] },
  // Ratios that end on a half at their two decimals (50/16 = 3.125,
  // 34/16 = 2.125, 39/24 = 1.625, 44/32 = 1.375, 33/40 = 0.825), and
  // speeds that do at their one (50/16 × 2000 mm × 90 rpm × 60 = 33.75 km/h).
  { chainrings: [50, 44, 39], sprockets: [16, 24, 32, 40], circumferenceMm: 2000 },
  { chainrings: [34, 33, 21], sprockets: [16, 24, 40], circumferenceMm: 2000, cadenceRpm: 60 },
  // Every value at the bottom of its range, then at the top.
  { chainrings: [10], sprockets: [9, 60], circumferenceMm: 500, crankTenthMm: 1500, cadenceRpm: 30, speedMilli: 1000 },
  { chainrings: [80, 79, 10], sprockets: [9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 60], circumferenceMm: 3500, crankTenthMm: 1850, cadenceRpm: 200, speedMilli: 120000, unit: 'mph' },
  // Close ratios of two rings, marked as near duplicates.
  { chainrings: [53, 39], sprockets: [11, 12, 13, 14, 15, 16, 17, 19, 21, 23, 25] },
];

// A deterministic generator (mulberry32), so that a failing set-up comes
// back on the next run.
function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function distinct(next, count, low, high) {
  const teeth = new Set();
  while (teeth.size < count) teeth.add(low + Math.floor(next() * (high - low + 1)));
  return [...teeth];
}

const tyreSizes = [[23, 622], [25, 622], [28, 622], [32, 622], [40, 622], [50, 559], [57, 584], [35, 406], [47, 305], [32, 630]];

function generated(count) {
  const next = random(20261214);
  const pick = (items) => items[Math.floor(next() * items.length)];
  const within = (low, high) => low + Math.floor(next() * (high - low + 1));
  const setups = [];
  for (let i = 0; i < count; ++i) {
    const a = {};
    if (next() < 0.1) {
      a.chainrings = [within(10, 80)];
      a.sprockets = [within(9, 60)];
      a.hubRatioMilli = pick(hubs);
    } else if (next() < 0.3) {
      // Sprockets that divide the ratio into halves at its last decimal,
      // and round circumferences and cadences that keep the speed's halves.
      a.chainrings = distinct(next, within(1, 3), 10, 80).sort((x, y) => y - x);
      a.sprockets = distinct(next, within(1, 5), 2, 7).map((k) => 8 * k).sort((x, y) => x - y);
      a.circumferenceMm = pick([1000, 2000, 2400, 3200]);
      a.cadenceRpm = pick([40, 60, 80, 90, 100, 120]);
    } else {
      a.chainrings = distinct(next, within(1, 3), 10, 80).sort((x, y) => y - x);
      a.sprockets = distinct(next, within(1, 13), 9, 60).sort((x, y) => x - y);
      a.cadenceRpm = within(30, 200);
    }
    if (a.circumferenceMm === undefined) {
      if (next() < 0.4) Object.assign(a, tyre(...pick(tyreSizes)));
      else a.circumferenceMm = within(500, 3500);
    }
    a.crankTenthMm = 1500 + 25 * within(0, 14);
    a.speedMilli = pick([1000, 120000, within(1000, 120000)]);
    a.unit = next() < 0.5 ? 'km/h' : 'mph';
    setups.push(a);
  }
  return setups;
}

test('the module answers every set-up as the desktop does, byte for byte', async () => {
  const setups = [...handPicked, ...generated(1000)];
  const differing = [];
  await eachTwoAtATime(setups, async (a) => {
    const text = setupFile(a);
    const desktop = await desktopAnswer(text);
    assert.equal(desktop.status, 0, `the desktop refused ${text}`);
    if (tableText(text) !== desktop.stdout) differing.push(text);
  });
  assert.deepEqual(differing, []);
});

const valid = { chainrings: [50, 34], sprockets: [11, 13, 15] };
const document = (a, extra = {}) =>
  JSON.stringify({ format: 'velra-gear-setups', version: 4, A: { ...defaults, ...valid, ...a }, ...extra });

// Each hostile text with the refusal it must get, worked out from the
// set-up file's rules (docs/setup-file-format.md).
const hostile = [
  ['empty text', '', { kind: 'notJson', field: '', byte: 1 }],
  ['JSON cut short', '{', { kind: 'notJson', field: '', byte: 2 }],
  ['not an object', '[1, 2]', { kind: 'notAnObject', field: '' }],
  ['a number beyond double', document({ chainrings: ['@'] }).replace('"@"', '1e400'), { kind: 'notJson' }],
  ['a whole number beyond 64 bits', document({ chainrings: ['@'] }).replace('"@"', '99999999999999999999999'),
    { kind: 'invalidSetup', field: 'A.chainrings[0]', reason: 'outOfRange', range: [10, 80] }],
  ['a negative speed', document({ speedMilli: -5 }),
    { kind: 'invalidSetup', field: 'A.speedMilli', value: '-5', reason: 'outOfRange', range: [1000, 120000] }],
  ['four chainrings', document({ chainrings: [50, 40, 30, 20] }),
    { kind: 'invalidSetup', field: 'A.chainrings', reason: 'count', range: [1, 3] }],
  ['a crank off its step', document({ crankTenthMm: 1712 }),
    { kind: 'invalidSetup', field: 'A.crankTenthMm', reason: 'offStep', range: [1500, 1850] }],
  ['a tooth count as text', document({ chainrings: [50, '34'] }),
    { kind: 'notAnInteger', field: 'A.chainrings[1]', value: '"34"' }],
  ['a fraction of a tooth', document({ sprockets: [11, 12.5] }),
    { kind: 'notAnInteger', field: 'A.sprockets[1]', value: '12.5' }],
  ['a circumference as text', document({ circumferenceMm: '2096' }), { kind: 'notAnInteger', field: 'A.circumferenceMm' }],
  ['teeth not a list', document({ sprockets: { first: 11 } }), { kind: 'notAnIntegerList', field: 'A.sprockets' }],
  ['an unknown unit', document({ unit: 'kph' }), { kind: 'unknownUnit', field: 'A.unit', value: '"kph"' }],
  ['a tyre that is no size', document({ tyre: 'abc' }), { kind: 'notATyreSize', field: 'A.tyre', reason: 'notASize' }],
  ['hub ratios of no hub', document({ chainrings: [40], sprockets: [16], hubRatioMilli: [500, 1000] }),
    { kind: 'unknownHub', field: 'A.hubRatioMilli' }],
  ['a key the format lacks', document({ colour: 'red' }), { kind: 'unknownKey', field: 'A.colour' }],
  ['a misspelt key', document({}).replace('"sprockets"', '"sprocketz"'), { kind: 'unknownKey', field: 'A.sprocketz' }],
  ['no set-up A', JSON.stringify({ format: 'velra-gear-setups', version: 4 }), { kind: 'missingKey', field: 'A' }],
  ['set-up A a list', JSON.stringify({ format: 'velra-gear-setups', version: 4, A: [] }), { kind: 'notAnObject', field: 'A' }],
  ['another format', JSON.stringify({ format: 'other', version: 4, A: {} }), { kind: 'otherFormat', field: 'format' }],
  ['a newer version', JSON.stringify({ format: 'velra-gear-setups', version: 5, A: {} }), { kind: 'newerVersion', field: 'version' }],
  ['version 0', JSON.stringify({ format: 'velra-gear-setups', version: 0, A: {} }), { kind: 'notAVersion', field: 'version' }],
  ['a key twice', '{"format": "velra-gear-setups", "format": "x"}', { kind: 'duplicateKey', field: 'format' }],
  ['nested too deep', '['.repeat(17) + ']'.repeat(17), { kind: 'tooDeep', limit: 16 }],
  ['a zero byte', document({}) + '\0', { kind: 'nulByte' }],
  ['larger than a megabyte', ' '.repeat((1 << 20) + 1), { kind: 'tooLarge', limit: 1 << 20 }],
  ['a string of invalid UTF-8 (a lone surrogate escaped)', document({ unit: '@' }).replace('"@"', '"\\ud800"'), { kind: 'notJson' }],
  ['markup and a bidirectional override in a key', document({ '<script>\u202e': 1 }), { kind: 'unknownKey' }],
];

test('hostile set-up files are refused as values, naming their problem', async () => {
  await eachTwoAtATime(hostile, async ([name, text, expected]) => {
    const answer = table(text);
    assert.ok(answer.refused, `${name}: not refused`);
    for (const [key, value] of Object.entries(expected))
      assert.deepEqual(answer.refused[key], value, `${name}: ${key}`);
    const desktop = await desktopAnswer(text);
    assert.notEqual(desktop.status, 0, `${name}: the desktop took it`);
    assert.equal(desktop.stdout, '', `${name}: the desktop answered`);
  });
});

test('text that is not UTF-8 reaches the module as U+FFFD and is refused', () => {
  // The page hands the module JavaScript strings; a lone surrogate is
  // encoded as U+FFFD, which no key or value of the format holds.
  const answer = table(document({ unit: '@' }).replace('"@"', '"\ud800"'));
  assert.deepEqual(answer.refused.kind, 'unknownUnit');
});
