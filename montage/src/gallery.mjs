// One montage container: its pictures, their current rows, and keeping the
// layout in step with the container's width. The geometry comes from
// RowPlan; this file reads the DOM, wraps the children and writes styles.

import { normalizeOptions } from './options.mjs';
import { measureContainer, watchResize } from './container-size.mjs';
import { CONTAINER_CLASS, PICTURE_CLASS, addPageStyles } from './page-styles.mjs';
import { LoadRequest } from './load-request.mjs';
import { GalleryPictures } from './gallery-pictures.mjs';
import { ProgressiveWrapping } from './progressive-wrapping.mjs';
import { RowPlan } from './row-plan.mjs';
import { ScrollbarBounce } from './scrollbar-bounce.mjs';

/** Class of the box the gallery wraps around each of its children. */
const WRAPPER_CLASS = 'am-wrapper';

/**
 * A scroll while pictures wait places at once the rows this far above and
 * below the window, in window heights. Before the first frame the rows are
 * laid out only down to the window's bottom, and only those in the window
 * are wrapped and placed: every picture placed then is one more the first
 * frame draws (those just below the window too, which the browser draws
 * ahead), and the first step after that frame places the others from the
 * top down.
 */
const NEAR_WINDOWS = 1;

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
   * Wraps the container's children and lays them out. The rows in the
   * window are wrapped and placed at once; in a long gallery the others
   * follow in short steps after the first frame (hidden until then) and
   * `notify` is told once every picture is in place.
   *
   * @param {HTMLElement} el the container
   * @param {import('./options.mjs').MontageOptions} options
   * @param {(info: import('./row-plan.mjs').LayoutInfo) => void} notify
   *   told after every layout, once all its pictures are placed: the width
   *   used, the first row placed anew and the number of rows
   */
  constructor(el, options, notify) {
    this.el = el;
    this.options = normalizeOptions(options);
    this.pictures = new GalleryPictures(() => {
      this.stale = true;
      this.schedule();
    });
    this.plan = new RowPlan();
    this.box = null; // the container as last measured (see measureContainer)
    this.stale = false; // a picture's ratio changed since the last layout
    this.attached = 0; // pictures [0..attached) are the container's, wrapped or pending
    this.frame = 0;
    this.bounce = new ScrollbarBounce();
    this.loadRequest = new LoadRequest(el);
    // What destroy() puts back.
    this.before = { height: el.style.height, position: el.style.position };
    // Measured before anything changes, while the page's layout is current.
    const box = measureContainer(el);
    const band = this.band(0);
    // The wrappers are placed absolutely, within the container.
    if (window.getComputedStyle(el).position === 'static') el.style.position = 'relative';
    addPageStyles();
    el.classList.add(CONTAINER_CLASS);
    for (const child of takeChildren(el)) this.pictures.add(child);
    this.attached = this.pictures.count;
    this.progress = new ProgressiveWrapping(this.pictures.count, {
      wrapPiece: (piece) => this.wrapPiece(piece),
      wrap: (i) => this.wrap(i),
      place: (start, end) => this.style(start, Math.min(end, this.plan.laidOut())),
      notify,
    });
    // Only the rows as far as the window's bottom need to be known now; the
    // rest are searched by the first step after the first frame.
    this.refresh(0, box, band.below);
    this.progress.take(this.picturesWithin(0));
    this.progress.hold(el, (i) => this.pictures.items[i].wrapper, {
      beforeStep: () => this.searchRest(),
      near: () => this.picturesWithin(NEAR_WINDOWS),
    });
    this.unwatch = watchResize(el, () => this.schedule());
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
    const first = this.pictures.count;
    this.append(elements);
    // Measuring now would lay out the new, still unsized pictures; placing
    // them at the width laid out last costs nothing extra, and settling
    // measures anyway and lays out again should the width have changed.
    const box = this.plan.width ? { ...this.box, width: this.plan.width } : measureContainer(this.el);
    this.refresh(Math.max(0, this.plan.rows.length - 1), box);
    if (this.loadRequest.take() && first < this.pictures.count) {
      const link = this.pictures.items[first].wrapper.querySelector('a[href]');
      if (link) link.focus();
    }
  }

  /**
   * Stops following the container and the page, and puts the container's
   * children back in place of their wrappers, in order (the text between
   * them stays before them, where the gallery put it). The pictures lose the
   * class the gallery gave them, and the container its class, its height and
   * the position the gallery set; the page's style element stays for the
   * other galleries.
   */
  destroy() {
    window.cancelAnimationFrame(this.frame);
    this.frame = 0;
    this.unwatch();
    this.loadRequest.stop();
    this.pictures.release();
    this.progress.cancel();
    const children = document.createDocumentFragment();
    for (const { child, wrapper, img } of this.pictures.items) {
      if (!wrapper) continue;
      if (wrapper.parentNode) wrapper.parentNode.removeChild(wrapper);
      // A child the page took out of its wrapper in the meantime stays where the page put it.
      if (child.parentNode !== wrapper) continue;
      children.appendChild(child);
      if (img) img.classList.remove(PICTURE_CLASS);
    }
    this.el.appendChild(children);
    this.el.classList.remove(CONTAINER_CLASS);
    this.el.style.height = this.before.height;
    this.el.style.position = this.before.position;
  }

  /**
   * Wraps the new children. The wrappers stay out of the document until
   * they are placed, so the browser sees each one once, with its place.
   */
  append(elements) {
    for (const child of Array.prototype.slice.call(elements)) {
      if (child.nodeType !== 1 || this.isWrapped(child)) continue;
      this.pictures.add(child);
      this.wrap(this.pictures.count - 1);
    }
  }

  isWrapped(child) {
    const parent = child.parentNode;
    return !!parent && parent !== this.el && this.el.contains(parent) && parent.classList.contains(WRAPPER_CLASS);
  }

  /** Puts the wrappers not yet in the container at its end, in order. */
  attach() {
    const items = this.pictures.items;
    if (this.attached === items.length) return;
    const fragment = document.createDocumentFragment();
    for (let i = this.attached; i < items.length; i++) fragment.appendChild(items[i].wrapper);
    this.el.appendChild(fragment);
    this.attached = items.length;
  }

  /** Puts picture `index` in a new wrapper and returns it (not yet in the document, not yet placed). */
  wrap(index) {
    const item = this.pictures.items[index];
    const wrapper = document.createElement('div');
    wrapper.className = WRAPPER_CLASS;
    item.wrapper = wrapper;
    // The picture covers its wrapper, whatever the page says about images (see page-styles).
    if (item.img) item.img.classList.add(PICTURE_CLASS);
    wrapper.appendChild(item.child);
    return wrapper;
  }

  /**
   * Wraps the pending pictures of `piece`, places them by the current rows,
   * and puts their wrappers in order among the others, in the container
   * itself (those left for later go into layers: see WaitingLayers).
   */
  wrapPiece({ start, end, next }) {
    const items = this.pictures.items;
    const fragment = document.createDocumentFragment();
    for (let i = start; i < end; i++) fragment.appendChild(this.wrap(i));
    this.style(start, Math.min(end, this.plan.laidOut()));
    this.el.insertBefore(fragment, next < items.length ? items[next].wrapper : null);
  }

  /**
   * The pictures of the rows within `windows` window heights of the window,
   * wherever the page is scrolled to, as RowPlan.picturesWithin gives them.
   */
  picturesWithin(windows) {
    const { above, below } = this.band(windows);
    return this.plan.picturesWithin(above, below);
  }

  /**
   * The band of the container, from `above` to `below` in the offsets the
   * rows' tops are given in, that lies within `windows` window heights of
   * the window (0: the window's own part).
   */
  band(windows) {
    const reach = windows * window.innerHeight;
    const origin = this.el.getBoundingClientRect().top + this.el.clientTop;
    return { above: -reach - origin, below: window.innerHeight + reach - origin };
  }

  /** Wraps and places every pending picture now. */
  finish() {
    this.searchRest();
    this.progress.takeAll();
  }

  /** Lays out the rows a first layout left for later, and sets the container's height they give. */
  searchRest() {
    if (this.plan.searchRest()) this.setHeight();
  }

  /** Lays the gallery out again at the next animation frame, once however often asked. */
  schedule() {
    if (this.frame) return;
    this.frame = window.requestAnimationFrame(() => {
      this.frame = 0;
      const box = measureContainer(this.el);
      if (!this.stale && (box.width === this.plan.width || this.bounce.ignores(box.width))) return;
      this.bounce.forget();
      this.finish();
      this.refresh(0, box);
    });
  }

  /**
   * Places rows from `fromRow` on (all of them if the width changed), then
   * follows the width change the layout may have caused (see
   * ScrollbarBounce), and reports each layout made. `box` is the
   * container's, if the caller has just measured it; `reach` as for place().
   */
  refresh(fromRow, box = measureContainer(this.el), reach = Infinity) {
    if (box.width < 1) {
      // Not rendered: lay out once it has a width again.
      this.finish();
      this.attach();
      this.stale = true;
      return;
    }
    const whole = this.stale || box.width !== this.plan.width;
    this.stale = false;
    this.box = box;
    this.progress.report(this.place(box.width, whole ? 0 : fromRow, reach));
    this.bounce.settle(this.el, this.plan.width, (width) => this.progress.report(this.place(width, 0)));
  }

  /**
   * Lays out the rows from `fromRow` on and places their wrapped pictures
   * (pending ones are placed by the same rows when they are wrapped), and
   * sets the container's height: the rows above `fromRow` are not touched.
   * With a `reach`, only the rows down to that offset are sure to be laid
   * out (see RowPlan.lay) and the height is reckoned for the rest meanwhile.
   *
   * @returns {import('./row-plan.mjs').LayoutInfo} what the layout made
   */
  place(width, fromRow, reach = Infinity) {
    const first = this.plan.firstPicture(fromRow);
    const info = this.plan.lay(this.pictures.ratios, width, this.options, this.box.top, fromRow, reach);
    this.style(first, this.plan.laidOut());
    this.setHeight();
    this.attach();
    return info;
  }

  /** Sets the container's height to hold the rows. */
  setHeight() {
    this.el.style.height = `${this.plan.height() + this.box.heightExtra}px`;
  }

  /**
   * Writes the offsets and size of the wrappers of the pictures in
   * [start, end) from the current rows: four property writes per wrapper,
   * which parse less than one cssText of the four, leave nothing for the
   * browser to flow; the picture inside covers its wrapper by the rules the
   * plug-in adds to the page (see page-styles).
   */
  style(start, end) {
    if (start >= end) return;
    const margin = this.options.margin;
    const rows = this.plan.rows;
    const items = this.pictures.items;
    let r = this.plan.rowOf(start);
    let row = rows[r];
    let left = this.box.left;
    for (let k = row.first; k < start; k++) left += row.boxes[k - row.first].width + margin;
    // The row's own values, written to each of its wrappers.
    let top = `${row.top}px`;
    let height = `${row.height}px`;
    for (let i = start; i < end; i++) {
      if (i === row.first + row.count) {
        row = rows[++r];
        left = this.box.left;
        top = `${row.top}px`;
        height = `${row.height}px`;
      }
      const width = row.boxes[i - row.first].width;
      const wrapper = items[i].wrapper;
      if (wrapper) {
        const w = wrapper.style;
        w.left = `${left}px`;
        w.top = top;
        w.width = `${width}px`;
        w.height = height;
      }
      left += width + margin;
    }
  }
}
