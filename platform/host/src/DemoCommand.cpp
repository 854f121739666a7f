#include "CommandSupport.h"
#include "Console.h"
#include "DemoPhotos.h"
#include "GalleryEditing.h"
#include "GalleryJson.h"
#include "HostApplication.h"
#include "PathForms.h"
#include "WholeFiles.h"

namespace {

constexpr const wchar_t* defaultSiteFolder = L"..\\demo-site";
constexpr const wchar_t* creditsFile = L"credits.html";

constexpr const wchar_t* demoTitle = L"Automatic image montage";

Project DemoProject(const DemoCollection& collection, HostContext& host) {
    Project project = OneGalleryProject(demoTitle, {L"js|js", L"jpg|images"}, host);
    PageObject& placed = project.ObjectAt(1);
    GalleryRecord gallery = ReadGallery(*placed.object);
    ApplyGalleryJson(gallery, collection.gallery);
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

}  // namespace

void RunDemoCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(L"demo", words, {});
    args.ExpectPositional(0, 1, L"[OUTDIR]");
    // By default beside the program's folder: <build>/demo-site for <build>/bin/swhost.exe.
    const bool given = !args.Positional().empty();
    const CString site =
        FullWindowsPath(given ? args.Positional()[0] : host.application.ProgramFolder() + defaultSiteFolder);

    const DemoCollection collection = LoadDemoCollection(host.application);
    Project project = DemoProject(collection, host);
    const std::vector<CString> pages = PublishShowingProgress(project, site, host);
    const std::string credits = CreditsPage(collection);
    WriteWholeFile(WithTrailingBackslash(site) + creditsFile, credits.data(), credits.size());
    const bool linuxForm = !given || CameInLinuxForm(args.Positional()[0]);
    for (const CString& page : pages)
        WriteOutputLine(PathForDisplay(page, linuxForm));
}
