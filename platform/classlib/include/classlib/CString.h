#pragma once

#include "classlib/ClassLibApi.h"

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Counted UTF-16 string, a value type. Lengths and indexes are in UTF-16
// code units. The text may hold embedded zeros; operator const wchar_t* then
// shows only the part before the first one.
//
// Arguments are forgiving as in the classic library: a null const wchar_t*
// reads as the empty text, and Mid/Left/Right/Insert/Delete clamp indexes and
// counts into range. Element access (GetAt, SetAt, operator[]) outside the
// text throws CInvalidArgException.
//
// A CString cannot be passed through "..." (Format's arguments): pass
// GetString() or cast to const wchar_t*.
class CLASSLIB_API CString {
public:
    CString() noexcept;
    CString(const wchar_t* text);
    CString(const wchar_t* text, int length);
    explicit CString(wchar_t ch, int repeat = 1);
    // 8-bit text in the system's ANSI code page, converted to UTF-16.
    CString(const char* ansiText);
    CString(const CString& other);
    CString(CString&& other) noexcept;
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(const wchar_t* text);
    CString& operator=(wchar_t ch);

    int GetLength() const noexcept;
    bool IsEmpty() const noexcept;
    // Makes the text empty and frees its buffer.
    void Empty() noexcept;

    wchar_t GetAt(int index) const;
    void SetAt(int index, wchar_t ch);
    wchar_t operator[](int index) const;

    // Always zero-terminated.
    const wchar_t* GetString() const noexcept;
    operator const wchar_t*() const noexcept;

    // Writable buffer with room for at least minLength characters plus the
    // terminator; the current text stays at its start and the length becomes
    // the larger of the two. ReleaseBuffer then sets the length: to newLength,
    // or with -1 to the position of the first zero in the buffer.
    wchar_t* GetBuffer(int minLength = 0);
    void ReleaseBuffer(int newLength = -1);
    // A buffer of exactly newLength characters; the length is set at once.
    wchar_t* GetBufferSetLength(int newLength);
    // Reserves room for length characters so that appending up to that size
    // does not reallocate.
    void Preallocate(int length);

    // Appends exactly length characters, a NUL among them too: the texts
    // appended by count are pieces of pages, which a NUL must not cut.
    void Append(const wchar_t* text, int length);
    void AppendChar(wchar_t ch);

    CString& operator+=(const CString& text);
    CString& operator+=(const wchar_t* text);
    CString& operator+=(wchar_t ch);

    bool operator==(const CString& other) const noexcept;
    bool operator==(const wchar_t* other) const noexcept;
    std::strong_ordering operator<=>(const CString& other) const noexcept;
    std::strong_ordering operator<=>(const wchar_t* other) const noexcept;

    // Ordinal comparison of the code units: <0, 0 or >0.
    int Compare(const wchar_t* other) const noexcept;
    // Ordinal comparison ignoring case (CompareStringOrdinal with the
    // ignore-case flag: the system's simple upper-case mapping, the same in
    // every locale).
    int CompareNoCase(const wchar_t* other) const noexcept;

    // Index of the first match at or after start, -1 when there is none; a
    // negative start counts as 0. An empty sub matches at start (when start
    // lies within the text or at its end).
    int Find(wchar_t ch, int start = 0) const noexcept;
    int Find(const wchar_t* sub, int start = 0) const noexcept;
    int ReverseFind(wchar_t ch) const noexcept;
    // First character that belongs to the set, -1 when none does.
    int FindOneOf(const wchar_t* charSet) const noexcept;

    // Replaces every non-overlapping occurrence, scanning left to right;
    // returns the number replaced. An empty old text replaces nothing; a
    // null new text removes the occurrences.
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Replace(wchar_t oldChar, wchar_t newChar) noexcept;
    // Removes every occurrence; returns the number removed.
    int Remove(wchar_t ch);
    // Insert before index (clamped to 0..length); return the new length.
    int Insert(int index, wchar_t ch);
    int Insert(int index, const wchar_t* text);
    // Deletes up to count characters from index; returns the new length.
    int Delete(int index, int count = 1);

    CString& MakeLower();
    CString& MakeUpper();
    CString& MakeReverse();

    // White space as iswspace defines it; or one character; or any of a set.
    CString& Trim();
    CString& Trim(wchar_t target);
    CString& Trim(const wchar_t* targets);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t target);
    CString& TrimLeft(const wchar_t* targets);
    CString& TrimRight();
    CString& TrimRight(wchar_t target);
    CString& TrimRight(const wchar_t* targets);

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    // The leading run of characters that are in (Including) or not in
    // (Excluding) the set.
    CString SpanIncluding(const wchar_t* charSet) const;
    CString SpanExcluding(const wchar_t* charSet) const;

    // Next token at or after start: skips leading delimiters, returns the
    // text up to the next delimiter and moves start past it. When no token
    // remains, returns the empty text and sets start to -1. With an empty
    // delimiter set the rest of the text is one token. A negative start
    // throws CInvalidArgException.
    CString Tokenize(const wchar_t* delimiters, int& start) const;

    // printf-style formatting with the Windows C run time's rules for wide
    // formats: %s and %c take wide (wchar_t) arguments, %S and %C 8-bit ones.
    void Format(const wchar_t* format, ...);
    void AppendFormat(const wchar_t* format, ...);

private:
    std::wstring m_text;
};

CLASSLIB_API CString operator+(const CString& left, const CString& right);
CLASSLIB_API CString operator+(const CString& left, const wchar_t* right);
CLASSLIB_API CString operator+(const wchar_t* left, const CString& right);
CLASSLIB_API CString operator+(const CString& left, wchar_t right);
CLASSLIB_API CString operator+(wchar_t left, const CString& right);

// Hash of the code units, for unordered containers and the library's maps.
template <>
struct std::hash<CString> {
    std::size_t operator()(const CString& text) const noexcept {
        return std::hash<std::wstring_view>{}(
            std::wstring_view(text.GetString(), static_cast<std::size_t>(text.GetLength())));
    }
};
