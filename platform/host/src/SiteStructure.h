#pragma once

#include "Project.h"

#include <classlib/CString.h>

#include <span>

// The XML handed to the objects of one page through SetSiteStructure: the
// project's folders and pages, each with its "name", pages with their "url"
// relative to that page's folder (PageLink); the holder page with its
// objects' numbers, in the page's order.
//   <site><page name="index" url="./index.html" objects="1 2"/><folder name="more">...</folder></site>
CString BuildSiteStructure(const Project& project, const Page& holder);
// The same with only the pages given, in their order.
CString BuildSiteStructure(std::span<const Page* const> pages, const Page& holder);

// The address of page to from page from, in the relative form that always
// holds "./": "./b.html" beside it, "./sub/b.html" below, "../b.html" above;
// each folder and file name encoded as a URL path part (UrlPath.h).
CString PageLink(const Page& from, const Page& to);
