// What the browser test and the screenshots share: Debian's own Chromium,
// headless, started so that it asks nothing of any other host, and a page of
// the site in a fresh context.
import { chromium } from 'playwright-core';

export { serve } from './serve.mjs';

export const kChromium = '/usr/bin/chromium';

// Chromium, started by Playwright with a fresh profile of its own; every
// background service that would reach out (updates, sync, QUIC probes) is
// off, since this network reaches no other host.
export function launch() {
  return chromium.launch({
    executablePath: kChromium,
    headless: true,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ],
  });
}

// A page of a new context (its own storage, cache and service workers) in
// the given language and size, with the clipboard granted for the share.
export async function openPage(browser, origin, { locale = 'en-GB', width = 1366, height = 768, fragment = '' } = {}) {
  const context = await browser.newContext({ locale, viewport: { width, height } });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
  const page = await context.newPage();
  await page.goto(`${origin}/${fragment ? `#${fragment}` : ''}`);
  await page.waitForSelector('#main:not([hidden])');
  return { context, page };
}
