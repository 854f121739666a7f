/*
 * Turns a gallery record into JSON and applies a JSON object to a record. Both directions rely on
 * the gallery field table, whose entries pair a name with a pointer to a record member. Writing
 * picks the JSON form from the member's type; reading looks the key up, converts the value by the
 * field's kind and edits a copy. The copy replaces the record at the end, so an exception on the
 * way leaves the caller's record as it was.
 */
#include "GalleryJson.h"

#include "ControlCharacters.h"
#include "GalleryFields.h"
#include "HostError.h"
#include "LightboxCatalogue.h"
#include "Utf8.h"

#include <cstdint>
#include <string>

namespace {

[[noreturn]] void BadJsonValue(const char* key, const wchar_t* expected) {
    throw HostError(L"bad value for " + CString(key) + L" in the gallery JSON: " + expected);
}

// A number, list entry or size as the command line would type it: a string
// as it is, a number (or true and false) as JSON writes it.
CString JsonTyped(const nlohmann::json& value) {
    // The string 300 and the number 300 both come out as the text 300, so one check of typed
    // values serves both.
    return FromUtf8(value.is_string() ? value.get<std::string>() : value.dump());
}

COLORREF JsonColour(const nlohmann::json& value, const char* key) {
    if (value.is_string())
        return ParseColour(FromUtf8(value.get<std::string>()), key);
    // The limit is tested on the 64-bit value before the cast, which would otherwise drop the
    // upper bits: 0x100000000 would turn into 0, a valid black.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= 0xFFFFFFFFu)
        return static_cast<COLORREF>(value.get<std::uint64_t>());
    // Negative numbers, fractions and numbers above 32 bits end here and hear about the range;
    // other kinds of value get the message below.
    if (value.is_number())
        BadJsonValue(key, L"out of range: \"#RRGGBB\" or a COLORREF number (0x00BBGGRR) is expected");
    BadJsonValue(key, L"\"#RRGGBB\" or a COLORREF number (0x00BBGGRR) is expected");
}

CString JsonText(const nlohmann::json& value, const char* key) {
    if (!value.is_string())
        BadJsonValue(key, L"a text is expected");
    return FromUtf8(value.get<std::string>());
}

}  // namespace

nlohmann::ordered_json GalleryToJson(const GalleryRecord& record) {
    nlohmann::ordered_json gallery = nlohmann::ordered_json::object();
    for (const RecordField& field : GalleryFields()) {
        // The field's member pointer has one of several types, and the visit compiles the body
        // once for each, so the branches are chosen at compile time.
        std::visit(
            [&](auto member) {
                using Member = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<Member, CString>)
                    gallery[field.name] = ToUtf8(record.*member);
                else if constexpr (std::is_same_v<Member, COLORREF>)
                    gallery[field.name] = ToUtf8(ColourToText(record.*member));
                else
                    gallery[field.name] = record.*member;
            },
            field.member);
    }
    nlohmann::ordered_json images = nlohmann::ordered_json::array();
    for (const CString& entry : record.images)
        images.push_back(ToUtf8(entry));
    gallery[imagesKey] = std::move(images);
    return gallery;
}

void ApplyGalleryJson(GalleryRecord& record, const nlohmann::json& gallery,
                      const std::vector<CString>& lightboxPackages) {
    if (!gallery.is_object())
        throw HostError(L"the gallery JSON must be an object of field names and values");
    // Checked in full before anything changes.
    GalleryRecord edited = record;
    for (const auto& [key, value] : gallery.items()) {
        if (key == imagesKey) {
            if (!value.is_array())
                BadJsonValue(imagesKey, L"an array of picture entries is expected");
            // The list is replaced, not added to: an empty array leaves the gallery without
            // pictures.
            edited.images.clear();
            for (const auto& entry : value)
                edited.images.push_back(JsonText(entry, imagesKey));
            continue;
        }
        const RecordField& field = KnownGalleryField(FromUtf8(key), L" in the gallery JSON");
        // Colours are told by the member's type and assigned directly, because JsonColour already
        // yields a COLORREF. The remaining kinds go through SetCheckedField as text.
        if (const auto* colour = std::get_if<COLORREF GalleryRecord::*>(&field.member))
            edited.*(*colour) = JsonColour(value, field.name);
        else if (field.values == FieldValues::lightbox)
            SetCheckedField(edited, field, MatchLightboxName(JsonText(value, field.name), lightboxPackages));
        else if (field.values == FieldValues::text)
            SetCheckedField(edited, field, JsonText(value, field.name));
        else
            SetCheckedField(edited, field, JsonTyped(value));
    }
    // This needs the finished copy and has to come before the move below, the one step that
    // changes the caller's record.
    RefuseControlCharacters(edited, L"the gallery JSON");
    record = std::move(edited);
}
