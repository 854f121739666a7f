#pragma once

#include <Utf8.h>

#include <classlib/CString.h>

#include <ostream>

// Lets GoogleTest show CString values in its failure messages.
inline void PrintTo(const CString& text, std::ostream* out)
{
    *out << '"' << ToUtf8(text) << '"';
}
