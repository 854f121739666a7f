/*
 * Builds a project with one page and one gallery from the command line and saves it. The gallery
 * is read from the placed object into a record, changed there by the gallery file and the images,
 * and stored back before the save. A step that throws before Save ends the command without it.
 */
#include "CommandSupport.h"
#include "Console.h"
#include "GalleryEditing.h"
#include "ImageFiles.h"
#include "ProjectSession.h"

int RunNewCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(
        L"new", words,
        {{L"gallery", OptionValues::one}, {L"images", OptionValues::many}, {L"language", OptionValues::one}});
    args.ExpectPositional(1, 1);
    ProjectSession session(args.Positional()[0], ProjectSession::Purpose::creation, host.modules);
    Project& project = session.Contents();
    project = OneGalleryProject(L"Home", {}, host);
    // Set after the assignment above, which replaces the whole project and its language with it.
    if (args.Has(L"language"))
        project.language = LanguageOption(args.Value(L"language"));
    PageObject& placed = project.ObjectAt(1);
    GalleryRecord gallery = ReadGallery(*placed.object);
    if (args.Has(L"gallery"))
        ApplyGalleryFile(gallery, args.Value(L"gallery"), host.application);
    // Added to the pictures the record already holds, so the count printed below covers both.
    for (const CString& entry : ImageEntriesFor(args.Values(L"images")))
        gallery.images.push_back(entry);
    StoreGallery(placed, gallery);
    session.Save();
    WriteOutputLine(L"created " + args.Positional()[0] + L": page index.html with gallery 1 (" +
                    PictureCount(gallery.images.size()) + L")");
    return 0;
}
