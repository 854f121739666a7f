#pragma once

#include <classlib/CString.h>

#include <string_view>

// The lightbox root beside the test program, which the module reads its
// packages from. Starts empty and is removed when the object goes.
class CLightboxRoot {
public:
    CLightboxRoot();
    ~CLightboxRoot();
    CLightboxRoot(const CLightboxRoot&) = delete;
    CLightboxRoot& operator=(const CLightboxRoot&) = delete;

    // Writes a file of a package; relativePath uses backslashes.
    void AddFile(const CString& package, const CString& relativePath, std::string_view bytes) const;
    void AddFolder(const CString& relativePath) const;
    const CString& Path() const { return m_path; }

private:
    CString m_path;
};
