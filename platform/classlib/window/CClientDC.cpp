/*
 * Borrows a window's client device context, or the screen's for a null window, for the object's
 * lifetime.
 */
#include "classlib/CClientDC.h"

#include "classlib/CWnd.h"

CClientDC::CClientDC(CWnd* window) : m_window(window ? window->m_hWnd : nullptr) {
    m_hDC = ::GetDC(m_window);
}

CClientDC::~CClientDC() {
    // Must come before ReleaseDC, while the handle is valid; it also leaves the base destructor
    // nothing to restore.
    RestoreSelections();
    if (m_hDC)
        ::ReleaseDC(m_window, m_hDC);
}
