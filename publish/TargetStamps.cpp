/*
 * Answers questions about target files from folder listings: the first question about a folder
 * lists it whole, and later ones use that listing. Files written after it are therefore not seen.
 */
#include "publish/TargetStamps.h"

#include <classlib/CFileFind.h>

const FileStamp* CTargetStamps::Find(std::wstring_view path) {
    const std::size_t separator = path.find_last_of(L"\\/");
    if (separator == std::wstring_view::npos)
        return nullptr;
    // The separator stays in: "C:\site\a.jpg" gives "C:\site\", and List appends file names to
    // exactly this text.
    const NoCaseKey folder(path.substr(0, separator + 1));
    if (m_folders.Find(folder) == nullptr) {
        const NoCaseKey kept(Keep(std::wstring(folder.text)));
        m_folders.Add(kept, true);
        List(kept.text);
    }
    const auto* entry = m_files.Find(NoCaseKey(path));
    return entry == nullptr || entry->value.ambiguous ? nullptr : &entry->value.stamp;
}

void CTargetStamps::List(std::wstring_view folder) {
    CFileFind find;
    BOOL more = find.FindFile((std::wstring(folder) + L"*.*").c_str());
    while (more) {
        more = find.FindNextFile();
        if (find.IsDirectory())
            continue;
        Listed listed;
        listed.stamp.size = find.GetLength();
        find.GetLastWriteTime(&listed.stamp.lastWrite);
        const NoCaseKey key(Keep(std::wstring(folder) + find.GetFileName().GetString()));
        // A case-sensitive file system may hold both names; which one a copy
        // would open is not known.
        if (auto* known = m_files.Find(key))
            known->value.ambiguous = true;
        else
            m_files.Add(key, listed);
    }
}

std::wstring_view CTargetStamps::Keep(std::wstring text) {
    // A deque leaves its strings in place as it grows, so the views held by the tables stay valid.
    return m_texts.emplace_back(std::move(text));
}
