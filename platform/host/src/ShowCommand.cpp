/*
 * Opens one project, takes no options, and prints its JSON form without saving anything back.
 */
#include "CommandSupport.h"
#include "ProjectJson.h"

void RunShowCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(L"show", words, {});
    args.ExpectPositional(1, 1, L"PROJECT");
    Project project = OpenProject(args.Positional()[0], host);
    PrintJson(ProjectToJson(project, host.modules));
}
