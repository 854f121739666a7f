#pragma once

#include "Project.h"

#include <classlib/CWnd.h>

// The host's editor window for one page: the page's background, and each
// placed object in its frame, painted by the object itself. It is the
// application's main window while it lives, and owns the property sheets
// opened for its objects.
class EditorWindow : public CWnd {
public:
    // Shows the window at once, sized to hold every object of the page.
    explicit EditorWindow(const Page& page);
    ~EditorWindow() override;
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    // Where an object appears in the window's client area.
    static RECT PlacedRect(const PageObject& placed);

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    const Page& m_page;
};
