/*
 * Splits a command's words into positional words and options, then answers queries about them. The
 * constructor does all the splitting and checks positional words and option values for control
 * characters, so the query methods only look up what it stored. Options may stand anywhere among
 * the words.
 */
#include "CommandArguments.h"

#include "ControlCharacters.h"
#include "CommandTable.h"
#include "GalleryFields.h"
#include "HostError.h"

namespace {

const OptionSpec* FindOption(std::initializer_list<OptionSpec> options, const CString& name) {
    // The returned pointer stays good here: copies of an initializer_list share one array, which
    // outlives the constructor's run.
    for (const OptionSpec& option : options)
        if (name == option.name)
            return &option;
    return nullptr;
}

bool IsOption(const CString& word) {
    // A bare -- is too short and counts as a positional word.
    return word.GetLength() > 2 && word.Left(2) == L"--";
}

// Named as the user typed it: "the value of title" for title=..., else by
// its place among the command's words.
void RefuseControlCharactersIn(const CString& word, std::size_t index) {
    const int equals = word.Find(L'=');
    // title=Home gives the name title. =Home has no name and is reported by its place, as is a
    // word whose name itself holds a control character.
    const CString name = equals > 0 ? word.Left(equals) : CString();
    if (!name.IsEmpty() && !HoldsControlCharacter(name)) {
        RefuseControlCharacters(word.Mid(equals + 1), L"the value of " + name);
        return;
    }
    CString what;
    what.Format(L"word %d of the command", static_cast<int>(index + 1));
    RefuseControlCharacters(word, what);
}

}  // namespace

CommandArguments::CommandArguments(const wchar_t* command, std::span<const CString> words,
                                   std::initializer_list<OptionSpec> options)
    : m_command(command) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const CString& word = words[i];
        if (!IsOption(word)) {
            RefuseControlCharactersIn(word, i);
            m_positional.push_back(word);
            continue;
        }
        const CString name = word.Mid(2);
        const OptionSpec* option = FindOption(options, name);
        if (option == nullptr)
            throw HostError(L"'" + m_command + L"' has no option " + word + L" (see swhost --help)");
        if (m_options.contains(name))
            throw HostError(L"the option " + word + L" is given twice");
        // Makes the entry even for an option without values, which is how Has finds it.
        std::vector<CString>& values = m_options[name];
        if (option->values == OptionValues::none)
            continue;
        // Takes words up to the next option. After --object 2 a.txt, an option of one value stops
        // at 2 and leaves a.txt positional. The ++i below keeps the outer loop from reading a
        // value again.
        while (i + 1 < words.size() && !IsOption(words[i + 1])) {
            RefuseControlCharacters(words[i + 1], L"the value of " + word);
            values.push_back(words[++i]);
            if (option->values == OptionValues::one)
                break;
        }
        if (values.empty())
            throw HostError(L"the option " + word + L" needs a value");
    }
}

bool CommandArguments::Has(const wchar_t* option) const {
    return m_options.contains(option);
}

CString CommandArguments::Value(const wchar_t* option) const {
    const auto found = m_options.find(option);
    // An absent option and one without values both give an empty text; Has tells them apart.
    return found == m_options.end() || found->second.empty() ? CString() : found->second.front();
}

const std::vector<CString>& CommandArguments::Values(const wchar_t* option) const {
    // Static, so that the reference returned for an absent option outlives the call.
    static const std::vector<CString> none;
    const auto found = m_options.find(option);
    return found == m_options.end() ? none : found->second;
}

int CommandArguments::ObjectIndex() const {
    return Has(L"object") ? ParseInteger(Value(L"object"), "--object") : 1;
}

void CommandArguments::ExpectPositional(std::size_t least, std::size_t most) const {
    if (m_positional.size() < least || m_positional.size() > most)
        throw UsageError();
}

HostError CommandArguments::UsageError() const {
    return HostError(UsageLine(m_command));
}
