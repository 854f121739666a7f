// The pictures of one gallery in order: each child with its wrapper and
// image, and the proportions the layout reads, kept in step; and the
// listeners that notice when a picture still loading gets its real shape.

import { pictureRatio } from './picture-ratio.mjs';

/**
 * @typedef {Object} Picture
 * @property {Element} child the container's child
 * @property {HTMLElement | null} wrapper its wrapper; null while it waits for one
 * @property {HTMLImageElement | null} img its first image, the child itself if it is one
 * @property {(() => void) | null} settled the image's load and error listener while it loads
 */

export class GalleryPictures {
  /** @param {() => void} onRatioChange called when a picture's proportions changed once it loaded */
  constructor(onRatioChange) {
    this.onRatioChange = onRatioChange;
    /** @type {Picture[]} */
    this.items = [];
    /** width / height of each picture, as the layout reads them */
    this.ratios = [];
  }

  get count() {
    return this.items.length;
  }

  /** Appends `child` as the last picture. */
  add(child) {
    const img = child.matches('img') ? child : child.querySelector('img');
    const index = this.items.length;
    const item = { child, wrapper: null, img, settled: null };
    this.items.push(item);
    this.ratios.push(pictureRatio(img));
    if (!img || img.complete) return;
    item.settled = () => {
      this.unlisten(item);
      const ratio = pictureRatio(img);
      if (ratio === this.ratios[index]) return;
      this.ratios[index] = ratio;
      this.onRatioChange();
    };
    img.addEventListener('load', item.settled);
    img.addEventListener('error', item.settled);
  }

  unlisten(item) {
    item.img.removeEventListener('load', item.settled);
    item.img.removeEventListener('error', item.settled);
    item.settled = null;
  }

  /** Stops listening to the pictures still loading. */
  release() {
    for (const item of this.items) if (item.settled) this.unlisten(item);
  }
}
