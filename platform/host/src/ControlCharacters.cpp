/*
 * Finds control characters in texts bound for a page and raises an error that says where they are.
 * Both public checks on a single text rest on FirstControlCharacter, which gives an index or -1.
 * The gallery check applies them to its text fields and then to each picture entry, split at its
 * bars.
 */
#include "ControlCharacters.h"

#include "GalleryFields.h"
#include "HostError.h"

#include <variant>

namespace {

int FirstControlCharacter(const CString& text) {
    // Runs to GetLength and not to a terminator, so a NUL inside the text is found too.
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        if (ch < L' ' && ch != L'\t' && ch != L'\r' && ch != L'\n')
            return i;
    }
    return -1;
}

}  // namespace

bool HoldsControlCharacter(const CString& text) {
    return FirstControlCharacter(text) >= 0;
}

void RefuseControlCharacters(const CString& text, const CString& what) {
    const int at = FirstControlCharacter(text);
    if (at < 0)
        return;
    CString message;
    message.Format(L" holds the control character U+%04X, which no page can carry", static_cast<unsigned>(text[at]));
    throw HostError(what + message);
}

void RefuseControlCharacters(const GalleryRecord& gallery, const CString& where) {
    // The variant tells the field's type; fields that are not a CString are passed over.
    for (const RecordField& field : GalleryFields())
        if (const auto* member = std::get_if<CString GalleryRecord::*>(&field.member))
            RefuseControlCharacters(gallery.*(*member), where + L": " + CString(field.name));
    // In the order of the parts in a picture entry, since the part's position picks its name.
    constexpr const wchar_t* parts[] = {L"file", L"title", L"description", L"link", L"target"};
    for (std::size_t entry = 0; entry < gallery.images.size(); ++entry) {
        const CString& text = gallery.images[entry];
        if (!HoldsControlCharacter(text))
            continue;
        int start = 0;
        // If the third entry is "b.jpg|Hi", a U+0001 and "|", the first bar is at 5 and the second
        // part starts at 6, so the error names picture 3's title. After the last part start
        // becomes -1.
        for (std::size_t part = 0; start >= 0; ++part) {
            const int bar = text.Find(L'|', start);
            const CString value = bar < 0 ? text.Mid(start) : text.Mid(start, bar - start);
            CString name;
            name.Format(L"%s: picture %d's %s", where.GetString(), static_cast<int>(entry + 1),
                        part < std::size(parts) ? parts[part] : L"entry");
            RefuseControlCharacters(value, name);
            start = bar < 0 ? -1 : bar + 1;
        }
    }
}
