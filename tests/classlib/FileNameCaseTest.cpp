/*
 * Holds the folding of file names against the ordinal, case-ignoring comparison that Windows
 * provides. The first test walks the 16-bit range unit by unit and demands the same verdict from
 * both, and the second checks whole keys.
 */
#include <classlib/FileNameCase.h>

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// For every UTF-16 unit and the units its case mappings give, the folding
// joins exactly what the ordinal comparison ignoring case holds equal.
TEST(FileNameCase, FoldsAsTheOrdinalComparisonIgnoringCase) {
    int disagreements = 0;
    for (unsigned unit = 1; unit <= 0xFFFF; ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF)
            continue;
        const wchar_t c = static_cast<wchar_t>(unit);
        wchar_t lower = c;
        wchar_t upper = c;
        CharLowerBuffW(&lower, 1);
        CharUpperBuffW(&upper, 1);
        // The flipped bit pairs letters such as 0x41 and 0x61, but also 0x40 and 0x60, which
        // differ by the same bit and are no case pair.
        for (const wchar_t other : {lower, upper, FoldFileNameCase(c), static_cast<wchar_t>(c ^ 0x20)}) {
            const bool equal = CompareStringOrdinal(&c, 1, &other, 1, TRUE) == CSTR_EQUAL;
            // Disagreements are all counted, but only the first five are printed.
            if ((FoldFileNameCase(c) == FoldFileNameCase(other)) != equal && ++disagreements <= 5)
                ADD_FAILURE() << std::hex << "U+" << unit << " and U+" << static_cast<unsigned>(other);
        }
    }
    EXPECT_EQ(disagreements, 0);
}

TEST(FileNameCase, KeysTellTheKelvinSignFromK) {
    EXPECT_EQ(FileNameKey(L"Photo.JPG"), FileNameKey(L"photo.jpg"));
    EXPECT_EQ(FileNameKey(L"\u00C4.jpg"), FileNameKey(L"\u00E4.JPG"));
    EXPECT_NE(FileNameKey(L"\u212A.jpg"), FileNameKey(L"k.jpg"));
    EXPECT_EQ(FileNameKey(L"C:\\Dir\\a.jpg"), L"C:\\DIR\\A.JPG");
}

}  // namespace
