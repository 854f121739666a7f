/*
 * Converts between a picture's stored line and its five fields. ReadFields does the parsing, and
 * Split copies its views into strings of their own.
 */
#include "core/ImageEntry.h"

#include <algorithm>
#include <cstddef>

namespace {

CString Owned(std::wstring_view field) {
    return CString(field.data(), static_cast<int>(field.size()));
}

}  // namespace

ImageEntry ImageEntry::Split(const CString& entry) {
    const Fields fields = ReadFields(entry);
    return {Owned(fields.file), Owned(fields.title), Owned(fields.description), Owned(fields.link),
            Owned(fields.target)};
}

ImageEntry::Fields ImageEntry::ReadFields(const CString& entry) {
    const std::wstring_view text(entry.GetString(), static_cast<std::size_t>(entry.GetLength()));
    Fields result;
    std::wstring_view* const fields[] = {&result.file, &result.title, &result.description, &result.link,
                                         &result.target};
    std::size_t start = 0;
    // For "a.jpg|Sea", file takes 0 to 5 and title 6 to 9; start is then 10, past the length 9,
    // and the other fields stay empty. After a trailing "|", start equals the length and yields
    // one empty field.
    for (std::wstring_view* field : fields) {
        if (start > text.size())
            break;
        const std::size_t end = std::min(text.find(L'|', start), text.size());
        *field = text.substr(start, end - start);
        start = end + 1;
    }
    return result;
}

CString ImageEntry::Join() const {
    return file + L'|' + title + L'|' + description + L'|' + link + L'|' + target;
}
