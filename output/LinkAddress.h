#pragma once

#include <classlib/CString.h>

#include <string_view>

class CSitewrightExtension;

// A picture's own link as the page addresses it, on the first page and in
// the load-more entries alike. A link to a local file,
// "file://C:\docs\report.pdf", becomes the page relative "./report.pdf" (or
// "./files/report.pdf" when the publish settings give pdf files the
// sub-folder files), kept in rewritten; any other link is the link itself.
std::wstring_view LinkAddress(CSitewrightExtension& gallery, std::wstring_view link, CString& rewritten);
