#pragma once

#include "HostError.h"

#include <classlib/CString.h>

#include <initializer_list>
#include <map>
#include <span>
#include <vector>

// The words after a command's name, split into positional arguments and
// "--name" options. An option takes no value, one value, or every following
// word up to the next option.
enum class OptionValues { none, one, many };

struct OptionSpec {
    const wchar_t* name;  // without the leading "--"
    OptionValues values;
};

class CommandArguments {
public:
    // Raises HostError for an unknown option, a missing value or an option
    // given twice.
    CommandArguments(const wchar_t* command, std::span<const CString> words, std::initializer_list<OptionSpec> options);

    const std::vector<CString>& Positional() const noexcept { return m_positional; }
    bool Has(const wchar_t* option) const;
    // The option's value; empty when the option was not given.
    CString Value(const wchar_t* option) const;
    const std::vector<CString>& Values(const wchar_t* option) const;
    // The "--object N" number, 1 when not given.
    int ObjectIndex() const;

    // Raises UsageError() unless the count of positional arguments lies in
    // range.
    void ExpectPositional(std::size_t least, std::size_t most) const;
    // The command's usage (UsageLine) as an error to raise.
    HostError UsageError() const;

private:
    CString m_command;
    std::vector<CString> m_positional;
    std::map<CString, std::vector<CString>> m_options;
};
