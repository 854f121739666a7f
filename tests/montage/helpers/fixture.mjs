// Fixture pages: the markup, style sheet and start-up script that published
// galleries use, plus hooks that let the tests watch layouts and frames.

/** Picture sizes by kind; every gallery mixes them. */
export const KINDS = {
  portrait: [600, 900],
  tall: [500, 1000],
  landscape: [1200, 800],
  wide: [1600, 900],
  panorama: [3000, 800],
  square: [800, 800],
};

/** The options the published start-up script passes. */
export const PAGE_OPTIONS = {
  margin: 0,
  minw: 70,
  minh: 20,
  maxh: 250,
  fillLastRow: false,
  alternateHeight: true,
  alternateHeightRange: { min: 100, max: 300 },
};

/**
 * `count` pictures of mixed kinds in a fixed, irregular order; `seed`
 * picks another order.
 * @returns {{width: number, height: number}[]}
 */
export function mixedPictures(count, seed = 1) {
  const kinds = Object.values(KINDS);
  let state = seed;
  return Array.from({ length: count }, () => {
    state = (state * 48271) % 2147483647;
    const [width, height] = kinds[state % kinds.length];
    return { width, height };
  });
}

/** URL of a generated picture; `hold` makes the server wait for release(hold). */
export function pictureUrl({ width, height, src, hold }) {
  return src || `/img/${width}x${height}.svg${hold ? `?hold=${hold}` : ''}`;
}

function attributes(picture) {
  return picture.declare ? ` width="${picture.width}" height="${picture.height}"` : '';
}

/**
 * Markup of one gallery link as the published page writes it.
 * `picture` is {width, height} of a generated picture, with optional `src`
 * (another URL), `hold` (see pictureUrl) and `declare` (write the size as
 * width and height attributes).
 */
export function linkMarkup(picture, i, captions) {
  const caption = captions
    ? `<div class="caption"><div class="title">Title ${i}</div><div class="description">Picture ${i}</div></div>`
    : '';
  return `<a href="#p${i}"><img src="${pictureUrl(picture)}" alt="Picture ${i}"${attributes(picture)}>${caption}</a>`;
}

const LIBS = { 1: '/lib/jquery-1.js', 3: '/lib/jquery-3.js' };

// The published start-up script: show the pictures once all have loaded, then
// lay them out; loadMore() is the page's "load more" button. jQuery 3 no
// longer has the .load(handler) shorthand, so there it binds with .on().
function contractStartup(id, options, jquery) {
  const bind = jquery === 1 ? '.load(function () {' : ".on('load', function () {";
  return `
(function () {
  var $imgs = $('#${id}').find('img').hide(); var count = 0;
  $imgs.each(function () { var $img = $(this); $('<img/>')${bind}
    if (++count === $imgs.length) { $imgs.show();
      $('#${id}').montage(${JSON.stringify(options)});
    }
  }).attr('src', $img.attr('src')); });
  window.loadMore = window.loadMore || {};
  window.loadMore['${id}'] = function (newimgs, done) {
    var $newimages = $(newimgs);
    $newimages.imagesLoaded(function () { $('#${id}').append($newimages).montage('add', $newimages); if (done) done(); });
  };
})();`;
}

const STARTUPS = {
  contract: contractStartup,
  // For pages with a picture that fails: the contract script waits for
  // every load event and would never start.
  imagesLoaded: (id, options) => `$('#${id}').imagesLoaded(function () { $('#${id}').montage(${JSON.stringify(options)}); });`,
  manual: () => '',
};

/**
 * A page with one or more galleries.
 *
 * @param {object} p
 * @param {1|3} [p.jquery] jQuery version loaded before the plug-in
 * @param {{id?: string, width?: number|string, pictures: object[], options?: object, captions?: boolean, startup?: string}[]} p.galleries
 * @param {boolean} [p.scrollbar] always show the page's vertical scrollbar
 *   (default), so gallery heights do not change the width
 * @param {boolean} [p.resizeObserver] false removes ResizeObserver before the plug-in loads
 */
export function galleryPage({ jquery = 1, galleries, scrollbar = true, resizeObserver = true }) {
  const style = galleries
    .map(({ id = 'g', width = 800 }) => `#${id} { width: ${typeof width === 'number' ? `${width}px` : width}; }
#${id} .caption { position: absolute; left: 0; right: 0; top: 0; bottom: 0; background: rgba(0,0,0,.25); color: #fff; }`)
    .join('\n');
  const markup = galleries
    .map(({ id = 'g', pictures, captions = false }) =>
      `<div class="${id}" id="${id}">${pictures.map((p, i) => linkMarkup(p, i, captions)).join('\n')}</div>`)
    .join('\n<p>between</p>\n');
  const startups = galleries
    .map(({ id = 'g', options = PAGE_OPTIONS, startup = 'contract' }) => STARTUPS[startup](id, options, jquery))
    .join('\n');
  const ids = galleries.map(({ id = 'g' }) => id);
  return `<!doctype html>
<html><head><meta charset="utf-8"><link rel="icon" href="data:,">
<style>
html { overflow-y: ${scrollbar ? 'scroll' : 'auto'}; }
body { margin: 0; font: 12px sans-serif; }
img { max-width: 100%; height: auto; }
.am-wrapper { float: left; position: relative; overflow: hidden; }
.am-wrapper img { border-width: 0; outline: none; position: absolute; }
${style}
</style>
${resizeObserver ? '' : '<script>delete window.ResizeObserver;</script>'}
<script src="${LIBS[jquery]}"></script>
<script src="/lib/jquery.montage.min.js"></script>
</head><body>
${markup}
<script>
// Counts animation frames; every layout is logged with the count at the time.
window.__frame = 0;
(function tick() { window.__frame++; requestAnimationFrame(tick); })();
window.__layouts = [];
${JSON.stringify(ids)}.forEach(function (id) {
  $('#' + id).on('montagelayout', function (e, info) {
    window.__layouts.push({ id: id, frame: window.__frame, width: info.width, fromRow: info.fromRow, rows: info.rows });
  });
});
${startups}
</script>
</body></html>`;
}
