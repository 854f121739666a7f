/*
 * Runs the system colour dialog on one structure that carries the initial colour in and the chosen
 * colour out.
 */
#include "classlib/CColorDialog.h"

#include "classlib/CWnd.h"

#include <algorithm>
#include <iterator>

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : m_cc{}, m_pParentWnd(parent) {
    // The custom colours start white and live in the object, so the user's changes last from one
    // DoModal to the next.
    std::fill(std::begin(m_customColors), std::end(m_customColors), RGB(255, 255, 255));
    m_cc.lStructSize = sizeof(m_cc);
    m_cc.rgbResult = initial;
    m_cc.lpCustColors = m_customColors;
    // Without CC_RGBINIT the dialog would ignore the initial colour in rgbResult.
    m_cc.Flags = flags | CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal() {
    m_cc.hwndOwner = CWnd::GetSafeOwner(m_pParentWnd);
    return ::ChooseColorW(&m_cc) ? IDOK : IDCANCEL;
}

COLORREF CColorDialog::GetColor() const {
    return m_cc.rgbResult;
}
