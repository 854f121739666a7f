/*
 * Converts a gallery record to and from the bytes of its stored object. FromBytes and ToBytes wrap
 * the byte vector in an archive and hand it to Read and Write, which stream the items in one fixed
 * order. The archive holds no names, so position alone tells which value is which: the two lists
 * must stay in step, in order and in member type. The pictures sit in the middle, passed through a
 * CStringArray.
 */
#include "GalleryRecord.h"

#include "ArchiveBytes.h"
#include "HostError.h"

#include <classlib/CArchive.h>
#include <classlib/CArchiveException.h>
#include <classlib/CStringArray.h>

#include <utility>

namespace {

void ReadImages(CArchive& ar, std::vector<CString>& images) {
    CStringArray stored;
    stored.Serialize(ar);
    // Each entry moves out of the array it was read into: a gallery holds
    // thousands.
    images.clear();
    // The array already knows its size, so one allocation is enough for the whole list.
    images.reserve(static_cast<std::size_t>(stored.GetSize()));
    for (int i = 0; i < stored.GetSize(); ++i)
        images.push_back(std::move(stored[i]));
}

void WriteImages(CArchive& ar, const std::vector<CString>& images) {
    CStringArray stored;
    // The slots must exist before the loop assigns to them by index. The strings are copied here,
    // since the record is const.
    stored.SetSize(static_cast<int>(images.size()));
    for (int i = 0; i < stored.GetSize(); ++i)
        stored[i] = images[static_cast<std::size_t>(i)];
    stored.Serialize(ar);
}

}  // namespace

void GalleryRecord::Read(CArchive& ar) {
    int format = 0;
    // Swapping two items or changing the width of a member would shift what follows it in the
    // archive.
    ar >> format >> id >> spacing >> fullWidth >> fillLastRow >> alternateHeight >> alternateHeightMax >>
        alternateHeightMin >> maxHeight >> minHeight >> minWidth >> lightbox >> filter >> captionDisplay >>
        captionTextColor >> captionBackgroundColor >> captionPadding >> captionBackgroundAlpha >> captionFontFamily >>
        titleFontSize >> descriptionFontSize >> captionHorizontalAlign >> captionVerticalAlign;
    ReadImages(ar, images);
    // Reading goes on right behind the picture array; the first lightbox value read above is
    // overwritten here.
    ar >> lightbox >> lightboxOptions >> imagesPerPage >> loadMoreBackgroundColor >> loadMoreTextColor >>
        loadMoreFontSize >> loadMoreMargin >> loadMoreLabel >> loadMorePaddingHorizontal >> loadMorePaddingVertical;
}

void GalleryRecord::Write(CArchive& ar) const {
    // The constant goes out first, whatever number the record was read with, as Read does not keep
    // that one.
    ar << formatNumber << id << spacing << fullWidth << fillLastRow << alternateHeight << alternateHeightMax
       << alternateHeightMin << maxHeight << minHeight << minWidth << lightbox << filter << captionDisplay
       << captionTextColor << captionBackgroundColor << captionPadding << captionBackgroundAlpha << captionFontFamily
       << titleFontSize << descriptionFontSize << captionHorizontalAlign << captionVerticalAlign;
    WriteImages(ar, images);
    ar << lightbox << lightboxOptions << imagesPerPage << loadMoreBackgroundColor << loadMoreTextColor
       << loadMoreFontSize << loadMoreMargin << loadMoreLabel << loadMorePaddingHorizontal << loadMorePaddingVertical;
}

GalleryRecord GalleryRecord::FromBytes(const std::vector<BYTE>& bytes) {
    GalleryRecord record;
    std::size_t unread = 0;
    try {
        // The result is the number of bytes left after the record. Running out of bytes raises the
        // archive exception instead, so both too short and too long input are refused.
        unread = ReadFromBytes(bytes, [&record](CArchive& ar) { record.Read(ar); });
    } catch (const CArchiveException&) {
        throw HostError(L"the object's stored data is not a gallery: it ends too early");
    }
    if (unread != 0)
        throw HostError(L"the object's stored data is not a gallery: it holds more than one");
    return record;
}

std::vector<BYTE> GalleryRecord::ToBytes() const {
    return WriteToBytes([this](CArchive& ar) { Write(ar); });
}
