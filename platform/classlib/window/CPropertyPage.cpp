/*
 * Makes a dialog usable as a page of a system property sheet. CreatePageHandle describes the page,
 * PageCallback ties its window to the object, and OnNotify turns the sheet's notifications into
 * OnKillActive, OnApply and OnCancel. The sheet runs the loop, so the parts of CDialog that would
 * end or drive a modal dialog are overridden.
 */
#include "classlib/CPropertyPage.h"

#include "DialogSupport.h"
#include "WindowInternals.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

namespace {

// The system calls this just before it creates the page's window.
UINT CALLBACK PageCallback(HWND, UINT message, PROPSHEETPAGEW* page) {
    if (message == PSPCB_CREATE)
        WindowInternals::BindNextCreatedWindow(reinterpret_cast<CPropertyPage*>(page->lParam));
    // Zero would keep the page's window from being created.
    return TRUE;
}

}  // namespace

CPropertyPage::CPropertyPage(UINT templateId) : CDialog(templateId), m_psp{} {
    m_psp.dwSize = sizeof(m_psp);
    m_psp.dwFlags = PSP_DEFAULT;
}

CPropertyPage::~CPropertyPage() = default;

HPROPSHEETPAGE CPropertyPage::CreatePageHandle() {
    HINSTANCE module = nullptr;
    const DLGTEMPLATE* pageTemplate = DialogInternals::FindTemplate(*this, module);
    if (!pageTemplate)
        return nullptr;
    // PSP_DLGINDIRECT makes the system read pResource, a template in memory, instead of a resource
    // name.
    m_psp.dwFlags |= PSP_DLGINDIRECT | PSP_USECALLBACK;
    m_psp.hInstance = module;
    m_psp.pResource = pageTemplate;
    m_psp.pfnDlgProc = &DialogInternals::DialogProcedure;
    // PageCallback reads the object back from here.
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
    m_psp.pfnCallback = &PageCallback;
    return ::CreatePropertySheetPageW(&m_psp);
}

BOOL CPropertyPage::OnKillActive() {
    return UpdateData(TRUE);
}

// Needs no check of its own: the sheet sends PSN_KILLACTIVE, which validates, before PSN_APPLY.
BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

BOOL CPropertyPage::PreTranslateMessage(MSG* msg) {
    // Skips CDialog's version, and with it the IsDialogMessageW call on the page.
    return CWnd::PreTranslateMessage(msg);
}

// Empty so that CDialog's version does not call EndDialog on a page.
void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (reinterpret_cast<const NMHDR*>(lParam)->code) {
    // The answer is inverted, since a nonzero result keeps the page active.
    case PSN_KILLACTIVE:
        *result = !OnKillActive();
        return TRUE;
    case PSN_APPLY:
        *result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        return TRUE;
    case PSN_RESET:
        OnCancel();
        *result = 0;
        return TRUE;
    default:
        return CDialog::OnNotify(wParam, lParam, result);
    }
}
