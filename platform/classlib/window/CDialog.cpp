/*
 * Runs a modal dialog by creating a modeless window from the template and letting RunModal loop
 * until EndDialog. UpdateData moves data both ways: into the controls from OnInitDialog, and back
 * from OnOK.
 */
#include "classlib/CDialog.h"

#include "classlib/CDataExchange.h"
#include "classlib/CUserException.h"
#include "DialogSupport.h"
#include "WindowInternals.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_BN_CLICKED(IDOK, OnOK)
    ON_BN_CLICKED(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDTemplate(templateId), m_pParentWnd(parent), m_templateModule(nullptr) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
    HINSTANCE module = nullptr;
    const DLGTEMPLATE* dialogTemplate = DialogInternals::FindTemplate(*this, module);
    if (!dialogTemplate)
        return -1;
    EnsureCommonControls();
    const HWND owner = GetSafeOwner(m_pParentWnd);
    return RunModal(owner, [&] {
        // Has to come right before the creation, so that the window's first messages already reach
        // this object.
        WindowInternals::BindNextCreatedWindow(this);
        ::CreateDialogIndirectParamW(module, dialogTemplate, owner, &DialogInternals::DialogProcedure, 0);
        // Drops a binding that no window took up, so that the next window created is not tied to
        // this dialog.
        WindowInternals::CancelPendingBinding();
    });
}

void CDialog::EndDialog(int result) {
    EndModalLoop(result);
}

// Only a CUserException means FALSE; other exceptions pass to the caller.
BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException&) {
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    // TRUE lets the system set the initial focus.
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    return ::IsDialogMessageW(m_hWnd, msg);
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    // Failed validation leaves the dialog open.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
