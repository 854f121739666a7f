#pragma once

#include <classlib/CString.h>

#include <vector>

// The name a user probably meant by a name that is none of the names: a few
// letters off (ignoring case, and the brackets of "(none)"), or the start of
// it. Empty when no name is that close.
CString NearestName(const CString& typed, const std::vector<CString>& names);
