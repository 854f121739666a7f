#include "Commands.h"

#include "HostError.h"

namespace {

struct CommandEntry {
    const wchar_t* name;
    int (*run)(std::span<const CString>, HostContext&);
};

constexpr CommandEntry commands[] = {
    {L"new", RunNewCommand},
    {L"show", RunShowCommand},
    {L"set", RunSetCommand},
    {L"images", RunImagesCommand},
    {L"fragments", RunFragmentsCommand},
    {L"archive", RunArchiveCommand},
    {L"page", RunPageCommand},
    {L"publish", RunPublishCommand},
    {L"preview", RunPreviewCommand},
    {L"edit", RunEditCommand},
    {L"demo", RunDemoCommand},
    {L"help", RunHelpCommand},
    {L"--help", RunHelpCommand},
    {L"-h", RunHelpCommand},
};

}  // namespace

int RunCommandLine(std::span<const CString> words, HostContext& host) {
    if (words.empty())
        throw HostError(L"no command given (see swhost --help)");
    for (const CommandEntry& command : commands) {
        if (words.front() == command.name)
            return command.run(words.subspan(1), host);
    }
    throw HostError(L"unknown command '" + words.front() + L"' (see swhost --help)");
}
