#pragma once

#include <string>
#include <string_view>

// The test that tells a picture or link on the web from a local file: true
// when the text holds "http://" or "https://", ignoring case.
bool IsWebAddress(std::wstring_view text);

// A URL path with its percent escapes decoded, the bytes they give read as
// UTF-8: the file name an address of the site structure names. An escape
// that is not "%" and two hexadecimal digits stays as it is.
std::wstring DecodedUrlPath(std::wstring_view address);
