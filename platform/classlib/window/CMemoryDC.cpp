/*
 * Owns a memory device context compatible with another one, or with the screen when given null.
 */
#include "classlib/CMemoryDC.h"

CMemoryDC::CMemoryDC(CDC* compatible) : CDC(::CreateCompatibleDC(compatible ? compatible->m_hDC : nullptr)) {}

CMemoryDC::~CMemoryDC() {
    // Restores while the handle still exists, as DeleteDC comes next.
    RestoreSelections();
    if (m_hDC)
        ::DeleteDC(m_hDC);
}
