#include "Publisher.h"

#include "FolderCreation.h"
#include "FolderOptions.h"
#include "Fragments.h"
#include "HostApplication.h"
#include "HostError.h"
#include "PageAssembly.h"
#include "PathForms.h"
#include "WholeFiles.h"

#include <classlib/CStringArray.h>

#include <windows.h>

namespace {

// Copies a file the objects asked for into the page's folder, into the
// sub-folder of its extension; returns the address the page uses for it.
CString PublishInclude(const CString& name, const CString& pageFolder, const PublishSettings& settings,
                       const HostApplication& application) {
    if (!IsPlainFileName(name))
        throw HostError(L"an object asked to include '" + name + L"', which is not a file name");
    const CString source = application.InstalledFile(name);
    if (GetFileAttributesW(source) == INVALID_FILE_ATTRIBUTES)
        throw HostError(L"an object asked to include " + name + L", which is not installed beside swhost");
    const CString subFolder = SubFolderFor(settings.subFolders, name);
    const CString folder = subFolder.IsEmpty() ? pageFolder : pageFolder + subFolder + L"\\";
    CreateFolders(folder);
    if (!CopyFileW(source, folder + name, FALSE)) {
        const DWORD error = GetLastError();
        throw HostError(L"cannot copy " + name + L" into " + folder + SystemErrorText(error));
    }
    return subFolder.IsEmpty() ? name : subFolder + L"/" + name;
}

CString PublishPage(Page& page, const CString& siteFolder, const PublishSettings& settings,
                    const HostApplication& application, const ProgressCallback& progress) {
    const CString pageFolder = page.folder.IsEmpty() ? siteFolder : siteFolder + page.folder + L"\\";
    // Beyond this the files below the page cannot be reached by their paths
    // everywhere the host runs; refused before any folder is made.
    if (pageFolder.GetLength() + page.fileName.GetLength() > longestPublishedPath) {
        CString message;
        message.Format(L"the page '%s' lies too deep to publish: its path would have %d characters, at most %d can be",
                       page.name.GetString(), pageFolder.GetLength() + page.fileName.GetLength(), longestPublishedPath);
        throw HostError(message);
    }
    CreateFolders(siteFolder);
    CreateFoldersBelow(siteFolder, page.folder);
    std::vector<PlacedFragments> placed;
    CStringArray includes;
    for (PageObject& object : page.objects) {
        ObjectFragments fragments = CollectFragments(*object.object, includes);
        placed.push_back(
            {WithIdentifier(std::move(fragments), object.htmlId), object.rect, object.object->GetDisplayMode() == 1});
        const int pictures = object.object->GetAssetCount();
        if (pictures >= progressPictureCount) {
            CString line;
            line.Format(L"publishing %s: %d pictures of %s", page.fileName.GetString(), pictures,
                        object.htmlId.GetString());
            progress(line);
        }
        object.object->CopyFiles(pageFolder, L"");
    }
    std::vector<CString> includeTags;
    for (int i = 0; i < includes.GetSize(); ++i)
        includeTags.push_back(IncludeTag(PublishInclude(includes[i], pageFolder, settings, application)));
    const CString path = pageFolder + page.fileName;
    const std::string html = AssemblePage(page.title.IsEmpty() ? page.name : page.title, includeTags, placed);
    WriteWholeFile(path, html.data(), html.size());
    return path;
}

}  // namespace

std::vector<CString> PublishProject(Project& project, const CString& siteFolder, const HostApplication& application,
                                    const ProgressCallback& progress) {
    const CString folder = WithTrailingBackslash(siteFolder);
    std::vector<CString> pages;
    for (Page& page : project.pages)
        pages.push_back(PublishPage(page, folder, project.publish, application, progress));
    return pages;
}
