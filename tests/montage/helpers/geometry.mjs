// Reading a laid-out gallery from the page and checking its geometry.

import assert from 'node:assert/strict';

/**
 * Every wrapper of gallery `id` with its picture and caption, as rendered, in
 * document order: the container's children, and those of the layers the
 * pictures placed after the first frame are shown in (a layer still hidden
 * counts as a child that is no wrapper).
 */
export function readGallery(page, id = 'g') {
  return page.evaluate((id) => {
    const rect = (el) => {
      const r = el.getBoundingClientRect();
      return { x: r.left, y: r.top, w: r.width, h: r.height };
    };
    const c = document.getElementById(id);
    const cs = getComputedStyle(c);
    const r = c.getBoundingClientRect();
    const left = r.left + parseFloat(cs.borderLeftWidth) + parseFloat(cs.paddingLeft);
    const top = r.top + parseFloat(cs.borderTopWidth) + parseFloat(cs.paddingTop);
    return {
      content: { x: left, y: top, w: c.clientWidth - parseFloat(cs.paddingLeft) - parseFloat(cs.paddingRight),
        h: c.clientHeight - parseFloat(cs.paddingTop) - parseFloat(cs.paddingBottom) },
      boxes: Array.from(c.children).flatMap((child) => (child.className === 'am-layer' ? Array.from(child.children) : [child])).map((wrapper) => {
        const img = wrapper.querySelector('img');
        const caption = wrapper.querySelector('.caption');
        return {
          className: wrapper.className,
          href: wrapper.firstElementChild && wrapper.firstElementChild.getAttribute('href'),
          ...rect(wrapper),
          img: { ...rect(img), naturalWidth: img.naturalWidth, naturalHeight: img.naturalHeight },
          caption: caption ? rect(caption) : null,
        };
      }),
    };
  }, id);
}

/** Groups boxes into rows by their top edge, top to bottom. */
export function rowsOf(boxes) {
  const rows = [];
  for (const box of boxes) {
    const row = rows.find((r) => Math.abs(r[0].y - box.y) < 0.5);
    if (row) row.push(box);
    else rows.push([box]);
  }
  return rows.sort((a, b) => a[0].y - b[0].y).map((row) => row.sort((a, b) => a.x - b.x));
}

const near = (actual, expected, tolerance, what) =>
  assert.ok(Math.abs(actual - expected) <= tolerance, `${what}: ${actual} is not within ${tolerance} of ${expected}`);

/**
 * Checks a gallery against the montage rules and returns its rows.
 *
 * @param {ReturnType<typeof readGallery>} gallery
 * @param {{margin: number, minw: number, minh: number, maxh: number}} o the options used
 * @param {{lastRowFlush?: boolean}} [expect] whether the last row must fill the width too
 */
export function checkGallery(gallery, o, expect = {}) {
  const { content, boxes } = gallery;
  assert.ok(boxes.length > 0, 'the gallery has boxes');
  for (const box of boxes) assert.equal(box.className, 'am-wrapper', 'every child of the container or of its shown layers is a wrapper');
  const rows = rowsOf(boxes);
  const right = content.x + content.w;
  rows.forEach((row, i) => {
    const name = `row ${i} of ${rows.length}`;
    const last = i === rows.length - 1;
    near(row[0].x, content.x, 0.5, `${name} starts at the left edge`);
    for (const box of row) near(box.h, row[0].h, 0.01, `${name}: same height for all boxes`);
    assert.ok(row[0].h >= o.minh - 0.01 && row[0].h <= o.maxh + 0.01, `${name}: height ${row[0].h} within ${o.minh}..${o.maxh}`);
    for (let k = 1; k < row.length; k++) {
      near(row[k].x - (row[k - 1].x + row[k - 1].w), o.margin, 0.5, `${name}: gap before box ${k}`);
    }
    const end = row[row.length - 1].x + row[row.length - 1].w;
    if (!last || expect.lastRowFlush) near(end, right, 1, `${name} ends at the right edge`);
    else assert.ok(end <= right + 0.5, `${name} stays inside the container`);
    if (i > 0) near(row[0].y - (rows[i - 1][0].y + rows[i - 1][0].h), o.margin, 0.5, `gap above ${name}`);
  });
  near(rows[0][0].y, content.y, 0.5, 'the first row is at the top edge');
  const lastRow = rows[rows.length - 1];
  near(lastRow[0].y + lastRow[0].h, content.y + content.h, 0.5, 'the container ends with the last row');

  for (const box of boxes) {
    const what = `box ${box.href}`;
    assert.ok(box.w >= Math.min(o.minw, content.w) - 0.01, `${what}: width ${box.w} below minw ${o.minw}`);
    // The picture drawn inside is scaled to cover it, centred: see crop.test.mjs.
    for (const side of ['x', 'y', 'w', 'h']) near(box.img[side], box[side], 0.5, `${what}: picture ${side}`);
    if (box.caption) {
      for (const side of ['x', 'y', 'w', 'h']) near(box.caption[side], box[side], 0.5, `${what}: caption ${side}`);
    }
  }
  return rows;
}
