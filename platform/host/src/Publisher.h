#pragma once

#include "PageNames.h"
#include "Project.h"

#include <classlib/CString.h>

#include <functional>
#include <vector>

class HostApplication;

// Publishes every page of a project below a folder, as a host does: for
// each page, the objects' fragments, then each object's CopyFiles into the
// page's folder, then the files the objects asked the host to include
// (copied from the program folder to where their tags point), and last the
// page itself. A local picture that is missing does not stop it: the
// objects skip what they cannot copy, and the site lists it, as it lists
// a picture that is there but whose copy is not in the site afterwards.
// The callback hears how many of the project's local pictures have been copied: none
// before the first object, then after each object's CopyFiles.
using ProgressCallback = std::function<void(int copied, int total)>;

struct PublishedSite {
    // The full paths of the pages written.
    std::vector<CString> pages;
    // Each local picture that was not there, once, as the gallery holds it.
    std::vector<CString> missingPictures;
    // Each local picture that was there but did not reach the site, once.
    std::vector<CString> unpublishedPictures;
    // Each local picture that reached the site as a file the module could
    // not read as a picture, once.
    std::vector<CString> unreadablePictures;
    // Each script, style sheet or lightbox file a page needs that is not in
    // the site, once, by full path.
    std::vector<CString> missingFiles;

    bool Complete() const noexcept {
        return missingPictures.empty() && unpublishedPictures.empty() && missingFiles.empty();
    }
};

PublishedSite PublishProject(Project& project, const CString& siteFolder, const HostApplication& application,
                             const ProgressCallback& progress);

// One line about pictures: their count, in the format one or many (with a
// %d), and the first few.
CString DescribePictures(const std::vector<CString>& pictures, const wchar_t* one, const wchar_t* many);
// One line about the missing pictures: their count and the first few.
CString DescribeMissingPictures(const std::vector<CString>& missing);
// The same about the pictures that did not reach the site.
CString DescribeUnpublishedPictures(const std::vector<CString>& unpublished);
// The same about the other files the pages need.
CString DescribeMissingFiles(const std::vector<CString>& missing);
// The same about the pictures published as files the module could not read.
CString DescribeUnreadablePictures(const std::vector<CString>& unreadable);
