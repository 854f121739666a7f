/*
 * Passes project settings and the site structure to the objects placed on pages. SetUpObjects
 * gives the settings to the objects of all pages, while HandedSiteStructure gives one page's
 * objects the structure text in its constructor and an empty text in its destructor. It holds the
 * page by reference, so the page must outlive it.
 */
#include "ObjectSetup.h"

#include "PathForms.h"
#include "SiteStructure.h"

#include <classlib/CStringArray.h>

// An empty root folder stays empty, because WithTrailingBackslash would turn it into a lone
// backslash. The sub-folder table and the root text are built once and given to every object.
void SetUpObjects(Project& project) {
    CStringArray subFolders;
    for (const CString& entry : project.publish.subFolders)
        subFolders.Add(entry);
    // Folder texts reach the objects with their trailing backslash.
    const CString rootFolder =
        project.publish.rootFolder.IsEmpty() ? CString() : WithTrailingBackslash(project.publish.rootFolder);
    for (Page& page : project.pages) {
        for (PageObject& placed : page.objects) {
            ISitewrightExtension& object = *placed.object;
            object.SetID(placed.number);
            object.Move(&placed.rect);
            object.SetPublishFolders(subFolders);
            object.SetRootFolder(rootFolder);
            object.SetSharedFolder(project.publish.sharedFolder);
        }
    }
}

namespace {

void HandText(const Page& page, const CString& siteStructure) {
    for (const PageObject& placed : page.objects)
        placed.object->SetSiteStructure(siteStructure);
}

}  // namespace

// Each page's objects see the other pages' addresses from their own folder.
HandedSiteStructure::HandedSiteStructure(const Project& project, const Page& page) : m_page(page) {
    // The text is built before the first object is touched, so a failure in building it changes no
    // object.
    HandText(page, BuildSiteStructure(project, page));
}

HandedSiteStructure::HandedSiteStructure(std::span<const Page* const> pages, const Page& page) : m_page(page) {
    HandText(page, BuildSiteStructure(pages, page));
}

HandedSiteStructure::~HandedSiteStructure() {
    HandText(m_page, L"");
}
