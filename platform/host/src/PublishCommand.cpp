/*
 * Publishes a project into a site folder and prints the path of each page written. Folder options
 * make the session take the project's lock; without them the project is only read.
 */
#include "CommandSupport.h"
#include "Console.h"
#include "PathForms.h"
#include "ProjectSession.h"

int RunPublishCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(
        L"publish", words,
        {{L"folders", OptionValues::one}, {L"shared", OptionValues::one}, {L"root", OptionValues::one}});
    args.ExpectPositional(2, 2);
    const CString& siteGiven = args.Positional()[1];
    // Folder options given here become the project's publish settings.
    ProjectSession session(
        args.Positional()[0],
        FolderOptionsGiven(args) ? ProjectSession::Purpose::change : ProjectSession::Purpose::reading, host.modules);
    ApplyFolderOptions(args, session.Contents());
    // Page paths are printed back in the form the site folder was typed in.
    const bool linuxForm = CameInLinuxForm(siteGiven);
    const PublishedSite published =
        PublishShowingProgress(session.Contents(), FullWindowsPath(siteGiven), linuxForm, host.application);
    // Comes after publishing: an exception there skips the save, and the project file keeps its
    // former folders.
    if (session.ForChange())
        session.Save();
    for (const CString& page : published.pages)
        WriteOutputLine(PathForDisplay(page, linuxForm));
    return PublishedExitCode(published);
}
