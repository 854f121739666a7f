/*
 * Shows one page in a top-level window: a grey desk, a white page on it, and each object drawing
 * itself inside a thin frame. The constructor sizes the window from the objects' rectangles, and
 * painting works the sizes out again from the same page. The window keeps only a reference to the
 * page, so the page must outlive it. While it lives it is registered as the application's main
 * window.
 */
#include "EditorWindow.h"

#include <classlib/CBrush.h>
#include <classlib/CPaintDC.h>
#include <classlib/CWinApp.h>

#include <algorithm>

namespace {

// The strip of the host's desk around the page.
constexpr int pageMargin = 16;
constexpr COLORREF deskColor = RGB(0xE4, 0xE4, 0xE4);
constexpr COLORREF pageColor = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF frameColor = RGB(0x80, 0x80, 0x80);

SIZE PageSize(const Page& page) {
    // An empty page still gets 320 by 240. An object whose right edge is at 500 is placed at 516,
    // and the margin after it makes the width 532.
    SIZE size{320, 240};
    for (const PageObject& placed : page.objects) {
        const RECT rect = EditorWindow::PlacedRect(placed);
        size.cx = std::max<LONG>(size.cx, rect.right + pageMargin);
        size.cy = std::max<LONG>(size.cy, rect.bottom + pageMargin);
    }
    return size;
}

}  // namespace

BEGIN_MESSAGE_MAP(EditorWindow, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

EditorWindow::EditorWindow(const Page& page) : m_page(page) {
    const SIZE client = PageSize(page);
    RECT frame{0, 0, client.cx, client.cy};
    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    ::AdjustWindowRectEx(&frame, style, FALSE, 0);
    // Never larger than the desktop's work area: the sheet opens over it.
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The adjusted frame starts at negative coordinates, so its size is the difference of its
    // edges and not right and bottom alone.
    const int width = std::min<LONG>(frame.right - frame.left, work.right - work.left);
    const int height = std::min<LONG>(frame.bottom - frame.top, work.bottom - work.top);
    CreateEx(0, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW)),
             L"swhost editor - " + page.name, style, work.left, work.top, width, height, nullptr, nullptr);
    // Paints now instead of waiting for the message loop to deliver WM_PAINT.
    UpdateWindow();
    if (CWinApp* application = AfxGetApp())
        application->m_pMainWnd = this;
}

EditorWindow::~EditorWindow() {
    CWinApp* application = AfxGetApp();
    // Cleared only if it still points here, so a main window set by someone else since then is
    // kept, and no pointer to a destroyed window stays behind.
    if (application && application->m_pMainWnd == this)
        application->m_pMainWnd = nullptr;
}

RECT EditorWindow::PlacedRect(const PageObject& placed) {
    RECT rect = placed.rect;
    ::OffsetRect(&rect, pageMargin, pageMargin);
    return rect;
}

void EditorWindow::OnPaint() {
    CBrush frame;
    frame.CreateSolidBrush(frameColor);
    CPaintDC dc(this);
    RECT client{};
    GetClientRect(&client);
    dc.FillSolidRect(client, deskColor);
    const SIZE page = PageSize(m_page);
    // Half the margin, 8 pixels, is left as desk on each side: a 320 by 240 area gets its page
    // from (8, 8) to (312, 232).
    dc.FillSolidRect(RECT{pageMargin / 2, pageMargin / 2, page.cx - pageMargin / 2, page.cy - pageMargin / 2},
                     pageColor);
    for (const PageObject& placed : m_page.objects) {
        RECT rect = PlacedRect(placed);
        placed.object->Draw(dc, &rect);
        ::InflateRect(&rect, 1, 1);
        // Drawn after the object and one pixel further out, so the frame surrounds the object's
        // rectangle instead of covering its edge.
        dc.FrameRect(rect, frame);
    }
}
