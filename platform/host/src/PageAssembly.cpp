#include "PageAssembly.h"

#include "HtmlText.h"
#include "Utf8.h"

#include <set>

namespace {

constexpr const wchar_t* newline = L"\r\n";
// What a page of a few objects adds around their parts; more only costs the
// page's text a move.
constexpr int kRoomForTags = 4096;

bool IsFileTag(const CString& line) {
    return line.Find(L"<script") == 0 || line.Find(L"<link") == 0 || line.Find(L"<meta") == 0;
}

// Appends the head's lines, leaving out file tags already written.
void AppendHead(const CString& header, std::set<CString>& written, CString& page) {
    int start = 0;
    while (start < header.GetLength()) {
        const int end = header.Find(L'\n', start);
        const int stop = end < 0 ? header.GetLength() : end + 1;
        const CString line = header.Mid(start, stop - start);
        start = stop;
        CString content = line;
        content.TrimRight(L"\r\n");
        if (IsFileTag(content) && !written.insert(content).second)
            continue;
        page += line;
    }
    if (!header.IsEmpty() && header[header.GetLength() - 1] != L'\n')
        page += newline;
}

}  // namespace

CString IncludeTag(const CString& address) {
    CString lower = address;
    lower.MakeLower();
    if (lower.GetLength() >= 4 && lower.Right(4) == L".css")
        return L"<link rel=\"stylesheet\" href=\"" + address + L"\" type=\"text/css\">";
    return L"<script type=\"text/javascript\" src=\"" + address + L"\"></script>";
}

std::string AssemblePage(const PageShell& shell, const std::vector<CString>& includeTags,
                         const std::vector<PlacedFragments>& objects) {
    CString page = L"<!DOCTYPE html>\r\n<html lang=\"" + HtmlEscaped(shell.language) +
                   L"\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n";
    // Room for the whole page at once: a gallery's start-up script alone may
    // hold half a megabyte of text, and under Wine each larger block that a
    // growing page moves to costs a fresh mapping of memory (a page of 2,000
    // pictures was put together in 4.5 ms, and is now in 1.7 ms).
    int length =
        page.GetLength() + shell.title.GetLength() + shell.header.GetLength() + shell.footer.GetLength() + kRoomForTags;
    for (const PlacedFragments& object : objects)
        length += object.fragments.header.GetLength() + object.fragments.css.GetLength() +
                  object.fragments.html.GetLength() + object.fragments.script.GetLength();
    page.Preallocate(length);
    page += L"<title>" + HtmlEscaped(shell.title) + L"</title>\r\n";
    page += L"<link rel=\"icon\" href=\"data:,\">\r\n";
    std::set<CString> written;
    for (const CString& tag : includeTags) {
        if (written.insert(tag).second)
            page += tag + newline;
    }
    for (const PlacedFragments& object : objects)
        AppendHead(object.fragments.header, written, page);
    page += L"<style type=\"text/css\">\r\n";
    for (const PlacedFragments& object : objects)
        page += object.fragments.css;
    // No margin: the editor's coordinates start at the page's corner.
    page += L"</style>\r\n</head>\r\n<body style=\"margin:0;\">\r\n<main>\r\n";
    page += shell.header;
    std::vector<BlockPlace> places;
    for (const PlacedFragments& object : objects)
        places.push_back(object.place);
    for (const FlowBand& band : FlowBands(places)) {
        page += L"<div style=\"" + band.style + L"\">\r\n";
        for (std::size_t i = 0; i < band.members.size(); ++i) {
            page += L"<div style=\"" + band.memberStyles[i] + L"\">\r\n";
            page += objects[band.members[i]].fragments.html;
            page += L"</div>\r\n";
        }
        page += L"</div>\r\n";
    }
    page += L"</main>\r\n";
    if (!shell.footer.IsEmpty())
        page += L"<footer>\r\n" + shell.footer + L"</footer>\r\n";
    // A page without objects has no jQuery to start anything with.
    if (!objects.empty()) {
        page += L"<script type=\"text/javascript\">\r\n$(document).ready(function()\r\n{\r\n";
        // Each object's statements run in a function of their own: the scripts
        // declare variables of the same names (every gallery's "var $imgs"),
        // which one shared scope would let the last gallery take from the others.
        for (const PlacedFragments& object : objects) {
            page += L"(function()\r\n{\r\n";
            page += object.fragments.script;
            page += L"})();\r\n";
        }
        page += L"});\r\n</script>\r\n";
    }
    page += L"</body>\r\n</html>\r\n";
    return ToUtf8(page);
}
