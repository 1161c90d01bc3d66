// Loads the gear tool's WebAssembly module (web/module) and calls it. Plain
// ES module, for the page and for Node alike; no build step, no package.
//
//   import { load, table } from './loader.js';
//   await load(fetch('velra.wasm'));   // or the module's bytes
//   table(setupFileText)               // -> {setup, rows, summary} or {refused}
//   start({language, separator, fragment})   // -> the page's view
//   act({type: 'editSetupText', ...})        // -> the page's view after it
//   save()                                   // -> {text} or {refused}
//
// The module is compiled for WASI, whose C library may ask for a few system
// calls (writing to a file, seeking, closing). A page has no files: each is
// answered "bad file descriptor", so a stray write fails as it would on a
// closed descriptor, and any other call "not supported". Nothing of the
// host is ever reached.

const kWasi = 'wasi_snapshot_preview1';
const kBadFileDescriptor = 8;
const kNotSupported = 52;

// The answers of the system calls the module may import.
const kSystemCalls = {
  fd_write: () => kBadFileDescriptor,
  fd_seek: () => kBadFileDescriptor,
  fd_close: () => kBadFileDescriptor,
  fd_fdstat_get: () => kBadFileDescriptor,
  proc_exit: (code) => {
    throw new Error(`velra module ended with status ${code}`);
  },
};

// Every import the module asks for, each from kSystemCalls or refused.
function importsOf(module) {
  const wasi = {};
  for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
    if (from !== kWasi || kind !== 'function')
      throw new Error(`velra module imports ${from}.${name}, which no page provides`);
    wasi[name] = kSystemCalls[name] ?? (() => kNotSupported);
  }
  return { [kWasi]: wasi };
}

let loaded = null;

// Compiles and starts the module from its bytes, a Response or a promise of
// one (a fetch). Once loaded, table() answers.
export async function load(source) {
  const awaited = await source;
  const module =
    typeof Response !== 'undefined' && awaited instanceof Response
      ? await WebAssembly.compileStreaming(awaited)
      : await WebAssembly.compile(awaited);
  const instance = await WebAssembly.instantiate(module, importsOf(module));
  // The reactor model: constructors run once, before the first call.
  instance.exports._initialize();
  loaded = instance.exports;
}

const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8', { fatal: true });

function exports() {
  if (loaded === null) throw new Error('velra module not loaded: await load() first');
  return loaded;
}

// An answer of the module: its text, the memory given back.
function answerText(answer) {
  if (answer === 0) throw new Error('velra module out of memory');
  try {
    const length = new DataView(loaded.memory.buffer).getUint32(answer, true);
    return decoder.decode(new Uint8Array(loaded.memory.buffer, answer + 4, length));
  } finally {
    loaded.velra_free(answer);
  }
}

// Calls the module's `name` with `text` in its memory, and reads its answer.
function callWithText(name, text) {
  const module = exports();
  const bytes = encoder.encode(text);
  const input = module.velra_alloc(bytes.length);
  if (input === 0) throw new Error('velra module out of memory');
  let answer = 0;
  try {
    // Memory may have grown in the allocation, so its buffer is taken after.
    new Uint8Array(module.memory.buffer, input, bytes.length).set(bytes);
    answer = module[name](input, bytes.length);
  } finally {
    module.velra_free(input);
  }
  return answerText(answer);
}

// The module's answer to a set-up file's text, as the JSON text it wrote.
export function tableText(setupText) {
  return callWithText('velra_table', setupText);
}

// The gear table of set-up A of a set-up file's text, or {refused: {...}}
// naming the file's first problem.
export function table(setupText) {
  return JSON.parse(tableText(setupText));
}

// The page's session (docs/web.md): started in a language, with a decimal
// mark and the address's fragment; each rider action answered with the
// whole view; the set-ups saved as a set-up file's text.
export function start({ language, separator, fragment = '' }) {
  return JSON.parse(callWithText('velra_start', JSON.stringify({ language, separator, fragment })));
}

export function act(action) {
  return JSON.parse(callWithText('velra_act', JSON.stringify(action)));
}

export function save() {
  return JSON.parse(answerText(exports().velra_save()));
}
