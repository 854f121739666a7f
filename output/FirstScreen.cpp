/*
 * Estimates how many pictures fill a large window by laying them out in rows of average height, so
 * that the page can load those at once.
 */
#include "output/FirstScreen.h"

#include "core/RowHeights.h"
#include "core/SitewrightExtension.h"
#include "output/ImageUrls.h"

#include <algorithm>

namespace {

constexpr double kWindowWidth = 1920;
constexpr double kWindowHeight = 1200;
constexpr double kUnknownRatio = 4.0 / 3.0;

}  // namespace

int FirstScreenPictures(const CSitewrightExtension& gallery, CImageUrls& urls, int first, int end) {
    const RowHeights targets = RowTargetHeights(gallery);
    const double rowHeight = (targets.lowest + targets.tallest) / 2.0;
    const double spacing = std::max(0, gallery.spacing);
    // The cast drops the partly visible row, so one of the two added rows restores it and the
    // other is spare: height 200 and spacing 10 give 5 + 2 = 7.
    const int rows = static_cast<int>((kWindowHeight + spacing) / (rowHeight + spacing)) + 2;
    int row = 0;
    double rowWidth = 0;
    for (int i = first; i < end; ++i) {
        const PictureSources& sources = urls.SourcesOf(i);
        const double ratio = sources.sized ? static_cast<double>(sources.width) / sources.height : kUnknownRatio;
        rowWidth += std::max<double>(gallery.minWidth, ratio * rowHeight) + spacing;
        // Each picture brought its spacing along, one more than the gaps between them.
        if (rowWidth >= kWindowWidth + spacing) {
            rowWidth = 0;
            if (++row == rows)
                return i + 1 - first;
        }
    }
    return end - first;
}
