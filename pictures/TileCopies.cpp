#include "pictures/TileCopies.h"

#include "pictures/AreaScale.h"
#include "pictures/Orientation.h"
#include "pictures/PictureCodec.h"
#include "pictures/Wic.h"

#include <algorithm>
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

// The copies, tallest first.
std::vector<const TileCopy*> OrderedByHeight(const std::vector<TileCopy>& copies) {
    std::vector<const TileCopy*> ordered;
    for (const TileCopy& copy : copies)
        ordered.push_back(&copy);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TileCopy* a, const TileCopy* b) { return a->height > b->height; });
    return ordered;
}

// What a copy of the size is scaled from: the smallest of the picture and the
// copies made before (largest first) that is at least twice its size. The 1x
// copy from the 2x copy costs a sixteenth of a scale from a camera's
// photograph, and gives the same averages: two neighbouring areas make one
// of twice the size.
const PixelBuffer& ScaleSource(const std::vector<const PixelBuffer*>& made, int width, int height) {
    const PixelBuffer* source = made.front();
    for (const PixelBuffer* candidate : made) {
        if (candidate->width >= 2 * width && candidate->height >= 2 * height)
            source = candidate;
    }
    return *source;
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
    // A PNG that has no transparent pixel gets no alpha channel in its copies.
    if (stored.channels == 4 && IsOpaque(stored))
        stored = WithoutAlpha(stored);
    std::vector<const PixelBuffer*> sources = {&stored};
    std::vector<PixelBuffer> scaledCopies;
    // Room for every copy at once: sources points into it.
    scaledCopies.reserve(copies.size());
    CWrittenCopies written;
    for (const TileCopy* copy : OrderedByHeight(copies)) {
        const int width =
            std::max(1, static_cast<int>(std::lround(static_cast<double>(info.width) * copy->height / info.height)));
        const int storedWidth = swapped ? copy->height : width, storedHeight = swapped ? width : copy->height;
        const PixelBuffer& scaled = scaledCopies.emplace_back(
            ScaleByArea(ScaleSource(sources, storedWidth, storedHeight), storedWidth, storedHeight));
        sources.push_back(&scaled);
        if (!WriteCopy(*factory.Get(), Upright(scaled, info.orientation), info.format, copy->destination, why))
            return false;
        written.Add(copy->destination);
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
