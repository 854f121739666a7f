#pragma once

#include "Project.h"
#include "PublishedPictures.h"

#include <classlib/CString.h>

// Each object publishes its pictures into the folder for their extension
// below the publish root, where a picture of another page may lie as its
// source: an object keeps clear of the pictures of its own page only.
// HostError, before anything is written, when a picture of one page would
// be published onto a picture of another page that has its name.
void RefuseOverwritingOtherPagesPictures(const Project& project, const ProjectPictures& projectPictures,
                                         const CString& siteFolder);
