#pragma once

#include "Fragments.h"
#include "PageFlow.h"

#include <string>
#include <vector>

// One object's share of a page, its identifier already in place.
struct PlacedFragments {
    ObjectFragments fragments;
    // fullWidth from GetDisplayMode 1.
    BlockPlace place;
};

// What a page holds besides its objects.
struct PageShell {
    CString title;
    // The html element's lang attribute.
    CString language;
    // HTML above the objects and below them.
    CString header;
    CString footer;
};

// A complete HTML5 page in UTF-8 in the shell's language: the include tags
// first (jQuery before any plug-in of the objects' heads), the heads, one
// style element with the style sheets; in one main element the header's HTML
// and each body in a block laid out in the page's flow from its object's
// rectangle (PageFlow.h); the footer's HTML in a footer element, and one
// document-ready handler running every start-up script, each in a function
// scope of its own. A script or style-sheet tag that an earlier head already
// wrote is left out, so two galleries on a page load each file once.
std::string AssemblePage(const PageShell& shell, const std::vector<CString>& includeTags,
                         const std::vector<PlacedFragments>& objects);

// The tag for a file the host includes: a script for ".js", a style sheet
// for ".css"; the address is relative to the page.
CString IncludeTag(const CString& address);
