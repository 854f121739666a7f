// A scratch folder per test file, holding its projects, pictures and the
// sites swhost publishes, served on a loopback port.

import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchBrowser } from './browser.mjs';
import { serveFolder } from './server.mjs';

export async function openWorkspace(name) {
  const folder = mkdtempSync(path.join(os.tmpdir(), `tilora-e2e-${name}-`));
  const server = await serveFolder(folder);
  const browser = await launchBrowser();
  return {
    folder,
    file: (...parts) => path.join(folder, ...parts),
    writeJson: (file, value) => writeFileSync(path.join(folder, file), JSON.stringify(value)),
    // The address of a page below the folder, as "site/index.html".
    url: (page) => server.url(page),
    withPage: browser.withPage,
    async close() {
      await browser.close();
      await server.close();
      rmSync(folder, { recursive: true, force: true });
    },
  };
}
