/*
 * Builds the help on the gallery's fields from the field table, a default record and the installed
 * lightbox packages. FieldsHelp gathers one entry per field, and both the plain text and the JSON
 * are rendered from that list, so a change to a field's meaning or values reaches both. Strings
 * stay wide while they are put together and become UTF-8 on output.
 */
#include "FieldsHelp.h"

#include "GalleryFields.h"
#include "LightboxCatalogue.h"
#include "Utf8.h"

#include <string_view>
#include <vector>

namespace {

// Appended as bytes after the converted text, without passing through ToUtf8, so what is written
// here must already be UTF-8. The line break right after the opening parenthesis gives the blank
// line that parts it from the last field.
constexpr const char* pictureHelp =
    R"(
Pictures ('swhost images', and "images" in the gallery JSON) are entries of five fields
joined by "|", in this order:

  file|title|description|link|target

  file         the picture: the full path of a local file, or a web address (http://...)
  title        the caption's title, also the picture's alternative text
  description  the caption's description; a line break is CR LF
  link         where a click on the picture leads when the gallery has no lightbox: a web
               address, or the address of a page of the site ('swhost page PROJECT list
               --object N' gives them as the gallery sees them); empty for no link
  target       the window the link opens in: _blank, _self, _parent, _top or a window's name;
               empty for the page's own

A "|" inside a text would start the next field, so no field may hold one. Empty fields keep
their separators: "C:\photos\a.jpg||||" is a picture without caption or link.
  swhost images PROJECT add FILE --title TEXT --description TEXT --link ADDRESS --target WINDOW
adds one picture with its texts.
)";

}  // namespace

std::vector<FieldHelp> FieldsHelp(const HostApplication& application) {
    std::vector<FieldHelp> help;
    // A record as constructed stands for a new gallery: the defaults shown follow GalleryRecord's
    // own initial values and need no list here.
    const GalleryRecord defaults;
    for (const RecordField& field : GalleryFields()) {
        CString values = AllowedValues(field);
        // AllowedValues knows no packages, so its general wording is replaced here by the names
        // found, for example "...package: a, b".
        if (field.values == FieldValues::lightbox) {
            values = L"(none) or an installed lightbox package:";
            const std::vector<CString> packages = InstalledLightboxPackages(application);
            for (std::size_t i = 0; i < packages.size(); ++i)
                values += (i == 0 ? L" " : L", ") + packages[i];
        }
        // The host gives every object it places its number as id.
        const CString initial =
            std::string_view(field.name) == "id" ? CString(L"the object's number") : FieldValueText(defaults, field);
        help.push_back({CString(field.name), field.meaning, values, initial});
    }
    return help;
}

std::string FieldsHelpText(const HostApplication& application) {
    CString text = L"Gallery fields, as 'swhost set PROJECT FIELD=VALUE' takes them and 'swhost show' prints them.\n"
                   L"A new gallery has the default.\n";
    for (const FieldHelp& field : FieldsHelp(application))
        text += L"\n  " + field.name + L"\n      " + field.meaning + L"\n      values: " + field.values +
                L"\n      default: " + field.initial + L"\n";
    return ToUtf8(text) + pictureHelp;
}

nlohmann::ordered_json FieldsHelpJson(const HostApplication& application) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::array();
    for (const FieldHelp& field : FieldsHelp(application))
        fields.push_back({{"name", ToUtf8(field.name)},
                          {"meaning", ToUtf8(field.meaning)},
                          {"values", ToUtf8(field.values)},
                          {"default", ToUtf8(field.initial)}});
    // Listed apart from the lightbox field's values, where the names are only part of a sentence,
    // so a reader of the JSON need not take that sentence apart.
    nlohmann::ordered_json packages = nlohmann::ordered_json::array();
    for (const CString& package : InstalledLightboxPackages(application))
        packages.push_back(ToUtf8(package));
    // nlohmann reads a braced list of pairs that each begin with a string as an object, so this is
    // one object with two keys, kept in this order.
    return {{"fields", std::move(fields)}, {"lightboxPackages", std::move(packages)}};
}
