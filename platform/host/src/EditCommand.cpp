#include "ArchiveBytes.h"
#include "CommandSupport.h"
#include "Console.h"
#include "EditorWindow.h"
#include "HostError.h"
#include "ObjectSetup.h"
#include "PathForms.h"
#include "ProjectFile.h"

namespace {

const Page& PageHolding(const Project& project, const PageObject& placed) {
    for (const Page& page : project.pages) {
        for (const PageObject& object : page.objects) {
            if (&object == &placed)
                return page;
        }
    }
    throw HostError(L"the object is on no page of the project");
}

}  // namespace

// The user edits one object as in the editor: its page in the editor
// window, its property sheet over it. The project is saved only when the
// object comes back with other contents, so Cancel leaves the file alone.
void RunEditCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(L"edit", words, {{L"object", OptionValues::one}});
    args.ExpectPositional(1, 1, L"PROJECT [--object N]");
    const CString& given = args.Positional()[0];
    const CString path = FullWindowsPath(given);
    // Held while the user edits: another command that would change the
    // project meanwhile is told so rather than overwritten.
    ProjectLock lock(path);
    Project project = LoadProject(path, host.modules);
    PageObject& placed = project.ObjectAt(args.ObjectIndex());
    const Page& page = PageHolding(project, placed);
    HandSiteStructure(project, page);
    const std::vector<BYTE> before = StoreObject(*placed.object);

    {
        EditorWindow editor(page);
        if (!editor.m_hWnd)
            throw HostError(L"cannot open the editor window");
        placed.object->Properties(editor.m_hWnd);
    }

    const CString shown = PathForDisplay(path, CameInLinuxForm(given));
    if (StoreObject(*placed.object) == before) {
        WriteOutputLine(L"unchanged: " + shown);
        return;
    }
    lock.Save(project);
    WriteOutputLine(L"saved: " + shown);
}
