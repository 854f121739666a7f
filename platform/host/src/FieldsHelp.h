#pragma once

#include <string>

class HostApplication;

// "swhost --help fields": every gallery field with its meaning, its values
// (the lightbox packages installed beside swhost) and a new gallery's
// default, then the form of a picture entry. UTF-8.
std::string FieldsHelpText(const HostApplication& application);
