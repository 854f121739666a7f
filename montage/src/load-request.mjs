// Who asked for the pictures being added. A control that loads pictures into
// a gallery names the gallery's container in its aria-controls; when the
// visitor has just used one, the first new picture takes the focus, so the
// keyboard goes on where the new pictures begin and is not dropped to the
// top of the page when the control hides itself after the last page.

function namesContainer(control, id) {
  return control.getAttribute('aria-controls').split(/\s+/).indexOf(id) >= 0;
}

export class LoadRequest {
  /** @param {HTMLElement} container the gallery; without an id no control can name it */
  constructor(container) {
    this.control = null;
    this.onClick = null;
    const id = container.id;
    if (!id) return;
    this.onClick = (event) => {
      const control = event.target instanceof Element ? event.target.closest('[aria-controls]') : null;
      if (control && namesContainer(control, id)) this.control = control;
    };
    // Capturing: the page's own handler may start loading before this one would hear of the click.
    document.addEventListener('click', this.onClick, true);
  }

  /** Stops listening to the page's clicks. */
  stop() {
    if (this.onClick) document.removeEventListener('click', this.onClick, true);
    this.control = null;
  }

  /**
   * Whether the pictures now added answer a use of a control, with the focus
   * still on that control or lost because the control went away. Each use
   * answers one addition.
   */
  take() {
    const control = this.control;
    this.control = null;
    if (!control) return false;
    const active = document.activeElement;
    return active === control || !active || active === document.body;
  }
}
