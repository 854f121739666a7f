/*
 * Runs a set of property pages as a modal dialog. AddPage collects the pages, and DoModal turns
 * each into a system page handle and gives RunModal a callback that creates the sheet. RunModal's
 * loop then calls ContinueModal before each wait, which notices that the user has finished with
 * the sheet, and PreTranslateMessage for the sheet's keyboard handling.
 */
#include "classlib/CPropertySheet.h"

#include "classlib/CPropertyPage.h"
#include "DialogSupport.h"
#include "WindowInternals.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

CPropertySheet::CPropertySheet(const wchar_t* caption, CWnd* parent, UINT selectPage)
    : m_psh{}, m_caption(caption), m_pParentWnd(parent) {
    m_psh.dwSize = sizeof(m_psh);
    m_psh.dwFlags = PSH_DEFAULT;
    m_psh.nStartPage = selectPage;
}

CPropertySheet::~CPropertySheet() = default;

// Only the pointer is kept and nothing here deletes it, so the page must outlive DoModal.
void CPropertySheet::AddPage(CPropertyPage* page) {
    m_pages.push_back(page);
}

INT_PTR CPropertySheet::DoModal() {
    std::vector<HPROPSHEETPAGE> pages;
    for (CPropertyPage* page : m_pages) {
        const HPROPSHEETPAGE handle = page->CreatePageHandle();
        if (!handle) {
            // Handles not yet given to PropertySheetW are still ours to destroy.
            for (const HPROPSHEETPAGE created : pages)
                ::DestroyPropertySheetPage(created);
            return -1;
        }
        pages.push_back(handle);
    }
    EnsureCommonControls();
    const HWND owner = GetSafeOwner(m_pParentWnd);
    // Modeless for the system, modal through this library's own loop, so
    // that PreTranslateMessage sees the sheet's messages.
    m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPSHEETPAGE) | PSH_MODELESS;
    m_psh.hwndParent = owner;
    m_psh.pszCaption = m_caption;
    m_psh.nPages = static_cast<UINT>(pages.size());
    m_psh.phpage = pages.data();
    return RunModal(owner, [&] {
        WindowInternals::BindNextCreatedWindow(this);
        ::PropertySheetW(&m_psh);
        WindowInternals::CancelPendingBinding();
    });
}

BOOL CPropertySheet::PreTranslateMessage(MSG* msg) {
    return static_cast<BOOL>(SendMessage(PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(msg)));
}

BOOL CPropertySheet::ContinueModal() {
    if (!CWnd::ContinueModal())
        return FALSE;
    // A modeless sheet stays open after OK or Cancel and only reports a null current page.
    if (SendMessage(PSM_GETCURRENTPAGEHWND))
        return TRUE;
    // What the system's modal sheet would return: positive after OK.
    EndModalLoop(SendMessage(PSM_GETRESULT) > 0 ? IDOK : IDCANCEL);
    return FALSE;
}
