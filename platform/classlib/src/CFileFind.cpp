/*
 * Walks the entries that match a pattern, reading one ahead. FindFile puts the first entry in
 * m_next; each FindNextFile moves it to m_current, which the getters describe, and fetches
 * another. The getters therefore give empty results until the first FindNextFile.
 */
#include "classlib/CFileFind.h"

#include "PathName.h"

IMPLEMENT_DYNAMIC(CFileFind, CObject)

CFileFind::CFileFind() noexcept = default;

CFileFind::~CFileFind() {
    Close();
}

BOOL CFileFind::FindFile(const wchar_t* pattern) {
    Close();
    // A null or empty pattern lists the whole current folder.
    if (!pattern || !*pattern)
        pattern = L"*.*";
    m_hFind.Reset(FindFirstFileW(pattern, &m_next));
    if (!m_hFind)
        return FALSE;
    m_hasNext = true;
    // Paths of the entries are made from the folder of the full pattern.
    m_root = classlib::detail::FolderOf(classlib::detail::FullPathOf(pattern));
    return TRUE;
}

BOOL CFileFind::FindNextFile() {
    if (!m_hasNext)
        return FALSE;
    m_current = m_next;
    m_hasCurrent = true;
    // The result tells whether another entry follows, not whether this one is valid. With two
    // matches the calls return TRUE, then FALSE, and the second entry must still be handled after
    // the FALSE.
    m_hasNext = ::FindNextFileW(m_hFind.Get(), &m_next) != FALSE;
    return m_hasNext;
}

void CFileFind::Close() noexcept {
    m_hFind.Reset();
    m_hasNext = false;
    m_hasCurrent = false;
}

CString CFileFind::GetFileName() const {
    return m_hasCurrent ? CString(m_current.cFileName) : CString();
}

CString CFileFind::GetFilePath() const {
    return m_hasCurrent ? m_root + m_current.cFileName : CString();
}

CString CFileFind::GetFileTitle() const {
    return classlib::detail::TitleOf(GetFileName());
}

ULONGLONG CFileFind::GetLength() const {
    if (!m_hasCurrent)
        return 0;
    // The system gives the size in two halves: high 1 and low 0 make 4294967296 bytes.
    return (static_cast<ULONGLONG>(m_current.nFileSizeHigh) << 32) | m_current.nFileSizeLow;
}

BOOL CFileFind::GetLastWriteTime(FILETIME* time) const {
    if (!m_hasCurrent || !time)
        return FALSE;
    *time = m_current.ftLastWriteTime;
    return TRUE;
}

BOOL CFileFind::IsDirectory() const {
    return m_hasCurrent && (m_current.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

BOOL CFileFind::IsDots() const {
    if (!m_hasCurrent || !IsDirectory())
        return FALSE;
    const CString name = GetFileName();
    return name == L"." || name == L"..";
}
