/*
 * Applies FIELD=VALUE assignments from the command line to one gallery of a project. The gallery
 * is read into a record, changed there in the order given, then stored and saved once after the
 * last assignment, so a refused one ends the command before the save.
 */
#include "CommandSupport.h"
#include "Console.h"
#include "GalleryEditing.h"
#include "GalleryFields.h"
#include "HostError.h"
#include "LightboxCatalogue.h"
#include "ProjectSession.h"

#include <cstdint>

int RunSetCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(L"set", words, {{L"object", OptionValues::one}});
    args.ExpectPositional(2, SIZE_MAX);
    ProjectSession session(args.Positional()[0], ProjectSession::Purpose::change, host.modules);
    PageObject& placed = session.Contents().ObjectAt(args.ObjectIndex());

    GalleryRecord gallery = ReadGallery(*placed.object);
    // Taken before the loop can change it: FollowLightboxChoice needs the old choice beside the
    // new one.
    const CString previousLightbox = gallery.lightbox;
    const std::vector<CString> packages = InstalledLightboxPackages(host.application);
    bool optionsGiven = false;
    CString names;
    for (std::size_t i = 1; i < args.Positional().size(); ++i) {
        const CString& assignment = args.Positional()[i];
        const int equals = assignment.Find(L'=');
        // Find gives -1 without a sign and 0 for an empty name. Only the first sign splits: a=b=c
        // gives a and b=c.
        if (equals <= 0)
            throw HostError(L"FIELD=VALUE expected, not '" + assignment + L"'");
        const CString name = assignment.Left(equals);
        const RecordField& field = KnownGalleryField(name);
        const CString value = assignment.Mid(equals + 1);
        SetCheckedField(gallery, field,
                        field.values == FieldValues::lightbox ? MatchLightboxName(value, packages) : value);
        optionsGiven = optionsGiven || name == L"lightboxOptions";
        names += (names.IsEmpty() ? L"" : L", ") + name;
    }
    FollowLightboxChoice(gallery, previousLightbox, optionsGiven, host.application);
    StoreGallery(placed, gallery);
    session.Save();
    WriteOutputLine(L"set " + names + L" of gallery " + DecimalText(args.ObjectIndex()));
    return 0;
}
