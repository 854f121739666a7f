#pragma once

#include <classlib/CString.h>

// The user's guide, a PDF beside the module's file with the module's name.

// The guide's path for a module at modulePath: the suffix ".swx64", ".swx"
// or ".uswx" that ends the file name becomes ".pdf"; empty when the name
// ends in none of them (a program that links the module's code, for one).
CString HelpDocumentPath(const CString& modulePath);

// Asks the shell to open the guide beside the module; does nothing when the
// module's file has none of the module suffixes. Reports nothing: a missing
// document or viewer is the shell's to show.
void OpenHelpDocument();

// What opening a document does: the shell's "open" unless replaced (a test
// records the path instead). Returns the opener that was in place.
using HelpDocumentOpener = void (*)(const wchar_t* path);
HelpDocumentOpener SetHelpDocumentOpener(HelpDocumentOpener opener);
