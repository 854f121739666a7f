/*
 * Describes the gallery's fields in one constant table and does all reading, checking and showing
 * of their values through it. Each entry ties a name to a member of GalleryRecord, and the
 * member's type (int, COLORREF or CString) selects the parser or the formatter, while the entry's
 * FieldValues kind selects the check and the wording. Typed text goes through SetCheckedField,
 * which holds whole numbers to the field's own values, or through SetFieldFromText, which looks at
 * the type alone. Failures are raised as HostError.
 */
#include "GalleryFields.h"

#include "HostError.h"
#include "NearestName.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>
#include <cstdint>
#include <cwctype>

namespace {

using R = GalleryRecord;

// In this and the next four lists a label's position is the number stored in the record: "hover"
// is 2 in captionModes. Moving or inserting a label changes what stored numbers mean.
constexpr const wchar_t* falseTrue[] = {L"false", L"true"};
constexpr const wchar_t* filters[] = {L"none", L"sepia", L"grayscale", L"blur", L"opacity - light", L"opacity - dark"};
constexpr const wchar_t* captionModes[] = {L"never", L"always", L"hover"};
constexpr const wchar_t* horizontalAlignments[] = {L"left", L"center", L"right", L"justify"};
constexpr const wchar_t* verticalAlignments[] = {L"top", L"middle", L"bottom"};
// The sizes have gaps: 16 and 18 are taken, 17 is refused.
constexpr int fontSizes[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20,
                             22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

using V = FieldValues;

// A number box with arrows from 0 to spinHighest; what is typed is read as
// any whole number.
constexpr RecordField Number(const char* name, int R::*member, const wchar_t* meaning, int spinHighest) {
    // The limits are those of int, so spinHighest bounds nothing; it only appears in the wording
    // AllowedValues gives.
    return {name, member, meaning, V::number, INT_MIN, INT_MAX, {}, spinHighest};
}
constexpr RecordField Choice(const char* name, int R::*member, const wchar_t* meaning,
                             std::span<const wchar_t* const> choices) {
    // The limits follow from the list: three caption modes allow 0 to 2. The entry keeps a view of
    // the labels, not a copy, so they must be arrays that live as long as the table.
    return {name, member, meaning, V::choice, 0, static_cast<int>(choices.size()) - 1, choices};
}

// The order is the order in which help lists the fields. Entries written out as RecordField keep
// the default limits, the whole range of int; for font sizes the check therefore goes by the size
// list instead. The id has no spinHighest, which makes its help say just "a whole number".
constexpr std::array fields{
    RecordField{"id", &R::id, L"the object's number, given by swhost; it cannot be changed", V::number},
    Number("spacing", &R::spacing, L"gap around each picture, in pixels", 99),
    Choice("fullWidth", &R::fullWidth, L"whether the gallery spans the page's width", falseTrue),
    Choice("fillLastRow", &R::fillLastRow, L"whether the last row is stretched to the gallery's width", falseTrue),
    Choice("alternateHeight", &R::alternateHeight,
           L"whether the rows' height alternates between alternateHeightMin and alternateHeightMax", falseTrue),
    Number("alternateHeightMax", &R::alternateHeightMax, L"the highest of the alternating row heights, in pixels",
           9999),
    Number("alternateHeightMin", &R::alternateHeightMin, L"the lowest of the alternating row heights, in pixels", 9999),
    Number("maxHeight", &R::maxHeight, L"the highest a row is, in pixels", 9999),
    Number("minHeight", &R::minHeight, L"the lowest a row is, in pixels", 9999),
    Number("minWidth", &R::minWidth, L"the narrowest a picture is shown, in pixels", 9999),
    RecordField{"lightbox", &R::lightbox, L"the lightbox package that a click on a picture opens", V::lightbox},
    Choice("filter", &R::filter, L"the colour effect on the pictures", filters),
    Choice("captionDisplay", &R::captionDisplay, L"when the captions (title and description) show", captionModes),
    RecordField{"captionTextColor", &R::captionTextColor, L"colour of the captions' title and description", V::colour},
    RecordField{"captionBackgroundColor", &R::captionBackgroundColor, L"colour of the captions' background", V::colour},
    Number("captionPadding", &R::captionPadding, L"space inside the caption box, in pixels", 99),
    Number("captionBackgroundAlpha", &R::captionBackgroundAlpha,
           L"opacity of the captions' background, 255 being opaque", 255),
    RecordField{"captionFontFamily", &R::captionFontFamily, L"font family of the captions", V::text},
    RecordField{"titleFontSize", &R::titleFontSize, L"size of the captions' title, in points", V::fontSize},
    RecordField{"descriptionFontSize", &R::descriptionFontSize, L"size of the captions' description, in points",
                V::fontSize},
    Choice("captionHorizontalAlign", &R::captionHorizontalAlign, L"alignment of the caption text",
           horizontalAlignments),
    Choice("captionVerticalAlign", &R::captionVerticalAlign, L"where the caption stands on the picture",
           verticalAlignments),
    RecordField{"lightboxOptions", &R::lightboxOptions,
                L"options text handed to the lightbox package's start-up statement; choosing a package without "
                L"giving it takes the package's own",
                V::text},
    Number("imagesPerPage", &R::imagesPerPage,
           L"pictures shown at first and added by each click of Load More; 0 shows them all at once", 99),
    RecordField{"loadMoreBackgroundColor", &R::loadMoreBackgroundColor, L"background of the Load More button",
                V::colour},
    RecordField{"loadMoreTextColor", &R::loadMoreTextColor, L"text colour of the Load More button", V::colour},
    RecordField{"loadMoreFontSize", &R::loadMoreFontSize, L"font size of the Load More button, in points", V::fontSize},
    Number("loadMoreMargin", &R::loadMoreMargin, L"space around the Load More block, in pixels", 99),
    RecordField{"loadMoreLabel", &R::loadMoreLabel, L"the Load More button's caption", V::text},
    Number("loadMorePaddingHorizontal", &R::loadMorePaddingHorizontal,
           L"left and right padding of the Load More button, in pixels", 99),
    Number("loadMorePaddingVertical", &R::loadMorePaddingVertical,
           L"top and bottom padding of the Load More button, in pixels", 99),
};

[[noreturn]] void BadValue(const CString& text, const char* fieldName, const CString& expected) {
    throw HostError(L"bad value '" + text + L"' for " + CString(fieldName) + L": " + expected);
}

CString NumberText(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

// "a, b or c".
CString JoinedChoices(const std::vector<CString>& items) {
    CString text;
    // The first item is tested before the last, so a single item gets no " or " in front. Three
    // items give "a, b or c".
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? L"" : i + 1 == items.size() ? L" or " : L", ") + items[i];
    return text;
}

// The index of a list entry given by its index or its label.
int ChoiceIndex(const RecordField& field, const CString& text) {
    // Labels are tried before numbers, and no label is itself a number, so the two cannot clash. A
    // number is returned as parsed, possibly outside the list: SetCheckedField checks the range
    // afterwards.
    for (std::size_t i = 0; i < field.choices.size(); ++i)
        if (text.CompareNoCase(field.choices[i]) == 0)
            return static_cast<int>(i);
    return ParseInteger(text, field.name);
}

// Digits in the given base, nothing else; false when empty or above limit.
bool ParseDigits(const CString& text, int start, unsigned base, std::uint64_t limit, std::uint64_t& value) {
    // Catches the empty text and also a sign with nothing after it, as in "-" with start 1.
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
        // Cannot overflow, however long the text: the value was within limit before this step, and
        // callers pass at most 0xFFFFFFFF, so even times 16 plus 15 it fits easily in 64 bits.
        value = value * base + digit;
        if (value > limit)
            return false;
    }
    return true;
}

}  // namespace

