// Headless Chromium through playwright-core: Debian's browser, no download.

import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { chromiumPath } from '../../montage/helpers/chromium.mjs';
import { buildDir } from './host.mjs';

export async function launchBrowser() {
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync'],
  });
  const failures = path.join(buildDir, 'e2e-failures');

  // Runs the steps on a fresh page, its context made with options beside the
  // window's size. A script error on the page fails the test; a failing test
  // leaves a screenshot in <build>/e2e-failures.
  async function withPage(name, steps, options = {}) {
    // A context of its own, as axe-core needs to reach the page's frames.
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, ...options });
    const page = await context.newPage();
    // Every wait here is for something that takes well under a second.
    page.setDefaultTimeout(10000);
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    try {
      await steps(page);
      if (errors.length) throw new Error(`script errors on the page: ${errors.join('; ')}`);
    } catch (error) {
      mkdirSync(failures, { recursive: true });
      await page.screenshot({ path: path.join(failures, `${name.replace(/[^\w-]+/g, '_')}.png`), fullPage: true });
      throw error;
    } finally {
      await context.close();
    }
  }

  return { withPage, close: () => browser.close() };
}
