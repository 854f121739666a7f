#include "ArchiveBytes.h"
#include "CommandSupport.h"
#include "Console.h"
#include "ControlCharacters.h"
#include "GalleryEditing.h"
#include "HostError.h"
#include "ObjectSetup.h"
#include "PathForms.h"
#include "ProjectFile.h"
#include "WholeFiles.h"

#include <optional>
#include <string>

namespace {

constexpr const wchar_t* usage = L"export PROJECT [--object N] FILE | import PROJECT --object N FILE";

// The stored gallery's texts reach pages like any typed in.
void CheckImported(ISitewrightExtension& object, const CString& moduleFileName) {
    if (moduleFileName.CompareNoCase(galleryModule) == 0)
        RefuseControlCharacters(ReadGallery(object), L"the imported gallery");
}

void Import(Project& project, int index, const std::vector<BYTE>& bytes, HostContext& host) {
    if (index == project.ObjectCount() + 1 && !project.pages.empty()) {
        // One past the last object: a new gallery on the last page.
        Page& page = project.pages.back();
        PageObject placed = NewGalleryObject(host.modules, project.UnusedNumber(), PlaceBelow(page));
        LoadObject(*placed.object, bytes);
        CheckImported(*placed.object, placed.moduleFileName);
        page.objects.push_back(std::move(placed));
        return;
    }
    PageObject& placed = project.ObjectAt(index);
    ExtensionObjectPtr fresh = host.modules.Create(placed.moduleFileName);
    LoadObject(*fresh, bytes);
    CheckImported(*fresh, placed.moduleFileName);
    placed.object = std::move(fresh);
}

}  // namespace

void RunArchiveCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(L"archive", words, {{L"object", OptionValues::one}});
    args.ExpectPositional(3, 3, usage);
    const CString& action = args.Positional()[0];
    const CString path = FullWindowsPath(args.Positional()[1]);
    const CString file = FullWindowsPath(args.Positional()[2]);
    // Only an import changes the project.
    std::optional<ProjectLock> lock;
    if (action == L"import")
        lock.emplace(path);
    Project project = LoadProject(path, host.modules);
    const CString number = CString(std::to_wstring(args.ObjectIndex()).c_str());
    if (action == L"export") {
        const std::vector<BYTE> bytes = StoreObject(*project.ObjectAt(args.ObjectIndex()).object);
        WriteWholeFile(file, bytes.data(), bytes.size());
        WriteOutputLine(L"exported gallery " + number + L" into " + args.Positional()[2] + L" (" +
                        CString(std::to_wstring(bytes.size()).c_str()) + L" bytes)");
    } else if (action == L"import" && args.Has(L"object")) {
        Import(project, args.ObjectIndex(), ReadWholeFile(file), host);
        SetUpObjects(project);
        lock->Save(project);
        WriteOutputLine(L"imported " + args.Positional()[2] + L" as gallery " + number);
    } else {
        throw HostError(L"usage: swhost archive " + CString(usage));
    }
}
