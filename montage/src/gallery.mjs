// One montage container: its pictures, their current rows, and keeping the
// layout in step with the container's width. The geometry itself comes from
// layoutRows; this file only reads the DOM and writes styles.

import { layoutRows } from './layout.mjs';
import { normalizeOptions } from './options.mjs';
import { pictureRatio } from './picture-ratio.mjs';
import { innerWidth, watchResize } from './container-size.mjs';

/** Class of the box the gallery wraps around each of its children. */
const WRAPPER_CLASS = 'am-wrapper';

export class Gallery {
  /**
   * Wraps the container's children and lays them out.
   *
   * @param {HTMLElement} el the container
   * @param {import('./options.mjs').MontageOptions} options
   * @param {(info: {width: number, fromRow: number, rows: number}) => void} notify
   *   told after every layout: the width used, the first row placed anew and
   *   the number of rows
   */
  constructor(el, options, notify) {
    this.el = el;
    this.notify = notify;
    this.options = normalizeOptions(options);
    this.items = []; // {wrapper, img} per picture, in order
    this.ratios = []; // width / height per picture
    this.rowStarts = []; // index of the first picture of each row laid out
    this.width = 0; // inner width of the current layout; 0 before the first
    this.stale = false; // a picture's ratio changed since the last layout
    this.frame = 0;
    this.ignoredWidth = -1;
    this.ignoredViewport = -1;
    // Measured before anything changes, while the page's layout is current.
    const width = innerWidth(el);
    // The wrappers float; a block formatting context keeps them, and their
    // `clear`, to the container and makes it as high as they are.
    if (window.getComputedStyle(el).display === 'block') el.style.display = 'flow-root';
    this.append(el.children);
    this.refresh(0, width);
    watchResize(el, () => this.schedule());
  }

  /** Takes new options and lays the whole gallery out again with them. */
  setOptions(options) {
    this.options = normalizeOptions(options);
    this.refresh(0);
  }

  /**
   * Lays out elements appended to the container since the last layout (any
   * not yet inside it are appended). Only the last row and what follows it
   * is placed anew, unless the width changed.
   */
  add(elements) {
    this.append(elements);
    // Measuring now would lay out the new, still unsized pictures; placing
    // them at the width laid out last costs nothing extra, and settling
    // measures anyway and lays out again should the width have changed.
    this.refresh(Math.max(0, this.rowStarts.length - 1), this.width || innerWidth(this.el));
  }

  append(elements) {
    for (const child of Array.prototype.slice.call(elements)) {
      if (child.nodeType !== 1 || this.isWrapped(child)) continue;
      if (child.parentNode !== this.el) this.el.appendChild(child);
      this.track(this.wrap(child));
    }
  }

  isWrapped(child) {
    const parent = child.parentNode;
    return !!parent && parent.parentNode === this.el && parent.classList.contains(WRAPPER_CLASS);
  }

  wrap(child) {
    const wrapper = document.createElement('div');
    wrapper.className = WRAPPER_CLASS;
    this.el.insertBefore(wrapper, child);
    wrapper.appendChild(child);
    return wrapper;
  }

  track(wrapper) {
    const img = wrapper.querySelector('img');
    const index = this.items.length;
    this.items.push({ wrapper, img });
    this.ratios.push(pictureRatio(img));
    if (!img) return;
    // The picture is sized by the layout alone, whatever the page says about images.
    img.style.position = 'absolute';
    img.style.maxWidth = 'none';
    img.style.maxHeight = 'none';
    if (!img.complete) {
      const settled = () => {
        img.removeEventListener('load', settled);
        img.removeEventListener('error', settled);
        const ratio = pictureRatio(img);
        if (ratio === this.ratios[index]) return;
        this.ratios[index] = ratio;
        this.stale = true;
        this.schedule();
      };
      img.addEventListener('load', settled);
      img.addEventListener('error', settled);
    }
  }

  /** Lays the gallery out again at the next animation frame, once however often asked. */
  schedule() {
    if (this.frame) return;
    this.frame = window.requestAnimationFrame(() => {
      this.frame = 0;
      const width = innerWidth(this.el);
      if (!this.stale && (width === this.width || this.isOwnBounce(width))) return;
      this.ignoredWidth = -1;
      this.refresh(0);
    });
  }

  /**
   * Places rows from `fromRow` on (all of them if the width changed), then
   * settles. `width` is the container's, if the caller has just measured it.
   */
  refresh(fromRow, width = innerWidth(this.el)) {
    if (width < 1) {
      // Not rendered: lay out once it has a width again.
      this.stale = true;
      return;
    }
    const whole = this.stale || width !== this.width;
    this.stale = false;
    this.place(width, whole ? 0 : fromRow);
    this.settle();
  }

  /**
   * A layout that changes the gallery's height can make the page's scrollbar
   * appear or vanish, and so change the width just laid out for. Follow that
   * once; if the width then flips back, the two would alternate for ever:
   * keep the narrower layout, which fits either way, and ignore the wider
   * width for as long as the viewport keeps its size.
   */
  settle() {
    const now = innerWidth(this.el);
    if (now < 1 || now === this.width) return;
    this.place(now, 0);
    const back = innerWidth(this.el);
    if (back < 1 || back === now) return;
    const narrow = Math.min(now, back);
    if (narrow !== this.width) this.place(narrow, 0);
    this.ignoredWidth = Math.max(now, back);
    this.ignoredViewport = window.innerWidth;
  }

  isOwnBounce(width) {
    return width === this.ignoredWidth && window.innerWidth === this.ignoredViewport;
  }

  place(width, fromRow) {
    const from = { item: fromRow > 0 ? this.rowStarts[fromRow] : 0, row: fromRow };
    const rows = layoutRows(this.ratios, width, this.options, from);
    this.rowStarts.length = fromRow;
    const margin = this.options.margin;
    for (const row of rows) {
      this.rowStarts.push(row.first);
      const top = row.row > 0 ? margin : 0;
      for (let k = 0; k < row.count; k++) {
        const box = row.boxes[k];
        const item = this.items[row.first + k];
        item.wrapper.style.cssText =
          'float:left;position:relative;overflow:hidden;' +
          `width:${box.width}px;height:${row.height}px;` +
          `margin:${top}px ${k < row.count - 1 ? margin : 0}px 0 0` +
          (k === 0 ? ';clear:left' : '');
        if (item.img) {
          const s = item.img.style;
          s.width = `${box.imgWidth}px`;
          s.height = `${box.imgHeight}px`;
          s.left = `${box.imgLeft}px`;
          s.top = `${box.imgTop}px`;
        }
      }
    }
    this.width = width;
    this.notify({ width, fromRow, rows: this.rowStarts.length });
  }
}
