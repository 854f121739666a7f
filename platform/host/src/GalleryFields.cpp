#include "GalleryFields.h"

#include "HostError.h"

#include <array>
#include <cstdint>
#include <cwctype>

namespace {

using R = GalleryRecord;

constexpr std::array fields{
    GalleryField{"id", &R::id},
    GalleryField{"spacing", &R::spacing},
    GalleryField{"fullWidth", &R::fullWidth},
    GalleryField{"fillLastRow", &R::fillLastRow},
    GalleryField{"alternateHeight", &R::alternateHeight},
    GalleryField{"alternateHeightMax", &R::alternateHeightMax},
    GalleryField{"alternateHeightMin", &R::alternateHeightMin},
    GalleryField{"maxHeight", &R::maxHeight},
    GalleryField{"minHeight", &R::minHeight},
    GalleryField{"minWidth", &R::minWidth},
    GalleryField{"lightbox", &R::lightbox},
    GalleryField{"filter", &R::filter},
    GalleryField{"captionDisplay", &R::captionDisplay},
    GalleryField{"captionTextColor", &R::captionTextColor},
    GalleryField{"captionBackgroundColor", &R::captionBackgroundColor},
    GalleryField{"captionPadding", &R::captionPadding},
    GalleryField{"captionBackgroundAlpha", &R::captionBackgroundAlpha},
    GalleryField{"captionFontFamily", &R::captionFontFamily},
    GalleryField{"titleFontSize", &R::titleFontSize},
    GalleryField{"descriptionFontSize", &R::descriptionFontSize},
    GalleryField{"captionHorizontalAlign", &R::captionHorizontalAlign},
    GalleryField{"captionVerticalAlign", &R::captionVerticalAlign},
    GalleryField{"lightboxOptions", &R::lightboxOptions},
    GalleryField{"imagesPerPage", &R::imagesPerPage},
    GalleryField{"loadMoreBackgroundColor", &R::loadMoreBackgroundColor},
    GalleryField{"loadMoreTextColor", &R::loadMoreTextColor},
    GalleryField{"loadMoreFontSize", &R::loadMoreFontSize},
    GalleryField{"loadMoreMargin", &R::loadMoreMargin},
    GalleryField{"loadMoreLabel", &R::loadMoreLabel},
    GalleryField{"loadMorePaddingHorizontal", &R::loadMorePaddingHorizontal},
    GalleryField{"loadMorePaddingVertical", &R::loadMorePaddingVertical},
};

[[noreturn]] void BadValue(const CString& text, const char* fieldName, const wchar_t* expected) {
    throw HostError(L"bad value '" + text + L"' for " + CString(fieldName) + L": " + expected);
}

// Digits in the given base, nothing else; false when empty or above limit.
bool ParseDigits(const CString& text, int start, unsigned base, std::uint64_t limit, std::uint64_t& value) {
    if (start >= text.GetLength())
        return false;
    value = 0;
    for (int i = start; i < text.GetLength(); ++i) {
        const wchar_t c = text[i];
        unsigned digit = 0;
        if (c >= L'0' && c <= L'9')
            digit = static_cast<unsigned>(c - L'0');
        else if (base == 16 && c >= L'a' && c <= L'f')
            digit = static_cast<unsigned>(c - L'a' + 10);
        else if (base == 16 && c >= L'A' && c <= L'F')
            digit = static_cast<unsigned>(c - L'A' + 10);
        else
            return false;
        value = value * base + digit;
        if (value > limit)
            return false;
    }
    return true;
}

}  // namespace

std::span<const GalleryField> GalleryFields() {
    return fields;
}

const GalleryField* FindGalleryField(std::string_view name) {
    for (const GalleryField& field : fields)
        if (name == field.name)
            return &field;
    return nullptr;
}

int ParseInteger(const CString& text, const char* fieldName) {
    const bool negative = !text.IsEmpty() && text[0] == L'-';
    const int start = !text.IsEmpty() && (text[0] == L'-' || text[0] == L'+') ? 1 : 0;
    const std::uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    std::uint64_t magnitude = 0;
    if (!ParseDigits(text, start, 10, limit, magnitude))
        BadValue(text, fieldName, L"a whole number from -2147483648 to 2147483647 is expected");
    const std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return static_cast<int>(value);
}

COLORREF ParseColour(const CString& text, const char* fieldName) {
    constexpr const wchar_t* expected = L"#RRGGBB or a COLORREF number (0x00BBGGRR) is expected";
    std::uint64_t value = 0;
    if (!text.IsEmpty() && text[0] == L'#') {
        if (text.GetLength() != 7 || !ParseDigits(text, 1, 16, 0xFFFFFF, value))
            BadValue(text, fieldName, expected);
        const auto red = static_cast<BYTE>(value >> 16);
        const auto green = static_cast<BYTE>(value >> 8);
        const auto blue = static_cast<BYTE>(value);
        return RGB(red, green, blue);
    }
    const bool hexadecimal = text.GetLength() > 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X');
    if (!ParseDigits(text, hexadecimal ? 2 : 0, hexadecimal ? 16 : 10, 0xFFFFFFFFu, value))
        BadValue(text, fieldName, expected);
    return static_cast<COLORREF>(value);
}

void SetFieldFromText(GalleryRecord& record, const GalleryField& field, const CString& text) {
    std::visit(
        [&](auto member) {
            using Member = std::remove_cvref_t<decltype(record.*member)>;
            if constexpr (std::is_same_v<Member, CString>)
                record.*member = text;
            else if constexpr (std::is_same_v<Member, COLORREF>)
                record.*member = ParseColour(text, field.name);
            else
                record.*member = ParseInteger(text, field.name);
        },
        field.member);
}

CString ColourToText(COLORREF colour) {
    CString text;
    text.Format(L"#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}
