#pragma once

#include "classlib/CString.h"

class CWnd;

// One data exchange between a dialog's controls and its members: the
// direction, and the control a failure puts the user back into.
class CLASSLIB_API CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    // TRUE: controls into members (and validate); FALSE: members into controls.
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The dialog's control with that identifier, remembered as the one that
    // a failure returns the focus to. A missing control is a mistake in the
    // dialog: CInvalidArgException.
    HWND PrepareCtrl(int id);
    // The same for an edit control, whose text a failure also selects.
    HWND PrepareEditCtrl(int id);

    // Puts the focus back on the last prepared control and ends the
    // exchange with CUserException; the caller has told the user why.
    [[noreturn]] void Fail();

private:
    HWND m_lastControl;
    bool m_lastControlIsEdit;
};

// The exchange functions for DoDataExchange.

// The control's window text.
CLASSLIB_API void DDX_Text(CDataExchange* dx, int id, CString& value);
// The control's window text as a decimal integer. Saving text that is not
// an integer within the int range tells the user so and fails.
CLASSLIB_API void DDX_Text(CDataExchange* dx, int id, int& value);
// A check box's state: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
CLASSLIB_API void DDX_Check(CDataExchange* dx, int id, int& value);
// A combo box's selected index, -1 for none.
CLASSLIB_API void DDX_CBIndex(CDataExchange* dx, int id, int& value);
// A combo box's text. Loading selects the first item that begins with the
// text (ignoring case) or, when none does, puts the text into the edit
// field; saving reads the edit field, or a drop-down list's selected item.
CLASSLIB_API void DDX_CBString(CDataExchange* dx, int id, CString& value);
// Binds control to the dialog's control on the first exchange
// (CWnd::SubclassWindow); later exchanges leave it alone.
CLASSLIB_API void DDX_Control(CDataExchange* dx, int id, CWnd& control);
