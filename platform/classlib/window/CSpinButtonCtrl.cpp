/*
 * Sets a spin control's limits through the 32-bit range message.
 */
#include "classlib/CSpinButtonCtrl.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

void CSpinButtonCtrl::SetRange(int lower, int upper) {
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
}
