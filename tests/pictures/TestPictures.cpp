/*
 * Makes the pictures the tests work on and reads pictures back, using the Windows Imaging
 * Component. The public writers differ only in container and channel count and meet in one
 * function that takes the BGRA pixels through stream, encoder and frame. The segment helpers work
 * on finished JPEG bytes instead and build an EXIF block by hand, so damaged or unusual files need
 * no encoder support. Failures while writing throw, whereas a picture that cannot be decoded comes
 * back empty.
 */
#include "TestPictures.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <stdexcept>

using Microsoft::WRL::ComPtr;

namespace {

// The code appears as a signed decimal number, so 0x80004005 reads as -2147467259.
void Check(HRESULT result, const char* what) {
    if (FAILED(result))
        throw std::runtime_error(std::string(what) + " failed with " + std::to_string(result));
}

// COM for the test's thread, once: tests run on the main thread.
ComPtr<IWICImagingFactory> Factory() {
    // The result is not looked at: if the thread already has COM in another mode this call fails,
    // yet COM is usable. Where COM is really absent, creating the factory below fails and throws.
    static const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    (void)com;
    ComPtr<IWICImagingFactory> factory;
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)),
          "creating the imaging factory");
    return factory;
}

// channels: 1 (grey, from the green channel), 3 (BGR) or 4 (BGRA).
void Write(const std::wstring& path, const TestPixels& pixels, const GUID& container, UINT channels) {
    const auto factory = Factory();
    ComPtr<IWICStream> stream;
    Check(factory->CreateStream(&stream), "CreateStream");
    Check(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE), "opening the test picture");
    ComPtr<IWICBitmapEncoder> encoder;
    Check(factory->CreateEncoder(container, nullptr, &encoder), "CreateEncoder");
    Check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache), "encoder Initialize");
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    Check(encoder->CreateNewFrame(&frame, &options), "CreateNewFrame");
    // The quality has to be in the property bag before the frame is initialized, as Initialize
    // takes the options over. The option is a float from 0 to 1, hence VT_R4.
    if (container == GUID_ContainerFormatJpeg) {
        PROPBAG2 option{};
        // The field is declared as a pointer to writable text, so the literal needs the cast.
        option.pstrName = const_cast<wchar_t*>(L"ImageQuality");
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_R4;
        value.fltVal = 0.95f;
        Check(options->Write(1, &option, &value), "setting the quality");
    }
    Check(frame->Initialize(options.Get()), "frame Initialize");
    Check(frame->SetSize(pixels.width, pixels.height), "SetSize");
    std::vector<BYTE> rows;
    WICPixelFormatGUID format = channels == 4   ? GUID_WICPixelFormat32bppBGRA
                                : channels == 3 ? GUID_WICPixelFormat24bppBGR
                                                : GUID_WICPixelFormat8bppGray;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const BYTE* pixel = pixels.At(x, y);
            // Grey takes the single byte at offset 1, the green; three channels stop before the
            // alpha. Rows follow one another without padding.
            rows.insert(rows.end(), channels == 1 ? pixel + 1 : pixel, pixel + (channels == 1 ? 2 : channels));
        }
    }
    // SetPixelFormat replaces its argument with the nearest format the encoder supports and still
    // succeeds. Only the comparison with this copy reveals that the rows would be misread.
    const WICPixelFormatGUID asked = format;
    Check(frame->SetPixelFormat(&format), "SetPixelFormat");
    if (format != asked)
        throw std::runtime_error("the encoder does not take the test picture's pixel format");
    // A 17 x 9 PNG has a stride of 17 * 4 = 68 and 612 bytes in all.
    const UINT stride = pixels.width * channels;
    Check(frame->WritePixels(pixels.height, stride, static_cast<UINT>(rows.size()), rows.data()), "WritePixels");
    // The frame must be committed before the encoder, which then completes the file. The stream is
    // released on return, so a caller can open the file right away.
    Check(frame->Commit(), "frame Commit");
    Check(encoder->Commit(), "encoder Commit");
}

