// 'destroy': the montage lets go of the page (no listener, observer or step
// of it is left) and the container gets its own children back, unwrapped.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { PAGE_OPTIONS, galleryPage, linkMarkup, mixedPictures } from './helpers/fixture.mjs';
import { checkGallery, readGallery } from './helpers/geometry.mjs';
import { layoutsOf, waitForLayouts, waitForQuiet } from './helpers/page-watch.mjs';
import { startSuite } from './helpers/suite.mjs';

let suite;
before(async () => (suite = await startSuite()));
after(() => suite.close());

// Before any script of the page: every event listener and resize
// observation that the plug-in's script makes, while still in force.
function recordListeners() {
  if (window.__live) return;
  const live = (window.__live = []);
  const fromPlugin = () => /jquery\.montage/.test(new Error().stack);
  const capture = (options) => !!(typeof options === 'object' && options ? options.capture : options);
  const { addEventListener, removeEventListener } = EventTarget.prototype;
  EventTarget.prototype.addEventListener = function add(type, listener, options) {
    const same = (r) => r.target === this && r.type === type && r.listener === listener && r.capture === capture(options);
    if (listener && fromPlugin() && !live.some(same)) live.push({ target: this, type, listener, capture: capture(options) });
    return addEventListener.call(this, type, listener, options);
  };
  EventTarget.prototype.removeEventListener = function remove(type, listener, options) {
    const i = live.findIndex((r) => r.target === this && r.type === type && r.listener === listener && r.capture === capture(options));
    if (i >= 0) live.splice(i, 1);
    return removeEventListener.call(this, type, listener, options);
  };
  const Observer = window.ResizeObserver;
  window.ResizeObserver = class extends Observer {
    observe(target) {
      live.push({ target, type: 'resize observation', observer: this });
      super.observe(target);
    }
    disconnect() {
      for (let i = live.length - 1; i >= 0; i--) if (live[i].observer === this) live.splice(i, 1);
      super.disconnect();
    }
  };
}

const CASES = [
  { name: 'jQuery 1, a short gallery added to', jquery: 1, count: 20, add: 5 },
  { name: 'jQuery 3, without ResizeObserver', jquery: 3, count: 20, resizeObserver: false },
  // Destroyed by the call that made it: the far pictures still wait in
  // hidden layers, the steps have not run, and a picture is still loading.
  { name: 'jQuery 1, a long gallery destroyed before its steps, a picture loading', jquery: 1, count: 400, hold: 'destroy-loading', now: true },
  // Destroyed once every picture is placed: the wrappers are in the layers they were shown in.
  { name: 'jQuery 3, a long gallery destroyed once placed, added to', jquery: 3, count: 400, add: 5 },
];

describe("'destroy'", { concurrency: true }, () => {
  for (const { name, jquery, count, add = 0, resizeObserver = true, hold, now = false } of CASES) {
    test(`${name}: nothing of the montage stays, and it can start again`, () =>
      suite.withPage(name, async (page) => {
        await page.addInitScript(recordListeners);
        const pictures = mixedPictures(count);
        if (hold) pictures[2] = { ...pictures[2], hold };
        await suite.open(page, galleryPage({ jquery, resizeObserver, galleries: [{ width: 800, pictures, startup: 'manual' }] }),
          { waitUntil: 'domcontentloaded' });
        await page.evaluate(() => {
          const el = document.getElementById('g');
          const text = (node) => Array.from(node.childNodes).filter((n) => n.nodeType !== 1).length;
          window.__state = (el) => ({
            container: [el.className, el.style.cssText],
            texts: text(el),
            images: Array.from(el.querySelectorAll('img'), (img) => [img.className, img.style.cssText]),
          });
          window.__before = window.__state(el);
          window.__children = Array.from(el.children);
        });
        await page.evaluate(() => {
          // The montage's own listeners, then destroy.
          window.__destroy = () => {
            const made = window.__live.map((r) => r.type);
            // A new width the montage has heard of but not laid out yet.
            document.head.insertAdjacentHTML('beforeend', '<style>#g { width: 700px !important; }</style>');
            window.dispatchEvent(new Event('resize'));
            $('#g').montage('destroy');
            return made;
          };
        });
        let made = await page.evaluate(([options, now]) => {
          $('#g').montage(options);
          return now ? window.__destroy() : null;
        }, [PAGE_OPTIONS, now]);
        if (!now) {
          await waitForLayouts(page);
          if (add) {
            const markup = mixedPictures(add, 9).map((p, i) => linkMarkup(p, count + i, false)).join('');
            await page.evaluate((markup) => {
              const $links = $(markup);
              window.__children.push(...$links.get());
              $('#g').append($links).montage('add', $links);
            }, markup);
            await waitForLayouts(page, 2);
          }
          await waitForQuiet(page);
          made = await page.evaluate(() => window.__destroy());
        }
        // Not vacuous: the montage had listeners of its own to remove.
        const own = ['click', resizeObserver ? 'resize observation' : 'resize', ...(hold ? ['load', 'error', 'scroll'] : [])];
        for (const type of own) assert.ok(made.includes(type), `no ${type} among the montage's listeners: ${made}`);

        const after = await page.evaluate(() => {
          const el = document.getElementById('g');
          return {
            left: window.__live.map((r) => r.type),
            sameChildren: Array.from(el.children).every((child, i) => child === window.__children[i]),
            children: el.children.length,
            leftovers: document.querySelectorAll('.am-wrapper, .am-pending, .am-layer, .am-container, .am-picture').length,
            state: window.__state(el),
            before: window.__before,
            layouts: window.__layouts.length,
          };
        });
        assert.deepEqual(after.left, [], 'listeners and observations left behind');
        assert.equal(after.leftovers, 0, "the montage's elements and classes left behind");
        assert.equal(after.children, count + add);
        assert.ok(after.sameChildren, 'the children are the same elements, in order');
        const added = after.state.images.slice(count);
        assert.deepEqual({ ...after.state, images: after.state.images.slice(0, count) }, after.before,
          'the container, its text and its pictures as before the montage');
        assert.ok(added.every(([className, style]) => !className && !style), `added pictures keep a class or style: ${added}`);

        // The page goes on changing: the montage hears none of it.
        if (hold) suite.server.release(hold);
        await page.evaluate(() => {
          document.getElementById('g').style.width = '640px';
          window.dispatchEvent(new Event('resize'));
          window.scrollTo(0, 3000);
        });
        await page.waitForFunction(() => Array.from(document.images).every((img) => img.complete));
        const frame = await page.evaluate(() => window.__frame);
        await page.waitForFunction((frame) => window.__frame >= frame + 10, frame);
        assert.equal((await layoutsOf(page)).length, after.layouts, 'a layout after destroy');
        assert.equal(await page.evaluate(() => document.querySelectorAll('.am-wrapper').length), 0, 'wrappers after destroy');

        // A new montage on the container lays it out from scratch.
        await page.evaluate(() => window.scrollTo(0, 0));
        await page.evaluate((options) => $('#g').montage(options), PAGE_OPTIONS);
        await waitForLayouts(page, after.layouts + 1);
        await page.evaluate(() => $('#g').montage('add', $())); // places the pictures still waiting
        const again = await readGallery(page);
        assert.equal(again.boxes.length, count + add);
        checkGallery(again, PAGE_OPTIONS);
      }));
  }
});
