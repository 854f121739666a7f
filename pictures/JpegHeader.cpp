#include "pictures/JpegHeader.h"

#include "pictures/ExifOrientation.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr BYTE kStartOfImage = 0xD8;
constexpr BYTE kEndOfImage = 0xD9;
constexpr BYTE kStartOfScan = 0xDA;
constexpr BYTE kApp1 = 0xE1;
constexpr char kExifName[] = "Exif\0";  // with the array's own terminator, "Exif" and two zero bytes

// Markers with no length and no segment: TEM and the restart markers.
bool StandsAlone(BYTE marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// SOF0..SOF15 but DHT (C4), JPG (C8) and DAC (CC), which share the range.
bool IsFrameHeader(BYTE marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Baseline, extended and progressive Huffman coding: what every camera and
// editor writes and the system's decoder reads. Lossless, hierarchical and
// arithmetic coding are left to the browser.
bool IsDecodableFrame(BYTE marker) {
    return marker == 0xC0 || marker == 0xC1 || marker == 0xC2;
}

unsigned BigEndian16(const BYTE* bytes) {
    return (unsigned{bytes[0]} << 8) | bytes[1];
}

// Stray bytes between segments that decoders pass over (with a warning), as
// browsers do: some editors and cameras leave a few.
constexpr std::size_t kMostStrayBytes = 4096;

// The next marker: fill bytes (0xFF) before it are allowed, and up to
// strayBytes bytes of other values before those; anything else is damage.
bool ReadMarker(CHeaderReader& reader, BYTE& marker, std::size_t strayBytes = 0) {
    BYTE byte = 0;
    if (!reader.ReadByte(byte))
        return false;
    for (std::size_t stray = 0; byte != 0xFF; ++stray) {
        if (stray == strayBytes || !reader.ReadByte(byte))
            return false;
    }
    do {
        if (!reader.ReadByte(byte))
            return false;
    } while (byte == 0xFF);
    marker = byte;
    return byte != 0;
}

int OrientationOf(const std::vector<BYTE>& app1) {
    constexpr std::size_t nameSize = sizeof kExifName;
    if (app1.size() < nameSize || std::memcmp(app1.data(), kExifName, nameSize) != 0)
        return 0;
    return ParseExifOrientation(app1.data() + nameSize, app1.size() - nameSize);
}

}  // namespace

bool ReadJpegHeader(CHeaderReader& reader, PictureInfo& info, std::wstring& why) {
    BYTE marker = 0;
    if (!ReadMarker(reader, marker) || marker != kStartOfImage) {
        why = L"not a JPEG file";
        return false;
    }
    int orientation = 0;  // 0 until an EXIF block is found: the first one counts
    for (;;) {
        if (!ReadMarker(reader, marker, kMostStrayBytes)) {
            why = L"damaged JPEG file: its markers end before the frame header";
            return false;
        }
        if (StandsAlone(marker))
            continue;
        if (marker == kStartOfImage || marker == kEndOfImage || marker == kStartOfScan) {
            why = L"damaged JPEG file: no frame header before its picture data";
            return false;
        }
        BYTE lengthBytes[2];
        if (!reader.Read(lengthBytes, 2) || BigEndian16(lengthBytes) < 2) {
            why = L"damaged JPEG file: a segment's length is cut off or too small";
            return false;
        }
        const std::size_t length = BigEndian16(lengthBytes) - 2;
        if (IsFrameHeader(marker)) {
            // precision, height, width, component count
            BYTE frame[6];
            if (length < sizeof frame || !reader.Read(frame, sizeof frame)) {
                why = L"damaged JPEG file: its frame header is cut off";
                return false;
            }
            const int storedHeight = static_cast<int>(BigEndian16(frame + 1));
            const int storedWidth = static_cast<int>(BigEndian16(frame + 3));
            if (!IsDecodableFrame(marker)) {
                why = L"a JPEG coding (lossless, hierarchical or arithmetic) that the system's decoder does not read";
                return false;
            }
            if (storedWidth == 0 || storedHeight == 0) {
                why = L"a JPEG file whose frame header gives no size";
                return false;
            }
            info.orientation = orientation == 0 ? 1 : orientation;
            const bool swapped = info.orientation >= 5;
            info.width = swapped ? storedHeight : storedWidth;
            info.height = swapped ? storedWidth : storedHeight;
            info.format = PictureFormat::Jpeg;
            return true;
        }
        if (marker == kApp1 && orientation == 0) {
            std::vector<BYTE> segment(length);
            if (!reader.Read(segment.data(), length)) {
                why = L"damaged JPEG file: a segment is cut off";
                return false;
            }
            orientation = OrientationOf(segment);
            continue;
        }
        if (!reader.Skip(length)) {
            why = L"damaged JPEG file: a segment is cut off";
            return false;
        }
    }
}
