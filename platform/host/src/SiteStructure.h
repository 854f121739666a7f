#pragma once

#include "Project.h"

#include <classlib/CString.h>

// The XML handed to SetSiteStructure: the project's folders and pages, each
// with its "name", pages with their "url" relative to the site's folder.
//   <site><page name="Home" url="index.html"/><folder name="more">...</folder></site>
CString BuildSiteStructure(const Project& project);
