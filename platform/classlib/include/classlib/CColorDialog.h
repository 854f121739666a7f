#pragma once

#include "classlib/ClassLibApi.h"

#include <commdlg.h>

class CWnd;

// The system's colour dialog, starting on a given colour.
class CLASSLIB_API CColorDialog {
public:
    // flags: CC_ flags such as CC_FULLOPEN | CC_ANYCOLOR.
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    CColorDialog(const CColorDialog&) = delete;
    CColorDialog& operator=(const CColorDialog&) = delete;

    CHOOSECOLORW m_cc;

    // IDOK or IDCANCEL.
    INT_PTR DoModal();
    COLORREF GetColor() const;

private:
    CWnd* m_pParentWnd;
    COLORREF m_customColors[16];
};
