/*
 * Tells whether a four-channel picture uses its alpha, and packs it into three channels.
 */
#include "pictures/PixelBuffer.h"

bool IsOpaque(const PixelBuffer& pixels) {
    if (pixels.channels != 4)
        return true;
    for (std::size_t i = 3; i < pixels.bytes.size(); i += 4) {
        if (pixels.bytes[i] != 0xFF)
            return false;
    }
    return true;
}

// Steps four bytes in and three out whatever channels says, so the input must have four channels.
PixelBuffer WithoutAlpha(const PixelBuffer& pixels) {
    PixelBuffer opaque(pixels.width, pixels.height, 3);
    BYTE* out = opaque.bytes.data();
    for (std::size_t i = 0; i < pixels.bytes.size(); i += 4, out += 3) {
        out[0] = pixels.bytes[i];
        out[1] = pixels.bytes[i + 1];
        out[2] = pixels.bytes[i + 2];
    }
    return opaque;
}
