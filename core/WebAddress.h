#pragma once

#include <string_view>

// The test that tells a picture or link on the web from a local file: true
// when the text holds "http://" or "https://", ignoring case.
bool IsWebAddress(std::wstring_view text);
