// Makes the README's pictures from a finished build: the published demo in
// Chromium, and the windows the window tests save (dialogs, the editor
// preview, the property sheet over the host's editor window in a session
// driven from outside).
//   node tools/screenshots.mjs        (tools/tilora.sh screenshots)

import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from '../tests/e2e/support/browser.mjs';
import { buildDir, runHost } from '../tests/e2e/support/host.mjs';
import { serveFolder } from '../tests/e2e/support/server.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const images = path.join(repo, 'docs', 'images');

async function demoPictures() {
  const site = path.join(buildDir, 'demo-site');
  const result = await runHost('demo', site);
  if (result.code !== 0) throw new Error(`swhost demo failed: ${result.stderr.trim()}`);
  const server = await serveFolder(site);
  const browser = await launchBrowser();
  try {
    await browser.withPage('demo', async (page) => {
      await page.goto(server.url('index.html'));
      await page.waitForFunction(() => document.querySelectorAll('.am-wrapper').length > 0);
      await page.waitForLoadState('networkidle');
      // The page's content, not the empty window below it.
      const clip = await page.evaluate(() => ({
        x: 0, y: 0, width: document.documentElement.clientWidth, height: document.body.scrollHeight,
      }));
      await page.screenshot({ path: path.join(images, 'demo.png'), clip });
      await page.hover('.am-wrapper >> nth=1');
      await page.waitForTimeout(600); // the caption fades in over half a second
      await page.screenshot({ path: path.join(images, 'demo-caption.png'), clip });
      await page.click('.am-wrapper img >> nth=1');
      await page.waitForSelector('.mfp-img', { state: 'visible' });
      await page.waitForTimeout(400); // the overlay's own fade
      await page.screenshot({ path: path.join(images, 'demo-lightbox.png') });
    });
  } finally {
    await browser.close();
    await server.close();
  }
}

// The window tests save what they show when TILORA_SCREENSHOTS names a folder.
function windowPictures() {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'tilora-shots-'));
  try {
    // Help in the edit session goes to the build's viewer, which writes the
    // request down instead of opening a window, as under ctest.
    const env = {
      ...process.env,
      TILORA_SCREENSHOTS: 'Z:' + folder.replaceAll('/', '\\'),
      TILORA_VIEWER_LOG: path.join(folder, 'viewer-requests.log'),
    };
    const tests = ['ui_tests', 'controls_tests', 'dialog_tests', 'preview_tests', 'edit_session_tests'];
    for (const test of tests) {
      execFileSync(path.join(buildDir, 'wine-run.sh'), [path.join(buildDir, 'bin', `${test}.exe`)], { env, stdio: 'ignore' });
    }
    for (const bmp of readdirSync(folder).filter((name) => name.endsWith('.bmp'))) {
      execFileSync('/usr/bin/convert', [path.join(folder, bmp), path.join(images, bmp.replace(/\.bmp$/, '.png'))]);
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

await demoPictures();
windowPictures();
console.log(`pictures written to ${path.relative(process.cwd(), images) || '.'}`);
