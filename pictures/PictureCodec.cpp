/*
 * Decodes a picture file into a PixelBuffer and encodes one into a new file, both through the
 * Windows Imaging Component factory that the caller passes in. Decoding sends the first frame
 * through a format converter, so that callers only meet BGR or BGRA. Encoding builds a stream, an
 * encoder and a frame in that order, and commits the frame before the encoder. Failures end up as
 * text in why, mostly through Failed.
 */
#include "pictures/PictureCodec.h"

namespace {

// Copies show on screens: a quality that keeps photographs free of visible
// blocks at a fraction of the size. (Wine's encoder keeps its own quality,
// 75, whatever is asked.)
constexpr float kJpegQuality = 0.85f;

// True means failure, so calls chained with || stop at the first that fails, and why describes
// that one.
bool Failed(HRESULT result, const wchar_t* what, std::wstring& why) {
    if (SUCCEEDED(result))
        return false;
    why = std::wstring(what) + L": " + ErrorText(result);
    return true;
}

HRESULT SetJpegQuality(IPropertyBag2& options) {
    PROPBAG2 option{};
    option.pstrName = const_cast<wchar_t*>(L"ImageQuality");
    // Zeroed, as VariantInit leaves it: the module need not load the
    // automation library for that alone.
    VARIANT value{};
    value.vt = VT_R4;
    value.fltVal = kJpegQuality;
    return options.Write(1, &option, &value);
}

// The frame's pixels converted to the format, of so many channels a pixel.
HRESULT CopyConverted(IWICImagingFactory& factory, IWICBitmapSource& frame, const WICPixelFormatGUID& format,
                      int channels, PixelBuffer& pixels, std::wstring& why) {
    ComPtr<IWICFormatConverter> converter;
    HRESULT result = factory.CreateFormatConverter(&converter);
    if (SUCCEEDED(result))
        result = converter->Initialize(&frame, format, WICBitmapDitherTypeNone, nullptr, 0, WICBitmapPaletteTypeCustom);
    UINT width = 0, height = 0;
    if (SUCCEEDED(result))
        result = converter->GetSize(&width, &height);
    if (FAILED(result))
        return result;
    // Refused before anything is allocated.
    if (width == 0 || height == 0 || static_cast<unsigned long long>(width) * height * channels > kMostPixelBytes) {
        // Setting why marks a refusal by size; the failed calls leave it empty. DecodePicture
        // tells the two apart by it.
        why = L"the picture is too large to make copies of";
        return E_OUTOFMEMORY;
    }
    // 16384 x 16384 pixels of 4 channels are exactly 1 << 30 bytes and still get here; one more
    // row is refused.
    pixels = PixelBuffer(static_cast<int>(width), static_cast<int>(height), channels);
    // The decoder may do its work only now, as pixels are asked for, so damage further into the
    // file can first show here.
    return converter->CopyPixels(nullptr, static_cast<UINT>(pixels.Stride()), static_cast<UINT>(pixels.bytes.size()),
                                 pixels.bytes.data());
}

}  // namespace

// why must come in empty: text already in it prevents the second try and makes the decoding count
// as failed.
bool DecodePicture(IWICImagingFactory& factory, const wchar_t* file, bool withAlpha, PixelBuffer& pixels,
                   std::wstring& why) {
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    if (Failed(factory.CreateDecoderFromFilename(file, nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand, &decoder),
               L"cannot decode the picture, which may be damaged or cut short", why) ||
        Failed(decoder->GetFrame(0, &frame), L"cannot decode the picture's first frame", why))
        return false;
    HRESULT result = withAlpha ? CopyConverted(factory, *frame.Get(), GUID_WICPixelFormat32bppBGRA, 4, pixels, why)
                               : CopyConverted(factory, *frame.Get(), GUID_WICPixelFormat24bppBGR, 3, pixels, why);
    // Wine converts grey pictures to BGRA but not to BGR.
    if (FAILED(result) && !withAlpha && why.empty()) {
        // This pass needs 4 bytes a pixel instead of 3, so a picture within the limit before can
        // be refused by size here.
        result = CopyConverted(factory, *frame.Get(), GUID_WICPixelFormat32bppBGRA, 4, pixels, why);
        if (SUCCEEDED(result))
            pixels = WithoutAlpha(pixels);
    }
    // A refusal by size has its text already; going on to Failed would replace it with a more
    // general one.
    if (!why.empty())
        return false;
    return !Failed(result, L"cannot convert the picture's colours", why);
}

bool EncodePicture(IWICImagingFactory& factory, const PixelBuffer& pixels, PictureFormat format, const wchar_t* file,
                   std::wstring& why) {
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    // Every format but Jpeg is written as a PNG, PictureFormat::Other included.
    const bool jpeg = format == PictureFormat::Jpeg;
    if (Failed(factory.CreateStream(&stream), L"cannot write the copy", why) ||
        Failed(stream->InitializeFromFilename(file, GENERIC_WRITE), L"cannot create the copy", why) ||
        Failed(factory.CreateEncoder(jpeg ? GUID_ContainerFormatJpeg : GUID_ContainerFormatPng, nullptr, &encoder),
               L"cannot encode the copy", why) ||
        Failed(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache), L"cannot encode the copy", why) ||
        Failed(encoder->CreateNewFrame(&frame, &options), L"cannot encode the copy", why))
        return false;
    // A quality the encoder does not know is no reason to fail.
    if (jpeg)
        SetJpegQuality(*options.Get());
    WICPixelFormatGUID pixelFormat = pixels.channels == 4 ? GUID_WICPixelFormat32bppBGRA : GUID_WICPixelFormat24bppBGR;
    // SetPixelFormat overwrites its argument with the nearest format the encoder supports and
    // still succeeds. Only comparing it with this copy shows a change, and writing the pixels
    // regardless would misread their bytes.
    const WICPixelFormatGUID asked = pixelFormat;
    if (Failed(frame->Initialize(options.Get()), L"cannot encode the copy", why) ||
        Failed(frame->SetSize(static_cast<UINT>(pixels.width), static_cast<UINT>(pixels.height)),
               L"cannot encode the copy", why) ||
        Failed(frame->SetPixelFormat(&pixelFormat), L"cannot encode the copy", why))
        return false;
    if (pixelFormat != asked) {
        why = L"the encoder cannot store the copy's pixels as they are";
        return false;
    }
    // WritePixels takes a non-const pointer but only reads from it, hence the cast. The file is
    // complete only after both commits, the frame's first.
    return !Failed(frame->WritePixels(static_cast<UINT>(pixels.height), static_cast<UINT>(pixels.Stride()),
                                      static_cast<UINT>(pixels.bytes.size()), const_cast<BYTE*>(pixels.bytes.data())),
                   L"cannot encode the copy", why) &&
           !Failed(frame->Commit(), L"cannot encode the copy", why) &&
           !Failed(encoder->Commit(), L"cannot write the copy", why);
}
