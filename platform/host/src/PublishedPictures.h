#pragma once

#include "Project.h"

#include <SitewrightInterface.h>

#include <classlib/CString.h>

#include <map>
#include <vector>

// The local pictures (those not given by web address) of every object of a
// project, each object asked once: a publication needs them at every step
// (progress, the pages' names, the site's check), and an object gives its
// pictures one call at a time.
// Holds while the objects keep their pictures, as they do while they
// publish; made again for each publication.
class ProjectPictures {
public:
    explicit ProjectPictures(const Project& project);

    const std::vector<CString>& Of(const PageObject& object) const;

private:
    std::map<const ISitewrightExtension*, std::vector<CString>> m_pictures;
};

// The local pictures of a published project that did not reach the site,
// each named once, in the order the pages show them.
struct PictureCheck {
    // Not there at their source.
    std::vector<CString> missing;
    // There, but the folder publishing sends them to holds no copy with the
    // source's size and last-write time (copies keep them) under the
    // picture's name or, when that was taken, one of its numbered forms
    // "stem-2.ext", "stem-3.ext", ... A name that names no file never
    // arrives.
    std::vector<CString> unpublished;
    // Published, but not as a picture the module could read (damaged, not
    // a picture, a format it does not know): as it is, without its size in
    // the page or resized copies for its tile.
    std::vector<CString> unreadable;
};

// After every page is published below siteFolder (with its trailing
// backslash): a later page's copy may have replaced an earlier one's.
PictureCheck CheckPublishedPictures(const Project& project, const ProjectPictures& pictures, const CString& siteFolder);
