/*
 * Sets up the lightbox package folder next to the test program and deletes it again, using the
 * FileTree and Folders helpers for the disk work.
 */
#include "LightboxRoot.h"

#include "FileTree.h"

#include "core/Folders.h"

CLightboxRoot::CLightboxRoot() : m_path(GetProgramFolder() + L"lightbox\\") {
    // A run that stopped half-way may have left its packages behind.
    RemoveTree(m_path);
    CreatePath(m_path);
}

CLightboxRoot::~CLightboxRoot() {
    RemoveTree(m_path);
}

void CLightboxRoot::AddFile(const CString& package, const CString& relativePath, std::string_view bytes) const {
    // WriteFileBytes creates the package's folder and the folders below it as needed.
    WriteFileBytes(m_path + package + L"\\" + relativePath, bytes);
}

void CLightboxRoot::AddFolder(const CString& relativePath) const {
    CreatePath(m_path + relativePath);
}
