// The DDX_ functions: one control value moved to or from one member.
#include "classlib/AfxMessageBox.h"
#include "classlib/CDataExchange.h"
#include "classlib/CInvalidArgException.h"
#include "classlib/CWnd.h"
#include "WindowText.h"

#include <climits>
#include <cwctype>

namespace {

// Decimal digits with an optional sign, white space around them allowed;
// false for anything else and for values outside the int range.
bool ParseInteger(const wchar_t* text, int& value) {
    while (std::iswspace(*text))
        ++text;
    const bool negative = *text == L'-';
    if (*text == L'-' || *text == L'+')
        ++text;
    if (*text < L'0' || *text > L'9')
        return false;
    // Wider than int, because the magnitude of INT_MIN, 2147483648, does not fit an int. The check
    // on each digit stops long input well before this type could overflow.
    long long magnitude = 0;
    for (; *text >= L'0' && *text <= L'9'; ++text) {
        magnitude = magnitude * 10 + (*text - L'0');
        // 2147483648 itself passes here, since "-2147483648" is valid; without the minus sign it
        // is refused below by the INT_MAX test.
        if (magnitude > -static_cast<long long>(INT_MIN))
            return false;
    }
    while (std::iswspace(*text))
        ++text;
    const long long number = negative ? -magnitude : magnitude;
    // Text left over means a stray character: "12 " is accepted, "12a" is not.
    if (*text || number > INT_MAX)
        return false;
    // Written only on success, so a failed parse leaves the caller's number as it was.
    value = static_cast<int>(number);
    return true;
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    const HWND control = dx->PrepareEditCtrl(id);
    // True moves the control's text into the member, false moves the member into the control; the
    // other functions follow the same flag.
    if (dx->m_bSaveAndValidate)
        value = ReadWindowText(control);
    else
        ::SetWindowTextW(control, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    const HWND control = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) {
        if (!ParseInteger(ReadWindowText(control), value)) {
            AfxMessageBox(L"Please enter an integer.", MB_OK | MB_ICONEXCLAMATION);
            dx->Fail();
        }
    } else {
        CString text;
        text.Format(L"%d", value);
        ::SetWindowTextW(control, text);
    }
}

// The value is the button's check state rather than a bool, so a three-state box can also give 2.
void DDX_Check(CDataExchange* dx, int id, int& value) {
    const HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageW(control, BM_GETCHECK, 0, 0));
    else
        ::SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// An index of -1 means no selection in both directions.
void DDX_CBIndex(CDataExchange* dx, int id, int& value) {
    const HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageW(control, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(value), 0);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
    const HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        // The other direction selects the first item that begins with value, searching from the
        // top of the list. When none does, value is set as the combo box's window text.
        value = ReadWindowText(control);
    } else if (::SendMessageW(control, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(value.GetString())) == CB_ERR) {
        ::SetWindowTextW(control, value);
    }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // Exchanges run repeatedly, and the control needs binding only the first time.
    if (control.m_hWnd)
        return;
    // The dialog's control already bound to another object is a mistake in
    // the dialog, as a missing one is.
    if (!control.SubclassWindow(dx->PrepareCtrl(id)))
        throw CInvalidArgException();
}
