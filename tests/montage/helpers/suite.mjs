// Shared set-up of the browser test files: a temporary folder for pages and
// failure screenshots, the loopback server, and one Chromium.

import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium } from './chromium.mjs';
import { montageScript } from './montage-script.mjs';
import { startServer } from './server.mjs';

const require = createRequire(import.meta.url);

// Messages the browser prints for a picture a test makes fail on purpose.
const EXPECTED_CONSOLE_ERROR = /^Failed to load resource/;

export async function startSuite() {
  const dir = mkdtempSync(join(tmpdir(), 'montage-tests-'));
  const server = await startServer({
    dir,
    files: {
      '/lib/jquery-1.js': require.resolve('jquery/dist/jquery.min.js'),
      '/lib/jquery-3.js': require.resolve('jquery3/dist/jquery.min.js'),
      '/lib/jquery.montage.min.js': await montageScript(),
    },
  });
  const browser = await launchChromium();
  const context = await browser.newContext();
  // Opening a tab costs far more than navigating one, so tests reuse tabs.
  const idle = [];
  let pages = 0;
  let failed = false;

  return {
    dir,
    server,

    /**
     * Writes `html` into the temporary folder and opens it in `page`, by
     * default waiting for the load event (all pictures loaded or failed).
     */
    async open(page, html, { waitUntil = 'load' } = {}) {
      const name = `page-${++pages}.html`;
      writeFileSync(join(dir, name), html);
      await page.goto(`${server.origin}/pages/${name}`, { waitUntil });
    },

    /**
     * Runs `fn` with a tab of the given viewport. Script errors on the page
     * fail the test; on failure a screenshot is saved in the temporary folder.
     */
    async withPage(name, fn, { viewport = { width: 1400, height: 900 } } = {}) {
      const page = idle.pop() || (await context.newPage());
      await page.setViewportSize(viewport);
      const errors = [];
      const onError = (error) => errors.push(error.message);
      const onConsole = (msg) => {
        if (msg.type() === 'error' && !EXPECTED_CONSOLE_ERROR.test(msg.text())) errors.push(msg.text());
      };
      page.on('pageerror', onError);
      page.on('console', onConsole);
      try {
        await fn(page);
        if (errors.length) throw new Error(`errors on the page: ${errors.join('; ')}`);
      } catch (error) {
        failed = true;
        const shot = join(dir, `${name.replace(/[^\w.-]+/g, '_')}.png`);
        await page.screenshot({ path: shot, fullPage: true }).catch(() => {});
        error.message += `\n    screenshot: ${shot}`;
        throw error;
      } finally {
        page.off('pageerror', onError);
        page.off('console', onConsole);
        idle.push(page);
      }
    },

    /** Stops the browser and server; the temporary folder stays only if a test failed. */
    async close() {
      await browser.close();
      await server.close();
      if (!failed) rmSync(dir, { recursive: true, force: true });
    },
  };
}
