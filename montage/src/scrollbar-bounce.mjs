// A layout that changes the gallery's height can make the page's scrollbar
// appear or vanish, and so change the width just laid out for. The gallery
// follows that once; if the width then flips back, the two would alternate
// for ever: it keeps the narrower layout, which fits either way, and ignores
// the wider width for as long as the viewport keeps its size.

import { measureContainer } from './container-size.mjs';

export class ScrollbarBounce {
  constructor() {
    this.width = -1; // the width ignored, -1 for none
    this.viewport = -1; // the window's width when it was ignored
  }

  /**
   * Follows a width change the layout just made for `width` caused, calling
   * `place(width)` to lay out again.
   *
   * @param {HTMLElement} el the container
   * @param {number} width the width just laid out for
   * @param {(width: number) => void} place
   */
  settle(el, width, place) {
    const now = measureContainer(el).width;
    if (now < 1 || now === width) return;
    place(now);
    const back = measureContainer(el).width;
    if (back < 1 || back === now) return;
    const narrow = Math.min(now, back);
    if (narrow !== now) place(narrow);
    this.width = Math.max(now, back);
    this.viewport = window.innerWidth;
  }

  /** Whether the container's `width` is the one the gallery's own layouts toggle it to. */
  ignores(width) {
    return width === this.width && window.innerWidth === this.viewport;
  }

  /** The gallery follows every width again. */
  forget() {
    this.width = -1;
  }
}
