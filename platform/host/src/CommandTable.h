#pragma once

#include <classlib/CString.h>

#include <string>

// Each command's usage is written once, in the command table, for both
// its usage errors and help.

// A usage error's line: "usage: swhost NAME LEAD FORM | FORM ...".
CString UsageLine(const CString& command);

// Help's lines for the commands: each form's "  swhost NAME LEAD WORDS",
// then its explanation indented below it.
std::string CommandsHelp();
