/*
 * Exercises CString through its public interface, from construction to hashing, mostly at the
 * edges: null pointers, positions outside the text, empty patterns and arguments that point into
 * the string being changed. Search, replacement and slicing are tables of cases, each run through
 * one parameterized body, so a new edge case is a new row. The other tests are plain sequences,
 * and several change one string step by step: there each expected value builds on the calls before
 * it, and moving a line changes the later results.
 */
#include "classlib/CInvalidArgException.h"
#include "classlib/CString.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

namespace {

// Takes the length from the string instead of looking for a terminator, so characters after an
// embedded zero take part in the comparisons.
std::wstring Text(const CString& s) {
    return std::wstring(s.GetString(), static_cast<std::size_t>(s.GetLength()));
}

TEST(CStringConstruct, FromPointersCharsAndAnsi) {
    EXPECT_TRUE(CString(static_cast<const wchar_t*>(nullptr)).IsEmpty());
    EXPECT_EQ(Text(CString(L"abc")), L"abc");
    EXPECT_EQ(Text(CString(L"abcdef", 3)), L"abc");
    // With a count, the zero is an ordinary character: the length is 3, where measuring up to the
    // terminator would give 1.
    EXPECT_EQ(CString(L"a\0b", 3).GetLength(), 3);
    EXPECT_EQ(Text(CString(L'x', 3)), L"xxx");
    EXPECT_TRUE(CString(L'x', 0).IsEmpty());
    EXPECT_EQ(Text(CString("plain")), L"plain");
    // A negative count is an error, unlike a null pointer without a count, which gives an empty
    // string.
    EXPECT_THROW(CString(L"abc", -1), CInvalidArgException);
}

TEST(CStringConstruct, AnsiTextUsesTheAnsiCodePage) {
    // The byte E9 is e-acute in code page 1252; other code pages map it
    // elsewhere, which the conversion must follow.
    wchar_t expected = 0;
    // The system's own conversion supplies the expected character, so the test follows the
    // machine's code page; U+00E9 itself is demanded only under 1252.
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xE9", 1, &expected, 1), 1);
    if (GetACP() == 1252) {
        EXPECT_EQ(expected, L'\u00E9');
    }
    const CString converted("caf\xE9");
    ASSERT_EQ(converted.GetLength(), 4);
    EXPECT_EQ(converted[3], expected);
    EXPECT_NE(converted[3], static_cast<wchar_t>(0xFFE9)) << "byte sign-extended instead of converted";
}

// Valid positions run from 0 to length - 1. For "ab", position 2 throws although the terminator
// lies there, and an empty string has no valid position, not even 0.
TEST(CStringAccess, OutOfRangeThrows) {
    CString s(L"ab");
    EXPECT_EQ(s.GetAt(1), L'b');
    s.SetAt(0, L'z');
    EXPECT_EQ(s[0], L'z');
    EXPECT_THROW(s.GetAt(2), CInvalidArgException);
    EXPECT_THROW(s.GetAt(-1), CInvalidArgException);
    EXPECT_THROW(s.SetAt(2, L'x'), CInvalidArgException);
    EXPECT_THROW(CString()[0], CInvalidArgException);
}

// One search: expected is the position counted from the start of the whole text, not from start,
// or -1 when there is no match.
struct FindCase {
    const wchar_t* text;
    const wchar_t* sub;
    int start;
    int expected;
};

class CStringFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(CStringFind, Substring) {
    const FindCase& c = GetParam();
    EXPECT_EQ(CString(c.text).Find(c.sub, c.start), c.expected);
}

// In "abcabc", a search for "bc" from 2 passes over the match at 1 and gives 4; from 5 only "c" is
// left, hence -1. An empty pattern matches at start itself as far as the length, so 3 gives 3 in
// "abc" but 4 gives -1. A negative start counts as 0.
INSTANTIATE_TEST_SUITE_P(Edges, CStringFind,
                         ::testing::Values(FindCase{L"abcabc", L"bc", 0, 1}, FindCase{L"abcabc", L"bc", 1, 1},
                                           FindCase{L"abcabc", L"bc", 2, 4}, FindCase{L"abcabc", L"bc", 5, -1},
                                           FindCase{L"abcabc", L"abc", 3, 3}, FindCase{L"abc", L"abcd", 0, -1},
                                           FindCase{L"abc", L"", 0, 0}, FindCase{L"abc", L"", 3, 3},
                                           FindCase{L"abc", L"", 4, -1}, FindCase{L"abc", L"a", -5, 0},
                                           FindCase{L"abc", L"a", 100, -1}, FindCase{L"", L"a", 0, -1},
                                           FindCase{L"aaa", L"aa", 1, 1}));

TEST(CStringFindChar, FirstLastAndOneOf) {
    const CString s(L"a.b.c");
    EXPECT_EQ(s.Find(L'.'), 1);
    EXPECT_EQ(s.Find(L'.', 2), 3);
    // The dots lie at 1 and 3, so from 4 only "c" is searched; 5 is the length, where nothing is
    // left.
    EXPECT_EQ(s.Find(L'.', 4), -1);
    EXPECT_EQ(s.Find(L'.', 5), -1);
    EXPECT_EQ(s.Find(L'a', -3), 0);
    EXPECT_EQ(s.ReverseFind(L'.'), 3);
    EXPECT_EQ(s.ReverseFind(L'a'), 0);
    EXPECT_EQ(s.ReverseFind(L'x'), -1);
    EXPECT_EQ(CString().ReverseFind(L'x'), -1);
    // The earliest position in the text wins, not the order of the set: "b" at 2 comes before "c"
    // at 4.
    EXPECT_EQ(s.FindOneOf(L"cb"), 2);
    EXPECT_EQ(s.FindOneOf(L"xyz"), -1);
    EXPECT_EQ(s.FindOneOf(L""), -1);
}

// One replacement: count is what Replace must return, the number of matches replaced. A null from
// or to behaves as an empty text.
struct ReplaceCase {
    const wchar_t* text;
    const wchar_t* from;
    const wchar_t* to;
    const wchar_t* expected;
    int count;
};

class CStringReplace : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(CStringReplace, CountsAndResult) {
    const ReplaceCase& c = GetParam();
    CString s(c.text);
    EXPECT_EQ(s.Replace(c.from, c.to), c.count);
    EXPECT_EQ(Text(s), c.expected);
}

// Inserted text is not searched again: "abab" with "ab" replaced by "abab" stops after two matches
// with eight characters. In the "[long]" row three matches grow by three characters each, taking
// the text from 12 to 21, so the gaps between matches must move as well.
INSTANTIATE_TEST_SUITE_P(
    Patterns, CStringReplace,
    ::testing::Values(ReplaceCase{L"aaaa", L"aa", L"b", L"bb", 2},           // non-overlapping, left to right
                      ReplaceCase{L"aaa", L"aa", L"b", L"ba", 1},            // overlapping candidates
                      ReplaceCase{L"abab", L"ab", L"abab", L"abababab", 2},  // replacement holds the pattern
                      ReplaceCase{L"abc", L"", L"x", L"abc", 0},             // empty pattern replaces nothing
                      ReplaceCase{L"abc", nullptr, L"x", L"abc", 0}, ReplaceCase{L"a-b-c", L"-", L"", L"abc", 2},
                      ReplaceCase{L"a-b-c", L"-", nullptr, L"abc", 2},
                      ReplaceCase{L"line\r\n", L"\n", L"<br>", L"line\r<br>", 1},
                      ReplaceCase{L"abc", L"abcd", L"x", L"abc", 0}, ReplaceCase{L"", L"a", L"b", L"", 0},
                      // growing, shrinking and same-length texts, matches at both ends and apart
                      ReplaceCase{L"$T$x$T$yy$T$", L"$T$", L"[long]", L"[long]x[long]yy[long]", 3},
                      ReplaceCase{L"$LONG$xx$LONG$y", L"$LONG$", L"-", L"-xx-y", 2},
                      ReplaceCase{L"abXabYab", L"ab", L"cd", L"cdXcdYcd", 3}));

TEST(CStringEdit, ReplaceWithTheStringsOwnText) {
    CString s(L"a-b");
    // The replacement points into the buffer being rewritten, so its original content must be used
    // throughout: "a", then "a-b", then "b" gives "aa-bb".
    EXPECT_EQ(s.Replace(L"-", s.GetString()), 1);
    EXPECT_EQ(s, L"aa-bb");
}

TEST(CStringEdit, ReplaceCharRemoveInsertDelete) {
    CString s(L"a.b.c");
    EXPECT_EQ(s.Replace(L'.', L'/'), 2);
    EXPECT_EQ(Text(s), L"a/b/c");
    EXPECT_EQ(s.Remove(L'/'), 2);
    EXPECT_EQ(Text(s), L"abc");
    // Insert returns the new length and clamps the position: 100 puts "!" at the end and -4 puts
    // "<" at the front, so the length goes from 3 to 4, 5 and 6.
    EXPECT_EQ(s.Insert(1, L'-'), 4);
    EXPECT_EQ(s.Insert(100, L"!"), 5);
    EXPECT_EQ(s.Insert(-4, L"<"), 6);
    EXPECT_EQ(Text(s), L"<a-bc!");
    // Delete also returns the new length. Removing "a-" leaves 4; a count of 100 from position 2
    // stops at the end and leaves 2; a position past the end or a negative count removes nothing.
    EXPECT_EQ(s.Delete(1, 2), 4);
    EXPECT_EQ(Text(s), L"<bc!");
    EXPECT_EQ(s.Delete(2, 100), 2);
    EXPECT_EQ(s.Delete(5), 2);
    EXPECT_EQ(s.Delete(0, -1), 2);
    EXPECT_EQ(Text(s), L"<b");
}

// One row serves three calls: first matters to Mid alone, while count goes to Mid, Left and Right.
struct SliceCase {
    int first;
    int count;
    const wchar_t* mid;
    const wchar_t* left;
    const wchar_t* right;
};

class CStringSlice : public ::testing::TestWithParam<SliceCase> {};

// Mid(first, count), Left(count) and Right(count) of "abcdef".
TEST_P(CStringSlice, ClampsIntoRange) {
    const SliceCase& c = GetParam();
    const CString s(L"abcdef");
    EXPECT_EQ(Text(s.Mid(c.first, c.count)), c.mid);
    EXPECT_EQ(Text(s.Left(c.count)), c.left);
    EXPECT_EQ(Text(s.Right(c.count)), c.right);
}

// A negative first is raised to 0 without shortening the count, so Mid(-2, 3) gives "abc" and not
// "a". A negative count gives an empty text. The 0x7FFFFFFF rows guard the range check: first +
// count would overflow an int there, so the count has to be limited without relying on that sum.
INSTANTIATE_TEST_SUITE_P(Bounds, CStringSlice,
                         ::testing::Values(SliceCase{1, 2, L"bc", L"ab", L"ef"},
                                           SliceCase{0, 6, L"abcdef", L"abcdef", L"abcdef"},
                                           SliceCase{4, 10, L"ef", L"abcdef", L"abcdef"},
                                           SliceCase{-2, 3, L"abc", L"abc", L"def"}, SliceCase{6, 1, L"", L"a", L"f"},
                                           SliceCase{7, 1, L"", L"a", L"f"}, SliceCase{2, -1, L"", L"", L""},
                                           SliceCase{2, 0x7FFFFFFF, L"cdef", L"abcdef", L"abcdef"},
                                           SliceCase{0x7FFFFFFF, 0x7FFFFFFF, L"", L"abcdef", L"abcdef"}));

// Without a count Mid runs to the end, with the same clamping: -1 gives the whole text, and 6, the
// length, gives an empty one.
TEST(CStringSlice, MidFromFirstToEnd) {
    const CString s(L"abcdef");
    EXPECT_EQ(Text(s.Mid(2)), L"cdef");
    EXPECT_EQ(Text(s.Mid(-1)), L"abcdef");
    EXPECT_EQ(Text(s.Mid(6)), L"");
    EXPECT_EQ(Text(s.Mid(9)), L"");
}

TEST(CStringTrim, WhiteSpaceCharAndSets) {
    EXPECT_EQ(Text(CString(L" \t\r\n x y \n").Trim()), L"x y");
    EXPECT_EQ(Text(CString(L"  x ").TrimLeft()), L"x ");
    EXPECT_EQ(Text(CString(L"  x ").TrimRight()), L"  x");
    EXPECT_EQ(Text(CString(L"   ").Trim()), L"");
    EXPECT_EQ(Text(CString(L"xxaxx").Trim(L'x')), L"a");
    EXPECT_EQ(Text(CString(L"xxaxx").TrimLeft(L'x')), L"axx");
    EXPECT_EQ(Text(CString(L"xxaxx").TrimRight(L'x')), L"xxa");
    EXPECT_EQ(Text(CString(L"<[a]>").Trim(L"<>[]")), L"a");
    EXPECT_EQ(Text(CString(L"<[a]>").TrimLeft(L"[<")), L"a]>");
    EXPECT_EQ(Text(CString(L"<[a]>").TrimRight(L"]>")), L"<[a");
    // An empty set trims nothing, not even the spaces that Trim without an argument removes.
    EXPECT_EQ(Text(CString(L" a ").Trim(L"")), L" a ");
    // The argument is a set of characters, not a text to match, so its order is irrelevant and all
    // of "abc" goes.
    EXPECT_EQ(Text(CString(L"abc").Trim(L"cba")), L"");
}

TEST(CStringCompare, OrdinalAndNoCase) {
    EXPECT_EQ(CString(L"abc").Compare(L"abc"), 0);
    EXPECT_LT(CString(L"abc").Compare(L"abd"), 0);
    EXPECT_GT(CString(L"abc").Compare(L"ab"), 0);
    EXPECT_GT(CString(L"a").Compare(L"B"), 0) << "ordinal: 'a' sorts after 'B'";
    // A null pointer compares as an empty text: smaller than "a" here, and equal to an empty
    // string in the last check.
    EXPECT_GT(CString(L"a").Compare(nullptr), 0);
    EXPECT_EQ(CString(L"Hats").CompareNoCase(L"hATS"), 0);
    // Case is ignored beyond ASCII too: U+00C9 and U+00E9 count as the same letter.
    EXPECT_EQ(CString(L"\u00C9T\u00C9").CompareNoCase(L"\u00E9t\u00E9"), 0);
    // Ignoring case changes the order as well: by code, "a" (0x61) would sort after "B" (0x42).
    EXPECT_LT(CString(L"apple").CompareNoCase(L"BANANA"), 0);
    EXPECT_GT(CString(L"hats").CompareNoCase(L"HAT"), 0);
    EXPECT_EQ(CString().CompareNoCase(nullptr), 0);
}

TEST(CStringCompare, Operators) {
    const CString abc(L"abc");
    EXPECT_TRUE(abc == L"abc");
    EXPECT_TRUE(L"abc" == abc);
    EXPECT_TRUE(abc != L"abd");
    EXPECT_TRUE(abc < CString(L"abd"));
    EXPECT_TRUE(abc < L"abd");
    // With the pointer on the left, this needs an operator of its own form, not a member of
    // CString.
    EXPECT_TRUE(L"ab" < abc);
    EXPECT_FALSE(abc < abc);
    EXPECT_TRUE(CString(L"a\0b", 3) != CString(L"a\0c", 3)) << "embedded zeros take part";
}

// The calls change s in place and return it, so each starts from the previous result: the reversed
// text is the upper-case one.
TEST(CStringCase, LowerUpperReverse) {
    CString s(L"Caf\u00E9 ABC");
    EXPECT_EQ(Text(s.MakeLower()), L"caf\u00E9 abc");
    EXPECT_EQ(Text(s.MakeUpper()), L"CAF\u00C9 ABC");
    EXPECT_EQ(Text(s.MakeReverse()), L"CBA \u00C9FAC");
    EXPECT_EQ(Text(CString().MakeUpper()), L"");
}

TEST(CStringConcat, AllOperandCombinations) {
    const CString a(L"a");
    EXPECT_EQ(Text(a + CString(L"b")), L"ab");
    EXPECT_EQ(Text(a + L"b"), L"ab");
    EXPECT_EQ(Text(L"b" + a), L"ba");
    EXPECT_EQ(Text(a + L'c'), L"ac");
    EXPECT_EQ(Text(L'c' + a), L"ca");
    CString s = a;
    // The appended text is the string's own, so it must survive the buffer growing under it; "a"
    // becomes "aa". The null pointer further down adds nothing.
    s += s;
    s += L"x";
    s += L'y';
    s += static_cast<const wchar_t*>(nullptr);
    EXPECT_EQ(Text(s), L"aaxy");
    s.Append(L"12345", 2);
    // Counted: a NUL inside the count is a character like any other.
    s.Append(L"z\0q", 3);
    s.AppendChar(L'!');
    // The explicit count of 10 is needed: 4 characters from "aaxy", 2 from "12", 3 around the zero
    // and the "!". Without it the expected text would end at the zero.
    EXPECT_EQ(Text(s), std::wstring(L"aaxy12z\0q!", 10));
    EXPECT_THROW(s.Append(L"x", -1), CInvalidArgException);
}

TEST(CStringSpan, IncludingExcludingTokenize) {
    const CString s(L"  a, b;;c ");
    EXPECT_EQ(Text(CString(L"123abc").SpanIncluding(L"0123456789")), L"123");
    EXPECT_EQ(Text(CString(L"abc").SpanIncluding(L"")), L"");
    EXPECT_EQ(Text(CString(L"key=value").SpanExcluding(L"=")), L"key");
    EXPECT_EQ(Text(CString(L"key").SpanExcluding(L"=")), L"key");

    std::vector<std::wstring> tokens;
    int start = 0;
    // start carries the position between calls and turns -1 only when a call finds no token. The
    // loop therefore tests it after each call, and still collects "c", the last token. Runs of
    // delimiters give no empty tokens.
    for (CString token = s.Tokenize(L" ,;", start); start != -1; token = s.Tokenize(L" ,;", start))
        tokens.push_back(Text(token));
    EXPECT_EQ(tokens, (std::vector<std::wstring>{L"a", L"b", L"c"}));

    start = 0;
    EXPECT_EQ(Text(CString(L";;").Tokenize(L";", start)), L"");
    EXPECT_EQ(start, -1);
    start = 1;
    // With no delimiters the rest of the text from start is one token, "bc"; the next call finds
    // nothing and sets start to -1.
    EXPECT_EQ(Text(CString(L"abc").Tokenize(L"", start)), L"bc");
    EXPECT_EQ(Text(CString(L"abc").Tokenize(L"", start)), L"");
    EXPECT_EQ(start, -1) << "an empty delimiter set must not loop forever";
    start = -2;
    EXPECT_THROW(s.Tokenize(L",", start), CInvalidArgException);
}

TEST(CStringFormat, WideStringsNumbersAndAppend) {
    CString s;
    // In this wide format %s takes a wide text and %S a narrow one. %05.1f pads 2.5 with zeros to
    // five characters, "002.5".
    s.Format(L"%s=%d;%u;%x;%05.1f;%c;%S", L"name", -12, 7u, 255, 2.5, L'w', "narrow");
    EXPECT_EQ(Text(s), L"name=-12;7;ff;002.5;w;narrow");
    s.AppendFormat(L"|%s|", L"more");
    EXPECT_EQ(Text(s), L"name=-12;7;ff;002.5;w;narrow|more|");
    s.Format(L"#%02X%02X%02X", 255, 0, 16);
    EXPECT_EQ(Text(s), L"#FF0010");
    // 128 / 255 is about 0.502, which two decimals show as 0.50.
    s.Format(L"rgba(%d,%d,%d,%0.2f)", 0, 0, 0, static_cast<double>(128.0f / 255.0f));
    EXPECT_EQ(Text(s), L"rgba(0,0,0,0.50)");
}

TEST(CStringFormat, ArgumentsMayComeFromTheTarget) {
    CString s(L"abc");
    // The argument points into the target, so the result must be complete before the old text is
    // overwritten.
    s.Format(L"[%s]", s.GetString());
    EXPECT_EQ(Text(s), L"[abc]");
    // Both arguments are the target's "[abc]", and the append must read them before its own growth
    // can move or change them: three copies in the end.
    s.AppendFormat(L"%s%s", s.GetString(), s.GetString());
    EXPECT_EQ(Text(s), L"[abc][abc][abc]");
    // Long enough to show that the result is not cut to a small fixed buffer: 5000 characters and
    // the "!" make 5001.
    const std::wstring longText(5000, L'q');
    s.Format(L"%s!", longText.c_str());
    EXPECT_EQ(s.GetLength(), 5001);
}

TEST(CStringBuffer, GetBufferAndRelease) {
    CString s(L"abc");
    wchar_t* buffer = s.GetBuffer(10);
    EXPECT_EQ(std::wstring(buffer, 3), L"abc") << "the text stays at the start";
    // GetBuffer(10) leaves room for ten characters and the terminator, hence the size of 11.
    wcscpy_s(buffer, 11, L"0123456789");
    s.ReleaseBuffer();
    EXPECT_EQ(Text(s), L"0123456789");

    // Asking for 4 does not cut the ten characters already there; the zero written at position 2
    // does, once ReleaseBuffer measures the text.
    buffer = s.GetBuffer(4);
    buffer[2] = L'\0';
    s.ReleaseBuffer();
    EXPECT_EQ(Text(s), L"01") << "-1 measures up to the first zero";

    buffer = s.GetBuffer(MAX_PATH);
    const DWORD length = GetWindowsDirectoryW(buffer, MAX_PATH);
    // The call returns the length without the terminator, so it can be passed on as it is. The
    // first backslash at 2 follows the drive letter and colon.
    s.ReleaseBuffer(static_cast<int>(length));
    EXPECT_EQ(s.GetLength(), static_cast<int>(length));
    EXPECT_EQ(s.Find(L'\\'), 2);

    // The length is 3 at once, before any ReleaseBuffer, unlike after GetBuffer.
    wchar_t* exact = s.GetBufferSetLength(3);
    exact[0] = L'x';
    EXPECT_EQ(s.GetLength(), 3);
    EXPECT_EQ(s[0], L'x');
    s.ReleaseBuffer(99);
    EXPECT_EQ(s.GetLength(), 3) << "a too large length is clamped to the buffer";
}

TEST(CStringBuffer, PreallocateKeepsTheBufferWhileAppending) {
    CString s;
    s.Preallocate(1 << 20);
    const wchar_t* before = s.GetString();
    // 131072 appends of 8 characters fill the 1048576 preallocated ones exactly, so an unchanged
    // address at the end shows that the text was not moved to a larger buffer.
    for (int i = 0; i < (1 << 20) / 8; ++i)
        s += L"12345678";
    EXPECT_EQ(s.GetLength(), 1 << 20);
    EXPECT_EQ(s.GetString(), before);
}

TEST(CStringHash, EqualTextsHashEqual) {
    // The second "a" is a separate object, so the set drops it only if both hash and equality go
    // by the text; two entries remain of three.
    std::unordered_set<CString> set{CString(L"a"), CString(L"b"), CString(L"a")};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(std::hash<CString>{}(CString(L"key")), std::hash<CString>{}(CString(L"key")));
    EXPECT_TRUE(set.contains(CString(L"b")));
}

}  // namespace
