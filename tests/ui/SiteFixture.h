#pragma once

#include "core/XmlDocument.h"

// A site of the host's shape: a folder Products with Shoes and Hats, the
// pages Home and Contact (written "Page"), a group element whose page the
// picker hides, and Archive/2024 with a second page named Hats.
inline constexpr const wchar_t* SiteXml =
    L"<?xml version=\"1.0\"?><site>"
    L"<folder name=\"Products\"><page name=\"Shoes\" url=\"./Products/Shoes.html\"/>"
    L"<page name=\"Hats\" url=\"./Products/Hats.html\"/></folder>"
    L"<page name=\"Home\" url=\"./Home.html\"/>"
    L"<Page name=\"Contact\" url=\"./Contact.html\"/>"
    L"<group name=\"Hidden\"><page name=\"Secret\" url=\"./Secret.html\"/></group>"
    L"<folder name=\"Archive\"><folder name=\"2024\"><page name=\"Hats\" url=\"./Archive/2024/Hats.html\"/>"
    L"</folder></folder></site>";

struct SiteFixture {
    SiteFixture() { site.Parse(SiteXml); }
    CXmlDocument site;
};
