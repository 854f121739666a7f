#pragma once

#include "classlib/CDC.h"

class CWnd;

// The client area's device context of a window (of the whole screen for a
// null window), released with the object.
class CLASSLIB_API CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;

private:
    HWND m_window;
};
