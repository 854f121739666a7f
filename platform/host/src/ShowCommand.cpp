/*
 * Opens the single project named on the command line for reading and prints its contents as JSON,
 * saving nothing.
 */
#include "CommandSupport.h"
#include "ProjectJson.h"
#include "ProjectSession.h"

int RunShowCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(L"show", words, {});
    args.ExpectPositional(1, 1);
    ProjectSession session(args.Positional()[0], ProjectSession::Purpose::reading, host.modules);
    PrintJson(ProjectToJson(session.Contents(), host.modules));
    return 0;
}
