#pragma once

#include <classlib/CString.h>

#include <string>
#include <string_view>

// UTF-8 and UTF-16, for texts kept in files beside the tests.
CString FromUtf8(std::string_view text);
std::string ToUtf8(const CString& text);
