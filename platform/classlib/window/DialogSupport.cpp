/*
 * Finds dialog templates, handles a dialog's first message and registers the common control
 * classes. FindTemplate stores in the dialog the module it found, and DialogProcedure later reads
 * it there to load the list items, so the lookup has to come before the window is created.
 */
#include "DialogSupport.h"

#include "classlib/AfxResourceHandle.h"
#include "classlib/DialogListItems.h"
#include "WindowInternals.h"

#include <commctrl.h>

#include <mutex>

namespace {

void AddInitialListItems(HWND dialog, HINSTANCE module, UINT templateId) {
    for (const CDialogListItem& item : LoadDialogListItems(module, templateId))
        ::SendDlgItemMessageW(dialog, item.controlId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.text.GetString()));
}

}  // namespace

const DLGTEMPLATE* DialogInternals::FindTemplate(CDialog& dialog, HINSTANCE& module) {
    const wchar_t* name = MAKEINTRESOURCEW(dialog.m_nIDTemplate);
    module = AfxFindResourceHandle(name, RT_DIALOG);
    dialog.m_templateModule = module;
    const HRSRC resource = ::FindResourceW(module, name, RT_DIALOG);
    const HGLOBAL loaded = resource ? ::LoadResource(module, resource) : nullptr;
    // The pointer leads into the module's own resource data: it isn't freed by the caller and
    // holds only while the module stays loaded.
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
        // The items go in before OnInitDialog, so that an override can already select among them.
        AddInitialListItems(window, dialog->m_templateModule, dialog->m_nIDTemplate);
        return dialog->OnInitDialog();
    } catch (...) {
        // The exception is held for the modal run, as it must not unwind through the system's
        // frames.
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
