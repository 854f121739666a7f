/*
 * Turns the gallery's height settings into an ordered pair of row targets.
 */
#include "core/RowHeights.h"

#include "core/SitewrightExtension.h"

#include <algorithm>

RowHeights RowTargetHeights(const CSitewrightExtension& gallery) {
    const int lowest = std::max(1, gallery.minHeight);
    // Never below lowest, since std::clamp needs ordered bounds.
    const int tallest = std::max(lowest, gallery.maxHeight);
    if (gallery.alternateHeight == 0)
        return {tallest, tallest};
    const auto bounded = [&](int height) { return std::clamp(height, lowest, tallest); };
    // With bounds 100 to 300, alternate heights 400 and 50 give {100, 300}.
    return {bounded(std::min(gallery.alternateHeightMin, gallery.alternateHeightMax)),
            bounded(std::max(gallery.alternateHeightMin, gallery.alternateHeightMax))};
}
