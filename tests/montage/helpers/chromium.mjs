// Launching the system's Chromium through playwright-core (no browser download).

import { accessSync, constants, realpathSync } from 'node:fs';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';

const DEBIAN_CHROMIUM = '/usr/lib/chromium/chromium';

function executable(file) {
  try {
    accessSync(file, constants.X_OK);
    return true;
  } catch {
    return false;
  }
}

/** CHROMIUM_PATH if set, else Debian's Chromium, else `chromium` from PATH. */
export function chromiumPath() {
  if (process.env.CHROMIUM_PATH) return process.env.CHROMIUM_PATH;
  if (executable(DEBIAN_CHROMIUM)) return DEBIAN_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    const candidate = join(dir, 'chromium');
    if (dir && executable(candidate)) return realpathSync(candidate);
  }
  throw new Error('Chromium not found: set CHROMIUM_PATH');
}

/**
 * Starts headless Chromium. Scrollbars are real (playwright hides them by
 * default), so a page's scrollbar takes width as it does for visitors.
 * Without --disable-frame-rate-limit, headless Chromium all but stops
 * animation frames in every page but the newest once several are open,
 * and the tests run pages side by side and wait on frames.
 */
export function launchChromium() {
  return chromium.launch({
    executablePath: chromiumPath(),
    ignoreDefaultArgs: ['--hide-scrollbars'],
    args: [
      '--disable-background-networking',
      '--disable-component-update',
      '--no-first-run',
      '--disable-sync',
      '--disable-frame-rate-limit',
    ],
  });
}
