// The wrappers of a long gallery that wait for their place after its first
// layout. The call wraps every child at once and puts the waiting wrappers,
// a few rows' worth together, in hidden layers among the container's other
// wrappers, in order; steps that start once the first frame is drawn (and
// at once when a scroll may have brought some near the window) then place
// the wrappers of a layer and show it, without moving any element.
//
// A shown layer makes no box of its own (`display: contents`): its wrappers
// are placed within the container as the others are, and come in the
// document, for focus and hit tests, where the pictures come in the gallery.
// Moving a child out of a holder into its wrapper in a step cost the
// browser more than the wrapper's place: each child left the document again
// and came back.

import { LAYER_CLASS, PENDING_CLASS } from './page-styles.mjs';

/** Pictures a layer holds: the wrappers a step places between two looks at the clock. */
const LAYER_PICTURES = 40;

/**
 * Main-thread time one step of the remaining placing may take, in ms. Every
 * frame drawn between two steps costs the browser a few ms on top of the
 * wrappers it styles (more the more wrappers there are), so steps are long
 * enough to leave few frames, and well short of the 50 ms from which a task
 * delays the answer to input noticeably.
 */
const STEP_MS = 24;

/**
 * How long a step may go on past STEP_MS while the browser can tell that no
 * input waits for the main thread, in ms. Every frame drawn between steps
 * costs time the gallery then takes longer to be placed; with nothing to
 * answer, a step still ends this soon to let the browser draw.
 */
const QUIET_STEP_MS = 48;

/** Whether input events wait for the main thread; false where the browser cannot tell. */
const inputPending =
  typeof navigator !== 'undefined' && navigator.scheduling && navigator.scheduling.isInputPending
    ? () => navigator.scheduling.isInputPending()
    : null;

export class WaitingLayers {
  /**
   * Puts the wrappers of the pictures of `pieces` in hidden layers in the
   * container and starts the steps.
   *
   * @param {HTMLElement} el the container
   * @param {import('./pending-ranges.mjs').Piece[]} pieces the waiting pictures
   * @param {object} calls
   * @param {(index: number) => HTMLElement} calls.wrap wraps picture
   *   `index` and returns its wrapper, not yet placed
   * @param {(piece: import('./pending-ranges.mjs').Piece) => Node | null} calls.after
   *   the node the wrappers of `piece` go before (null: the container's end)
   * @param {(start: number, end: number) => void} calls.place places the
   *   wrappers of pictures [start, end)
   * @param {() => void} calls.beforeStep runs before each step and before
   *   showing those a scroll brings near the window
   * @param {() => ([number, number] | null)} calls.near the pictures a scroll
   *   has brought near the window, as [first, end)
   * @param {() => void} calls.settled told once every layer is shown
   */
  constructor(el, pieces, { wrap, after, place, beforeStep, near, settled }) {
    this.el = el;
    this.place = place;
    this.beforeStep = beforeStep;
    this.settled = settled;
    this.layers = []; // {start, end, el, shown}, in order
    this.next = 0; // no layer before this one is hidden
    this.hidden = 0;
    for (const piece of pieces) {
      const fragment = document.createDocumentFragment();
      for (let start = piece.start; start < piece.end; start += LAYER_PICTURES) {
        const end = Math.min(piece.end, start + LAYER_PICTURES);
        const layer = document.createElement('div');
        layer.className = PENDING_CLASS;
        for (let i = start; i < end; i++) layer.appendChild(wrap(i));
        fragment.appendChild(layer);
        this.layers.push({ start, end, el: layer, shown: false });
      }
      el.insertBefore(fragment, after(piece));
    }
    this.hidden = this.layers.length;
    this.onScroll = () => {
      this.beforeStep();
      const range = near();
      if (range) this.showWithin(range[0], range[1]);
    };
    window.addEventListener('scroll', this.onScroll, { capture: true, passive: true });
    // A message posted from a frame callback arrives once that frame is
    // drawn. Each step then posts the next instead of waiting for another
    // frame: the browser still draws and answers input between two steps,
    // but is not left idle while wrappers wait.
    this.channel = new MessageChannel();
    this.channel.port1.onmessage = () => this.run();
    this.frame = window.requestAnimationFrame(() => {
      this.frame = 0;
      this.channel.port2.postMessage(0);
    });
  }

  /** Whether every layer is shown. */
  get done() {
    return this.hidden === 0;
  }

  /**
   * Shows layers from the top for up to STEP_MS, or QUIET_STEP_MS while no
   * input waits, and leaves what is left to a task of its own.
   */
  run() {
    const start = performance.now();
    this.beforeStep();
    do this.show(this.layers[this.next]);
    while (!this.done && mayGoOn(performance.now() - start));
    if (!this.done) this.channel.port2.postMessage(0);
  }

  /** Shows the layers holding any picture of [first, end). */
  showWithin(first, end) {
    for (let k = this.next; k < this.layers.length && this.layers[k].start < end; k++) {
      if (this.layers[k].end > first) this.show(this.layers[k]);
    }
  }

  /** Shows every layer. */
  showAll() {
    this.showWithin(0, Infinity);
  }

  /** Places the wrappers of `layer` and shows it, if it is hidden. */
  show(layer) {
    if (layer.shown) return;
    this.place(layer.start, layer.end);
    layer.el.className = LAYER_CLASS;
    layer.shown = true;
    this.hidden--;
    while (this.next < this.layers.length && this.layers[this.next].shown) this.next++;
    if (this.done) {
      this.stop();
      this.settled();
    }
  }

  /** The steps stop and the scroll is no longer followed; the layers stay. */
  stop() {
    window.cancelAnimationFrame(this.frame);
    this.frame = 0;
    // A step already posted is dropped with the port.
    this.channel.port1.close();
    window.removeEventListener('scroll', this.onScroll, { capture: true });
  }

  /** The layers leave the container, with whatever is still in them. */
  remove() {
    for (const layer of this.layers) if (layer.el.parentNode === this.el) this.el.removeChild(layer.el);
  }
}

/** Whether a step that has run for `elapsed` ms may show more layers. */
function mayGoOn(elapsed) {
  if (elapsed < STEP_MS) return true;
  return elapsed < QUIET_STEP_MS && inputPending !== null && !inputPending();
}
