#pragma once

#include <classlib/CString.h>

#include <string>
#include <string_view>

// The host's files, its JSON and its console output are UTF-8; the module's
// texts are UTF-16.
std::string ToUtf8(const CString& text);
// Invalid UTF-8 becomes U+FFFD, as the system's converter does.
CString FromUtf8(std::string_view text);
