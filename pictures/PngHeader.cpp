/*
 * Checks the first 33 bytes of a PNG and takes the picture's size from them, decoding no pixel.
 * The bytes are read in one go, then tested in file order: signature, chunk length and type, size,
 * and the remaining fields. The first test that fails sets why and ends the read.
 */
#include "pictures/PngHeader.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr BYTE kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint32_t kHeaderLength = 13;
// The format's own bound on a width or height.
constexpr std::uint32_t kMaxSide = 0x7FFFFFFF;

std::uint32_t BigEndian32(const BYTE* bytes) {
    // Most significant byte first: 00 00 01 00 gives 256.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           bytes[3];
}

// The bit depths that the format allows for each colour type.
bool IsValidDepth(BYTE colourType, BYTE depth) {
    switch (colourType) {
    case 0:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

}  // namespace

bool HasPngSignature(const BYTE* first8) {
    return std::memcmp(first8, kSignature, sizeof kSignature) == 0;
}

bool ReadPngHeader(CHeaderReader& reader, PictureInfo& info, std::wstring& why) {
    // signature, chunk length, "IHDR", width, height, depth, colour type,
    // compression, filter, interlace
    BYTE start[8 + 4 + 4 + kHeaderLength];
    // The signature is compared only once the read has succeeded, as start is uninitialised until
    // then.
    if (!reader.Read(start, sizeof start) || !HasPngSignature(start)) {
        why = L"damaged PNG file: its header is cut off";
        return false;
    }
    // Skips signature (8), length (4) and type (4), so header[8] is the depth and header[9] the
    // colour type.
    const BYTE* header = start + 16;
    if (BigEndian32(start + 8) != kHeaderLength || std::memcmp(start + 12, "IHDR", 4) != 0) {
        why = L"damaged PNG file: it does not start with a header chunk";
        return false;
    }
    const std::uint32_t width = BigEndian32(header), height = BigEndian32(header + 4);
    // The upper bound also keeps the casts to int below from changing the value.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        why = L"damaged PNG file: its header gives no valid size";
        return false;
    }
    if (!IsValidDepth(header[9], header[8]) || header[10] != 0 || header[11] != 0 || header[12] > 1) {
        why = L"damaged PNG file: its header names an unknown colour type, depth or method";
        return false;
    }
    // Reached only after every check, so a failed read leaves info untouched; readable is not set
    // here.
    info.width = static_cast<int>(width);
    info.height = static_cast<int>(height);
    info.orientation = 1;
    info.format = PictureFormat::Png;
    return true;
}
