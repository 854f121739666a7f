/*
 * Finds and runs the command a user names, and words its usage and help from the same table.
 * RunCommandLine matches the first word against the entries and passes the remaining words to the
 * entry's function, whose exit code it returns. UsageLine flattens an entry's forms into one line
 * for an error, and CommandsHelp spreads them over indented lines. The table is constant, so no
 * call order is needed and references into it stay valid.
 */
#include "CommandTable.h"

#include "Commands.h"
#include "HostError.h"
#include "Utf8.h"

#include <stdexcept>

namespace {

// One way of calling a command: its words after the command's name and
// lead (in help, a line break in them goes on under their start) and
// help's explanation of it, one line a line end.
struct CommandForm {
    // A line break here is only a layout hint for help: UsageLine turns it into a space,
    // CommandsHelp into a break plus indentation.
    const wchar_t* words;
    const wchar_t* explanation;
};

// A command: its name, what runs it, and its usage: the words all its forms
// start with ("" when they start differently) and the forms. Help's own
// names have no forms: help explains itself apart.
struct CommandEntry {
    const wchar_t* name;
    int (*run)(std::span<const CString>, HostContext&);
    // Must not be null, since Lead reads its first character to tell whether there is a lead.
    const wchar_t* lead;
    // A view of one of the arrays below, which live as long as the program. The length comes from
    // the array, so a further form needs no count changed.
    std::span<const CommandForm> forms;
};

constexpr CommandForm newForms[] = {
    {L"PROJECT [--language TAG] [--gallery FILE.json] [--images FILE|DIR ...]",
     L"A project with one page (\"index\", index.html, titled \"Home\") holding one gallery.\n"
     L"The JSON is an object of gallery fields (as 'show' prints them) with \"images\", the raw picture\n"
     L"entries; fields it leaves out keep their defaults. A folder adds its pictures. The\n"
     L"language (default \"en\") is what the pages tell browsers and screen readers they are\n"
     L"written in: a language tag such as de, pt-BR or zh-Hant.\n"},
};
constexpr CommandForm showForms[] = {
    {L"PROJECT", L"The pages' language, pages, objects, every gallery field, the pictures and the publish\n"
                 L"folders, as JSON.\n"},
};
constexpr CommandForm setForms[] = {
    {L"PROJECT [--object N] FIELD=VALUE ...",
     L"Changes gallery fields by name (spacing, captionDisplay, lightbox, ...), each held to\n"
     L"the values it can take (swhost --help fields): a list's entry by number or name\n"
     L"(captionDisplay=hover), colours as #RRGGBB or a COLORREF number, a lightbox as \"(none)\"\n"
     L"or an installed package. Choosing a lightbox without lightboxOptions takes the\n"
     L"package's own options, as the gallery's Options page does.\n"},
};
// The alternatives inside the first form are parted by the same " | " that UsageLine puts between
// forms, so the usage error reads as one list of choices.
constexpr CommandForm imagesForms[] = {
    {L"add FILE|DIR ... | remove N|FILE | clear | list | collect DIR",
     L"Adds pictures, removes one (by its place in the list, from 1, or by its file) or\n"
     L"all, prints their entries as JSON, or copies them into DIR and points the gallery\n"
     L"at the copies; a picture that cannot be copied keeps its place and is named in a\n"
     L"warning (exit code 2). A folder adds its .gif, .jpg, .jpeg,\n"
     L".png and .webp files; a picture the gallery holds already is skipped, and 'add' says\n"
     L"how many it added and skipped. Web addresses (http:// or https://) are taken as they\n"
     L"are, and collect leaves them so; a file of DIR that is not the picture keeps its\n"
     L"name, and the picture gets a free numbered one (name-2.jpg).\n"},
    {L"add FILE [--title TEXT] [--description TEXT]\n"
     L"[--link ADDRESS] [--target WINDOW]",
     L"Adds one picture with its caption texts and link (swhost --help fields explains them).\n"},
};
constexpr CommandForm fragmentsForms[] = {
    {L"PROJECT [--object N] [--id ID] [--folders EXT=DIR,...] [--shared PREFIX] [--root DIR]",
     L"The head, style sheet, body and start-up script the object gives a page, and the\n"
     L"files it asks the host to include, as JSON. \"$ID$\" is kept unless --id is given.\n"},
};
// PROJECT follows the verb here, so it cannot be the lead, which is printed straight after the
// command's name.
constexpr CommandForm archiveForms[] = {
    {L"export PROJECT [--object N] FILE | import PROJECT --object N FILE",
     L"The object's own stored bytes. Importing into N = number of objects + 1 adds a\n"
     L"gallery to the last page.\n"},
};
// Every form starts with PROJECT, which is therefore left to the lead in the table; repeating it
// here would print it twice.
constexpr CommandForm pageForms[] = {
    {L"add NAME [--title TEXT] [--folder DIR] [--gallery FILE.json]",
     L"Adds the page NAME.html (in the site's folder DIR, which may be nested: a/b), titled\n"
     L"TEXT (default NAME); with --gallery it holds a gallery set from the JSON, as for 'new'.\n"},
    {L"gallery NAME [--folder DIR] [--gallery FILE.json]", L"Adds a gallery to the page.\n"},
    {L"remove NAME [--folder DIR]", L"Removes the page and its galleries.\n"},
    {L"list [--object N]", L"The pages as JSON, each with the numbers --object takes for its galleries; with\n"
                           L"--object, each page's \"url\" as the site structure handed to object N gives it:\n"
                           L"relative to N's page, in the \"./\" or \"../\" form.\n"},
    {L"language TAG", L"Sets the language every page of the project is published in (see 'new').\n"},
};
// The exit code named here is incompleteSiteExitCode as PublishedExitCode returns it; text and
// constant have to change together.
constexpr CommandForm publishForms[] = {
    {L"PROJECT OUTDIR [--folders EXT=DIR,...] [--shared PREFIX] [--root DIR]",
     L"Publishes every page into OUTDIR and prints the pages' paths. Folder options given\n"
     L"are kept in the project for the next publishing. Pictures that are missing, could\n"
     L"not be copied into the site, or could not be read as pictures (published as they\n"
     L"are, without sizes or resized copies) are named in a warning, and the exit code is\n"
     L"then 2.\n"},
};
constexpr CommandForm previewForms[] = {
    {L"PROJECT OUT.bmp [--object N] [--size WxH]",
     L"Paints the object's placeholder as the editor shows it (white background) into a\n"
     L"24-bit BMP and prints its path. The size defaults to the object's rectangle, or\n"
     L"400x300 when the project keeps none.\n"},
};
// RunEditCommand decides between the two outcomes by comparing the object's stored bytes before
// and after the property sheet, not by which button closed it.
constexpr CommandForm editForms[] = {
    {L"PROJECT [--object N]", L"Opens the object's page in an editor window and the object's property sheet over\n"
                              L"it, as the editor does. OK with changes saves the project; Cancel, or OK with\n"
                              L"nothing changed, leaves the file as it was. Prints which of the two happened.\n"},
};
// The folder name repeats defaultSiteFolder of the demo command, so a change to one needs the
// other.
constexpr CommandForm demoForms[] = {
    {L"[OUTDIR]", L"Publishes the demo gallery of bundled photographs with their credits into OUTDIR\n"
                  L"(default: \"Tilora demo\" in the user's documents folder), and prints the page's path.\n"},
};

// Help lists the commands in this order, and the first entry with a matching name wins, so names
// must be unique. A command's name here must also be the one it gives CommandArguments, because
// its usage errors look the entry up by that name. The three help names have an empty span of
// forms, so CommandsHelp prints nothing for them.
constexpr CommandEntry commands[] = {
    {L"new", RunNewCommand, L"", newForms},
    {L"show", RunShowCommand, L"", showForms},
    {L"set", RunSetCommand, L"", setForms},
    {L"images", RunImagesCommand, L"PROJECT [--object N]", imagesForms},
    {L"fragments", RunFragmentsCommand, L"", fragmentsForms},
    {L"archive", RunArchiveCommand, L"", archiveForms},
    {L"page", RunPageCommand, L"PROJECT", pageForms},
    {L"publish", RunPublishCommand, L"", publishForms},
    {L"preview", RunPreviewCommand, L"", previewForms},
    {L"edit", RunEditCommand, L"", editForms},
    {L"demo", RunDemoCommand, L"", demoForms},
    {L"help", RunHelpCommand, L"", {}},
    {L"--help", RunHelpCommand, L"", {}},
    {L"-h", RunHelpCommand, L"", {}},
};

// Meant for names the program itself supplies, so a miss is a logic_error and not a HostError; a
// user's unknown word is answered by RunCommandLine instead.
const CommandEntry& Command(const CString& name) {
    for (const CommandEntry& command : commands)
        if (name == command.name)
            return command;
    throw std::logic_error("a command missing from the table");
}

// The lead with the space before the form's words; "" for none.
CString Lead(const CommandEntry& command) {
    return *command.lead ? CString(command.lead) + L" " : CString();
}

}  // namespace

