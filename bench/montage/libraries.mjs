// The three libraries under comparison, each set up for the same task:
// rows aiming at 200px (150..250 allowed), 4px gaps, no gaps at the edges,
// the last row left-aligned. Each adapter runs in the page and exposes
// layout(), append(html) and box(link) (the element that shows a picture),
// and, where the library places pictures after layout() or append() return,
// placed(): a promise, taken before the call, that every picture is placed.

import { createRequire } from 'node:module';
import { resolve } from 'node:path';

const require = createRequire(import.meta.url);

export const TARGET = 200;

export const LIBRARIES = [
  {
    name: 'montage (this plug-in)',
    files: {},
    options: { margin: 4, minw: 0, minh: 150, maxh: 250, alternateHeight: true, alternateHeightRange: { min: TARGET, max: TARGET } },
    adapter: (options) => `{
      layout: function () { $('#g').montage(${JSON.stringify(options)}); return Promise.resolve(); },
      append: function (html) { var $n = $(html); $('#g').append($n).montage('add', $n); return Promise.resolve(); },
      box: function (link) { return link.parentNode; },
      placed: function () { return new Promise(function (done) { $('#g').one('montagelayout', function () { done(); }); }); }
    }`,
  },
  {
    name: 'justifiedGallery 3.8.1',
    files: {
      '/lib/jg.js': require.resolve('justifiedGallery/dist/js/jquery.justifiedGallery.min.js'),
      '/lib/jg.css': require.resolve('justifiedGallery/dist/css/justifiedGallery.min.css'),
    },
    // Sizes come from the width and height attributes, as with the others.
    options: { rowHeight: TARGET, maxRowHeight: 250, margins: 4, border: 0, lastRow: 'nojustify', waitThumbnailsLoad: false, captions: false },
    adapter: (options) => `{
      layout: function () { return new Promise(function (done) { $('#g').one('jg.complete', done).justifiedGallery(${JSON.stringify(options)}); }); },
      append: function (html) { return new Promise(function (done) { $('#g').one('jg.complete', done).append(html).justifiedGallery('norewind'); }); },
      box: function (link) { return link; }
    }`,
  },
  {
    name: 'flickr-justified-gallery 2.2.0',
    files: {
      '/lib/fj.js': require.resolve('flickr-justified-gallery/dist/fjGallery.min.js'),
      '/lib/fj.css': require.resolve('flickr-justified-gallery/dist/fjGallery.css'),
    },
    options: { itemSelector: 'a', rowHeight: TARGET, rowHeightTolerance: 0.25, gutter: 4, lastRow: 'left', transitionDuration: false },
    // Its style sheet sizes pictures inside .fj-gallery .fj-gallery-item.
    adapter: (options) => `(function () {
      var el = document.getElementById('g'), done = null;
      el.className = 'fj-gallery';
      var mark = function () { $('#g > a').addClass('fj-gallery-item'); };
      mark();
      var options = Object.assign(${JSON.stringify(options)}, { onJustify: function () { if (done) { done(); done = null; } } });
      var justified = function () { return new Promise(function (resolve) { done = resolve; }); };
      return {
        layout: function () { var p = justified(); fjGallery(el, options); return p; },
        append: function (html) {
          var p = justified();
          var before = el.children.length;
          el.insertAdjacentHTML('beforeend', html);
          mark();
          fjGallery(el, 'appendImages', Array.prototype.slice.call(el.children, before));
          return p;
        },
        box: function (link) { return link; }
      };
    })()`,
  },
];

/**
 * Other builds of this plug-in, measured beside it as libraries of their
 * own: MONTAGE_VARIANTS=NAME=BUNDLE,... (pick them with --peers NAME). Each
 * page loads one build, in place of the plug-in's bundle. Compare variants
 * with each other, not with the plug-in's own bundle: the same code loaded
 * as a variant measured all placed at 1,000 pictures 1.6 ms later than as
 * the plug-in (46.8 ms against 45.2 ms), and 1.4 ms sooner when it was
 * loaded as a second bundle after the plug-in's (44.9 ms against 46.3 ms).
 */
for (const entry of (process.env.MONTAGE_VARIANTS || '').split(',').filter(Boolean)) {
  const [name, bundle] = entry.split('=');
  LIBRARIES.push({ ...LIBRARIES[0], name: `montage ${name}`, script: { url: `/lib/montage-${name}.js`, file: resolve(bundle) } });
}

/** Script and style tags for a library's files, in page order. */
export function libraryTags(library) {
  return Object.keys(library.files)
    .map((path) => (path.endsWith('.css') ? `<link rel="stylesheet" href="${path}">` : `<script src="${path}"></script>`))
    .join('\n');
}
