#include "classlib/CString.h"

#include "classlib/CInvalidArgException.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

namespace {

// Building a wstring_view from a null pointer is undefined behaviour, so null becomes an empty
// view here.
std::wstring_view View(const wchar_t* text) noexcept {
    return text ? std::wstring_view(text) : std::wstring_view();
}

int Length(const std::wstring& text) noexcept {
    return static_cast<int>(text.size());
}

int IndexOrMinusOne(std::size_t found) noexcept {
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int Sign(int value) noexcept {
    return (value > 0) - (value < 0);
}

// Formats with the C run time's wide printf (msvcrt rules: %s is wide).
// Formats into a new string, as the arguments may point into the target.
std::wstring Formatted(const wchar_t* format, va_list args) {
    if (!format)
        throw CInvalidArgException();
    // Measuring consumes a va_list, so it runs on a copy and args stays fresh for the formatting
    // pass.
    va_list measure;
    va_copy(measure, args);
    const int length = _vscwprintf(format, measure);
    va_end(measure);
    if (length < 0)
        throw CInvalidArgException();
    // The extra character leaves room for the terminator and is cut off again below: abc is
    // measured as 3, written into 4 and resized to 3.
    std::wstring result(static_cast<std::size_t>(length) + 1, L'\0');
    _vsnwprintf(result.data(), result.size(), format, args);
    result.resize(static_cast<std::size_t>(length));
    return result;
}

template <class IsTarget>
void TrimLeftWhere(std::wstring& text, IsTarget isTarget) {
    const auto first = std::find_if_not(text.begin(), text.end(), isTarget);
    text.erase(text.begin(), first);
}

template <class IsTarget>
void TrimRightWhere(std::wstring& text, IsTarget isTarget) {
    // The reverse search stops at the last character to keep, and base() points just past it. If
    // all characters match, base() is the beginning and the text becomes empty.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isTarget);
    text.erase(last.base(), text.end());
}

bool IsSpace(wchar_t ch) noexcept {
    return std::iswspace(ch) != 0;
}

// The returned test holds a view, not a copy, so the set must outlive it. An empty or null set
// contains nothing, and trimming with it changes nothing.
auto IsIn(const wchar_t* set) noexcept {
    return [set = View(set)](wchar_t ch) { return set.find(ch) != std::wstring_view::npos; };
}

// Counts the leading characters that are in the set, or those outside it when inSet is false: for
// 12ab and a set of the ten digits the counts are 2 and 0.
std::size_t SpanOf(std::wstring_view text, std::wstring_view set, bool inSet) noexcept {
    std::size_t count = 0;
    while (count < text.size() && (set.find(text[count]) != std::wstring_view::npos) == inSet)
        ++count;
    return count;
}

}  // namespace

CString::CString() noexcept = default;

CString::CString(const wchar_t* text) : m_text(View(text)) {}

// Takes exactly length characters, embedded nulls included, where the constructor above stops at
// the first null. Null text is accepted only with length 0.
CString::CString(const wchar_t* text, int length) {
    if (length < 0 || (!text && length > 0))
        throw CInvalidArgException();
    if (length > 0)
        m_text.assign(text, static_cast<std::size_t>(length));
}

CString::CString(wchar_t ch, int repeat) {
    if (repeat > 0)
        m_text.assign(static_cast<std::size_t>(repeat), ch);
}

CString::CString(const char* ansiText) {
    if (!ansiText || !*ansiText)
        return;
    // With -1 as the input length the system counts the terminator too, so 0 means failure and 1
    // an empty result; both leave the string empty.
    const int withTerminator = MultiByteToWideChar(CP_ACP, 0, ansiText, -1, nullptr, 0);
    if (withTerminator <= 1)
        return;
    // The terminator is written into the string's own storage and then dropped, as the length must
    // cover the text alone.
    m_text.resize(static_cast<std::size_t>(withTerminator));
    MultiByteToWideChar(CP_ACP, 0, ansiText, -1, m_text.data(), withTerminator);
    m_text.resize(static_cast<std::size_t>(withTerminator - 1));
}

CString::CString(const CString& other) = default;
CString::CString(CString&& other) noexcept = default;
CString::~CString() = default;

CString& CString::operator=(const CString& other) = default;
CString& CString::operator=(CString&& other) noexcept = default;

CString& CString::operator=(const wchar_t* text) {
    m_text.assign(View(text));
    return *this;
}

CString& CString::operator=(wchar_t ch) {
    m_text.assign(1, ch);
    return *this;
}

int CString::GetLength() const noexcept {
    return Length(m_text);
}

bool CString::IsEmpty() const noexcept {
    return m_text.empty();
}

void CString::Empty() noexcept {
    // Frees the buffer, so an emptied text holds no memory.
    std::wstring().swap(m_text);
}

wchar_t CString::GetAt(int index) const {
    if (index < 0 || index >= GetLength())
        throw CInvalidArgException();
    return m_text[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, wchar_t ch) {
    if (index < 0 || index >= GetLength())
        throw CInvalidArgException();
    m_text[static_cast<std::size_t>(index)] = ch;
}

wchar_t CString::operator[](int index) const {
    return GetAt(index);
}

// The pointer leads into m_text and is good only until the string is changed or destroyed.
const wchar_t* CString::GetString() const noexcept {
    return m_text.c_str();
}

CString::operator const wchar_t*() const noexcept {
    return m_text.c_str();
}

// Grows the text if needed, filling with null characters, and never shortens it, so the existing
// text stays readable. The added characters count towards GetLength until ReleaseBuffer trims
// them.
wchar_t* CString::GetBuffer(int minLength) {
    if (minLength > GetLength())
        m_text.resize(static_cast<std::size_t>(minLength));
    return m_text.data();
}

// A negative length means up to the first null the caller left. A given length is capped at the
// current size, so it can shorten the text but not extend it: after GetBuffer(10) on a shorter
// string, ReleaseBuffer(4) leaves 4 characters and ReleaseBuffer(20) leaves 10.
void CString::ReleaseBuffer(int newLength) {
    const std::size_t length =
        newLength < 0 ? std::wcslen(m_text.c_str()) : std::min(static_cast<std::size_t>(newLength), m_text.size());
    m_text.resize(length);
}

wchar_t* CString::GetBufferSetLength(int newLength) {
    if (newLength < 0)
        throw CInvalidArgException();
    m_text.resize(static_cast<std::size_t>(newLength));
    return m_text.data();
}

void CString::Preallocate(int length) {
    if (length > 0)
        m_text.reserve(static_cast<std::size_t>(length));
}

void CString::Append(const wchar_t* text, int length) {
    if (length < 0 || (!text && length > 0))
        throw CInvalidArgException();
    if (length > 0)
        m_text.append(text, static_cast<std::size_t>(length));
}

void CString::AppendChar(wchar_t ch) {
    m_text.push_back(ch);
}

CString& CString::operator+=(const CString& text) {
    m_text.append(text.m_text);
    return *this;
}

CString& CString::operator+=(const wchar_t* text) {
    m_text.append(View(text));
    return *this;
}

CString& CString::operator+=(wchar_t ch) {
    m_text.push_back(ch);
    return *this;
}

bool CString::operator==(const CString& other) const noexcept {
    return m_text == other.m_text;
}

bool CString::operator==(const wchar_t* other) const noexcept {
    return m_text == View(other);
}

std::strong_ordering CString::operator<=>(const CString& other) const noexcept {
    return m_text <=> other.m_text;
}

std::strong_ordering CString::operator<=>(const wchar_t* other) const noexcept {
    return std::wstring_view(m_text) <=> View(other);
}

// Orders by character value, without locale or case rules, so Z comes before a; the result is
// reduced to -1, 0 or 1.
int CString::Compare(const wchar_t* other) const noexcept {
    return Sign(std::wstring_view(m_text).compare(View(other)));
}

int CString::CompareNoCase(const wchar_t* other) const noexcept {
    // The system rejects a null pointer even with length 0.
    const wchar_t* right = other ? other : L"";
    const int result =
        CompareStringOrdinal(m_text.c_str(), GetLength(), right, static_cast<int>(std::wcslen(right)), TRUE);
    // A successful comparison yields 1, 2 or 3 for less, equal and greater, and CSTR_EQUAL is 2,
    // so the subtraction gives -1, 0 or 1.
    return result - CSTR_EQUAL;
}

int CString::Find(wchar_t ch, int start) const noexcept {
    return IndexOrMinusOne(m_text.find(ch, static_cast<std::size_t>(std::max(start, 0))));
}

// A negative start searches from the beginning. Empty text is found at start itself, as long as
// that is not past the end.
int CString::Find(const wchar_t* sub, int start) const noexcept {
    return IndexOrMinusOne(m_text.find(View(sub), static_cast<std::size_t>(std::max(start, 0))));
}

int CString::ReverseFind(wchar_t ch) const noexcept {
    return IndexOrMinusOne(m_text.rfind(ch));
}

int CString::FindOneOf(const wchar_t* charSet) const noexcept {
    const std::wstring_view set = View(charSet);
    return set.empty() ? -1 : IndexOrMinusOne(m_text.find_first_of(set));
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText) {
    // This view may point into the string itself, because it is read only while searching;
    // afterwards just its size is used.
    const std::wstring_view from = View(oldText);
    if (from.empty())
        return 0;
    // The new text may point into this string: keep a copy before moving anything.
    const std::wstring to(View(newText));
    std::vector<std::size_t> matches;
    // Resuming behind each match keeps matches from overlapping: aa is found once in aaa, at 0.
    for (std::size_t found = m_text.find(from); found != std::wstring::npos;
         found = m_text.find(from, found + from.size()))
        matches.push_back(found);
    if (matches.empty())
        return 0;
    // In place: page output replaces a token once or twice in texts of
    // megabytes, and only the text after the first match has to move.
    const std::size_t oldSize = m_text.size();
    // Text that does not grow can be moved front to back, since the write index never passes what
    // is still to be read. For aXXbXXc with XX replaced by Y, the matches are 1 and 4; Y goes to
    // 1, b to 2, Y to 3 and c to 4, and the size falls from 7 to 5.
    if (to.size() <= from.size()) {
        std::size_t write = matches.front();
        for (std::size_t i = 0; i < matches.size(); ++i) {
            std::wmemmove(m_text.data() + write, to.data(), to.size());
            write += to.size();
            const std::size_t tail = matches[i] + from.size();
            const std::size_t tailEnd = i + 1 < matches.size() ? matches[i + 1] : oldSize;
            std::wmemmove(m_text.data() + write, m_text.data() + tail, tailEnd - tail);
            write += tailEnd - tail;
        }
        m_text.resize(write);
    } else {
        const std::size_t growth = to.size() - from.size();
        m_text.resize(oldSize + growth * matches.size());
        // Growing text has to be moved from the back, or a move would overwrite text not yet
        // shifted. The stretch behind match i shifts by i + 1 growths and the match itself by i.
        // For aXbXc with X replaced by YY, growth is 1: c moves from 4 to 6, YY goes to 4, b moves
        // from 2 to 3 and YY goes to 1.
        std::size_t tailEnd = oldSize;
        for (std::size_t i = matches.size(); i-- > 0;) {
            const std::size_t tail = matches[i] + from.size();
            std::wmemmove(m_text.data() + tail + (i + 1) * growth, m_text.data() + tail, tailEnd - tail);
            std::wmemmove(m_text.data() + matches[i] + i * growth, to.data(), to.size());
            tailEnd = matches[i];
        }
    }
    return static_cast<int>(matches.size());
}

int CString::Replace(wchar_t oldChar, wchar_t newChar) noexcept {
    if (oldChar == newChar)
        return 0;
    int count = 0;
    for (wchar_t& ch : m_text) {
        if (ch == oldChar) {
            ch = newChar;
            ++count;
        }
    }
    return count;
}

int CString::Remove(wchar_t ch) {
    return static_cast<int>(std::erase(m_text, ch));
}

int CString::Insert(int index, wchar_t ch) {
    // An index outside the string is moved to the nearer end, so -1 inserts in front and a large
    // one appends.
    m_text.insert(static_cast<std::size_t>(std::clamp(index, 0, GetLength())), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const wchar_t* text) {
    m_text.insert(static_cast<std::size_t>(std::clamp(index, 0, GetLength())), View(text));
    return GetLength();
}

// A negative index is raised to 0 without reducing count, so Delete(-2, 3) removes the first three
// characters. A count beyond the end removes the rest.
int CString::Delete(int index, int count) {
    const int first = std::max(index, 0);
    if (count > 0 && first < GetLength())
        m_text.erase(static_cast<std::size_t>(first), static_cast<std::size_t>(count));
    return GetLength();
}

CString& CString::MakeLower() {
    // The length is passed along, so characters after an embedded null are converted as well.
    if (!m_text.empty())
        CharLowerBuffW(m_text.data(), static_cast<DWORD>(m_text.size()));
    return *this;
}

CString& CString::MakeUpper() {
    if (!m_text.empty())
        CharUpperBuffW(m_text.data(), static_cast<DWORD>(m_text.size()));
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

CString& CString::Trim() {
    // Cutting the right end first leaves TrimLeft fewer characters to move.
    return TrimRight().TrimLeft();
}

CString& CString::Trim(wchar_t target) {
    return TrimRight(target).TrimLeft(target);
}

CString& CString::Trim(const wchar_t* targets) {
    return TrimRight(targets).TrimLeft(targets);
}

CString& CString::TrimLeft() {
    TrimLeftWhere(m_text, IsSpace);
    return *this;
}

CString& CString::TrimLeft(wchar_t target) {
    TrimLeftWhere(m_text, [target](wchar_t ch) { return ch == target; });
    return *this;
}

CString& CString::TrimLeft(const wchar_t* targets) {
    TrimLeftWhere(m_text, IsIn(targets));
    return *this;
}

CString& CString::TrimRight() {
    TrimRightWhere(m_text, IsSpace);
    return *this;
}

CString& CString::TrimRight(wchar_t target) {
    TrimRightWhere(m_text, [target](wchar_t ch) { return ch == target; });
    return *this;
}

CString& CString::TrimRight(const wchar_t* targets) {
    TrimRightWhere(m_text, IsIn(targets));
    return *this;
}

CString CString::Mid(int first) const {
    // The full length is always enough as a count; the other overload cuts it to what remains.
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    // The arithmetic is in long long because start + count may exceed an int: Mid(2, INT_MAX) on 5
    // characters computes 2147483649, clamps it to 5 and returns 3 characters.
    const long long length = GetLength();
    const long long start = std::clamp<long long>(first, 0, length);
    const long long end = std::clamp<long long>(start + std::max(count, 0), start, length);
    return CString(m_text.data() + start, static_cast<int>(end - start));
}

CString CString::Left(int count) const {
    return CString(m_text.data(), std::clamp(count, 0, GetLength()));
}

CString CString::Right(int count) const {
    const int length = std::clamp(count, 0, GetLength());
    return CString(m_text.data() + (GetLength() - length), length);
}

CString CString::SpanIncluding(const wchar_t* charSet) const {
    return Left(static_cast<int>(SpanOf(m_text, View(charSet), true)));
}

CString CString::SpanExcluding(const wchar_t* charSet) const {
    return Left(static_cast<int>(SpanOf(m_text, View(charSet), false)));
}

// Returns one token per call, with start as the caller's cursor. Runs of delimiters are skipped,
// so a token is never empty; start becomes -1 when none is left, and passing that back in throws.
// For a,,b split at commas, start goes from 0 to 2 with a, to 5 with b, and then to -1.
CString CString::Tokenize(const wchar_t* delimiters, int& start) const {
    if (start < 0)
        throw CInvalidArgException();
    const std::wstring_view set = View(delimiters);
    const std::wstring_view text(m_text);
    if (static_cast<std::size_t>(start) < text.size()) {
        const std::wstring_view rest = text.substr(static_cast<std::size_t>(start));
        const std::size_t skipped = SpanOf(rest, set, true);
        if (skipped < rest.size()) {
            const std::size_t tokenLength = SpanOf(rest.substr(skipped), set, false);
            const int tokenStart = start + static_cast<int>(skipped);
            // The extra 1 steps over the delimiter that ended the token. After a token at the very
            // end it leads past the text, which the next call takes as finished.
            start = tokenStart + static_cast<int>(tokenLength) + 1;
            return Mid(tokenStart, static_cast<int>(tokenLength));
        }
    }
    start = -1;
    return CString();
}

void CString::Format(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    try {
        // The text is replaced only after formatting has succeeded, so a throw there leaves it as
        // it was; va_end has to run on that path too.
        m_text = Formatted(format, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
}

void CString::AppendFormat(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    try {
        m_text.append(Formatted(format, args));
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
}

CString operator+(const CString& left, const CString& right) {
    CString result;
    // Reserving the sum lets both appends run without a reallocation.
    result.Preallocate(left.GetLength() + right.GetLength());
    result += left;
    result += right;
    return result;
}

CString operator+(const CString& left, const wchar_t* right) {
    CString result(left);
    result += right;
    return result;
}

CString operator+(const wchar_t* left, const CString& right) {
    CString result(left);
    result += right;
    return result;
}

CString operator+(const CString& left, wchar_t right) {
    CString result(left);
    result += right;
    return result;
}

CString operator+(wchar_t left, const CString& right) {
    CString result(left);
    result += right;
    return result;
}
