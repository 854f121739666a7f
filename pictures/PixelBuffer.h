#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

// A picture in memory: rows top first, no padding between them, channels
// bytes a pixel: 3 for BGR, 4 for BGRA with straight (not premultiplied)
// alpha.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    int channels = 3;
    std::vector<BYTE> bytes;

    PixelBuffer() = default;
    PixelBuffer(int w, int h, int c) : width(w), height(h), channels(c), bytes(Stride(w, c) * h) {}

    static std::size_t Stride(int width, int channels) { return static_cast<std::size_t>(width) * channels; }
    std::size_t Stride() const { return Stride(width, channels); }
    BYTE* Row(int y) { return bytes.data() + Stride() * y; }
    const BYTE* Row(int y) const { return bytes.data() + Stride() * y; }
};

// True when no pixel has any transparency (or the picture has no alpha).
bool IsOpaque(const PixelBuffer& pixels);
// The same picture in BGR, from BGRA.
PixelBuffer WithoutAlpha(const PixelBuffer& pixels);
