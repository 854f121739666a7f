/*
 * Carries one pass of data between a dialog and its controls, remembering the last control
 * prepared so that Fail can lead the user back to it.
 */
#include "classlib/CDataExchange.h"

#include "classlib/CInvalidArgException.h"
#include "classlib/CUserException.h"
#include "classlib/CWnd.h"

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog), m_lastControl(nullptr), m_lastControlIsEdit(false) {}

HWND CDataExchange::PrepareCtrl(int id) {
    const HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    if (!control)
        throw CInvalidArgException();
    m_lastControl = control;
    m_lastControlIsEdit = false;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    const HWND control = PrepareCtrl(id);
    // Set after PrepareCtrl, which clears the flag.
    m_lastControlIsEdit = true;
    return control;
}

// Ends the pass by throwing in either direction; CDialog::UpdateData turns the exception into
// FALSE. Only a save moves the focus.
void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_lastControl) {
        ::SetFocus(m_lastControl);
        if (m_lastControlIsEdit)
            ::SendMessageW(m_lastControl, EM_SETSEL, 0, -1);
    }
    throw CUserException();
}
