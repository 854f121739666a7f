#include "DialogSupport.h"

#include "classlib/AfxResourceHandle.h"
#include "WindowInternals.h"

#include <commctrl.h>

#include <cstring>
#include <mutex>
#include <string>

namespace {

// The resource type of a template's initial list items, and the number
// that resource scripts give CB_ADDSTRING in it (the message's 16-bit value).
const wchar_t* const DialogInitResource = MAKEINTRESOURCEW(240);
constexpr WORD ScriptComboAddString = 0x0403;

// The dialog-init resource: records of control identifier (WORD), message
// (WORD), data length (DWORD) and data, ended by a zero identifier. The
// data of CB_ADDSTRING is an item's text in the ANSI code page.
void AddInitialListItems(HWND dialog, HINSTANCE module, UINT templateId) {
    const HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(templateId), DialogInitResource);
    const HGLOBAL loaded = resource ? ::LoadResource(module, resource) : nullptr;
    const auto* data = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    if (!data)
        return;
    const BYTE* const end = data + ::SizeofResource(module, resource);
    constexpr size_t headerSize = sizeof(WORD) + sizeof(WORD) + sizeof(DWORD);
    while (static_cast<size_t>(end - data) >= headerSize) {
        WORD control = 0;
        WORD message = 0;
        DWORD length = 0;
        std::memcpy(&control, data, sizeof(control));
        std::memcpy(&message, data + sizeof(WORD), sizeof(message));
        std::memcpy(&length, data + 2 * sizeof(WORD), sizeof(length));
        data += headerSize;
        if (!control || length > static_cast<size_t>(end - data))
            return;
        if (message == ScriptComboAddString || message == CB_ADDSTRING) {
            const auto* text = reinterpret_cast<const char*>(data);
            const int bytes = static_cast<int>(strnlen(text, length));
            std::wstring item(static_cast<size_t>(::MultiByteToWideChar(CP_ACP, 0, text, bytes, nullptr, 0)), L'\0');
            ::MultiByteToWideChar(CP_ACP, 0, text, bytes, item.data(), static_cast<int>(item.size()));
            ::SendDlgItemMessageW(dialog, control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
        data += length;
    }
}

}  // namespace

const DLGTEMPLATE* DialogInternals::FindTemplate(CDialog& dialog, HINSTANCE& module) {
    const wchar_t* name = MAKEINTRESOURCEW(dialog.m_nIDTemplate);
    module = AfxFindResourceHandle(name, RT_DIALOG);
    dialog.m_templateModule = module;
    const HRSRC resource = ::FindResourceW(module, name, RT_DIALOG);
    const HGLOBAL loaded = resource ? ::LoadResource(module, resource) : nullptr;
    return loaded ? static_cast<const DLGTEMPLATE*>(::LockResource(loaded)) : nullptr;
}

INT_PTR CALLBACK DialogInternals::DialogProcedure(HWND window, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG)
        return FALSE;
    // Only dialogs and pages are created with this procedure, and their
    // creation has bound them by now.
    auto* dialog = static_cast<CDialog*>(CWnd::FromHandlePermanent(window));
    if (!dialog)
        return TRUE;
    try {
        AddInitialListItems(window, dialog->m_templateModule, dialog->m_nIDTemplate);
        return dialog->OnInitDialog();
    } catch (...) {
        WindowInternals::HandleEscapedException();
        return FALSE;
    }
}

void EnsureCommonControls() {
    static std::once_flag once;
    std::call_once(once, [] {
        const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        ::InitCommonControlsEx(&classes);
    });
}
