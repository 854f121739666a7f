/*
 * Changes gallery fields of one object from FIELD=VALUE words. The project is locked before it is
 * read, the assignments are applied to a gallery record in memory, and the record is stored and
 * the file saved after the last one has passed. An error in any word therefore leaves the project
 * file as it was.
 */
#include "CommandSupport.h"
#include "GalleryEditing.h"
#include "GalleryFields.h"
#include "HostError.h"
#include "LightboxCatalogue.h"
#include "PathForms.h"
#include "ProjectFile.h"
#include "Utf8.h"

#include <cstdint>

void RunSetCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(L"set", words, {{L"object", OptionValues::one}});
    args.ExpectPositional(2, SIZE_MAX, L"PROJECT [--object N] FIELD=VALUE ...");
    const CString path = FullWindowsPath(args.Positional()[0]);
    ProjectLock lock(path);
    Project project = LoadProject(path, host.modules);
    PageObject& placed = project.ObjectAt(args.ObjectIndex());

    GalleryRecord gallery = ReadGallery(*placed.object);
    // Kept from before the assignments, for FollowLightboxChoice to have beside the new value.
    const CString previousLightbox = gallery.lightbox;
    const std::vector<CString> packages = InstalledLightboxPackages(host.application);
    bool optionsGiven = false;
    for (std::size_t i = 1; i < args.Positional().size(); ++i) {
        const CString& assignment = args.Positional()[i];
        const int equals = assignment.Find(L'=');
        // Refuses a word with no equals sign (-1) or with nothing before it (0). The first sign
        // splits, so name=a=b gives the value a=b, and name= gives an empty one.
        if (equals <= 0)
            throw HostError(L"FIELD=VALUE expected, not '" + assignment + L"'");
        const CString name = assignment.Left(equals);
        const GalleryField* field = FindGalleryField(ToUtf8(name));
        if (field == nullptr && name == L"images")
            throw HostError(L"the pictures are changed with 'swhost images'");
        if (field == nullptr)
            throw HostError(L"unknown gallery field '" + name + L"' (swhost show lists them)");
        const CString value = assignment.Mid(equals + 1);
        SetCheckedField(gallery, *field,
                        field->values == FieldValues::lightbox ? MatchLightboxName(value, packages) : value);
        optionsGiven = optionsGiven || name == L"lightboxOptions";
    }
    // Runs after the loop, so lightbox and lightboxOptions may be given in either order.
    FollowLightboxChoice(gallery, previousLightbox, optionsGiven, host.application);
    StoreGallery(placed, gallery);
    lock.Save(project);
}
