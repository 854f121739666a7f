#pragma once

#include "classlib/CWnd.h"

// A tooltip control for the tools of one window. It learns about the mouse
// from the messages its owner relays to it (RelayEvent), typically from
// the owner's PreTranslateMessage.
class CLASSLIB_API CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)

public:
    CToolTipCtrl() = default;

    // A tooltip window owned by parent (and destroyed with it); style adds
    // TTS_ styles.
    BOOL Create(CWnd* parent, DWORD style = 0);
    // A tool of window: the rectangle (window's client coordinates) under
    // the tool identifier id.
    BOOL AddTool(CWnd* window, const wchar_t* text, const RECT& rect, UINT_PTR id);
    void RelayEvent(MSG* msg);
};
