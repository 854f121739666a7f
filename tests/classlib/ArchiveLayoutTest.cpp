// The archive's bytes: length prefixes, counts and values exactly as hosts
// built on the common Windows class library write and read them.
#include "ArchiveTestSupport.h"

#include "classlib/CArchiveException.h"

#include <gtest/gtest.h>

namespace {

// One length and character size with the prefix bytes they must give; the write and the read test
// share the cases.
struct StringPrefixCase {
    UINT_PTR length;
    bool unicode;
    Bytes prefix;
};

class ArchiveStringPrefix : public ::testing::TestWithParam<StringPrefixCase> {};

TEST_P(ArchiveStringPrefix, WritesTheFormForTheLength) {
    const StringPrefixCase& c = GetParam();
    // Only the prefix is written, so a length such as 0xFFFFFFFE needs no characters.
    EXPECT_EQ(Stored([&](CArchive& ar) { ar.WriteStringLength(c.length, c.unicode); }), c.prefix);
}

// Read back from a stream of unknown length, so the large forms are parsed
// without characters behind them.
TEST_P(ArchiveStringPrefix, ReadsTheLengthAndCharSizeBack) {
    const StringPrefixCase& c = GetParam();
    Loaded(
        c.prefix,
        [&](CArchive& ar) {
            // Starts at a value that neither form gives, so a reader that leaves it unset fails.
            int charSize = 0;
            EXPECT_EQ(ar.ReadStringLength(charSize), c.length);
            EXPECT_EQ(charSize, c.unicode ? 2 : 1);
        },
        false);
}

// Wide strings begin with FF FE FF, then both kinds use the shortest length form: one byte up to
// 0xFE, FF and a word up to 0xFFFD, FF FF FF and four bytes up to 0xFFFFFFFE, else seven FF and
// eight bytes. 0xFFFE skips the word form, because FF followed by FE FF would read as the mark of
// a wide string. The lengths above 32 bits need a 64-bit UINT_PTR.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ArchiveStringPrefix,
    ::testing::Values(
        StringPrefixCase{0, true, {0xFF, 0xFE, 0xFF, 0x00}}, StringPrefixCase{0xFE, true, {0xFF, 0xFE, 0xFF, 0xFE}},
        StringPrefixCase{0xFF, true, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
        StringPrefixCase{0xFFFD, true, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
        StringPrefixCase{0xFFFE, true, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        StringPrefixCase{0xFFFF, true, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        StringPrefixCase{0xFFFFFFFE, true, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}},
        StringPrefixCase{0xFFFFFFFF,
                         true,
                         {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
                          0x00, 0x00, 0x00}},
        StringPrefixCase{0, false, {0x00}}, StringPrefixCase{0xFE, false, {0xFE}},
        StringPrefixCase{0xFF, false, {0xFF, 0xFF, 0x00}}, StringPrefixCase{0xFFFD, false, {0xFF, 0xFD, 0xFF}},
        StringPrefixCase{0xFFFE, false, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        StringPrefixCase{0x12345678, false, {0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}},
        StringPrefixCase{0x1122334455ULL,
                         false,
                         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x55, 0x44, 0x33, 0x22, 0x11, 0x00, 0x00, 0x00}}));

struct CountCase {
    DWORD_PTR count;
    Bytes bytes;
};

class ArchiveCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(ArchiveCount, WritesAndReadsTheForm) {
    const CountCase& c = GetParam();
    EXPECT_EQ(Stored([&](CArchive& ar) { ar.WriteCount(c.count); }), c.bytes);
    Loaded(
        c.bytes, [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), c.count); }, false);
}

// Counts start with a word, so even 0 takes two bytes. FF FF leads to four bytes, and four more FF
// lead to eight: 0x123456789 is six FF, then 89 67 45 23 01 00 00 00. Unlike a string length,
// 0xFFFE still fits the word, as counts have no wide mark to be confused with.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ArchiveCount,
    ::testing::Values(CountCase{0, {0x00, 0x00}}, CountCase{0xFFFE, {0xFE, 0xFF}},
                      CountCase{0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
                      CountCase{0xFFFFFFFE, {0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}},
                      CountCase{0xFFFFFFFF,
                                {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},
                      CountCase{0x123456789ULL,
                                {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x89, 0x67, 0x45, 0x23, 0x01, 0x00, 0x00, 0x00}}));

TEST(ArchiveValues, LittleEndianFixedSizes) {
    const Bytes bytes = Stored([](CArchive& ar) {
        // The casts pick the overload and with it the width: a plain -2 would be stored as an int
        // in four bytes, not two.
        ar << 100 << static_cast<BYTE>(0xAB) << static_cast<WORD>(0x1234) << static_cast<short>(-2)
           << static_cast<DWORD>(0x00C0FFEE) << static_cast<LONG>(-1) << static_cast<UINT>(7)
           << static_cast<LONGLONG>(0x0102030405060708LL) << L'Z';
    });
    // Values follow each other without padding or type marks: 4 + 1 + 2 + 2 + 4 + 4 + 4 + 8 + 2 =
    // 31 bytes, each value with its low byte first.
    EXPECT_EQ(bytes,
              (Bytes{0x64, 0x00, 0x00, 0x00, 0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xEE, 0xFF, 0xC0, 0x00, 0xFF, 0xFF, 0xFF,
                     0xFF, 0x07, 0x00, 0x00, 0x00, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x5A, 0x00}));
    Loaded(bytes, [](CArchive& ar) {
        int i = 0;
        BYTE b = 0;
        WORD w = 0;
        short s = 0;
        DWORD d = 0;
        LONG l = 0;
        UINT u = 0;
        LONGLONG ll = 0;
        wchar_t ch = 0;
        // The stream does not say what it holds, so the types and their order must repeat those of
        // the writing.
        ar >> i >> b >> w >> s >> d >> l >> u >> ll >> ch;
        EXPECT_EQ(i, 100);
        EXPECT_EQ(b, 0xAB);
        EXPECT_EQ(w, 0x1234);
        EXPECT_EQ(s, -2);
        EXPECT_EQ(d, 0x00C0FFEEu);
        EXPECT_EQ(l, -1);
        EXPECT_EQ(u, 7u);
        EXPECT_EQ(ll, 0x0102030405060708LL);
        EXPECT_EQ(ch, L'Z');
    });
}

TEST(ArchiveValues, FloatingPointRoundTrip) {
    const Bytes bytes = Stored([](CArchive& ar) { ar << 0.1f << -2.5e300; });
    // Four bytes for the float and eight for the double; a wrong size stops the test before
    // anything is read.
    ASSERT_EQ(bytes.size(), 12u);
    Loaded(bytes, [](CArchive& ar) {
        float f = 0;
        double d = 0;
        ar >> f >> d;
        // Exact comparison is right here, because the bits are stored and not a rounded text.
        EXPECT_EQ(f, 0.1f);
        EXPECT_EQ(d, -2.5e300);
    });
}

TEST(ArchiveStrings, StoresTheUnicodeForm) {
    // The length counts characters, not bytes: 03 is followed by six bytes, and no terminating
    // null is stored.
    EXPECT_EQ(Stored([](CArchive& ar) { ar << CString(L"Hi\u00E9"); }),
              (Bytes{0xFF, 0xFE, 0xFF, 0x03, 0x48, 0x00, 0x69, 0x00, 0xE9, 0x00}));
    // A pointer turns into a bool by a built-in conversion, which C++ prefers to building a
    // CString, so literals need a check of their own.
    EXPECT_EQ(Stored([](CArchive& ar) { ar << L"Hi"; }), (Bytes{0xFF, 0xFE, 0xFF, 0x02, 0x48, 0x00, 0x69, 0x00}))
        << "a literal is a string, not a bool";
    EXPECT_EQ(Stored([](CArchive& ar) { ar << CString(); }), (Bytes{0xFF, 0xFE, 0xFF, 0x00}));
}

class ArchiveStringRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(ArchiveStringRoundTrip, ReadsBackWhatItWrote) {
    const int length = GetParam();
    std::wstring text;
    // The characters run from 0x20 to 0xD01F and then start over, which keeps out the null
    // character and the surrogates from 0xD800 on.
    for (int i = 0; i < length; ++i)
        text.push_back(static_cast<wchar_t>(0x20 + i % 0xD000));
    const CString original(text.c_str(), length);
    const Bytes bytes = Stored([&](CArchive& ar) { ar << original << 42; });
    Loaded(bytes, [&](CArchive& ar) {
        CString back;
        int after = 0;
        ar >> back >> after;
        EXPECT_TRUE(back == original);
        EXPECT_EQ(after, 42) << "the string consumed exactly its own bytes";
    });
}

// The lengths lie on both sides of each change of form: 0xFE and 0xFF for byte to word, 0xFFFD and
// 0xFFFE for word to four bytes. 70000 no longer fits in 16 bits.
INSTANTIATE_TEST_SUITE_P(LengthForms, ArchiveStringRoundTrip,
                         ::testing::Values(0, 1, 0xFE, 0xFF, 0x100, 0xFFFD, 0xFFFE, 0xFFFF, 70000));

TEST(ArchiveStrings, LoadsEightBitStringsThroughTheAnsiCodePage) {
    // Built by hand, as storing a CString gives the wide form. Without the wide mark, 05 is the
    // length and each character takes one byte.
    const Bytes ascii{0x05, 'H', 'e', 'l', 'l', 'o'};
    Loaded(ascii, [](CArchive& ar) {
        CString text;
        ar >> text;
        EXPECT_TRUE(text == L"Hello");
    });

    // 0xE9 lies outside ASCII, so its meaning depends on the machine's code page. The result is
    // compared with CString's own conversion, and with a fixed character only under code page
    // 1252.
    const Bytes accented{0x04, 'c', 'a', 'f', 0xE9};
    Loaded(accented, [](CArchive& ar) {
        CString text;
        ar >> text;
        EXPECT_TRUE(text == CString("caf\xE9")) << "the archive and the string type convert alike";
        if (GetACP() == 1252) {
            EXPECT_TRUE(text == L"caf\u00E9");
        }
    });

    // FF announces a word, and 00 01 is 0x100 with the low byte first, so 256 characters must
    // follow.
    Bytes longForm{0xFF, 0x00, 0x01};
    longForm.insert(longForm.end(), 0x100, 'x');
    Loaded(longForm, [](CArchive& ar) {
        CString text;
        ar >> text;
        EXPECT_TRUE(text == CString(L'x', 0x100));
    });
}

}  // namespace
