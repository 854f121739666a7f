#pragma once

#include "classlib/CWnd.h"

// An up-down (spin button) control.
class CLASSLIB_API CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)

public:
    CSpinButtonCtrl() = default;

    // The full int range is kept (no 16-bit cut).
    void SetRange(int lower, int upper);
};
