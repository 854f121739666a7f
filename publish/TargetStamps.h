#pragma once

#include "core/NoCaseTable.h"
#include "core/FileStamp.h"

#include <deque>
#include <string>
#include <string_view>

// The stamps of the files that target folders already hold, each folder
// listed once. Asking the system about each missing target on its own costs
// a search of its whole folder for a name that differs only in case: a
// publication into one folder would grow with the square of its pictures.
class CTargetStamps {
public:
    // The stamp of the file at path, or null when its folder holds no such
    // file (or holds it twice, in names that differ only in case).
    const FileStamp* Find(std::wstring_view path);

private:
    struct Listed {
        FileStamp stamp;
        bool ambiguous = false;
    };

    // Adds the files of the folder, whose path ends with its separator.
    void List(std::wstring_view folder);
    // A copy of the text that lives as long as this object.
    std::wstring_view Keep(std::wstring text);

    std::deque<std::wstring> m_texts;
    CNoCaseTable<bool> m_folders;
    CNoCaseTable<Listed> m_files;
};
