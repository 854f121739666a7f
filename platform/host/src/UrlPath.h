#pragma once

#include <classlib/CString.h>

// One part of a URL path (a folder or file name) as an address holds it:
// every character outside the path characters of a URL (letters, digits,
// "-._~!$&'()*+,;=:@") percent-encoded as its UTF-8 bytes, so "%", "#",
// "?", a blank and any non-ASCII letter reach the browser as the name.
CString UrlPathPart(const CString& name);
