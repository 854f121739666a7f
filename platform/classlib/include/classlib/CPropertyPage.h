#pragma once

#include "classlib/CDialog.h"

#include <prsht.h>

// A page of a CPropertySheet, from a dialog template found through the
// resource search chain. The system creates the page's window when the page
// is first shown; the base OnInitDialog then moves the members into the
// controls. Leaving the page takes the controls back into the members
// (OnKillActive); the sheet's OK runs OnApply, and through it OnOK, on
// every page that has been shown.
class CLASSLIB_API CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)

public:
    explicit CPropertyPage(UINT templateId);
    ~CPropertyPage() override;

    // The page's description for the system's sheet. Callers may add PSP_
    // flags (for example PSP_HASHELP) before the sheet runs; the sheet sets
    // the template, procedure and callback fields.
    PROPSHEETPAGEW m_psp;

    // Leaving the page for another page or for OK: takes the controls into
    // the members; FALSE (the exchange failed) keeps the user on the page.
    virtual BOOL OnKillActive();
    // OK pressed: runs OnOK; FALSE keeps the sheet open on this page.
    virtual BOOL OnApply();

    // The sheet handles the keyboard for its pages.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    // The page's part of OK and of Cancel; the bases do nothing (the sheet
    // closes itself).
    void OnOK() override;
    void OnCancel() override;

    // The sheet's notifications (PSN_KILLACTIVE, PSN_APPLY, PSN_RESET) run
    // the operations above; every other notification, PSN_HELP included,
    // goes to the message map.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    friend class CPropertySheet;
    // The system's page for this object; null when the template is missing.
    HPROPSHEETPAGE CreatePageHandle();
};
