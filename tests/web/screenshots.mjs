// Screenshots of the assembled page at a phone's and a laptop's size, in
// Japanese and in English:
//
//   node screenshots.mjs SITE FOLDER
//
// writes FOLDER/LANGUAGE-WIDTHxHEIGHT.png, the page as it first opens, and
// FOLDER/LANGUAGE-WIDTHxHEIGHT-compare.png, comparing two set-ups, so that
// everything the page shows is in one picture or the other.
import { mkdir } from 'node:fs/promises';
import path from 'node:path';

import { launch, openPage, serve } from './browser.mjs';

export const kSizes = [[360, 740], [1366, 768]];
export const kLocales = [['ja', 'ja-JP'], ['en', 'en-GB']];

const [site, folder] = process.argv.slice(2);
if (!site || !folder) {
  console.error('usage: node screenshots.mjs SITE FOLDER');
  process.exit(2);
}
await mkdir(folder, { recursive: true });
const server = await serve(site);
const browser = await launch();
try {
  for (const [language, locale] of kLocales) {
    for (const [width, height] of kSizes) {
      const { context, page } = await openPage(browser, server.origin, { locale, width, height });
      const name = path.join(folder, `${language}-${width}x${height}`);
      await page.screenshot({ path: `${name}.png`, fullPage: true });
      await page.locator('#compare').check();
      await page.screenshot({ path: `${name}-compare.png`, fullPage: true });
      console.log(`${name}.png`, `${name}-compare.png`);
      await context.close();
    }
  }
} finally {
  await browser.close();
  await server.close();
}
