#pragma once

#include <classlib/CWnd.h>

// A visible top-level window to own the dialogs that a test opens, so that
// each test knows which window the modal run disables.
class TestOwner : public CWnd {
public:
    TestOwner();
};