std::span<const RecordField> GalleryFields() {
    return fields;
}

// The pointer leads into the constant table and stays valid for the whole run.
const RecordField* FindGalleryField(std::string_view name) {
    for (const RecordField& field : fields)
        if (name == field.name)
            return &field;
    return nullptr;
}

const RecordField& KnownGalleryField(const CString& name, const wchar_t* place) {
    if (const RecordField* field = FindGalleryField(ToUtf8(name)))
        return *field;
    // The pictures are no entry of the table, so the name would otherwise be reported as unknown;
    // the message leads to the command that changes them.
    if (name == L"images")
        throw HostError(CString(L"the pictures are changed with 'swhost images'"));
    std::vector<CString> names;
    for (const RecordField& field : fields)
        names.emplace_back(field.name);
    // An empty result means that no name is near enough, and the message then makes no suggestion.
    const CString meant = NearestName(name, names);
    throw HostError(L"unknown gallery field '" + name + L"'" + place +
                    (meant.IsEmpty() ? CString() : L"; did you mean " + meant + L"?") +
                    L" ('swhost --help fields' lists them)");
}

int ParseInteger(const CString& text, const char* fieldName) {
    const bool negative = !text.IsEmpty() && text[0] == L'-';
    const int start = !text.IsEmpty() && (text[0] == L'-' || text[0] == L'+') ? 1 : 0;
    // The negative range reaches one further than the positive: 2147483648 is accepted after a
    // minus sign and refused without one.
    const std::uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    std::uint64_t magnitude = 0;
    if (!ParseDigits(text, start, 10, limit, magnitude))
        BadValue(text, fieldName, L"a whole number from -2147483648 to 2147483647 is expected");
    // Negated in 64 bits, because the magnitude 2147483648 does not fit an int before it has its
    // sign.
    const std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return static_cast<int>(value);
}

