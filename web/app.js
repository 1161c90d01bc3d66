// The page: starts the module in the browser's language and number format
// with the set-up of the link (or the last one kept), sends each of the
// rider's actions to it and shows the view it answers. The state lives in
// the module; the page keeps only where the rider is (the link, the browser's
// storage) and what a browser alone can do (files, the clipboard).
import { act, load, save, start } from './loader.js';
import { Renderer } from './render.js';

// The browser's storage key: the last set-up, as its link fragment, and the
// fragment last put in the address, kept together in one item so that a
// page reloaded at once never reads one of them newer than the other.
const kStored = 'velra.kept';
// Where the first version of the page kept the last set-up alone.
const kStoredBefore = 'velra.fragment';

// Japanese for a browser whose first language is Japanese, else English.
function language() {
  const first = (navigator.languages && navigator.languages[0]) || navigator.language || '';
  return first.toLowerCase().startsWith('ja') ? 'ja' : 'en';
}

// The decimal mark of the browser's locale, as it writes one and a half.
function separator() {
  return new Intl.NumberFormat(navigator.language).format(1.5).includes(',') ? ',' : '.';
}

// Storage may be switched off, full or written by something else; the page
// works without it and takes nothing from it but two strings.
function stored() {
  try {
    const kept = JSON.parse(localStorage.getItem(kStored));
    if (kept && typeof kept.fragment === 'string' && typeof kept.address === 'string') return kept;
    const before = localStorage.getItem(kStoredBefore);
    return before === null ? null : { fragment: before, address: '' };
  } catch {
    return null;
  }
}

const kept = { fragment: '', address: '' };

function keep() {
  try {
    localStorage.setItem(kStored, JSON.stringify(kept));
  } catch {
    // Not kept: the link still holds the set-up.
  }
}

// The set-up to open: a link's, unless the address is the one this page
// last wrote, whose storage may hold a newer set-up (typed just before the
// page was reloaded, while the address was still to follow); without a
// link, the last one kept.
function fragmentToOpen() {
  const address = location.hash.slice(1);
  const latest = stored();
  if (latest !== null) kept.address = latest.address;
  if (address === '') return latest?.fragment ?? '';
  if (latest !== null && address === latest.address) return latest.fragment;
  return address;
}

const message = document.getElementById('message');
let renderer = null;
let current = null;
// The name a saved file is offered under: the file opened last, else a
// name of the set-up file's kind (the browser may ask for another).
let fileName = 'velra.velragear';

// The browser's storage follows the set-ups at once; the address at most
// every kAddressPause ms while the rider types, as the browser takes far
// longer to replace an address than the module and the page take to answer
// a keystroke. Whatever is pending is written before the link is shared or
// the page is left.
const kAddressPause = 250;
let pendingFragment = null;
let addressWritten = -Infinity;

function writeAddress() {
  if (pendingFragment === null) return;
  history.replaceState(null, '', `#${pendingFragment}`);
  kept.address = pendingFragment;
  keep();
  pendingFragment = null;
  addressWritten = performance.now();
}

function followAddress(fragment) {
  const waiting = pendingFragment !== null;
  pendingFragment = fragment;
  if (waiting) return;
  const pause = addressWritten + kAddressPause - performance.now();
  if (pause <= 0) writeAddress();
  else setTimeout(writeAddress, pause);
}

function show(view) {
  current = view;
  renderer.render(view);
  message.textContent = view.message ?? '';
  kept.fragment = view.fragment;
  keep();
  followAddress(view.fragment);
}

function send(action) {
  show(act(action));
}

function download(text) {
  const url = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  document.body.append(link);
  link.click();
  link.remove();
  // The download has taken the bytes once the click has been handled.
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

async function share() {
  writeAddress();
  try {
    await navigator.clipboard.writeText(location.href);
    message.textContent = current.words.shareDone;
  } catch {
    // No clipboard (refused, or an older browser): the link is in the
    // address bar, where the rider can copy it by hand.
    message.textContent = current.words.shareFailed;
  }
}

function wire() {
  const fileInput = document.getElementById('open-file');
  document.getElementById('open').addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', async () => {
    const file = fileInput.files[0];
    if (!file) return;
    const text = await file.text();
    // Emptied, so that the same file can be opened again.
    fileInput.value = '';
    send({ type: 'openFile', name: file.name, text });
    if (!current.message) fileName = file.name;
  });
  document.getElementById('save').addEventListener('click', () => {
    const saved = save();
    if (saved.text !== undefined) download(saved.text);
    else message.textContent = saved.refused;
  });
  document.getElementById('share').addEventListener('click', share);
  window.addEventListener('pagehide', writeAddress);
  document.getElementById('compare').addEventListener('change', (event) =>
    send({ type: 'setComparing', comparing: event.target.checked }));
  document.getElementById('copy-a-to-b').addEventListener('click', () => send({ type: 'copyAToB' }));
  document.getElementById('swap').addEventListener('click', () => send({ type: 'swap' }));
  // A link with another set-up typed or followed into this page: opened as
  // a link is, from the start.
  window.addEventListener('hashchange', () => {
    if (location.hash.slice(1) !== current.fragment) location.reload();
  });
}

async function main() {
  document.documentElement.lang = language();
  try {
    await load(fetch('velra.wasm'));
  } catch {
    document.getElementById('unable').hidden = false;
    return;
  }
  renderer = new Renderer(send);
  show(start({ language: language(), separator: separator(), fragment: fragmentToOpen() }));
  wire();
  document.getElementById('tools').hidden = false;
  document.getElementById('main').hidden = false;
  // Offline after the first visit; a browser without service workers, or a
  // page opened from a file, simply works online.
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
}

main();
