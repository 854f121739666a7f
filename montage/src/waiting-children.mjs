// The children of a long gallery that wait for their wrapper after its first
// layout: kept hidden in a holder at the end of the container, and handed
// back a few at a time after each frame is drawn, and at once when a scroll
// may have brought some near the window.

import { PENDING_CLASS } from './page-styles.mjs';

/** Main-thread time one step of the remaining wrapping may take, in ms. */
const STEP_MS = 8;

export class WaitingChildren {
  /**
   * Moves `children` into the holder and starts the steps.
   *
   * @param {HTMLElement} el the container
   * @param {Iterable<Node>} children the waiting children, in order
   * @param {{step: () => boolean, near: () => void}} calls `step` wraps the
   *   next few children and returns whether any still wait; `near` wraps
   *   those near the window
   */
  constructor(el, children, { step, near }) {
    this.el = el;
    this.step = step;
    this.frame = 0;
    this.timer = 0;
    this.onScroll = near;
    // In the page's flow the children would show in the wrong place, and
    // laying them out would cost as much as wrapping them.
    this.holder = document.createElement('div');
    this.holder.className = PENDING_CLASS;
    for (const child of children) this.holder.appendChild(child);
    el.appendChild(this.holder);
    window.addEventListener('scroll', this.onScroll, { capture: true, passive: true });
    this.queueStep();
  }

  /** Steps for up to STEP_MS after the next frame is drawn, until none is left. */
  queueStep() {
    this.frame = window.requestAnimationFrame(() => {
      this.frame = 0;
      // A timer set in a frame callback runs once that frame is drawn.
      this.timer = window.setTimeout(() => {
        this.timer = 0;
        const stop = performance.now() + STEP_MS;
        let more;
        do more = this.step();
        while (more && performance.now() < stop);
        if (more) this.queueStep();
      }, 0);
    });
  }

  /** No child waits any longer: the steps stop and the holder leaves the container. */
  stop() {
    window.cancelAnimationFrame(this.frame);
    window.clearTimeout(this.timer);
    this.frame = 0;
    this.timer = 0;
    window.removeEventListener('scroll', this.onScroll, { capture: true });
    this.el.removeChild(this.holder);
  }
}
