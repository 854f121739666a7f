// One montage container: its pictures, their current rows, and keeping the
// layout in step with the container's width. The geometry itself comes from
// RowLayout; this file only reads the DOM and writes styles.

import { RowLayout, estimateHeight } from './layout.mjs';
import { normalizeOptions } from './options.mjs';
import { pictureRatio } from './picture-ratio.mjs';
import { measureContainer, watchResize } from './container-size.mjs';
import { CONTAINER_CLASS, PICTURE_CLASS, addPageStyles } from './page-styles.mjs';
import { LoadRequest } from './load-request.mjs';
import { PendingRanges } from './pending-ranges.mjs';
import { WaitingChildren } from './waiting-children.mjs';

/** Class of the box the gallery wraps around each of its children. */
const WRAPPER_CLASS = 'am-wrapper';

/**
 * Rows this far above and below the window, in window heights, are wrapped
 * and placed before the first frame; the rest follow in steps.
 */
const NEAR_WINDOWS = 1;

/** Pictures wrapped in a step between two looks at the clock. */
const STEP_PICTURES = 40;

/** Break points a first layout searches between two looks at how far its rows reach. */
const SEARCH_POINTS = 64;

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
   * Wraps the container's children and lays them out. The rows near the
   * window are wrapped and placed at once; in a long gallery the others
   * follow in short steps after the first frame (hidden until then) and
   * `notify` is told once every picture is in place.
   *
   * @param {HTMLElement} el the container
   * @param {import('./options.mjs').MontageOptions} options
   * @param {(info: {width: number, fromRow: number, rows: number}) => void} notify
   *   told after every layout, once all its pictures are placed: the width
   *   used, the first row placed anew and the number of rows
   */
  constructor(el, options, notify) {
    this.el = el;
    this.notify = notify;
    this.options = normalizeOptions(options);
    this.items = []; // {child, wrapper, img} per picture, in order; wrapper null while pending
    this.ratios = []; // width / height per picture
    this.rows = []; // the rows laid out (see RowLayout)
    this.rowTops = []; // top edge of each row laid out
    this.width = 0; // inner width of the current layout; 0 before the first
    this.box = null; // the container as last measured (see measureContainer)
    this.stale = false; // a picture's ratio changed since the last layout
    this.attached = 0; // items[0..attached) are the container's, wrapped or pending
    this.pending = null; // which pictures wait for their wrapper (see PendingRanges)
    this.frame = 0;
    this.ignoredWidth = -1;
    this.ignoredViewport = -1;
    this.loadRequest = new LoadRequest(el);
    this.unreported = []; // layouts made while pictures were pending
    this.waiting = null; // the pending children while there are any (see WaitingChildren)
    this.search = null; // {layout, info} while the rows below the first ones are not searched yet
    // Measured before anything changes, while the page's layout is current.
    const box = measureContainer(el);
    const band = this.nearBand();
    // The wrappers are placed absolutely, within the container.
    if (window.getComputedStyle(el).position === 'static') el.style.position = 'relative';
    addPageStyles();
    el.classList.add(CONTAINER_CLASS);
    for (const child of takeChildren(el)) this.track(child);
    this.attached = this.items.length;
    this.pending = new PendingRanges(this.items.length);
    // Only the rows as far as the band need to be known now; the rest are
    // searched by the first step after the first frame.
    this.refresh(0, box, band.below);
    this.wrapNear();
    if (!this.pending.empty) this.holdPending();
    watchResize(el, () => this.schedule());
  }

  /** Takes new options and lays the whole gallery out again with them. */
  setOptions(options) {
    this.finish();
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
    this.finish();
    const first = this.items.length;
    this.append(elements);
    // Measuring now would lay out the new, still unsized pictures; placing
    // them at the width laid out last costs nothing extra, and settling
    // measures anyway and lays out again should the width have changed.
    const box = this.width ? { ...this.box, width: this.width } : measureContainer(this.el);
    this.refresh(Math.max(0, this.rows.length - 1), box);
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
      this.track(child);
      this.wrap(this.items.length - 1);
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

  track(child) {
    // The child's first image, the child itself if it is one.
    const img = child.matches('img') ? child : child.querySelector('img');
    const index = this.items.length;
    this.items.push({ child, wrapper: null, img });
    this.ratios.push(pictureRatio(img));
    if (!img || img.complete) return;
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

  /** Puts picture `index` in a new wrapper and returns it (not yet in the document, not yet placed). */
  wrap(index) {
    const item = this.items[index];
    const wrapper = document.createElement('div');
    wrapper.className = WRAPPER_CLASS;
    item.wrapper = wrapper;
    // The picture is sized by the layout alone, whatever the page says about images.
    if (item.img) item.img.classList.add(PICTURE_CLASS);
    wrapper.appendChild(item.child);
    return wrapper;
  }

  /**
   * Wraps the pending pictures of `pieces`, places them by the current rows,
   * and puts their wrappers in order among the others, all before the holder
   * of the waiting children: each wrapper has the place among its siblings it
   * keeps once the holder is gone.
   */
  wrapPieces(pieces) {
    const last = this.waiting ? this.waiting.holder : null;
    for (const { start, end, next } of pieces) {
      const fragment = document.createDocumentFragment();
      for (let i = start; i < end; i++) fragment.appendChild(this.wrap(i));
      this.style(start, Math.min(end, this.laidOut()));
      this.el.insertBefore(fragment, next < this.items.length ? this.items[next].wrapper : last);
    }
    if (this.pending.empty) this.settlePending();
  }

  /**
   * Wraps the pending pictures in the rows within NEAR_WINDOWS window
   * heights of the window, wherever the page is scrolled to.
   */
  wrapNear() {
    if (this.pending.empty || !this.rows.length) return;
    const { above, below } = this.nearBand();
    let first = -1;
    let end = -1;
    this.rows.forEach((row, r) => {
      const top = this.rowTops[r];
      if (top >= below || top + row.height <= above) return;
      if (first < 0) first = row.first;
      end = row.first + row.count;
    });
    if (first >= 0) this.wrapPieces(this.pending.take(first, end));
  }

  /**
   * The band of the container, from `above` to `below` in the offsets the
   * rows' tops are given in, that lies within NEAR_WINDOWS window heights
   * of the window.
   */
  nearBand() {
    const reach = NEAR_WINDOWS * window.innerHeight;
    const origin = this.el.getBoundingClientRect().top + this.el.clientTop;
    return { above: -reach - origin, below: window.innerHeight + reach - origin };
  }

  /**
   * Puts the pending children back into the container, hidden, to be
   * wrapped in steps, and at once those a scroll brings near the window.
   */
  holdPending() {
    const children = Array.from(this.pending.indexes(), (i) => this.items[i].child);
    this.waiting = new WaitingChildren(this.el, children, {
      step: () => {
        this.searchRest();
        this.wrapPieces(this.pending.first(STEP_PICTURES));
        return !this.pending.empty;
      },
      near: () => {
        this.searchRest();
        this.wrapNear();
      },
    });
  }

  /** Wraps and places every pending picture now. */
  finish() {
    this.searchRest();
    if (!this.pending.empty) this.wrapPieces(this.pending.take(0, this.items.length));
  }

  /** Lays out the rows a first layout left for later, and sets the container's height they give. */
  searchRest() {
    if (!this.search) return;
    const { layout, info } = this.search;
    this.search = null;
    this.addRows(layout.rows());
    this.setHeight();
    info.rows = this.rows.length;
  }

  /** Every picture is wrapped: the steps stop and the layouts made meanwhile are reported. */
  settlePending() {
    if (this.waiting) {
      this.waiting.stop();
      this.waiting = null;
    }
    const layouts = this.unreported;
    this.unreported = [];
    for (const info of layouts) this.notify(info);
  }

  /** Lays the gallery out again at the next animation frame, once however often asked. */
  schedule() {
    if (this.frame) return;
    this.frame = window.requestAnimationFrame(() => {
      this.frame = 0;
      const box = measureContainer(this.el);
      if (!this.stale && (box.width === this.width || this.isOwnBounce(box.width))) return;
      this.ignoredWidth = -1;
      this.finish();
      this.refresh(0, box);
    });
  }

  /**
   * Places rows from `fromRow` on (all of them if the width changed), then
   * settles. `box` is the container's, if the caller has just measured it;
   * `reach` as for place().
   */
  refresh(fromRow, box = measureContainer(this.el), reach = Infinity) {
    if (box.width < 1) {
      // Not rendered: lay out once it has a width again.
      this.finish();
      this.attach();
      this.stale = true;
      return;
    }
    const whole = this.stale || box.width !== this.width;
    this.stale = false;
    this.box = box;
    this.place(box.width, whole ? 0 : fromRow, reach);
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
   * Lays out the rows from `fromRow` on and places their wrapped pictures
   * (pending ones are placed by the same rows when they are wrapped), and
   * sets the container's height: the rows above `fromRow` are not touched.
   * With a `reach`, only the rows down to that offset are sure to be laid
   * out (see searchRest) and the height is reckoned for the rest meanwhile.
   */
  place(width, fromRow, reach = Infinity) {
    const from = { item: fromRow > 0 ? this.rows[fromRow].first : 0, row: fromRow };
    const layout = new RowLayout(this.ratios, width, this.options, from);
    this.rows.length = fromRow;
    this.rowTops.length = fromRow;
    this.width = width;
    this.search = null;
    this.addRows(layout.rows(reach === Infinity ? Infinity : SEARCH_POINTS));
    while (!layout.done && this.rowsBottom() < reach) this.addRows(layout.rows(SEARCH_POINTS));
    this.style(from.item, this.laidOut());
    const info = { width, fromRow, rows: this.rows.length };
    if (!layout.done) this.search = { layout, info };
    this.setHeight();
    this.attach();
    if (this.pending.empty) this.notify(info);
    else this.unreported.push(info);
  }

  /** Appends laid out rows, each below the one before. */
  addRows(rows) {
    const margin = this.options.margin;
    for (const row of rows) {
      const last = this.rows.length - 1;
      this.rowTops.push(last < 0 ? this.box.top : this.rowTops[last] + this.rows[last].height + margin);
      this.rows.push(row);
    }
  }

  /** Offset of the bottom edge of the last row laid out. */
  rowsBottom() {
    const last = this.rows.length - 1;
    return last < 0 ? this.box.top : this.rowTops[last] + this.rows[last].height;
  }

  /** Sets the container's height to hold the rows, and those still to be searched as they will about stand. */
  setHeight() {
    let height = this.rows.length ? this.rowsBottom() - this.box.top : 0;
    if (this.search) height += this.options.margin + estimateHeight(this.ratios, this.laidOut(), this.width, this.options);
    this.el.style.height = `${height + this.box.heightExtra}px`;
  }

  /**
   * Writes the offsets and size of the wrapped pictures in [start, end) from
   * the current rows: four property writes per wrapper, which parse less
   * than one cssText of the four, leave nothing for the browser to flow.
   */
  style(start, end) {
    if (start >= end) return;
    const margin = this.options.margin;
    let r = this.rowOf(start);
    let row = this.rows[r];
    let left = this.box.left;
    for (let k = row.first; k < start; k++) left += row.boxes[k - row.first].width + margin;
    for (let i = start; i < end; i++) {
      if (i === row.first + row.count) {
        row = this.rows[++r];
        left = this.box.left;
      }
      const box = row.boxes[i - row.first];
      const item = this.items[i];
      if (item.wrapper) {
        const w = item.wrapper.style;
        w.left = `${left}px`;
        w.top = `${this.rowTops[r]}px`;
        w.width = `${box.width}px`;
        w.height = `${row.height}px`;
        if (item.img) {
          const s = item.img.style;
          s.width = `${box.imgWidth}px`;
          s.height = `${box.imgHeight}px`;
          s.left = `${box.imgLeft}px`;
          s.top = `${box.imgTop}px`;
        }
      }
      left += box.width + margin;
    }
  }

  /** Number of pictures the current rows hold. */
  laidOut() {
    const last = this.rows[this.rows.length - 1];
    return last ? last.first + last.count : 0;
  }

  /** Index of the row holding picture `index`. */
  rowOf(index) {
    let lo = 0;
    let hi = this.rows.length - 1;
    while (lo < hi) {
      const mid = (lo + hi + 1) >> 1;
      if (this.rows[mid].first <= index) lo = mid;
      else hi = mid - 1;
    }
    return lo;
  }
}
