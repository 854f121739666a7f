#pragma once

#include "core/SitewrightExtension.h"

#include <classlib/CString.h>

#include <windows.h>

#include <array>
#include <variant>

// Values of the index fields, as the Options page lists them.
enum CaptionDisplay : int { CaptionNever = 0, CaptionAlways = 1, CaptionOnHover = 2 };
enum CaptionHorizontalAlign : int { AlignLeft = 0, AlignCenter = 1, AlignRight = 2, AlignJustify = 3 };
enum CaptionVerticalAlign : int { AlignTop = 0, AlignMiddle = 1, AlignBottom = 2 };
enum PictureFilter : int {
    FilterNone = 0,
    FilterSepia = 1,
    FilterGrayscale = 2,
    FilterBlur = 3,
    FilterOpacityLight = 4,
    FilterOpacityDark = 5
};

// What the stored layout holds right after a field, besides the next field.
enum class StoredAfter {
    Nothing,
    // The picture list, then the lightbox name a second time (the copy that
    // is kept on loading).
    ImagesThenLightbox
};

// One of the gallery's thirty option fields: its name, the member that holds
// it, and its default. A member's type is its field's type: integer, colour
// or text.
struct GalleryField {
    using Member =
        std::variant<int CSitewrightExtension::*, COLORREF CSitewrightExtension::*, CString CSitewrightExtension::*>;
    using Value = std::variant<int, COLORREF, const wchar_t*>;

    const wchar_t* name;
    Member member;
    Value defaultValue;
    StoredAfter storedAfter = StoredAfter::Nothing;
};

// The fields in the order the object's part of the project archive stores
// them (after the format number and the id).
inline constexpr std::array<GalleryField, 30> kGalleryFields{{
    {L"spacing", &CSitewrightExtension::spacing, 0},
    {L"fullWidth", &CSitewrightExtension::fullWidth, 1},
    {L"fillLastRow", &CSitewrightExtension::fillLastRow, 0},
    {L"alternateHeight", &CSitewrightExtension::alternateHeight, 1},
    {L"alternateHeightMax", &CSitewrightExtension::alternateHeightMax, 300},
    {L"alternateHeightMin", &CSitewrightExtension::alternateHeightMin, 100},
    {L"maxHeight", &CSitewrightExtension::maxHeight, 250},
    {L"minHeight", &CSitewrightExtension::minHeight, 20},
    {L"minWidth", &CSitewrightExtension::minWidth, 70},
    {L"lightbox", &CSitewrightExtension::lightbox, L"magnificpopup"},
    {L"filter", &CSitewrightExtension::filter, FilterNone},
    {L"captionDisplay", &CSitewrightExtension::captionDisplay, CaptionNever},
    {L"captionTextColor", &CSitewrightExtension::captionTextColor, RGB(255, 255, 255)},
    {L"captionBackgroundColor", &CSitewrightExtension::captionBackgroundColor, RGB(0, 0, 0)},
    {L"captionPadding", &CSitewrightExtension::captionPadding, 10},
    {L"captionBackgroundAlpha", &CSitewrightExtension::captionBackgroundAlpha, 128},
    {L"captionFontFamily", &CSitewrightExtension::captionFontFamily, L"Arial"},
    {L"titleFontSize", &CSitewrightExtension::titleFontSize, 12},
    {L"descriptionFontSize", &CSitewrightExtension::descriptionFontSize, 10},
    {L"captionHorizontalAlign", &CSitewrightExtension::captionHorizontalAlign, AlignCenter},
    {L"captionVerticalAlign", &CSitewrightExtension::captionVerticalAlign, AlignMiddle,
     StoredAfter::ImagesThenLightbox},
    {L"lightboxOptions", &CSitewrightExtension::lightboxOptions,
     L"delegate:'a', type:'image', gallery: {enabled: true, navigateByImgClick: true}"},
    {L"imagesPerPage", &CSitewrightExtension::imagesPerPage, 10},
    {L"loadMoreBackgroundColor", &CSitewrightExtension::loadMoreBackgroundColor, RGB(0, 0, 0)},
    {L"loadMoreTextColor", &CSitewrightExtension::loadMoreTextColor, RGB(255, 255, 255)},
    {L"loadMoreFontSize", &CSitewrightExtension::loadMoreFontSize, 10},
    {L"loadMoreMargin", &CSitewrightExtension::loadMoreMargin, 10},
    {L"loadMoreLabel", &CSitewrightExtension::loadMoreLabel, L"Load More..."},
    {L"loadMorePaddingHorizontal", &CSitewrightExtension::loadMorePaddingHorizontal, 10},
    {L"loadMorePaddingVertical", &CSitewrightExtension::loadMorePaddingVertical, 6},
}};

// Each default has the type of its member.
inline constexpr bool kDefaultsMatchMembers = [] {
    for (const GalleryField& field : kGalleryFields) {
        if (field.member.index() != field.defaultValue.index())
            return false;
    }
    return true;
}();
static_assert(kDefaultsMatchMembers, "a gallery field's default differs from its member's type");

// Calls visit(member) with a reference to the field's member in the gallery.
template <class Gallery, class Visit>
void VisitField(Gallery& gallery, const GalleryField& field, Visit&& visit) {
    std::visit([&](auto member) { visit(gallery.*member); }, field.member);
}
