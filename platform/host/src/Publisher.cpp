/*
 * Writes a project's pages and the files they need below a site folder. PublishProject first
 * counts the local pictures and notes the missing ones, then runs PublishPage on each page in
 * project order. PublishPage gathers fragments and include requests from the objects, lets them
 * copy their pictures, copies the requested files through PublishInclude and writes the HTML last.
 * One Progress is shared by the pages, so the count runs on across them.
 */
#include "Publisher.h"

#include "FolderCreation.h"
#include "FolderOptions.h"
#include "Fragments.h"
#include "HostApplication.h"
#include "HostError.h"
#include "ImageFiles.h"
#include "PageAssembly.h"
#include "PathForms.h"
#include "WholeFiles.h"

#include <classlib/CStringArray.h>

#include <windows.h>

#include <set>

namespace {

// Copies a file the objects asked for into the page's folder, into the
// sub-folder of its extension; returns the address the page uses for it.
CString PublishInclude(const CString& name, const CString& pageFolder, const PublishSettings& settings,
                       const HostApplication& application) {
    // Checked first, because the name is appended to both the source and the target path below.
    if (!IsPlainFileName(name))
        throw HostError(L"an object asked to include '" + name + L"', which is not a file name");
    const CString source = application.InstalledFile(name);
    if (GetFileAttributesW(source) == INVALID_FILE_ATTRIBUTES)
        throw HostError(L"an object asked to include " + name + L", which is not installed beside swhost");
    const CString subFolder = SubFolderFor(settings.subFolders, name);
    const CString folder = subFolder.IsEmpty() ? pageFolder : pageFolder + subFolder + L"\\";
    CreateFolders(folder);
    // FALSE lets the copy replace an existing file, so publishing again, or a second page in the
    // same folder, does not fail because the file is there.
    if (!CopyFileW(source, folder + name, FALSE)) {
        // Read at once, before building the message can make calls that change it.
        const DWORD error = GetLastError();
        throw HostError(L"cannot copy " + name + L" into " + folder + SystemErrorText(error));
    }
    // The path on disk has a backslash but the address a slash: menu.js with the sub-folder js is
    // copied to js\menu.js and addressed as js/menu.js.
    return subFolder.IsEmpty() ? name : subFolder + L"/" + name;
}

// The object's pictures that publishing copies: those not given by web address.
std::vector<CString> LocalPictures(ISitewrightExtension& object) {
    std::vector<CString> files;
    const int assets = object.GetAssetCount();
    for (int i = 0; i < assets; ++i) {
        const CString file = object.GetAssetFileName(i);
        if (!file.IsEmpty() && !IsWebAddress(file))
            files.push_back(file);
    }
    return files;
}

// Each local picture of the project that is not there, once, in the order
// the pages show them.
std::vector<CString> MissingPictures(const Project& project) {
    std::vector<CString> missing;
    std::set<CString> seen;
    for (const Page& page : project.pages)
        for (const PageObject& object : page.objects)
            for (const CString& file : LocalPictures(*object.object)) {
                // The lower-case key makes two spellings of one path count once, and the list
                // keeps the spelling met first. The insert comes before the file check, so a
                // repeated path is not looked up again.
                CString key = file;
                key.MakeLower();
                if (seen.insert(key).second && GetFileAttributesW(file) == INVALID_FILE_ATTRIBUTES)
                    missing.push_back(file);
            }
    return missing;
}

struct Progress {
    const ProgressCallback& report;
    int copied = 0;
    int total = 0;
};

CString PublishPage(Page& page, const CString& siteFolder, const PublishSettings& settings,
                    const HostApplication& application, Progress& progress) {
    // siteFolder must end in a backslash, as PublishProject ensures, since names are appended
    // directly. If it has 3790 characters, the folder more and the file index.html make 3790 + 5 +
    // 10 = 3805, which is refused; exactly 3800 passes.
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
    // Shared by the page's objects: requests gather here while the fragments are collected, and
    // the files are copied after the loop.
    CStringArray includes;
    for (PageObject& object : page.objects) {
        ObjectFragments fragments = CollectFragments(*object.object, includes);
        placed.push_back(
            {WithIdentifier(std::move(fragments), object.htmlId), object.rect, object.object->GetDisplayMode() == 1});
        object.object->CopyFiles(pageFolder, L"");
        // Missing pictures count too, as they do in the total, so the two agree at the end as long
        // as the objects' picture lists stay the same.
        progress.copied += static_cast<int>(LocalPictures(*object.object).size());
        progress.report(progress.copied, progress.total);
    }
    std::vector<CString> includeTags;
    for (int i = 0; i < includes.GetSize(); ++i)
        includeTags.push_back(IncludeTag(PublishInclude(includes[i], pageFolder, settings, application)));
    const CString path = pageFolder + page.fileName;
    const std::string html =
        AssemblePage(page.title.IsEmpty() ? page.name : page.title, includeTags, placed, page.footer);
    WriteWholeFile(path, html.data(), html.size());
    return path;
}

}  // namespace

PublishedSite PublishProject(Project& project, const CString& siteFolder, const HostApplication& application,
                             const ProgressCallback& report) {
    const CString folder = WithTrailingBackslash(siteFolder);
    Progress progress{report};
    for (const Page& page : project.pages)
        for (const PageObject& object : page.objects)
            progress.total += static_cast<int>(LocalPictures(*object.object).size());
    PublishedSite site;
    // Checked before any page is published, so it shows the sources as they were at the start.
    site.missingPictures = MissingPictures(project);
    report(0, progress.total);
    for (Page& page : project.pages)
        site.pages.push_back(PublishPage(page, folder, project.publish, application, progress));
    return site;
}

// Names at most three: for five missing pictures the line gives the count, the first three joined
// by commas, then "and 2 more".
CString DescribeMissingPictures(const std::vector<CString>& missing) {
    constexpr std::size_t named = 3;
    const int count = static_cast<int>(missing.size());
    CString line;
    line.Format(count == 1 ? L"%d picture is missing and was not published: "
                           : L"%d pictures are missing and were not published: ",
                count);
    for (std::size_t i = 0; i < missing.size() && i < named; ++i)
        line += (i == 0 ? L"" : L", ") + missing[i];
    if (missing.size() > named)
        line.AppendFormat(L" and %d more", static_cast<int>(missing.size() - named));
    return line;
}
