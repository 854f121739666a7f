/*
 * Shows a message box titled with the application's name, owned by whatever window GetSafeOwner
 * picks without a parent.
 */
#include "classlib/AfxMessageBox.h"

#include "classlib/CWinApp.h"
#include "classlib/CWnd.h"

int AfxMessageBox(const wchar_t* text, UINT type) {
    return ::MessageBoxW(CWnd::GetSafeOwner(nullptr), text, AfxGetAppName(), type);
}
