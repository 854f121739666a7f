// jQuery entry points: $(container).montage(...) and $(elements).imagesLoaded(...).
// jQuery itself is the page's global, not part of the bundle.

import imagesLoaded from 'imagesloaded';
import { Gallery } from './gallery.mjs';

const $ = window.jQuery;
const DATA_KEY = 'montage';

imagesLoaded.makeJQueryPlugin($);

/**
 * `$(container).montage(options)` lays out the container's children as a
 * montage (calling it again on the same container applies new options);
 * `$(container).montage('add', $items)` lays out items appended since;
 * `$(container).montage('destroy')` ends the montage: the gallery stops
 * following the container and the page, and the container's children are
 * its own again, unwrapped, in order (a container without a montage is left
 * as it is). After every layout, once each of its pictures is placed (a
 * long gallery places those far from the window after its first frame), the
 * container gets the jQuery event `montagelayout` with `{width, fromRow,
 * rows}`; a destroyed montage reports nothing more.
 *
 * @param {import('./options.mjs').MontageOptions | 'add' | 'destroy'} [command]
 * @param {*} [items] for 'add': the new elements (anything jQuery accepts)
 * @returns {jQuery} the same set, for chaining
 */
$.fn.montage = function montage(command, items) {
  if (typeof command === 'string' && command !== 'add' && command !== 'destroy') {
    $.error(`montage: unknown command "${command}"`);
  }
  return this.each(function eachContainer() {
    const container = this;
    const gallery = $.data(container, DATA_KEY);
    if (command === 'destroy') {
      if (!gallery) return;
      gallery.destroy();
      $.removeData(container, DATA_KEY);
    } else if (command === 'add') {
      if (gallery) gallery.add($(items).get());
      else $(container).append(items).montage();
    } else if (gallery) {
      gallery.setOptions(command);
    } else {
      const notify = (info) => $(container).triggerHandler('montagelayout', [info]);
      $.data(container, DATA_KEY, new Gallery(container, command, notify));
    }
  });
};
