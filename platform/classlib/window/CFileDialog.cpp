/*
 * Runs the system's open or save dialog and walks the chosen files. The OPENFILENAMEW structure
 * points into this object's own strings and buffer, so they must stay in place while it is in use.
 * After DoModal, GetStartPosition and GetNextPathName step through the buffer, a POSITION being a
 * pointer into it.
 */
#include "classlib/CFileDialog.h"

#include "classlib/CWnd.h"

#include <cderr.h>
#include <cwchar>

CFileDialog::CFileDialog(BOOL openFileDialog, const wchar_t* defaultExtension, const wchar_t* fileName, DWORD flags,
                         const wchar_t* filter, CWnd* parent)
    : m_ofn{},
      m_openFileDialog(openFileDialog),
      m_pParentWnd(parent),
      m_defaultExtension(defaultExtension),
      m_filter(filter),
      m_fileName(MAX_PATH, L'\0'),
      m_confirmed(false) {
    // The buffer starts zero-filled and its last character is never written, so a name that is too
    // long is cut but still terminated.
    if (fileName)
        std::wcsncpy(m_fileName.data(), fileName, m_fileName.size() - 1);
    // The system wants zero-separated pairs: "Text|*.txt|" becomes "Text", "*.txt" and, with the
    // string's own terminator, the closing double zero.
    m_filter.Replace(L'|', L'\0');
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.Flags = flags | OFN_EXPLORER;
    m_ofn.lpstrFile = m_fileName.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_fileName.size());
    m_ofn.lpstrDefExt = m_defaultExtension.IsEmpty() ? nullptr : m_defaultExtension.GetString();
    m_ofn.lpstrFilter = m_filter.IsEmpty() ? nullptr : m_filter.GetString();
}

INT_PTR CFileDialog::DoModal() {
    m_ofn.hwndOwner = CWnd::GetSafeOwner(m_pParentWnd);
    m_confirmed = m_openFileDialog ? ::GetOpenFileNameW(&m_ofn) : ::GetSaveFileNameW(&m_ofn);
    if (m_confirmed)
        return IDOK;
    // A selection too long for the buffer gives IDOK with m_confirmed false, so GetPathName is
    // then empty.
    return ::CommDlgExtendedError() == FNERR_BUFFERTOOSMALL ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const {
    POSITION position = GetStartPosition();
    return position ? GetNextPathName(position) : CString();
}

POSITION CFileDialog::GetStartPosition() const {
    if (!m_confirmed || !m_ofn.lpstrFile[0])
        return nullptr;
    return reinterpret_cast<POSITION>(m_ofn.lpstrFile);
}

CString CFileDialog::GetNextPathName(POSITION& position) const {
    // One file: its full path. Several (explorer style): the folder, then
    // each name, each ended by a zero, and a second zero after the last.
    const wchar_t* folder = m_ofn.lpstrFile;
    const wchar_t* folderEnd = folder + std::wcslen(folder);
    // A second zero right after the first string means that only one file was picked.
    if (!(m_ofn.Flags & OFN_ALLOWMULTISELECT) || !folderEnd[1]) {
        position = nullptr;
        return CString(folder);
    }
    const wchar_t* name = reinterpret_cast<const wchar_t*>(position);
    // The start position is the folder, so the first call skips to the first name.
    if (name == folder)
        name = folderEnd + 1;
    const wchar_t* next = name + std::wcslen(name) + 1;
    // For "C:\d", "a", "b" the first call returns C:\d\a and moves to "b"; the second finds the
    // closing zero and ends the walk.
    position = *next ? reinterpret_cast<POSITION>(const_cast<wchar_t*>(next)) : nullptr;
    CString path(folder);
    // A drive's root, such as C:\, already ends in a backslash.
    if (path[path.GetLength() - 1] != L'\\')
        path += L'\\';
    return path + name;
}
