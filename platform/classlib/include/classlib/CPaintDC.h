#pragma once

#include "classlib/CDC.h"

class CWnd;

// The device context of a window's WM_PAINT handler (BeginPaint), ending
// the painting with the object.
class CLASSLIB_API CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

private:
    HWND m_window;
};