// Expects a value of at most 16 bits, as higher bits are dropped. 0x0112 becomes 01 12 with the
// high byte first and 12 01 otherwise.
void AppendU16(std::string& out, unsigned value, bool bigEndian) {
    const char high = static_cast<char>(value >> 8), low = static_cast<char>(value & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

// The order of the halves follows the byte order too: 8 becomes 00 00 00 08 or 08 00 00 00.
void AppendU32(std::string& out, unsigned value, bool bigEndian) {
    AppendU16(out, bigEndian ? value >> 16 : value & 0xFFFF, bigEndian);
    AppendU16(out, bigEndian ? value & 0xFFFF : value >> 16, bigEndian);
}

}  // namespace

TestPixels Quarters(int width, int height) {
    TestPixels pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With odd sides the right and bottom quarters get the extra pixel: at 17 x 9 they
            // begin at x = 8 and y = 4.
            const bool right = x >= width / 2, bottom = y >= height / 2;
            BYTE* p = pixels.At(x, y);
            // BGRA
            static const BYTE colours[4][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 255, 255}};
            const BYTE* c = colours[(bottom ? 2 : 0) + (right ? 1 : 0)];
            // The alpha byte is left at the 0xFF the constructor fills in, so the picture is
            // opaque.
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
        }
    }
    return pixels;
}

void WriteJpeg(const std::wstring& path, const TestPixels& pixels) {
    Write(path, pixels, GUID_ContainerFormatJpeg, 3);
}

void WriteGreyJpeg(const std::wstring& path, const TestPixels& pixels) {
    Write(path, pixels, GUID_ContainerFormatJpeg, 1);
}

void WritePng(const std::wstring& path, const TestPixels& pixels) {
    Write(path, pixels, GUID_ContainerFormatPng, 4);
}

void WriteBmp(const std::wstring& path, const TestPixels& pixels) {
    Write(path, pixels, GUID_ContainerFormatBmp, 3);
}

std::string WithExifOrientation(const std::string& jpeg, int orientation, bool bigEndian) {
    std::string tiff = bigEndian ? "MM" : "II";
    AppendU16(tiff, 42, bigEndian);
    // The offset of IFD0, counted from the byte order mark: 2 + 2 + 4 bytes of header put it at 8.
    AppendU32(tiff, 8, bigEndian);
    AppendU16(tiff, 1, bigEndian);  // one entry
    AppendU16(tiff, 0x0112, bigEndian);
    AppendU16(tiff, 3, bigEndian);  // SHORT
    AppendU32(tiff, 1, bigEndian);
    AppendU16(tiff, static_cast<unsigned>(orientation), bigEndian);
    // A SHORT fills only the first two bytes of the four-byte value field; these two pad it.
    AppendU16(tiff, 0, bigEndian);
    AppendU32(tiff, 0, bigEndian);  // no next IFD
    // The explicit length of 6 keeps the two zero bytes, at the first of which the string would
    // otherwise end.
    return WithSegment(jpeg, 0xE1, std::string("Exif\0\0", 6) + tiff);
}

std::string WithSegment(const std::string& jpeg, BYTE marker, const std::string& payload) {
    std::string segment = "\xFF";
    segment += static_cast<char>(marker);
    // The length counts its own two bytes and is stored high byte first, whatever order the EXIF
    // block uses. A payload of 40000 gives 40002, or 9C 42; more than 65533 bytes would not fit.
    AppendU16(segment, static_cast<unsigned>(payload.size() + 2), true);
    return jpeg.substr(0, 2) + segment + payload + jpeg.substr(2);
}

TestPixels ReadPixels(const std::wstring& path) {
    const auto factory = Factory();
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    UINT width = 0, height = 0;
    // The steps depend on one another, and the chain stops at the first failure, so no later call
    // sees an unset pointer. Pixels come back as stored, as no EXIF orientation is applied here.
    if (FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                  &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->GetSize(&width, &height)))
        return {};
    TestPixels pixels(static_cast<int>(width), static_cast<int>(height));
    // The stride of four bytes per pixel without padding is the layout that TestPixels::At counts
    // on.
    if (FAILED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.bgra.size()), pixels.bgra.data())))
        return {};
    return pixels;
}
