/*
 * Brackets the painting of a window: BeginPaint on construction, EndPaint on destruction. The
 * window must not be null.
 */
#include "classlib/CPaintDC.h"

#include "classlib/CWnd.h"

CPaintDC::CPaintDC(CWnd* window) : m_ps{}, m_window(window->m_hWnd) {
    m_hDC = ::BeginPaint(m_window, &m_ps);
}

CPaintDC::~CPaintDC() {
    // Restores before EndPaint gives the handle back.
    RestoreSelections();
    ::EndPaint(m_window, &m_ps);
}
