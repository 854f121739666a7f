#include "GalleryJson.h"

#include "ControlCharacters.h"
#include "GalleryFields.h"
#include "HostError.h"
#include "Utf8.h"

#include <cstdint>
#include <limits>
#include <string>

namespace {

[[noreturn]] void BadJsonValue(const char* key, const wchar_t* expected) {
    throw HostError(L"bad value for " + CString(key) + L" in the gallery JSON: " + expected);
}

int JsonInteger(const nlohmann::json& value, const char* key) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    if (value.is_number())
        BadJsonValue(key, L"out of range: a whole number from -2147483648 to 2147483647 is expected");
    BadJsonValue(key, L"a whole number from -2147483648 to 2147483647 is expected");
}

COLORREF JsonColour(const nlohmann::json& value, const char* key) {
    if (value.is_string())
        return ParseColour(FromUtf8(value.get<std::string>()), key);
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= 0xFFFFFFFFu)
        return static_cast<COLORREF>(value.get<std::uint64_t>());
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
    for (const GalleryField& field : GalleryFields()) {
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

void ApplyGalleryJson(GalleryRecord& record, const nlohmann::json& gallery) {
    if (!gallery.is_object())
        throw HostError(L"the gallery JSON must be an object of field names and values");
    // Checked in full before anything changes.
    GalleryRecord edited = record;
    for (const auto& [key, value] : gallery.items()) {
        if (key == imagesKey) {
            if (!value.is_array())
                BadJsonValue(imagesKey, L"an array of picture entries is expected");
            edited.images.clear();
            for (const auto& entry : value)
                edited.images.push_back(JsonText(entry, imagesKey));
            continue;
        }
        const GalleryField* field = FindGalleryField(key);
        if (field == nullptr)
            throw HostError(L"unknown gallery field '" + FromUtf8(key) + L"' in the gallery JSON");
        std::visit(
            [&](auto member) {
                using Member = std::remove_cvref_t<decltype(edited.*member)>;
                if constexpr (std::is_same_v<Member, CString>)
                    edited.*member = JsonText(value, field->name);
                else if constexpr (std::is_same_v<Member, COLORREF>)
                    edited.*member = JsonColour(value, field->name);
                else
                    edited.*member = JsonInteger(value, field->name);
            },
            field->member);
    }
    RefuseControlCharacters(edited, L"the gallery JSON");
    record = std::move(edited);
}
