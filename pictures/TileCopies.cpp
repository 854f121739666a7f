#include "pictures/TileCopies.h"

#include "pictures/AreaScale.h"
#include "pictures/Orientation.h"
#include "pictures/PictureCodec.h"
#include "pictures/Wic.h"

#include <cmath>

namespace {

// A copy is written under this suffix, then renamed: a reader never meets a
// half-written copy under the copy's own name.
constexpr wchar_t kPartialSuffix[] = L".partial";

// The copies that a call has written so far; removed again unless the whole
// call succeeds, so that a failed call leaves none of its copies behind.
class CWrittenCopies {
public:
    CWrittenCopies() = default;
    CWrittenCopies(const CWrittenCopies&) = delete;
    CWrittenCopies& operator=(const CWrittenCopies&) = delete;
    ~CWrittenCopies() {
        for (const std::wstring* file : m_files)
            DeleteFileW(file->c_str());
    }

    void Add(const std::wstring& file) { m_files.push_back(&file); }
    void Keep() { m_files.clear(); }

private:
    std::vector<const std::wstring*> m_files;
};

bool IsOpaque(const PixelBuffer& pixels) {
    for (std::size_t i = 3; i < pixels.bytes.size(); i += 4) {
        if (pixels.bytes[i] != 0xFF)
            return false;
    }
    return true;
}

// A PNG that has no transparent pixel gets no alpha channel in its copies.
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

bool WriteCopy(IWICImagingFactory& factory, const PixelBuffer& shown, PictureFormat format,
               const std::wstring& destination, std::wstring& why) {
    const std::wstring partial = destination + kPartialSuffix;
    if (EncodePicture(factory, shown, format, partial.c_str(), why) &&
        MoveFileExW(partial.c_str(), destination.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    if (why.empty())
        why = L"cannot put the copy in place: " + ErrorText(HRESULT_FROM_WIN32(GetLastError()));
    DeleteFileW(partial.c_str());
    return false;
}

bool WriteAll(const wchar_t* source, const PictureInfo& info, const std::vector<TileCopy>& copies, std::wstring& why) {
    if (!info.readable || info.format == PictureFormat::Other) {
        why = L"copies are made of readable JPEG and PNG pictures only";
        return false;
    }
    for (const TileCopy& copy : copies) {
        if (copy.height < 1 || copy.height > info.height) {
            why = L"a copy's height must lie between 1 and the picture's height";
            return false;
        }
    }
    if (copies.empty())
        return true;
    const CComApartment apartment;
    ComPtr<IWICImagingFactory> factory;
    const HRESULT created = apartment.IsReady() ? CreateImagingFactory(factory) : apartment.Result();
    if (FAILED(created)) {
        why = L"the imaging component is not available: " + ErrorText(created);
        return false;
    }
    PixelBuffer stored;
    if (!DecodePicture(*factory.Get(), source, info.format == PictureFormat::Png, stored, why))
        return false;
    const bool swapped = info.orientation >= 5;
    if ((swapped ? stored.height : stored.width) != info.width ||
        (swapped ? stored.width : stored.height) != info.height) {
        why = L"the picture's size is not the one its header gave: the file changed";
        return false;
    }
    if (stored.channels == 4 && IsOpaque(stored))
        stored = WithoutAlpha(stored);
    CWrittenCopies written;
    for (const TileCopy& copy : copies) {
        const int width =
            std::max(1, static_cast<int>(std::lround(static_cast<double>(info.width) * copy.height / info.height)));
        const PixelBuffer scaled =
            swapped ? ScaleByArea(stored, copy.height, width) : ScaleByArea(stored, width, copy.height);
        if (!WriteCopy(*factory.Get(), Upright(scaled, info.orientation), info.format, copy.destination, why))
            return false;
        written.Add(copy.destination);
    }
    written.Keep();
    return true;
}

}  // namespace

bool WriteTileCopies(const wchar_t* source, const PictureInfo& info, const std::vector<TileCopy>& copies,
                     std::wstring* error) {
    std::wstring why;
    bool done = false;
    try {
        done = WriteAll(source, info, copies, why);
    } catch (...) {
        why = L"not enough memory to make the copies";
    }
    if (!done && error)
        *error = why;
    return done;
}
