#pragma once

#include <classlib/CString.h>

// The text with "&", "<", ">" and '"' written as entities, fit for an
// element's content and for a double-quoted attribute value alike.
CString HtmlEscaped(const CString& text);
