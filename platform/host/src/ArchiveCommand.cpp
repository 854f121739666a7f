/*
 * Writes one object of a project to a file as the bytes its Serialize produces, or reads such a
 * file back into a project. RunArchiveCommand opens the project and picks the direction; Import
 * replaces an object or adds one. The save comes only after the bytes have loaded and passed the
 * text check, so an exception on the way skips it.
 */
#include "ArchiveBytes.h"
#include "CommandSupport.h"
#include "Console.h"
#include "ControlCharacters.h"
#include "GalleryEditing.h"
#include "HostError.h"
#include "PathForms.h"
#include "ProjectSession.h"
#include "WholeFiles.h"

#include <string>

namespace {

// The stored gallery's texts reach pages like any typed in.
void CheckImported(ISitewrightExtension& object, const CString& moduleFileName) {
    // The module name matches in any letter case; objects of other modules aren't checked.
    if (moduleFileName.CompareNoCase(galleryModule) == 0)
        RefuseControlCharacters(ReadGallery(object), L"the imported gallery");
}

void Import(Project& project, int index, const std::vector<BYTE>& bytes, HostContext& host) {
    // With three objects in the project, index 4 adds one and index 3 replaces the last.
    if (index == project.ObjectCount() + 1 && !project.pages.empty()) {
        // One past the last object: a new gallery on the last page.
        Page& page = project.pages.back();
        PageObject placed = NewGalleryObject(host.modules, project.UnusedNumber(), PlaceBelow(page));
        // Loaded and checked before it joins the page, so a failure leaves no half-read object
        // there.
        LoadObject(*placed.object, bytes);
        CheckImported(*placed.object, placed.moduleFileName);
        page.objects.push_back(std::move(placed));
        return;
    }
    PageObject& placed = project.ObjectAt(index);
    // A fresh object takes the bytes, so the placed one stays whole if loading or checking throws.
    ExtensionObjectPtr fresh = host.modules.Create(placed.moduleFileName);
    LoadObject(*fresh, bytes);
    CheckImported(*fresh, placed.moduleFileName);
    placed.object = std::move(fresh);
}

}  // namespace

int RunArchiveCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(L"archive", words, {{L"object", OptionValues::one}});
    args.ExpectPositional(3, 3);
    const CString& action = args.Positional()[0];
    const CString file = FullWindowsPath(args.Positional()[2]);
    // Only an import changes the project.
    ProjectSession session(args.Positional()[1],
                           action == L"import" ? ProjectSession::Purpose::change : ProjectSession::Purpose::reading,
                           host.modules);
    Project& project = session.Contents();
    // Without --object this is 1, which serves an export; an import has to name its object.
    const CString number = DecimalText(args.ObjectIndex());
    if (action == L"export") {
        const std::vector<BYTE> bytes = StoreObject(*project.ObjectAt(args.ObjectIndex()).object);
        WriteWholeFile(file, bytes.data(), bytes.size());
        WriteOutputLine(L"exported gallery " + number + L" into " + args.Positional()[2] + L" (" +
                        DecimalText(bytes.size()) + L" bytes)");
    } else if (action == L"import" && args.Has(L"object")) {
        Import(project, args.ObjectIndex(), ReadWholeFile(file), host);
        session.Save();
        WriteOutputLine(L"imported " + args.Positional()[2] + L" as gallery " + number);
    } else {
        throw args.UsageError();
    }
    return 0;
}
