#pragma once

#include "ui/TiloraPage2.h"

#include "core/GalleryFields.h"
#include "res/resource.h"

#include <array>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <variant>

// How the Options page moves one gallery field between its control and its
// member.
enum class OptionExchange {
    IntegerText,
    Check,
    ListIndex,
    Text,
    Color,
    // Set by the control's selection handler, never exchanged.
    BySelection
};

// One gallery field as the Options page holds it: the field's name in the
// gallery's field table, the page's member of the same name and type, its
// control and how the two are exchanged.
struct OptionField {
    using Member = std::variant<int CTiloraPage2::*, COLORREF CTiloraPage2::*, CString CTiloraPage2::*>;

    const wchar_t* name;
    Member member;
    int controlId;
    OptionExchange exchange;
};

constexpr bool SameName(const wchar_t* a, const wchar_t* b) {
    return std::wstring_view(a) == std::wstring_view(b);
}

// The entry of that name in a table of named entries, or null: one lookup for
// the page's tables and the gallery's.
template <class Table>
constexpr auto FindByName(const Table& table, const wchar_t* name) -> decltype(&*std::begin(table)) {
    for (const auto& entry : table) {
        if (SameName(entry.name, name))
            return &entry;
    }
    return nullptr;
}

// Every gallery field, the exchanged ones first in the order the page
// exchanges them with its controls.
inline constexpr std::array<OptionField, 30> kOptionFields{{
    {L"spacing", &CTiloraPage2::spacing, IDC_SPACING, OptionExchange::IntegerText},
    {L"fillLastRow", &CTiloraPage2::fillLastRow, IDC_FILL_LAST_ROW, OptionExchange::Check},
    {L"alternateHeight", &CTiloraPage2::alternateHeight, IDC_ALTERNATE_HEIGHT, OptionExchange::Check},
    {L"alternateHeightMax", &CTiloraPage2::alternateHeightMax, IDC_ALTERNATE_HEIGHT_MAX, OptionExchange::IntegerText},
    {L"alternateHeightMin", &CTiloraPage2::alternateHeightMin, IDC_ALTERNATE_HEIGHT_MIN, OptionExchange::IntegerText},
    {L"maxHeight", &CTiloraPage2::maxHeight, IDC_MAX_HEIGHT, OptionExchange::IntegerText},
    {L"minHeight", &CTiloraPage2::minHeight, IDC_MIN_HEIGHT, OptionExchange::IntegerText},
    {L"minWidth", &CTiloraPage2::minWidth, IDC_MIN_WIDTH, OptionExchange::IntegerText},
    {L"lightboxOptions", &CTiloraPage2::lightboxOptions, IDC_LIGHTBOX_OPTIONS, OptionExchange::Text},
    {L"captionBackgroundAlpha", &CTiloraPage2::captionBackgroundAlpha, IDC_CAPTION_ALPHA, OptionExchange::IntegerText},
    {L"captionHorizontalAlign", &CTiloraPage2::captionHorizontalAlign, IDC_HORIZONTAL_ALIGN, OptionExchange::ListIndex},
    {L"captionVerticalAlign", &CTiloraPage2::captionVerticalAlign, IDC_VERTICAL_ALIGN, OptionExchange::ListIndex},
    {L"captionPadding", &CTiloraPage2::captionPadding, IDC_CAPTION_PADDING, OptionExchange::IntegerText},
    {L"captionDisplay", &CTiloraPage2::captionDisplay, IDC_CAPTION_DISPLAY, OptionExchange::ListIndex},
    {L"filter", &CTiloraPage2::filter, IDC_FILTER, OptionExchange::ListIndex},
    {L"fullWidth", &CTiloraPage2::fullWidth, IDC_FULL_WIDTH, OptionExchange::ListIndex},
    {L"loadMoreMargin", &CTiloraPage2::loadMoreMargin, IDC_LOAD_MORE_MARGIN, OptionExchange::IntegerText},
    {L"imagesPerPage", &CTiloraPage2::imagesPerPage, IDC_IMAGES_PER_PAGE, OptionExchange::IntegerText},
    {L"loadMoreLabel", &CTiloraPage2::loadMoreLabel, IDC_LOAD_MORE_LABEL, OptionExchange::Text},
    {L"loadMorePaddingHorizontal", &CTiloraPage2::loadMorePaddingHorizontal, IDC_LOAD_MORE_PADDING_HORIZONTAL,
     OptionExchange::IntegerText},
    {L"loadMorePaddingVertical", &CTiloraPage2::loadMorePaddingVertical, IDC_LOAD_MORE_PADDING_VERTICAL,
     OptionExchange::IntegerText},
    {L"captionBackgroundColor", &CTiloraPage2::captionBackgroundColor, IDC_CAPTION_BACKGROUND, OptionExchange::Color},
    {L"captionTextColor", &CTiloraPage2::captionTextColor, IDC_CAPTION_TEXT, OptionExchange::Color},
    {L"loadMoreBackgroundColor", &CTiloraPage2::loadMoreBackgroundColor, IDC_LOAD_MORE_BACKGROUND,
     OptionExchange::Color},
    {L"loadMoreTextColor", &CTiloraPage2::loadMoreTextColor, IDC_LOAD_MORE_TEXT, OptionExchange::Color},
    {L"lightbox", &CTiloraPage2::lightbox, IDC_LIGHTBOX, OptionExchange::BySelection},
    {L"captionFontFamily", &CTiloraPage2::captionFontFamily, IDC_FONT_FAMILY, OptionExchange::BySelection},
    {L"titleFontSize", &CTiloraPage2::titleFontSize, IDC_TITLE_SIZE, OptionExchange::BySelection},
    {L"descriptionFontSize", &CTiloraPage2::descriptionFontSize, IDC_DESCRIPTION_SIZE, OptionExchange::BySelection},
    {L"loadMoreFontSize", &CTiloraPage2::loadMoreFontSize, IDC_LOAD_MORE_FONT_SIZE, OptionExchange::BySelection},
}};

