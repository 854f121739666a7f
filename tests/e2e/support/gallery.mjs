// Reading a published gallery back from the page: its pictures' boxes, its
// rows, its load-more button, and waiting for the montage to lay it out.

import assert from 'node:assert/strict';

// Waits until the gallery shows this many pictures, all loaded and laid out.
export async function waitForPictures(page, id, count) {
  await page.waitForFunction(
    ([id, count]) => {
      const wrappers = document.querySelectorAll(`#${id} .am-wrapper`);
      if (wrappers.length !== count) return false;
      return [...wrappers].every((wrapper) => {
        const img = wrapper.querySelector('img');
        const box = wrapper.getBoundingClientRect();
        return img && img.complete && getComputedStyle(img).display !== 'none' && box.width > 0 && box.height > 0;
      });
    },
    [id, count],
  );
}

// The boxes of the gallery's pictures in document order, with the source
// each shows and whether its file loaded.
export function readPictures(page, id) {
  return page.$$eval(`#${id} .am-wrapper`, (wrappers) =>
    wrappers.map((wrapper) => {
      const box = wrapper.getBoundingClientRect();
      const img = wrapper.querySelector('img');
      return {
        left: box.left, top: box.top, right: box.right, bottom: box.bottom,
        width: box.width, height: box.height,
        src: img.getAttribute('src'),
        loaded: img.naturalWidth > 0,
        href: wrapper.querySelector('a').getAttribute('href'),
      };
    }),
  );
}

export function readContainer(page, id) {
  return page.$eval(`#${id}`, (container) => {
    const box = container.getBoundingClientRect();
    return { left: box.left, right: box.right, top: box.top, bottom: box.bottom, width: box.width };
  });
}

// Rows of pictures: equal tops, edge to edge (with the spacing between),
// filling the container's width except the last row. Returns the rows.
export function checkJustifiedRows(pictures, container, spacing = 0) {
  const rows = [];
  for (const box of pictures) {
    const row = rows.find((r) => Math.abs(r[0].top - box.top) < 1);
    if (row) row.push(box);
    else rows.push([box]);
  }
  rows.forEach((row, index) => {
    const last = index === rows.length - 1;
    for (let i = 0; i < row.length; i++) {
      assert.ok(Math.abs(row[i].height - row[0].height) < 1, `row ${index}: pictures of one height`);
      if (i > 0) {
        const gap = row[i].left - row[i - 1].right;
        assert.ok(gap >= -0.5 && gap <= spacing + 1.5, `row ${index}: gap ${gap} between pictures`);
      }
    }
    assert.ok(Math.abs(row[0].left - container.left) < 1.5, `row ${index} starts at the container's left`);
    if (!last) {
      const slack = container.right - row.at(-1).right;
      assert.ok(slack >= -0.5 && slack <= spacing + 2, `row ${index} ends ${slack}px before the container's right`);
    }
    if (index > 0) assert.ok(row[0].top >= rows[index - 1][0].bottom - 0.5, `row ${index} below row ${index - 1}`);
  });
  return rows;
}

// False also when the gallery has no load-more block at all.
export function loadMoreVisible(page, id) {
  return page.evaluate((id) => {
    const block = document.getElementById(`${id}-loadmore`);
    return !!block && getComputedStyle(block).display !== 'none';
  }, id);
}

// True once a picture other than the gallery's shows the file, large, fully
// opaque and on top of the gallery's page (not the picture opened as a page
// of its own, which a lightbox that failed would leave).
export function overlayShows(file) {
  if (!document.getElementById('montage1')) return false;
  const inGallery = (element) => !!element.closest('.am-wrapper');
  const opaque = (element) => {
    for (let e = element; e; e = e.parentElement) if (Number(getComputedStyle(e).opacity) < 1) return false;
    return true;
  };
  const img = [...document.images].find(
    (i) => !inGallery(i) && decodeURIComponent(i.src).endsWith(`/${file}`) && i.naturalWidth > 0,
  );
  if (!img || !opaque(img)) return false;
  const box = img.getBoundingClientRect();
  if (box.width < 100 || box.height < 100) return false;
  const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
  return !!top && !inGallery(top) && top !== document.body && top !== document.documentElement;
}

// The file name at the end of an address.
export const fileName = (address) => decodeURIComponent(address.split('/').pop());