// The lead is written once, before the first form. For "page" the line begins "usage: swhost page
// PROJECT add NAME" and goes on with " | gallery NAME" for the second form.
CString UsageLine(const CString& name) {
    const CommandEntry& command = Command(name);
    CString line = L"usage: swhost " + CString(command.name) + L" " + Lead(command);
    for (const CommandForm& form : command.forms) {
        CString words = form.words;
        words.Replace(L'\n', L' ');
        // The loop variable refers to the element itself, so comparing its address with the span's
        // start picks out the first form, which gets no separator.
        line += (&form == command.forms.data() ? CString() : CString(L" | ")) + words;
    }
    return line;
}

// Unlike UsageLine, repeats the name and lead for each form, so that each help line can be read
// and copied alone.
std::string CommandsHelp() {
    CString help;
    for (const CommandEntry& command : commands) {
        // Its length sets the indentation of continued words. "  swhost images " has 16
        // characters, so "[--link ADDRESS]" goes 16 spaces in, right under the "PROJECT" of the
        // line above.
        const CString start = L"  swhost " + CString(command.name) + L" ";
        // A line the words go on in starts under the lead.
        const CString goingOn = L"\n" + CString(L' ', start.GetLength());
        for (const CommandForm& form : command.forms) {
            CString words = form.words;
            words.Replace(L"\n", goingOn);
            help += start + Lead(command) + words + L"\n";
            const CString explanation = form.explanation;
            // Cuts the explanation at its line ends and indents each piece. For "a\nb\n" the
            // pieces start at 0 and 2; begin then becomes 4, the length, and the loop stops
            // without adding an empty line.
            for (int begin = 0; begin < explanation.GetLength();) {
                int end = explanation.Find(L'\n', begin);
                // A last line without a line end runs to the end of the text; begin then passes
                // the length and ends the loop.
                if (end < 0)
                    end = explanation.GetLength();
                help += L"      " + explanation.Mid(begin, end - begin) + L"\n";
                begin = end + 1;
            }
        }
    }
    return ToUtf8(help);
}

// Exceptions from the command pass through to the caller; only a command that returns yields an
// exit code.
int RunCommandLine(std::span<const CString> words, HostContext& host) {
    // Has to come before the loop, because front() on an empty span is undefined.
    if (words.empty())
        throw HostError(L"no command given (see swhost --help)");
    for (const CommandEntry& command : commands) {
        // With the name as the only word, subspan(1) is a valid empty span, and the command itself
        // decides whether that is enough.
        if (words.front() == command.name)
            return command.run(words.subspan(1), host);
    }
    throw HostError(L"unknown command '" + words.front() + L"' (see swhost --help)");
}
