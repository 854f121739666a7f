/*
 * Prints as JSON what one object of a project gives its page. The arguments are checked first,
 * then the project is opened for reading, the folder options and the site structure are put in
 * place, and only then is the object asked for its fragments.
 */
#include "CommandSupport.h"
#include "Fragments.h"
#include "HostError.h"
#include "ObjectSetup.h"
#include "ProjectSession.h"
#include "Utf8.h"

#include <classlib/CStringArray.h>

int RunFragmentsCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(L"fragments", words,
                                {{L"object", OptionValues::one},
                                 {L"id", OptionValues::one},
                                 {L"folders", OptionValues::one},
                                 {L"shared", OptionValues::one},
                                 {L"root", OptionValues::one}});
    args.ExpectPositional(1, 1);
    // Checked before the project is opened: the identifier is put unescaped into markup, style
    // sheet and script alike.
    if (args.Has(L"id") && !IsHtmlId(args.Value(L"id")))
        throw HostError(L"bad identifier '" + args.Value(L"id") + L"': letters, digits and underscores only");
    // The folder options hold for this listing only: nothing is saved.
    ProjectSession session(args.Positional()[0], ProjectSession::Purpose::reading, host.modules);
    Project& project = session.Contents();
    ApplyFolderOptions(args, project);
    PageObject& placed = project.ObjectAt(args.ObjectIndex());
    // As when the page is published: the pages beside it may change the
    // names of the pictures.
    const HandedSiteStructure handed(project, project.PageHolding(placed));

    CStringArray includes;
    // The site structure handed over above must still be alive here, as the object may consult it
    // while it answers. Without --id the output keeps "$ID$".
    ObjectFragments fragments = CollectFragments(*placed.object, includes, L"");
    if (args.Has(L"id"))
        fragments = WithIdentifier(std::move(fragments), args.Value(L"id"));
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["header"] = ToUtf8(fragments.header);
    json["css"] = ToUtf8(fragments.css);
    json["html"] = ToUtf8(fragments.html);
    json["script"] = ToUtf8(fragments.script);
    // Set to an array before the loop, so that an object without includes prints [] and not null.
    json["includes"] = nlohmann::ordered_json::array();
    for (int i = 0; i < includes.GetSize(); ++i)
        json["includes"].push_back(ToUtf8(includes[i]));
    PrintJson(json);
    return 0;
}
