#pragma once

#include "Project.h"

#include <span>

// Gives every object what a host tells its objects: number, rectangle,
// publish sub-folder table, root and shared folders. Called after loading,
// when the publish settings change, and before each save of a project
// session (ProjectSession), so that what is stored is what the objects
// were told.
void SetUpObjects(Project& project);

// Gives the page's objects the site structure as seen from that page for
// as long as it lives, and an empty one again when it ends, also when what
// is done meanwhile fails. The property editor reads it, and each page's
// text lists every page of the project, so it is handed to a page's objects
// only while they need it: a project of thousands of pages would otherwise
// hold a copy of the whole site for every gallery.
class HandedSiteStructure {
public:
    HandedSiteStructure(const Project& project, const Page& page);
    // The same with only some of the project's pages: while a page is
    // published, the pages its objects' pictures must keep off, and the page.
    HandedSiteStructure(std::span<const Page* const> pages, const Page& page);
    ~HandedSiteStructure();
    HandedSiteStructure(const HandedSiteStructure&) = delete;
    HandedSiteStructure& operator=(const HandedSiteStructure&) = delete;

private:
    const Page& m_page;
};
