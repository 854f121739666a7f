/*
 * Prints the program's help, either the general text or the list of gallery fields as text or
 * JSON. The general text is put together from an introduction, the generated command list and a
 * closing part.
 */
#include "CommandTable.h"
#include "Commands.h"
#include "Console.h"
#include "FieldsHelp.h"
#include "HostError.h"

namespace {

// Ends with the usage heading and a line break, because the text of CommandsHelp follows directly.
constexpr const char* introduction =
    R"help(swhost: the host stand-in that drives the Tilora extension module (Tilora.swx64 beside it).

Usage:
)help";

constexpr const char* closing = R"help(
  swhost --help fields [--json]
      Every gallery field with its meaning, its values and its default, and the form of a
      picture entry (file, title, description, link, target); with --json, the fields and
      the installed lightbox packages as JSON (the user's guide prints them).

Objects are counted from 1 over all pages. Paths may be given in Linux or Windows form.
Commands that change a project say what they did in one line. Every error is one line on
stderr and a non-zero exit; the project is then left as it was.
)help";

}  // namespace

int RunHelpCommand(std::span<const CString> words, HostContext& host) {
    // The number of words is tested before a word is read, so a short call cannot index past the
    // end. Other combinations, such as a misspelt topic or a third word, end in the usage error.
    if (words.empty())
        WriteOutput(introduction + CommandsHelp() + closing);
    else if (words.size() == 1 && words[0] == L"fields")
        WriteOutput(FieldsHelpText(host.application));
    else if (words.size() == 2 && words[0] == L"fields" && words[1] == L"--json")
        WriteOutput(FieldsHelpJson(host.application).dump(2) + "\n");
    else
        throw HostError(L"usage: swhost --help [fields [--json]]");
    return 0;
}
