#pragma once

#include <classlib/CString.h>

#include <windows.h>

#include <set>
#include <vector>

// The files published pages need besides their pictures: the scripts and
// style sheets their heads address (the host's includes and the objects'
// own) and every file of the lightbox packages their galleries copy. A page
// published later can take such a file's place (a folder of the same name),
// and the objects say nothing when a copy fails: each is looked for once
// every page is written.
class IncludedFiles {
public:
    // Every relative address in the script and style-sheet tags of a head.
    void AddAddressedBy(const CString& head, const CString& pageFolder);
    // A file addressed from the page's folder (which ends with a backslash).
    void AddAddressed(const CString& address, const CString& pageFolder);
    // Every file below the installed package's folder but its settings,
    // expected below the published folder with the same size.
    void AddPackage(const CString& installedFolder, const CString& publishedFolder);

    // The expected files that are not in the site as files of their size,
    // by full path, in the order they were added.
    std::vector<CString> Missing() const;

private:
    struct Expected {
        CString path;
        // The size of the file it is copied from; none for a file the
        // objects write themselves.
        bool sized = false;
        ULONGLONG size = 0;
    };

    void Add(Expected expected);

    std::vector<Expected> m_files;
    std::set<CString> m_known;  // lower-case paths
};
