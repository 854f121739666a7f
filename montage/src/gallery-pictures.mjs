// The pictures of one gallery in order: each child with its wrapper and
// image, and the proportions the layout reads, kept in step; and the
// listener that notices when a picture still loading gets its real shape.

import { pictureRatio } from './picture-ratio.mjs';

/**
 * @typedef {Object} Picture
 * @property {Element} child the container's child
 * @property {HTMLElement | null} wrapper its wrapper; null while it waits for one
 * @property {HTMLImageElement | null} img its first image, the child itself if it is one
 */

export class GalleryPictures {
  /** @param {() => void} onRatioChange called when a picture's proportions changed once it loaded */
  constructor(onRatioChange) {
    /** @type {Picture[]} */
    this.items = [];
    /** width / height of each picture, as the layout reads them */
    this.ratios = [];
    this.loading = new Map(); // index of each image still loading, by image
    // One listener for every image: a gallery may have thousands loading.
    this.settled = (event) => {
      const img = event.currentTarget;
      const index = this.loading.get(img);
      this.unlisten(img);
      const ratio = pictureRatio(img);
      if (ratio === this.ratios[index]) return;
      this.ratios[index] = ratio;
      onRatioChange();
    };
  }

  get count() {
    return this.items.length;
  }

  /** Appends `child` as the last picture. */
  add(child) {
    const img = child.matches('img') ? child : child.querySelector('img');
    this.items.push({ child, wrapper: null, img });
    this.ratios.push(pictureRatio(img));
    if (!img || img.complete) return;
    this.loading.set(img, this.items.length - 1);
    img.addEventListener('load', this.settled);
    img.addEventListener('error', this.settled);
  }

  unlisten(img) {
    img.removeEventListener('load', this.settled);
    img.removeEventListener('error', this.settled);
    this.loading.delete(img);
  }

  /** Stops listening to the pictures still loading. */
  release() {
    for (const img of this.loading.keys()) this.unlisten(img);
  }
}
