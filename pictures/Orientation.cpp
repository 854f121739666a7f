#include "pictures/Orientation.h"

#include <cstring>

namespace {

// Where the pixel shown at (x, y) lies in the stored picture, for each
// orientation: the stored first row is at the top (1..4) or at the left or
// right side (5..8), and the stored first column at the left, right, top or
// bottom.
struct StoredPlace {
    int x, y;
};

StoredPlace StoredPlaceOf(int orientation, int x, int y, int storedWidth, int storedHeight) {
    const int right = storedWidth - 1, bottom = storedHeight - 1;
    switch (orientation) {
    case 2:
        return {right - x, y};
    case 3:
        return {right - x, bottom - y};
    case 4:
        return {x, bottom - y};
    case 5:
        return {y, x};
    case 6:
        return {y, bottom - x};
    case 7:
        return {right - y, bottom - x};
    case 8:
        return {right - y, x};
    default:
        return {x, y};
    }
}

}  // namespace

PixelBuffer Upright(const PixelBuffer& stored, int orientation) {
    if (orientation < 2 || orientation > 8)
        return stored;
    const bool swapped = orientation >= 5;
    PixelBuffer shown(swapped ? stored.height : stored.width, swapped ? stored.width : stored.height, stored.channels);
    for (int y = 0; y < shown.height; ++y) {
        BYTE* out = shown.Row(y);
        for (int x = 0; x < shown.width; ++x, out += shown.channels) {
            const StoredPlace place = StoredPlaceOf(orientation, x, y, stored.width, stored.height);
            std::memcpy(out, stored.Row(place.y) + static_cast<std::size_t>(place.x) * stored.channels,
                        stored.channels);
        }
    }
    return shown;
}
