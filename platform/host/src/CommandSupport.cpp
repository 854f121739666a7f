/*
 * Builds, edits and publishes gallery projects on behalf of the commands. A new project goes from
 * OneGalleryProject through NewGalleryObject to SetUpObjects. An edit works on a GalleryRecord,
 * which ApplyGalleryFile can fill from JSON, and reaches the object only through StoreGallery.
 * Folder options change the project's publish settings first and then set the objects up again.
 * PublishShowingProgress returns lists of what went wrong rather than raising for them, and
 * PublishedExitCode turns those lists into the command's result.
 */
#include "CommandSupport.h"

#include "Console.h"
#include "FolderOptions.h"
#include "GalleryEditing.h"
#include "GalleryJson.h"
#include "HostError.h"
#include "ImageFiles.h"
#include "LightboxCatalogue.h"
#include "ModuleSet.h"
#include "ObjectSetup.h"
#include "PathForms.h"
#include "Publisher.h"
#include "WholeFiles.h"

#include <algorithm>
#include <utility>

PageObject NewGalleryObject(ObjectFactory& modules, int number, const RECT& rect) {
    PageObject placed;
    placed.moduleFileName = galleryModule;
    placed.number = number;
    placed.htmlId = HtmlIdFor(number);
    placed.rect = rect;
    placed.object = modules.Create(galleryModule);
    placed.object->SetID(number);
    placed.object->Move(&placed.rect);
    return placed;
}

// Keeps the default rectangle's left, right and height and moves only its top. With objects ending
// at 300 and 500 the new top is 520; on a page without objects it is 0.
RECT PlaceBelow(const Page& page) {
    LONG top = 0;
    for (const PageObject& object : page.objects)
        top = std::max(top, object.rect.bottom + 20);
    const RECT& size = newGalleryRect;
    return RECT{size.left, top, size.right, top + (size.bottom - size.top)};
}

Project OneGalleryProject(const CString& pageTitle, std::vector<CString> subFolders, HostContext& host) {
    Project project;
    project.publish.subFolders = std::move(subFolders);
    Page& page = project.pages.emplace_back();
    page.name = L"index";
    page.title = pageTitle;
    page.fileName = L"index.html";
    page.objects.push_back(NewGalleryObject(host.modules, 1, newGalleryRect));
    // Comes last because the set-up needs both the sub-folder table and the placed object to be in
    // the project already.
    SetUpObjects(project);
    return project;
}

CString LanguageOption(const CString& given) {
    if (!IsLanguageTag(given))
        throw HostError(L"'" + given + L"' is not a language tag (en, de, pt-BR, zh-Hant...)");
    return given;
}

// A record with id 5 meant for object 2 is refused before the object is touched.
void StoreGallery(PageObject& placed, const GalleryRecord& gallery) {
    // Numbers are handed out by the host, unique in the project: a number
    // chosen by hand could be another object's, or leave none free.
    if (gallery.id != placed.number) {
        CString message;
        message.Format(L"the object's number (id) is given by swhost and stays %d", placed.number);
        throw HostError(message);
    }
    WriteGallery(*placed.object, gallery);
}

void ApplyGalleryFile(GalleryRecord& gallery, const CString& given, const HostApplication& application) {
    const CString path = FullWindowsPath(given);
    // Parsed outside the try block because ParseJson's errors name the file themselves; inside,
    // they would name it twice.
    const nlohmann::json json = ParseJson(ReadWholeFile(path), path);
    // Copied before ApplyGalleryJson can overwrite the field, so that FollowLightboxChoice gets
    // the earlier choice to compare with.
    const CString previousLightbox = gallery.lightbox;
    try {
        ApplyGalleryJson(gallery, json, InstalledLightboxPackages(application));
        // Without this key the record still holds the pictures it had before, and those must not
        // be resolved against this JSON file's folder.
        if (json.contains(imagesKey))
            ResolvePictureFiles(gallery.images, FolderPart(path));
    } catch (const HostError& error) {
        throw HostError(error.Message() + L" (in " + given + L")");
    }
    FollowLightboxChoice(gallery, previousLightbox, json.contains("lightboxOptions"), application);
}

bool FolderOptionsGiven(const CommandArguments& args) {
    return args.Has(L"folders") || args.Has(L"shared") || args.Has(L"root");
}

bool ApplyFolderOptions(const CommandArguments& args, Project& project) {
    if (!FolderOptionsGiven(args))
        return false;
    PublishSettings& settings = project.publish;
    // Each option replaces its own setting alone; one that is not given keeps the value stored in
    // the project.
    if (args.Has(L"folders"))
        settings.subFolders = ParseFolderTable(args.Value(L"folders"));
    if (args.Has(L"shared"))
        settings.sharedFolder = args.Value(L"shared");
    if (args.Has(L"root"))
        settings.rootFolder = WithTrailingBackslash(FullWindowsPath(args.Value(L"root")));
    SetUpObjects(project);
    return true;
}

PublishedSite PublishShowingProgress(Project& project, const CString& siteFolder, bool linuxForm,
                                     const HostApplication& application) {
    // Declared outside the block so that the result outlives the progress line, which must be gone
    // before the warnings are written to the same stream.
    PublishedSite site;
    {
        ProgressLine line;
        site = PublishProject(project, siteFolder, application, [&line](int copied, int total) {
            CString text;
            text.Format(L"publishing: %d of %d pictures copied", copied, total);
            line.Show(text);
        });
    }
    if (!site.missingPictures.empty())
        WriteErrorLine(L"swhost: warning: " +
                       DescribeMissingPictures(PathsForDisplay(site.missingPictures, linuxForm)));
    if (!site.unpublishedPictures.empty())
        WriteErrorLine(L"swhost: warning: " +
                       DescribeUnpublishedPictures(PathsForDisplay(site.unpublishedPictures, linuxForm)));
    if (!site.unreadablePictures.empty())
        WriteErrorLine(L"swhost: warning: " +
                       DescribeUnreadablePictures(PathsForDisplay(site.unreadablePictures, linuxForm)));
    if (!site.missingFiles.empty())
        WriteErrorLine(L"swhost: warning: " + DescribeMissingFiles(PathsForDisplay(site.missingFiles, linuxForm)));
    return site;
}

int PublishedExitCode(const PublishedSite& site) {
    return site.Complete() && site.unreadablePictures.empty() ? 0 : incompleteSiteExitCode;
}

// The out_of_range handler has to stand first, since that type derives from json::exception and
// the general handler would take it. A number such as 1e999 ends there, while empty input is
// reported as not valid JSON.
nlohmann::json ParseJson(const std::vector<BYTE>& bytes, const CString& path) {
    try {
        return nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::out_of_range&) {
        // The text is sound JSON: a number in it is beyond what any field holds.
        throw HostError(path + L" holds a number out of range");
    } catch (const nlohmann::json::exception&) {
        throw HostError(path + L" is not valid JSON");
    }
}

// The ordered type prints keys in the order they were inserted. Strings must already be UTF-8,
// because dump raises on other bytes.
void PrintJson(const nlohmann::ordered_json& json) {
    WriteOutput(json.dump(2) + "\n");
}
