#pragma once

#include <classlib/CString.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class HostApplication;

// What help says of one gallery field.
struct FieldHelp {
    CString name;
    CString meaning;
    CString values;   // the lightbox's names the packages installed beside swhost
    CString initial;  // a new gallery's value
};

// Every gallery field, in the order the module stores them.
std::vector<FieldHelp> FieldsHelp(const HostApplication& application);

// "swhost --help fields": every field with its meaning, its values and a new
// gallery's default, then the form of a picture entry. UTF-8.
std::string FieldsHelpText(const HostApplication& application);

// The same fields as JSON, for the user's guide: {"fields": [{"name",
// "meaning", "values", "default"}, ...], "lightboxPackages": [...]}, so that
// the guide and help say the same.
nlohmann::ordered_json FieldsHelpJson(const HostApplication& application);
