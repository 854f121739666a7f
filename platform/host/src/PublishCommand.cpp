#include "CommandSupport.h"
#include "Console.h"
#include "ObjectSetup.h"
#include "PathForms.h"
#include "ProjectFile.h"

#include <optional>

void RunPublishCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(
        L"publish", words,
        {{L"folders", OptionValues::one}, {L"shared", OptionValues::one}, {L"root", OptionValues::one}});
    args.ExpectPositional(2, 2, L"PROJECT OUTDIR [--folders EXT=DIR,...] [--shared PREFIX] [--root DIR]");
    const CString path = FullWindowsPath(args.Positional()[0]);
    const CString& siteGiven = args.Positional()[1];
    // Folder options given here become the project's publish settings.
    std::optional<ProjectLock> lock;
    if (args.Has(L"folders") || args.Has(L"shared") || args.Has(L"root"))
        lock.emplace(path);
    Project project = LoadProject(path, host.modules);
    const bool remember = ApplyFolderOptions(args, project.publish);
    SetUpObjects(project);
    const bool linuxForm = CameInLinuxForm(siteGiven);
    const std::vector<CString> pages = PublishShowingProgress(project, FullWindowsPath(siteGiven), linuxForm, host);
    if (remember)
        lock->Save(project);
    for (const CString& page : pages)
        WriteOutputLine(PathForDisplay(page, linuxForm));
}
