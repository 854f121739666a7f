#include "ArchiveBytes.h"
#include "CommandSupport.h"
#include "Console.h"
#include "EditorWindow.h"
#include "HostError.h"
#include "ObjectSetup.h"
#include "PathForms.h"
#include "ProjectSession.h"

// The user edits one object as in the editor: its page in the editor
// window, its property sheet over it. The project is saved only when the
// object comes back with other contents, so Cancel leaves the file alone.
int RunEditCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(L"edit", words, {{L"object", OptionValues::one}});
    args.ExpectPositional(1, 1);
    const CString& given = args.Positional()[0];
    // Held while the user edits: another command that would change the
    // project meanwhile is told so rather than overwritten.
    ProjectSession session(given, ProjectSession::Purpose::change, host.modules);
    Project& project = session.Contents();
    PageObject& placed = project.ObjectAt(args.ObjectIndex());
    const Page& page = project.PageHolding(placed);
    const HandedSiteStructure handed(project, page);
    const std::vector<BYTE> before = StoreObject(*placed.object);

    {
        EditorWindow editor(page);
        if (!editor.m_hWnd)
            throw HostError(L"cannot open the editor window");
        placed.object->Properties(editor.m_hWnd);
    }

    const CString shown = PathForDisplay(session.Path(), CameInLinuxForm(given));
    if (StoreObject(*placed.object) == before) {
        WriteOutputLine(L"unchanged: " + shown);
        return 0;
    }
    session.Save();
    WriteOutputLine(L"saved: " + shown);
    return 0;
}
