#pragma once

#include "classlib/CWnd.h"

#include <prsht.h>
#include <vector>

class CPropertyPage;

// A modal property sheet on the system's sheet, with the pages added to it.
// Pages are created when first shown; OK runs each shown page's OnApply.
class CLASSLIB_API CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)

public:
    // selectPage: the index of the page shown first.
    explicit CPropertySheet(const wchar_t* caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    // The sheet's description for the system. Callers may add PSH_ flags
    // (for example PSH_NOAPPLYNOW, PSH_HASHELP) before DoModal, which sets
    // the caption, owner and pages.
    PROPSHEETHEADERW m_psh;

    // The sheet does not own the page, which must live until DoModal returns.
    void AddPage(CPropertyPage* page);

    // IDOK or IDCANCEL as the sheet was closed; -1 when a page's template is
    // missing or the sheet cannot be created.
    virtual INT_PTR DoModal();

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    // The system ends a sheet by dropping its current page.
    BOOL ContinueModal() override;

private:
    CString m_caption;
    CWnd* m_pParentWnd;
    std::vector<CPropertyPage*> m_pages;
};
