#include "pictures/PictureCodec.h"
#include "pictures/TileCopies.h"

#include <iterator>

namespace {

// Rows of a tallest height are drawn at 1x and, on screens of device pixel
// ratio 2, at 2x; the copy between them serves the rows that a narrow window
// makes lower than the tallest on a phone's screen of 2.5 to 3 device pixels
// a pixel, which would otherwise take the 2x copy.
constexpr double kScales[] = {1, 1.5, 2};
// A copy this close to the original's height saves too little to be worth
// a file of its own: the original serves.
constexpr double kLargestShare = 0.85;

}  // namespace

std::vector<int> TileCopyHeights(const PictureInfo& info, int tallestRow) {
    std::vector<int> heights;
    // Copies keep the source's format, which only JPEG and PNG allow here;
    // other formats (an animated GIF among them) are shown as they are.
    if (!info.readable || info.format == PictureFormat::Other || tallestRow <= 0)
        return heights;
    // A picture too large to decode gets no copies, which the page would
    // list and publishing could not make: its original serves (with alpha
    // or through it, a picture takes four bytes a pixel).
    if (static_cast<unsigned long long>(info.width) * static_cast<unsigned long long>(info.height) * 4 >
        kMostPixelBytes)
        return heights;
    heights.reserve(std::size(kScales));
    for (const double scale : kScales) {
        const double height = static_cast<double>(tallestRow) * scale;
        if (height < kLargestShare * info.height)
            heights.push_back(static_cast<int>(height));
    }
    return heights;
}
