#pragma once

#include <classlib/CString.h>

#include <windows.h>

// The longest path of a published page: the system's own limit on some of
// the machines the host runs on (the length of a path in bytes, less room
// for the files beside the page).
inline constexpr int longestPublishedPath = 3800;
// The longest path of a page below the site's folder ("folder\name.html"):
// below any site folder of up to MAX_PATH characters, a page the host takes
// is one publishing can write.
inline constexpr int longestPathInSite = longestPublishedPath - MAX_PATH;

// Why the text is no page folder inside the site, or empty when it is one:
// empty for the top, else plain file names joined by backslashes.
CString FolderFault(const CString& folder);

// The file the host gives a page of that name.
CString PageFileName(const CString& name);
// Why a page of that name cannot lie in that folder, or empty when it can:
// its file and every folder part plain names, its path within
// longestPathInSite.
CString PageFault(const CString& name, const CString& folder);
