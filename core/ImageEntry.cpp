#include "core/ImageEntry.h"

ImageEntry ImageEntry::Split(const CString& entry) {
    ImageEntry result;
    CString* const fields[] = {&result.file, &result.title, &result.description, &result.link,
                               &result.target};
    int start = 0;
    for (CString* field : fields) {
        if (start > entry.GetLength())
            break;
        int end = entry.Find(L'|', start);
        if (end < 0)
            end = entry.GetLength();
        *field = entry.Mid(start, end - start);
        start = end + 1;
    }
    return result;
}

CString ImageEntry::Join() const {
    return file + L'|' + title + L'|' + description + L'|' + link + L'|' + target;
}
