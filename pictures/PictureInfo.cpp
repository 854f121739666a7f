#include "pictures/PictureInfo.h"

#include "pictures/HeaderReader.h"
#include "pictures/JpegHeader.h"
#include "pictures/PngHeader.h"
#include "pictures/Wic.h"

#include <algorithm>
#include <climits>

namespace {

constexpr BYTE kJpegStart[3] = {0xFF, 0xD8, 0xFF};

// Formats other than JPEG and PNG (GIF, BMP, TIFF, ...) through the system's
// decoders, which may decode the whole picture to tell its size: such
// pictures are rare in a gallery and small.
bool ReadOtherHeader(const wchar_t* file, PictureInfo& info, std::wstring& why) {
    const CComApartment apartment;
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    UINT width = 0, height = 0;
    HRESULT result = apartment.IsReady() ? CreateImagingFactory(factory) : apartment.Result();
    if (SUCCEEDED(result))
        result =
            factory->CreateDecoderFromFilename(file, nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand, &decoder);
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
    if (const BYTE* start = reader.Peek(sizeof kJpegStart);
        start && std::equal(kJpegStart, kJpegStart + sizeof kJpegStart, start))
        return ReadJpegHeader(reader, info, why);
    if (const BYTE* start = reader.Peek(8); start && HasPngSignature(start))
        return ReadPngHeader(reader, info, why);
    if (!reader.Peek(1)) {
        why = L"the file is empty";
        return false;
    }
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
        info = PictureInfo{};
        if (error)
            *error = why;
    }
    return info;
}
