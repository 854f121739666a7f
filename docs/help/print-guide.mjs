// Prints the user's guide to PDF with headless Chromium (Debian's, through
// playwright-core: no browser download).
//   node docs/help/print-guide.mjs GUIDE.html FIELDS.json OUT.pdf
// FIELDS.json is what 'swhost --help fields --json' prints: the guide's
// table of values and its list of lightbox packages are filled from it.
// CHROMIUM_PATH names the browser when it is neither Debian's nor on PATH.

import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { chromiumPath } from '../../tests/montage/helpers/chromium.mjs';

const [guide, fieldsFile, output] = process.argv.slice(2);
if (!guide || !fieldsFile || !output) {
  console.error('usage: node print-guide.mjs GUIDE.html FIELDS.json OUT.pdf');
  process.exit(2);
}
const described = JSON.parse(readFileSync(fieldsFile, 'utf8'));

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
  const filled = await page.evaluate(({ fields, lightboxPackages }) => {
    const table = document.querySelector('#field-values tbody');
    const list = document.querySelector('#lightbox-packages');
    if (!table || !list) return false;
    for (const field of fields) {
      const row = table.insertRow();
      for (const text of [field.name, field.meaning, field.values, field.default]) row.insertCell().textContent = text;
    }
    for (const name of lightboxPackages) list.appendChild(document.createElement('li')).textContent = name;
    return true;
  }, described);
  if (!filled) throw new Error('the guide has no #field-values table or #lightbox-packages list to fill');
  // The page size and margins come from the guide's style sheet.
  await page.pdf({ path: output, preferCSSPageSize: true, printBackground: true });
} finally {
  await browser.close();
}
