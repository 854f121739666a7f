// A loopback HTTP server for the fixture pages: files from a folder, named
// library files, generated SVG pictures of any size, and pictures held back
// until the test releases them.

import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
};

/** An SVG picture of the given intrinsic size, coloured by its proportions. */
function svgPicture(width, height) {
  const hue = Math.round((width / height) * 97) % 360;
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">` +
    `<rect width="${width}" height="${height}" fill="hsl(${hue},60%,55%)"/>` +
    `<path d="M0 0L${width} ${height}M${width} 0L0 ${height}" stroke="#fff" stroke-width="${Math.max(width, height) / 50}"/>` +
    '</svg>'
  );
}

/**
 * Starts the server on 127.0.0.1 at a free port.
 *
 * @param {{dir: string, files?: Record<string, string>}} setup `dir` is served
 *   under /pages/, `files` maps URL paths to files on disk
 * @returns {Promise<{origin: string, release: (key: string) => void, close: () => Promise<void>}>}
 *   `/img/WxH.svg` is a picture of W by H pixels; with `?hold=KEY` its
 *   answer waits for `release(KEY)`
 */
export async function startServer({ dir, files = {} }) {
  const held = new Map();
  const released = new Set();
  const waitFor = (key) =>
    released.has(key) ? Promise.resolve() : new Promise((resolve) => held.set(key, [...(held.get(key) || []), resolve]));

  const server = createServer(async (req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    const send = (status, type, body, cache = 'no-store') => {
      res.writeHead(status, { 'Content-Type': type, 'Cache-Control': cache });
      res.end(body);
    };
    try {
      const picture = /^\/img\/(\d+)x(\d+)\.svg$/.exec(url.pathname);
      if (picture) {
        const hold = url.searchParams.get('hold');
        if (hold) await waitFor(hold);
        // A picture never changes, so a page showing it many times loads it once.
        return send(200, TYPES['.svg'], svgPicture(Number(picture[1]), Number(picture[2])), 'max-age=3600');
      }
      let file = files[url.pathname];
      if (!file && url.pathname.startsWith('/pages/')) {
        file = join(dir, normalize(url.pathname.slice('/pages/'.length)).replace(/^(\.\.[/\\])+/, ''));
      }
      if (!file) return send(404, 'text/plain', 'not found');
      return send(200, TYPES[extname(file)] || 'application/octet-stream', await readFile(file));
    } catch {
      return send(404, 'text/plain', 'not found');
    }
  });
  const release = (key) => {
    released.add(key);
    for (const resolve of held.get(key) || []) resolve();
    held.delete(key);
  };
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    release,
    close: () =>
      new Promise((resolve) => {
        for (const key of [...held.keys()]) release(key);
        server.closeAllConnections();
        server.close(resolve);
      }),
  };
}
