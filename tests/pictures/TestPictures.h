#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

// Pictures made in memory for the tests: rows of BGRA pixels, top row first.
struct TestPixels {
    int width = 0;
    int height = 0;
    std::vector<BYTE> bgra;

    TestPixels() = default;
    TestPixels(int w, int h) : width(w), height(h), bgra(static_cast<std::size_t>(w) * h * 4, 0xFF) {}
    BYTE* At(int x, int y) { return bgra.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const BYTE* At(int x, int y) const { return bgra.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

// A picture of one colour per quarter, for telling where a corner went:
// top left red, top right green, bottom left blue, bottom right white.
TestPixels Quarters(int width, int height);

// Writes the picture as a JPEG (quality 0.95, no alpha) or a PNG (with alpha)
// through the system's encoders.
void WriteJpeg(const std::wstring& path, const TestPixels& pixels);
void WritePng(const std::wstring& path, const TestPixels& pixels);
// A JPEG of one grey channel: the picture's green.
void WriteGreyJpeg(const std::wstring& path, const TestPixels& pixels);
void WriteBmp(const std::wstring& path, const TestPixels& pixels);

// The JPEG's bytes with an APP1 EXIF segment right after its start, holding
// IFD0 with the orientation tag, in the byte order asked for.
std::string WithExifOrientation(const std::string& jpeg, int orientation, bool bigEndian = true);

// The JPEG's bytes with a segment of the marker right after its start.
std::string WithSegment(const std::string& jpeg, BYTE marker, const std::string& payload);

// The picture decoded to BGRA; empty (width 0) when it cannot be decoded.
TestPixels ReadPixels(const std::wstring& path);
