/*
 * Finds the PDF that lies beside the running module and hands its path to a replaceable opener,
 * which asks the shell to show it.
 */
#include "ui/HelpDocument.h"

#include "core/ModuleState.h"

#include <shellapi.h>
#include <windows.h>

namespace {

void OpenWithShell(const wchar_t* path) {
    ::ShellExecuteW(nullptr, L"open", path, nullptr, nullptr, SW_SHOWNORMAL);
}

// Not locked, so calls to open a document and to replace the opener belong on one thread.
HelpDocumentOpener helpDocumentOpener = &OpenWithShell;

bool EndsWith(const CString& text, const wchar_t* suffix) {
    const int length = static_cast<int>(::wcslen(suffix));
    return text.GetLength() >= length && text.Right(length) == suffix;
}

}  // namespace

// "gallery.swx64" has 13 characters; cutting the 6 of the suffix leaves "gallery", which becomes
// "gallery.pdf".
CString HelpDocumentPath(const CString& modulePath) {
    // Only the end of the file name: a folder may carry a suffix too.
    for (const wchar_t* suffix : {L".swx64", L".swx", L".uswx"}) {
        if (EndsWith(modulePath, suffix))
            return modulePath.Left(modulePath.GetLength() - static_cast<int>(::wcslen(suffix))) + L".pdf";
    }
    return CString();
}

void OpenHelpDocument() {
    wchar_t modulePath[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(GetExtensionModule().hModule, modulePath, MAX_PATH);
    // A cut path names some other file.
    if (length == 0 || length >= MAX_PATH)
        return;
    const CString document = HelpDocumentPath(modulePath);
    if (!document.IsEmpty())
        helpDocumentOpener(document);
}

HelpDocumentOpener SetHelpDocumentOpener(HelpDocumentOpener opener) {
    // The caller can hand this back later to restore the earlier opener.
    const HelpDocumentOpener previous = helpDocumentOpener;
    helpDocumentOpener = opener;
    return previous;
}