COLORREF ParseColour(const CString& text, const char* fieldName) {
    constexpr const wchar_t* expected = L"#RRGGBB or a COLORREF number (0x00BBGGRR) is expected";
    std::uint64_t value = 0;
    if (!text.IsEmpty() && text[0] == L'#') {
        // The length is checked apart from the digits, since ParseDigits would take "#FFF" as the
        // number 0xFFF.
        if (text.GetLength() != 7 || !ParseDigits(text, 1, 16, 0xFFFFFF, value))
            BadValue(text, fieldName, expected);
        // The typed form has red in the highest byte, a COLORREF has it in the lowest, so the
        // bytes are taken apart and put together again: "#FF8000" becomes 0x000080FF.
        const auto red = static_cast<BYTE>(value >> 16);
        const auto green = static_cast<BYTE>(value >> 8);
        const auto blue = static_cast<BYTE>(value);
        return RGB(red, green, blue);
    }
    // These digits are already in COLORREF order, so "0xFF8000" is blue FF, green 80 and red 00,
    // not the colour of "#FF8000". A bare "0x" is too short to count as hexadecimal and fails as a
    // decimal number at its "x".
    const bool hexadecimal = text.GetLength() > 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X');
    // The limit is all 32 bits, so a value with a top byte is stored as given, although
    // ColourToText does not show that byte.
    if (!ParseDigits(text, hexadecimal ? 2 : 0, hexadecimal ? 16 : 10, 0xFFFFFFFFu, value))
        BadValue(text, fieldName, expected);
    return static_cast<COLORREF>(value);
}

// Checks only that the text fits the member's type: a list field given "7" stores 7, even when its
// list is shorter. SetCheckedField is the one that holds whole numbers to the field's values.
void SetFieldFromText(GalleryRecord& record, const RecordField& field, const CString& text) {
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

std::span<const int> FontSizes() {
    return fontSizes;
}

void SetCheckedField(GalleryRecord& record, const RecordField& field, const CString& text) {
    const auto* member = std::get_if<int GalleryRecord::*>(&field.member);
    // Colours and texts have no limits in the table; parsing is all the checking they get here.
    if (member == nullptr) {
        SetFieldFromText(record, field, text);
        return;
    }
    const CString expected = L"it takes " + AllowedValues(field);
    int value = 0;
    // ParseInteger's own message names the whole range of int. It is caught so that the user reads
    // what this field takes, for example "0 (never), 1 (always) or 2 (hover)".
    try {
        value = field.values == FieldValues::choice ? ChoiceIndex(field, text) : ParseInteger(text, field.name);
    } catch (const HostError&) {
        BadValue(text, field.name, expected);
    }
    // Font sizes are looked up in their list, since their entries' limits would let any int pass.
    // For captionDisplay, "hover" becomes 2 and passes, while "3" parses but lies above the
    // highest index.
    const bool allowed = field.values == FieldValues::fontSize
                             ? std::find(std::begin(fontSizes), std::end(fontSizes), value) != std::end(fontSizes)
                             : value >= field.lowest && value <= field.highest;
    if (!allowed)
        BadValue(text, field.name, expected);
    // Assigned only after the checks, so a refused value leaves the record as it was.
    record.*(*member) = value;
}

CString AllowedValues(const RecordField& field) {
    std::vector<CString> items;
    switch (field.values) {
    case FieldValues::number:
        // Zero marks a number without arrows, so the remark about the Options page is left out.
        return field.spinHighest == 0
                   ? CString(L"a whole number")
                   : L"any whole number (the Options page's arrows offer 0 to " + NumberText(field.spinHighest) + L")";
    case FieldValues::choice:
        // Shows index and label together, as in "0 (never)", because ChoiceIndex accepts either.
        for (std::size_t i = 0; i < field.choices.size(); ++i)
            items.push_back(NumberText(static_cast<int>(i)) + L" (" + field.choices[i] + L")");
        return JoinedChoices(items) + L", by number or name";
    case FieldValues::fontSize:
        for (const int size : fontSizes)
            items.push_back(NumberText(size));
        return L"one of the sizes " + JoinedChoices(items);
    case FieldValues::colour:
        return L"#RRGGBB or a COLORREF number (0x00BBGGRR)";
    case FieldValues::text:
        return L"any text";
    // The installed names need the application, which is not at hand here; FieldsHelp puts its own
    // wording in place of this one.
    case FieldValues::lightbox:
        return L"(none) or an installed lightbox package";
    }
    return {};
}

CString FieldValueText(const GalleryRecord& record, const RecordField& field) {
    return std::visit(
        [&](auto member) -> CString {
            using Member = std::remove_cvref_t<decltype(record.*member)>;
            // The quotes make an empty text visible, as "".
            if constexpr (std::is_same_v<Member, CString>)
                return L"\"" + record.*member + L"\"";
            else if constexpr (std::is_same_v<Member, COLORREF>)
                return ColourToText(record.*member);
            else {
                const int value = record.*member;
                // A record can hold a number outside the list, as SetFieldFromText does not check
                // it. Such a value is shown as the bare number: 1 in captionHorizontalAlign gives
                // "1 (center)", 9 gives "9".
                const bool named = field.values == FieldValues::choice && value >= 0 &&
                                   static_cast<std::size_t>(value) < field.choices.size();
                return named ? NumberText(value) + L" (" + field.choices[static_cast<std::size_t>(value)] + L")"
                             : NumberText(value);
            }
        },
        field.member);
}

CString ColourToText(COLORREF colour) {
    CString text;
    // Red is read from the lowest byte and written first, the reverse of ParseColour: 0x000080FF
    // gives "#FF8000", which parses back to the same number.
    text.Format(L"#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}
