#pragma once

#include <classlib/CString.h>

#include <windows.h>

#include <vector>

class CArchive;

// A gallery as its module stores it in the project: the object's own part
// of the archive, item for item. The module's objects offer no other way to
// read or change their fields, so the host edits a gallery by reading this
// record from the object's bytes and loading the changed bytes back.
struct GalleryRecord {
    static constexpr int formatNumber = 100;

    int id = 0;
    int spacing = 0;
    int fullWidth = 1;
    int fillLastRow = 0;
    int alternateHeight = 1;
    int alternateHeightMax = 300;
    int alternateHeightMin = 100;
    int maxHeight = 250;
    int minHeight = 20;
    int minWidth = 70;
    CString lightbox = L"magnificpopup";
    int filter = 0;
    int captionDisplay = 0;
    COLORREF captionTextColor = 0xFFFFFF;
    COLORREF captionBackgroundColor = 0x000000;
    int captionPadding = 10;
    int captionBackgroundAlpha = 128;
    CString captionFontFamily = L"Arial";
    int titleFontSize = 12;
    int descriptionFontSize = 10;
    int captionHorizontalAlign = 1;
    int captionVerticalAlign = 1;
    std::vector<CString> images;
    CString lightboxOptions = L"delegate:'a', type:'image', gallery: {enabled: true, navigateByImgClick: true}";
    int imagesPerPage = 10;
    COLORREF loadMoreBackgroundColor = 0x000000;
    COLORREF loadMoreTextColor = 0xFFFFFF;
    int loadMoreFontSize = 10;
    int loadMoreMargin = 10;
    CString loadMoreLabel = L"Load More...";
    int loadMorePaddingHorizontal = 10;
    int loadMorePaddingVertical = 6;

    // The 34 items in their order; the format number is read and ignored,
    // the second copy of the lightbox name is the one kept.
    void Read(CArchive& ar);
    void Write(CArchive& ar) const;

    // Raises HostError unless the bytes hold exactly one record.
    static GalleryRecord FromBytes(const std::vector<BYTE>& bytes);
    std::vector<BYTE> ToBytes() const;
};
