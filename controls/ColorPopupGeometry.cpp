/*
 * Does the popup's arithmetic without a window or any stored state: where an arrow key leads, how
 * lengths scale, how large a cell is and where the window fits.
 */
#include "controls/ColorPopupGeometry.h"

#include "controls/ColorTable.h"

int ArrowTarget(int from, UINT key) {
    constexpr int lastCell = ColorTableSize - 1;
    if (from == NO_BOX)
        return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN ? CUSTOM_BOX : from;
    switch (key) {
    case VK_DOWN:
        if (from == CUSTOM_BOX)
            return 0;
        // From 13 the key leads to 27; from 130 it would reach 144, past 139, and so goes to the
        // custom box.
        return from + ColorTableColumns <= lastCell ? from + ColorTableColumns : CUSTOM_BOX;
    case VK_UP:
        if (from == CUSTOM_BOX)
            return lastCell;
        return from >= ColorTableColumns ? from - ColorTableColumns : CUSTOM_BOX;
    case VK_RIGHT:
        if (from == CUSTOM_BOX)
            return 0;
        return from < lastCell ? from + 1 : CUSTOM_BOX;
    case VK_LEFT:
        if (from == CUSTOM_BOX)
            return lastCell;
        return from > 0 ? from - 1 : CUSTOM_BOX;
    default:
        return from;
    }
}

int DpiScale(int pixels, int dpi) {
    const double scale = dpi / 96.0;
    if (scale < 1.1)
        return pixels;
    // Adding 0.5 rounds to the nearest pixel: 18 at 120 dpi is 22.5 and becomes 23.
    return static_cast<int>(pixels * scale + 0.5);
}

ColorCellMetrics CellMetricsFor(int dpi, int edgeWidth) {
    ColorCellMetrics metrics{DpiScale(18, dpi), DpiScale(edgeWidth, dpi)};
    const int border = DpiScale(2, dpi);
    const int smallestSwatch = DpiScale(5, dpi);
    // With an edge of 10 at 96 dpi, 18 - 20 - 2 is below 5, so the cell grows to 27.
    if (metrics.boxSize - 2 * metrics.cellMargin - border < smallestSwatch)
        metrics.boxSize = 2 * metrics.cellMargin + border + smallestSwatch;
    return metrics;
}

RECT FitIntoWorkArea(RECT window, const RECT& workArea, int buttonHeight) {
    if (window.right > workArea.right)
        ::OffsetRect(&window, workArea.right - window.right, 0);
    // Tested after the right edge, so a window wider than the work area keeps its left side
    // visible.
    if (window.left < workArea.left)
        ::OffsetRect(&window, workArea.left - window.left, 0);
    if (window.bottom > workArea.bottom)
        ::OffsetRect(&window, 0, -((window.bottom - window.top) + buttonHeight));
    return window;
}
