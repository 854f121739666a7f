/*
 * Finds a picture's size, orientation and format, and checks such a result when it is restored
 * from raw bytes. ReadHeader picks the parser by the file's first bytes, not by its name: JPEG and
 * PNG go to their own header parsers, other content to the system's decoders. ReadPictureInfo
 * wraps it, turning an exception from the parsers into an ordinary failure.
 */
#include "pictures/PictureInfo.h"

#include "pictures/HeaderReader.h"
#include "pictures/JpegHeader.h"
#include "pictures/PngHeader.h"
#include "pictures/Wic.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace {

constexpr BYTE kJpegStart[3] = {0xFF, 0xD8, 0xFF};

// Formats other than JPEG and PNG (GIF, BMP, TIFF, ...) through the system's
// decoders, which may decode the whole picture to tell its size: such
// pictures are rare in a gallery and small.
bool ReadOtherHeader(const wchar_t* file, PictureInfo& info, std::wstring& why) {
    // Declared before the COM pointers so that it is destroyed after them: they must be released
    // while the apartment still exists.
    const CComApartment apartment;
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    UINT width = 0, height = 0;
    HRESULT result = apartment.IsReady() ? CreateImagingFactory(factory) : apartment.Result();
    if (SUCCEEDED(result))
        result =
            factory->CreateDecoderFromFilename(file, nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand, &decoder);
    // Tested ahead of the general failure, as it means that no decoder knows the content, not that
    // decoding went wrong.
    if (result == WINCODEC_ERR_COMPONENTNOTFOUND) {
        why = L"not a picture, or a format that the system cannot decode";
        return false;
    }
    if (SUCCEEDED(result))
        result = decoder->GetFrame(0, &frame);
    if (SUCCEEDED(result))
        result = frame->GetSize(&width, &height);
    if (FAILED(result)) {
        why = L"cannot decode the picture: " + ErrorText(result);
        return false;
    }
    // The decoder counts in UINT and PictureInfo in int, so a larger value would turn negative in
    // the casts below.
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX) {
        why = L"the picture gives no valid size";
        return false;
    }
    info.width = static_cast<int>(width);
    info.height = static_cast<int>(height);
    info.orientation = 1;
    info.format = PictureFormat::Other;
    return true;
}

bool ReadHeader(const wchar_t* file, PictureInfo& info, std::wstring& why) {
    CHeaderReader reader(file);
    if (reader.OpenError() != 0) {
        why = L"cannot open the file: " + ErrorText(HRESULT_FROM_WIN32(reader.OpenError()));
        return false;
    }
    // Peek takes nothing, so the chosen parser still starts at the file's first byte. A file too
    // short for a signature gives null and falls through to the next test.
    if (const BYTE* start = reader.Peek(sizeof kJpegStart);
        start && std::equal(kJpegStart, kJpegStart + sizeof kJpegStart, start))
        return ReadJpegHeader(reader, info, why);
    if (const BYTE* start = reader.Peek(8); start && HasPngSignature(start))
        return ReadPngHeader(reader, info, why);
    if (!reader.Peek(1)) {
        why = L"the file is empty";
        return false;
    }
    // The reader still holds the file open here; it shares reading, so the decoder can open the
    // same path again.
    return ReadOtherHeader(file, info, why);
}

}  // namespace

PictureInfo ReadPictureInfo(const wchar_t* file, std::wstring* error) {
    PictureInfo info;
    std::wstring why;
    try {
        info.readable = ReadHeader(file, info, why);
    } catch (...) {
        why = L"not enough memory to read the picture's header";
        info.readable = false;
    }
    if (!info.readable) {
        // Drops whatever a parser filled in before it failed, so that failures all give the same
        // values.
        info = PictureInfo{};
        if (error)
            *error = why;
    }
    return info;
}

// bytes must hold a whole PictureInfo in this build's own layout, as the fields are found by
// offsetof. info changes only when every check has passed.
bool RestorePictureInfo(const unsigned char* bytes, PictureInfo& info) {
    // The flag is taken from its byte, not copied: a bool of another value
    // is no bool.
    const unsigned char readable = bytes[offsetof(PictureInfo, readable)];
    if (readable > 1)
        return false;
    PictureInfo restored;
    restored.readable = readable == 1;
    // Copied rather than read through a pointer, since bytes need not be aligned for an int.
    std::memcpy(&restored.width, bytes + offsetof(PictureInfo, width), sizeof restored.width);
    std::memcpy(&restored.height, bytes + offsetof(PictureInfo, height), sizeof restored.height);
    std::memcpy(&restored.orientation, bytes + offsetof(PictureInfo, orientation), sizeof restored.orientation);
    std::underlying_type_t<PictureFormat> format = 0;
    std::memcpy(&format, bytes + offsetof(PictureInfo, format), sizeof format);
    // Checked as a number before the cast, so that no unknown value becomes a PictureFormat.
    if (format < 0 || format > static_cast<int>(PictureFormat::Other))
        return false;
    restored.format = static_cast<PictureFormat>(format);
    // What a failed read gives, or a size and orientation some header holds.
    const bool sound = restored.readable ? restored.width > 0 && restored.height > 0 && restored.orientation >= 1 &&
                                               restored.orientation <= 8
                                         : restored.width == 0 && restored.height == 0 && restored.orientation == 1 &&
                                               restored.format == PictureFormat::Other;
    // For example, 4000 x 3000 with orientation 6 passes and with orientation 9 does not; an
    // unreadable entry with a width of 4000 is refused too.
    if (!sound)
        return false;
    info = restored;
    return true;
}
