// Prints the user's guide to PDF with headless Chromium (Debian's, through
// playwright-core: no browser download).
//   node docs/help/print-guide.mjs GUIDE.html OUT.pdf
// CHROMIUM_PATH names the browser when it is neither Debian's nor on PATH.

import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { chromiumPath } from '../../tests/montage/helpers/chromium.mjs';

const [guide, output] = process.argv.slice(2);
if (!guide || !output) {
  console.error('usage: node print-guide.mjs GUIDE.html OUT.pdf');
  process.exit(2);
}

// Chromium's sandbox cannot start as root; anyone else keeps it.
const browser = await chromium.launch({
  executablePath: chromiumPath(),
  chromiumSandbox: process.getuid?.() !== 0,
  args: ['--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync'],
});
try {
  const page = await browser.newPage();
  // Every picture is in before printing.
  await page.goto(pathToFileURL(guide).href, { waitUntil: 'load' });
  const missing = await page.evaluate(() =>
    [...document.images].filter((image) => !image.complete || image.naturalWidth === 0).map((image) => image.src),
  );
  if (missing.length) throw new Error(`pictures missing from the guide: ${missing.join(', ')}`);
  // The page size and margins come from the guide's style sheet.
  await page.pdf({ path: output, preferCSSPageSize: true, printBackground: true });
} finally {
  await browser.close();
}
