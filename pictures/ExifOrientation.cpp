/*
 * Finds one tag in the first directory of a TIFF structure held in memory. The parser settles the
 * byte order from the first two bytes and reads all numbers after that through CTiffBytes. Its U16
 * and U32 check no bounds, so an offset taken from the data must pass Has before it is read.
 */
#include "pictures/ExifOrientation.h"

#include <cstdint>

namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kTypeShort = 3;
constexpr std::size_t kEntrySize = 12;

class CTiffBytes {
public:
    CTiffBytes(const BYTE* data, std::size_t size, bool bigEndian) : m_data(data), m_size(size), m_big(bigEndian) {}

    // Subtracts instead of adding offset and count, so that a huge offset cannot wrap round and
    // pass.
    bool Has(std::size_t offset, std::size_t count) const { return offset <= m_size && count <= m_size - offset; }
    std::uint16_t U16(std::size_t at) const {
        const unsigned a = m_data[at], b = m_data[at + 1];
        return static_cast<std::uint16_t>(m_big ? (a << 8) | b : (b << 8) | a);
    }
    std::uint32_t U32(std::size_t at) const {
        // high is just the first two bytes: little-endian 08 00 00 00 gives high 8 and low 0, and
        // the swap returns 8.
        const std::uint32_t high = U16(at), low = U16(at + 2);
        return m_big ? (high << 16) | low : (low << 16) | high;
    }

private:
    const BYTE* m_data;
    std::size_t m_size;
    bool m_big;
};

}  // namespace

int ParseExifOrientation(const BYTE* tiff, std::size_t size) {
    // Covers the fixed reads at 0, 2 and 4 below, which do without Has.
    if (size < 8)
        return 1;
    bool bigEndian;
    if (tiff[0] == 'I' && tiff[1] == 'I')
        bigEndian = false;
    else if (tiff[0] == 'M' && tiff[1] == 'M')
        bigEndian = true;
    else
        return 1;
    const CTiffBytes bytes(tiff, size, bigEndian);
    if (bytes.U16(2) != 42)
        return 1;
    const std::size_t ifd = bytes.U32(4);
    if (!bytes.Has(ifd, 2))
        return 1;
    const std::size_t entries = bytes.U16(ifd);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = ifd + 2 + i * kEntrySize;
        if (!bytes.Has(entry, kEntrySize))
            return 1;
        if (bytes.U16(entry) != kOrientationTag)
            continue;
        if (bytes.U16(entry + 2) != kTypeShort || bytes.U32(entry + 4) != 1)
            return 1;
        // A single SHORT sits at the start of the value field.
        const int value = bytes.U16(entry + 8);
        return value >= 1 && value <= 8 ? value : 1;
    }
    return 1;
}
