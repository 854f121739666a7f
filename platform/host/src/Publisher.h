#pragma once

#include "Project.h"

#include <classlib/CString.h>

#include <functional>
#include <vector>

class HostApplication;

// Publishes every page of a project below a folder, as a host does: for
// each page, the objects' fragments, then each object's CopyFiles into the
// page's folder, then the files the objects asked the host to include
// (copied from the program folder to where their tags point), and last the
// page itself. Returns the full paths of the pages written. Progress lines
// go to the callback before the copying of a large gallery.
using ProgressCallback = std::function<void(const CString& line)>;

std::vector<CString> PublishProject(Project& project, const CString& siteFolder, const HostApplication& application,
                                    const ProgressCallback& progress);

// The longest path of a published page: the system's own limit on some of
// the machines the host runs on (the length of a path in bytes, less room
// for the files beside the page).
inline constexpr int longestPublishedPath = 3800;

// A gallery with at least this many pictures gets a progress line.
inline constexpr int progressPictureCount = 200;
