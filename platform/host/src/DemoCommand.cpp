/*
 * Builds a one-gallery project in memory from the bundled photographs, publishes it and adds a
 * credits page beside it. RunDemoCommand loads the collection first, DemoProject turns it into a
 * project, and the same collection later supplies the credits. The footer's link and the written
 * notice share one file name, which ties the two steps together.
 */
#include "CommandSupport.h"
#include "Console.h"
#include "DemoPhotos.h"
#include "GalleryEditing.h"
#include "GalleryJson.h"
#include "HostError.h"
#include "HostApplication.h"
#include "LightboxCatalogue.h"
#include "PathForms.h"
#include "WholeFiles.h"

#include <shlobj.h>
#include <windows.h>

namespace {

constexpr const wchar_t* defaultSiteFolder = L"Tilora demo";
constexpr const wchar_t* creditsFile = L"credits.html";

// Goes into the page's heading markup unescaped, so it must hold no character that HTML treats
// specially.
constexpr const wchar_t* demoTitle = L"Automatic image montage";

Project DemoProject(const DemoCollection& collection, HostContext& host) {
    Project project = OneGalleryProject(demoTitle, {L"js|js", L"jpg|images"}, host);
    PageObject& placed = project.ObjectAt(1);
    // A separate record: the settings and pictures added to it reach the object only with
    // StoreGallery below.
    GalleryRecord gallery = ReadGallery(*placed.object);
    ApplyGalleryJson(gallery, collection.gallery, InstalledLightboxPackages(host.application));
    for (const DemoPhoto& photo : collection.photos)
        gallery.images.push_back(DemoImageEntry(photo));
    StoreGallery(placed, gallery);
    project.pages[0].header =
        CString(L"<h1 style=\"margin:16px 8px;font:bold 24px sans-serif;\">") + demoTitle + L"</h1>\r\n";
    // The photographs' licences ask for attribution where they are shown.
    project.pages[0].footer = CString(L"<p style=\"margin:16px 8px;font:14px sans-serif;\"><a href=\"") + creditsFile +
                              L"\">Photographs: authors and licences</a></p>\r\n";
    return project;
}

// The user's documents folder: the program's own folder may not be
// writable (Program Files), and the user looks for the site there.
CString DocumentsFolder() {
    PWSTR path = nullptr;
    const HRESULT found = SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &path);
    const CString folder = SUCCEEDED(found) ? CString(path) : CString();
    // Freed on failure as well as success, as the shell function requires, and only after the text
    // has been copied into folder.
    CoTaskMemFree(path);
    if (folder.IsEmpty())
        throw HostError(L"cannot find the documents folder to publish the demo into: give OUTDIR");
    return folder;
}

}  // namespace

int RunDemoCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(L"demo", words, {});
    args.ExpectPositional(0, 1);
    const bool given = !args.Positional().empty();
    // Testing given first keeps Positional()[0] from being read when the list is empty. Without
    // OUTDIR the paths are shown in Linux form.
    const bool linuxForm = !given || CameInLinuxForm(args.Positional()[0]);
    const CString site =
        given ? FullWindowsPath(args.Positional()[0]) : WithTrailingBackslash(DocumentsFolder()) + defaultSiteFolder;

    // Loaded before anything is published, so a missing photograph or damaged description raises
    // while the site folder is still untouched.
    const DemoCollection collection = LoadDemoCollection(host.application);
    Project project = DemoProject(collection, host);
    const PublishedSite published = PublishShowingProgress(project, site, linuxForm, host.application);
    const std::string credits = CreditsPage(collection);
    // Must lie directly in the site folder, because the footer links to it by its bare name. The
    // page paths are printed only after this step.
    WriteWholeFile(WithTrailingBackslash(site) + creditsFile, credits.data(), credits.size());
    for (const CString& page : published.pages)
        WriteOutputLine(PathForDisplay(page, linuxForm));
    return PublishedExitCode(published);
}