// The page's field of that name, or null.
constexpr const OptionField* FindOptionField(const wchar_t* name) {
    return FindByName(kOptionFields, name);
}

// A spin of the page: the field whose edit it steps and the range its arrows
// step through. The edit itself takes any whole number typed.
struct OptionSpin {
    const wchar_t* name;
    int spinId;
    int lower;
    int upper;
};

inline constexpr std::array<OptionSpin, 12> kOptionSpins{{
    {L"minWidth", IDC_MIN_WIDTH_SPIN, 0, 9999},
    {L"maxHeight", IDC_MAX_HEIGHT_SPIN, 0, 9999},
    {L"minHeight", IDC_MIN_HEIGHT_SPIN, 0, 9999},
    {L"alternateHeightMin", IDC_ALTERNATE_HEIGHT_MIN_SPIN, 0, 9999},
    {L"alternateHeightMax", IDC_ALTERNATE_HEIGHT_MAX_SPIN, 0, 9999},
    {L"spacing", IDC_SPACING_SPIN, 0, 99},
    {L"captionPadding", IDC_CAPTION_PADDING_SPIN, 0, 99},
    {L"captionBackgroundAlpha", IDC_CAPTION_ALPHA_SPIN, 0, 255},
    {L"imagesPerPage", IDC_IMAGES_PER_PAGE_SPIN, 0, 99},
    {L"loadMorePaddingHorizontal", IDC_LOAD_MORE_PADDING_HORIZONTAL_SPIN, 0, 99},
    {L"loadMorePaddingVertical", IDC_LOAD_MORE_PADDING_VERTICAL_SPIN, 0, 99},
    {L"loadMoreMargin", IDC_LOAD_MORE_MARGIN_SPIN, 0, 99},
}};

// The sizes the page's font-size lists offer, in points.
inline constexpr std::array kFontSizes{6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20,
                                       22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

// The gallery's field of that name, or null.
constexpr const GalleryField* FindGalleryField(const wchar_t* name) {
    return FindByName(kGalleryFields, name);
}

// Each page member stands for one gallery field of its type, and no field is
// left out: the page's table and the gallery's hold the same thirty names.
inline constexpr bool kOptionFieldsMatchGallery = [] {
    for (const OptionField& option : kOptionFields) {
        const GalleryField* field = FindGalleryField(option.name);
        if (!field || field->member.index() != option.member.index())
            return false;
        for (const OptionField& other : kOptionFields) {
            if (&other != &option && SameName(other.name, option.name))
                return false;
        }
    }
    return true;
}();
static_assert(kOptionFieldsMatchGallery, "the Options page's fields differ from the gallery's");

// Calls copy(galleryMember, pageMember) for every field, with references of
// the field's type.
template <class Copy>
void ForEachOptionField(CSitewrightExtension& gallery, CTiloraPage2& page, Copy&& copy) {
    for (const OptionField& option : kOptionFields) {
        const GalleryField& field = *FindGalleryField(option.name);
        std::visit(
            [&](auto pageMember) {
                using Value = std::remove_reference_t<decltype(page.*pageMember)>;
                copy(gallery.*std::get<Value CSitewrightExtension::*>(field.member), page.*pageMember);
            },
            option.member);
    }
}
