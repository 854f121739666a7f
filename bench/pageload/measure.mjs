// One page in one window, measured as a visitor on a slow line meets it:
// throttled, without cache, without scrolling, until the network has been
// quiet for a while (or a time limit); then, unthrottled, what the lightbox
// shows, how the sideways portrait stands, and what axe-core finds.

import { readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { seriousViolations } from '../../tests/e2e/support/axe.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const screenWatch = readFileSync(path.join(here, 'screen-watch.js'), 'utf8');

// 1.6 Mbps down, 750 kbps up, 150 ms round trip.
export const LINE = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const UNTHROTTLED = { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };
// The network counts as quiet after this long without a request open or a byte.
const QUIET_MS = 2000;

export const WINDOWS = [
  { name: 'desktop', context: { viewport: { width: 1280, height: 800 } } },
  // As the phone of a common page audit: a 412x823 window, about 2.6 device pixels a pixel, touch.
  { name: 'phone', context: { viewport: { width: 412, height: 823 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true } },
];

// Bytes as the browser received them (encoded, with headers), each at its time
// in milliseconds since the epoch; and whether a request is open.
function watchNetwork(cdp, sizeOf) {
  const received = [];
  const open = new Map();
  // Each file the page asked for, with its size on the server and when it arrived.
  const requests = new Map();
  let offset = null;
  let lastActivity = Date.now();
  const at = (timestamp) => timestamp * 1000 + offset;
  const activity = () => (lastActivity = Date.now());
  cdp.on('Network.requestWillBeSent', (event) => {
    // Monotonic event times to the epoch, from the first request's pair.
    if (offset === null) offset = event.wallTime * 1000 - event.timestamp * 1000;
    open.set(event.requestId, 0);
    const address = new URL(event.request.url);
    if (address.protocol === 'http:')
      requests.set(event.requestId, {
        path: decodeURIComponent(address.pathname),
        file: decodeURIComponent(address.pathname.split('/').pop()),
        length: sizeOf(address),
        done: null,
      });
    activity();
  });
  cdp.on('Network.dataReceived', (event) => {
    received.push([at(event.timestamp), event.encodedDataLength]);
    open.set(event.requestId, (open.get(event.requestId) ?? 0) + event.encodedDataLength);
    activity();
  });
  cdp.on('Network.loadingFinished', (event) => {
    // Headers, and whatever the chunks did not count.
    const counted = open.get(event.requestId) ?? 0;
    if (event.encodedDataLength > counted) received.push([at(event.timestamp), event.encodedDataLength - counted]);
    open.delete(event.requestId);
    if (requests.has(event.requestId)) requests.get(event.requestId).done = at(event.timestamp);
    activity();
  });
  cdp.on('Network.loadingFailed', (event) => {
    open.delete(event.requestId);
    activity();
  });
  return {
    quiet: () => open.size === 0 && Date.now() - lastActivity >= QUIET_MS,
    bytesBy: (epochMs) => received.reduce((sum, [time, bytes]) => (time <= epochMs ? sum + bytes : sum), 0),
    bytes: () => received.reduce((sum, [, bytes]) => sum + bytes, 0),
    requests: () => [...requests.values()],
  };
}

// The largest burst of layout shifts (shifts less than 1 s apart, over at most
// 5 s), as the browser's cumulative layout shift counts them.
function cumulativeLayoutShift(shifts) {
  let largest = 0;
  let sum = 0;
  let start = -Infinity;
  let previous = -Infinity;
  for (const [time, value] of shifts) {
    if (time - previous > 1000 || time - start > 5000) {
      sum = 0;
      start = time;
    }
    sum += value;
    previous = time;
    largest = Math.max(largest, sum);
  }
  return largest;
}

// The shown picture outside the gallery (the lightbox's), once loaded.
function lightboxPicture() {
  const img = [...document.images].find((i) => !i.closest('.am-wrapper') && i.naturalWidth > 0 && i.getBoundingClientRect().width > 100);
  return img ? { naturalWidth: img.naturalWidth, src: decodeURIComponent(img.currentSrc.split('/').pop()) } : null;
}

// The site's folder gives the size of each file the page asks for.
// With shot, the window as the visitor sees it at the end of the throttled
// load is saved to that file.
export async function measurePage(browser, url, window, { limitMs, portrait, site, shot }) {
  const context = await browser.newContext(window.context);
  try {
    const page = await context.newPage();
    page.setDefaultTimeout(60000);
    await page.addInitScript(screenWatch);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.emulateNetworkConditions', LINE);
    const network = watchNetwork(cdp, (address) => {
      try {
        return statSync(path.join(site, decodeURIComponent(address.pathname))).size;
      } catch {
        return 0;
      }
    });

    const start = Date.now();
    await page.goto(url, { waitUntil: 'commit' });
    while (!network.quiet() && Date.now() - start < limitMs) await new Promise((resolve) => setTimeout(resolve, 100));
    const settled = network.quiet();
    const { changes, shifts, jumps, origin } = await page.evaluate(() => ({ ...window.__pageload, origin: performance.timeOrigin }));
    const bytes = network.bytes();
    const final = changes.at(-1);
    const firstScreen = final?.complete ? final.time : null;
    const result = {
      limitMs,
      settled,
      firstScreenMs: firstScreen,
      screenPictures: final?.pictures ?? 0,
      bytesByFirstScreen: firstScreen === null ? bytes : network.bytesBy(origin + firstScreen),
      bytesWithoutScroll: bytes,
      cls: cumulativeLayoutShift(shifts),
      jumps,
      // What the page asked for without scrolling, finished or not, largest first.
      responses: network.requests().sort((a, b) => b.length - a.length),
      screenEpoch: firstScreen === null ? null : origin + firstScreen,
    };

    if (shot) await page.screenshot({ path: shot });
    await cdp.send('Network.emulateNetworkConditions', UNTHROTTLED);
    const tile = page.locator(`.am-wrapper a[href$="${portrait}"] img`);
    await page.waitForFunction((name) => {
      const img = document.querySelector(`.am-wrapper a[href$="${name}"] img`);
      return img && img.complete && img.naturalWidth > 0 && img.getBoundingClientRect().width > 0;
    }, portrait);
    const box = await tile.boundingBox();
    result.portrait = { width: box.width, height: box.height, upright: box.height > box.width };

    result.axe = (await seriousViolations(page)).map((v) => `${v.id} (${v.nodes.length})`);

    await page.locator('.am-wrapper a').first().click();
    result.lightbox = await (await page.waitForFunction(lightboxPicture)).jsonValue();
    return result;
  } finally {
    await context.close();
  }
}
