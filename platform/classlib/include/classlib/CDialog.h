#pragma once

#include "classlib/CWnd.h"

class CDataExchange;

// A modal dialog from a dialog template. DoModal looks the template up
// through the resource search chain (AfxFindResourceHandle), so the
// templates of an extension module are found while the host runs the loop.
// Combo boxes of the template get their initial items from the template's
// dialog-init resource (type 240, as resource scripts write it) before
// OnInitDialog runs.
//
// Data exchange: DoDataExchange lists the DDX_ calls of the dialog;
// UpdateData(FALSE) moves the members into the controls (as the base
// OnInitDialog does), UpdateData(TRUE) takes the controls into the members
// and fails, leaving the user on the failing control, when a DDX_ call
// cannot convert a control's text (as the base OnOK does before closing).
class CLASSLIB_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // IDOK, IDCANCEL or the result given to EndDialog; -1 when the template
    // is missing or the dialog cannot be created.
    virtual INT_PTR DoModal();
    void EndDialog(int result);

    // FALSE when a DDX_ call failed (the user has been told why).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Runs while the dialog opens: moves the members into the controls.
    // TRUE gives the focus to the first control that takes it.
    virtual BOOL OnInitDialog();

    // The dialog's keyboard interface (Tab, Enter, Escape, mnemonics).
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    virtual void DoDataExchange(CDataExchange* dx);
    // OK: takes the controls into the members and closes with IDOK, unless
    // that fails.
    virtual void OnOK();
    // Cancel, Escape and the close box: closes with IDCANCEL.
    virtual void OnCancel();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

private:
    friend struct DialogInternals;
    // The module the template was found in, which also holds its lists' items.
    HINSTANCE m_templateModule;
};
