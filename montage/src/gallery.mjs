// One montage container: its pictures, their current rows, and keeping the
// layout in step with the container's width. The geometry itself comes from
// layoutRows; this file only reads the DOM and writes styles.

import { layoutRows } from './layout.mjs';
import { normalizeOptions } from './options.mjs';
import { pictureRatio } from './picture-ratio.mjs';
import { measureContainer, watchResize } from './container-size.mjs';
import { CONTAINER_CLASS, PICTURE_CLASS, addPageStyles } from './page-styles.mjs';
import { LoadRequest } from './load-request.mjs';

/** Class of the box the gallery wraps around each of its children. */
const WRAPPER_CLASS = 'am-wrapper';

/**
 * Takes the element children out of `el` and returns them in order; text
 * and comments between them stay in it. All leave in one step, and the rest
 * go back in one: adding or removing children one at a time costs the
 * browser work on the container each time.
 */
function takeChildren(el) {
  const nodes = Array.prototype.slice.call(el.childNodes);
  el.textContent = '';
  const elements = [];
  const rest = document.createDocumentFragment();
  for (const node of nodes) {
    if (node.nodeType === 1) elements.push(node);
    else rest.appendChild(node);
  }
  el.appendChild(rest);
  return elements;
}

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
    this.rowTops = []; // top edge of each row laid out
    this.width = 0; // inner width of the current layout; 0 before the first
    this.box = null; // the container as last measured (see measureContainer)
    this.stale = false; // a picture's ratio changed since the last layout
    this.attached = 0; // items[0..attached) have their wrapper in the container
    this.frame = 0;
    this.ignoredWidth = -1;
    this.ignoredViewport = -1;
    this.loadRequest = new LoadRequest(el);
    // Measured before anything changes, while the page's layout is current.
    const box = measureContainer(el);
    // The wrappers are placed absolutely, within the container.
    if (window.getComputedStyle(el).position === 'static') el.style.position = 'relative';
    addPageStyles();
    el.classList.add(CONTAINER_CLASS);
    this.append(takeChildren(el));
    this.refresh(0, box);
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
   * is placed anew, unless the width changed. When the visitor asked for the
   * new pictures through a control of the gallery (see LoadRequest), the
   * first new link takes the focus.
   */
  add(elements) {
    const first = this.items.length;
    this.append(elements);
    // Measuring now would lay out the new, still unsized pictures; placing
    // them at the width laid out last costs nothing extra, and settling
    // measures anyway and lays out again should the width have changed.
    const box = this.width ? { ...this.box, width: this.width } : measureContainer(this.el);
    this.refresh(Math.max(0, this.rowStarts.length - 1), box);
    if (this.loadRequest.take() && first < this.items.length) {
      const link = this.items[first].wrapper.querySelector('a[href]');
      if (link) link.focus();
    }
  }

  /**
   * Wraps the new children. The wrappers stay out of the document until
   * they are placed, so the browser sees each one once, with its place.
   */
  append(elements) {
    for (const child of Array.prototype.slice.call(elements)) {
      if (child.nodeType !== 1 || this.isWrapped(child)) continue;
      const wrapper = document.createElement('div');
      wrapper.className = WRAPPER_CLASS;
      wrapper.appendChild(child);
      this.track(wrapper);
    }
  }

  isWrapped(child) {
    const parent = child.parentNode;
    return !!parent && parent.parentNode === this.el && parent.classList.contains(WRAPPER_CLASS);
  }

  /** Puts the wrappers not yet in the container at its end, in order. */
  attach() {
    if (this.attached === this.items.length) return;
    const fragment = document.createDocumentFragment();
    for (let i = this.attached; i < this.items.length; i++) fragment.appendChild(this.items[i].wrapper);
    this.el.appendChild(fragment);
    this.attached = this.items.length;
  }

  track(wrapper) {
    const img = wrapper.querySelector('img');
    const index = this.items.length;
    this.items.push({ wrapper, img });
    this.ratios.push(pictureRatio(img));
    if (!img) return;
    // The picture is sized by the layout alone, whatever the page says about images.
    img.classList.add(PICTURE_CLASS);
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
      const box = measureContainer(this.el);
      if (!this.stale && (box.width === this.width || this.isOwnBounce(box.width))) return;
      this.ignoredWidth = -1;
      this.refresh(0, box);
    });
  }

  /**
   * Places rows from `fromRow` on (all of them if the width changed), then
   * settles. `box` is the container's, if the caller has just measured it.
   */
  refresh(fromRow, box = measureContainer(this.el)) {
    if (box.width < 1) {
      // Not rendered: lay out once it has a width again.
      this.attach();
      this.stale = true;
      return;
    }
    const whole = this.stale || box.width !== this.width;
    this.stale = false;
    this.box = box;
    this.place(box.width, whole ? 0 : fromRow);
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
    const now = measureContainer(this.el).width;
    if (now < 1 || now === this.width) return;
    this.place(now, 0);
    const back = measureContainer(this.el).width;
    if (back < 1 || back === now) return;
    const narrow = Math.min(now, back);
    if (narrow !== this.width) this.place(narrow, 0);
    this.ignoredWidth = Math.max(now, back);
    this.ignoredViewport = window.innerWidth;
  }

  isOwnBounce(width) {
    return width === this.ignoredWidth && window.innerWidth === this.ignoredViewport;
  }

  /**
   * Places the rows from `fromRow` on. Each wrapper gets its offsets and
   * size as inline style (four property writes parse less than one cssText
   * of the four), and the container its height: nothing is left
   * for the browser to flow, and the rows above `fromRow` are not touched.
   */
  place(width, fromRow) {
    const from = { item: fromRow > 0 ? this.rowStarts[fromRow] : 0, row: fromRow };
    const rows = layoutRows(this.ratios, width, this.options, from);
    let top = fromRow > 0 ? this.rowTops[fromRow] : this.box.top;
    this.rowStarts.length = fromRow;
    this.rowTops.length = fromRow;
    const margin = this.options.margin;
    for (const row of rows) {
      this.rowStarts.push(row.first);
      this.rowTops.push(top);
      let left = this.box.left;
      for (let k = 0; k < row.count; k++) {
        const box = row.boxes[k];
        const item = this.items[row.first + k];
        const w = item.wrapper.style;
        w.left = `${left}px`;
        w.top = `${top}px`;
        w.width = `${box.width}px`;
        w.height = `${row.height}px`;
        left += box.width + margin;
        if (item.img) {
          const s = item.img.style;
          s.width = `${box.imgWidth}px`;
          s.height = `${box.imgHeight}px`;
          s.left = `${box.imgLeft}px`;
          s.top = `${box.imgTop}px`;
        }
      }
      top += row.height + margin;
    }
    const height = rows.length ? top - margin - this.box.top : 0;
    this.el.style.height = `${height + this.box.heightExtra}px`;
    this.attach();
    this.width = width;
    this.notify({ width, fromRow, rows: this.rowStarts.length });
  }
}
