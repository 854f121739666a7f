/*
 * Checks CStringArray as a container of strings and as an archived object. The first group edits
 * an array and compares the whole contents after a step, so a wrong shift or a stray entry shows
 * up along with a wrong size. The second group sends arrays through Stored and Loaded to pin the
 * byte layout, the replacement of old contents and the state after a cut stream. Fill sets up the
 * contents and Items turns them into plain vectors for comparison.
 */
#include "ArchiveTestSupport.h"

#include "classlib/CArchiveException.h"
#include "classlib/CInvalidArgException.h"
#include "classlib/CStringArray.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Text is taken up to its first zero, so this helper suits strings without embedded zeros.
std::vector<std::wstring> Items(const CStringArray& array) {
    std::vector<std::wstring> items;
    for (int i = 0; i < array.GetSize(); ++i)
        items.emplace_back(array[i].GetString());
    return items;
}

// The array is emptied first, so a test can call this on one that already has contents.
CStringArray& Fill(CStringArray& array, std::initializer_list<const wchar_t*> items) {
    array.RemoveAll();
    for (const wchar_t* item : items)
        array.Add(item);
    return array;
}

TEST(CStringArray, AddInsertRemove) {
    CStringArray array;
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(array.GetUpperBound(), -1);
    EXPECT_EQ(array.Add(L"a"), 0);
    EXPECT_EQ(array.Add(L"d"), 1);
    // Two copies go in at index 1, which moves "d" from index 1 to index 3.
    array.InsertAt(1, L"b", 2);
    EXPECT_EQ(Items(array), (std::vector<std::wstring>{L"a", L"b", L"b", L"d"}));
    array.SetAt(2, L"c");
    array.ElementAt(0) += L"!";
    EXPECT_EQ(Items(array), (std::vector<std::wstring>{L"a!", L"b", L"c", L"d"}));
    array.RemoveAt(1, 2);
    EXPECT_EQ(Items(array), (std::vector<std::wstring>{L"a!", L"d"}));
    // The array has two elements, so inserting at index 4 fills 2 and 3 with empty strings and
    // makes the size 5.
    array.InsertAt(4, L"z");
    EXPECT_EQ(Items(array), (std::vector<std::wstring>{L"a!", L"d", L"", L"", L"z"})) << "insert past the end grows";
    // The source lies inside the array that is about to shift its elements, so its value must be
    // secured before they move.
    array.InsertAt(0, array[4]);
    EXPECT_EQ(array[0], L"z") << "an element of the array itself is a valid source";
    EXPECT_EQ(array.GetCount(), 6);
    array.RemoveAll();
    EXPECT_EQ(array.GetSize(), 0);
}

TEST(CStringArray, SetSizeAppendCopy) {
    CStringArray array;
    Fill(array, {L"a", L"b", L"c"});
    array.SetSize(1);
    EXPECT_EQ(Items(array), (std::vector<std::wstring>{L"a"}));
    array.SetSize(3);
    EXPECT_EQ(Items(array), (std::vector<std::wstring>{L"a", L"", L""}));
    CStringArray other;
    Fill(other, {L"x", L"y"});
    // Append returns the index of the first added element, which is the old size. Appending the
    // array to itself then returns 5 and doubles it to 10, so the count must be fixed before it
    // grows.
    EXPECT_EQ(array.Append(other), 3);
    EXPECT_EQ(array.Append(array), 5);
    EXPECT_EQ(array.GetSize(), 10);
    array.Copy(other);
    EXPECT_EQ(Items(array), (std::vector<std::wstring>{L"x", L"y"}));
    // Copying an array onto itself must not clear the destination first, as that would lose the
    // source too.
    array.Copy(array);
    EXPECT_EQ(Items(array), (std::vector<std::wstring>{L"x", L"y"}));
}

TEST(CStringArray, OutOfRangeArgumentsThrow) {
    CStringArray array;
    Fill(array, {L"a", L"b"});
    // The const reference selects the const operator[], which has to check its index as well.
    const CStringArray& view = array;
    // Index 2 is the size and so already out of range. RemoveAt(1, 2) starts at a valid index but
    // would end at 3, past the two elements.
    const std::function<void()> misuses[] = {
        [&] { array.GetAt(2); },
        [&] { array.GetAt(-1); },
        [&] { view[2]; },
        [&] { array[-1]; },
        [&] { array.ElementAt(2); },
        [&] { array.SetAt(2, L"x"); },
        [&] { array.SetSize(-1); },
        [&] { array.InsertAt(-1, L"x"); },
        [&] { array.InsertAt(0, L"x", -1); },
        [&] { array.RemoveAt(2); },
        [&] { array.RemoveAt(1, 2); },
        [&] { array.RemoveAt(-1); },
        [&] { array.RemoveAt(0, -1); },
    };
    for (std::size_t i = 0; i < std::size(misuses); ++i)
        EXPECT_THROW(misuses[i](), CInvalidArgException) << "misuse " << i;
    EXPECT_EQ(Items(array), (std::vector<std::wstring>{L"a", L"b"})) << "failed calls change nothing";
}

TEST(CStringArraySerialize, WritesCountThenStrings) {
    CStringArray array;
    // The expected bytes are the count 02 00, then for each string the tag FF FE FF, a length byte
    // and two bytes per unit. The empty string still takes four bytes.
    Fill(array, {L"a", L""});
    EXPECT_EQ(Stored([&](CArchive& ar) { array.Serialize(ar); }),
              (Bytes{0x02, 0x00, 0xFF, 0xFE, 0xFF, 0x01, 'a', 0x00, 0xFF, 0xFE, 0xFF, 0x00}));
}

TEST(CStringArraySerialize, RoundTripReplacesTheOldContents) {
    CStringArray original;
    // The entries cover line breaks, separators, non-ASCII letters and an empty string. The target
    // starts with four elements against three here, so a leftover would show.
    Fill(original, {L"img/a.jpg|Title|Line\r\nTwo|http://x|_blank", L"", L"\u00FCber|\u00E9"});
    const Bytes bytes = Stored([&](CArchive& ar) { original.Serialize(ar); });
    CStringArray loaded;
    Fill(loaded, {L"old1", L"old2", L"old3", L"old4"});
    Loaded(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Items(loaded), Items(original));
}

TEST(CStringArraySerialize, CutStreamLeavesNewSizeWithUnreadEntriesEmpty) {
    CStringArray original;
    Fill(original, {L"first", L"second", L"third"});
    Bytes bytes = Stored([&](CArchive& ar) { original.Serialize(ar); });
    // "third" needs ten bytes of characters and the cut leaves seven. Its prefix is intact, so the
    // failure comes after two strings have been loaded.
    bytes.resize(bytes.size() - 3);
    CStringArray loaded;
    Fill(loaded, {L"old1", L"old2", L"old3", L"old4", L"old5"});
    EXPECT_THROW(Loaded(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
    // The new size is in force before the strings are read: "old4" and "old5" are gone, and the
    // third entry is empty rather than "old3".
    EXPECT_EQ(Items(loaded), (std::vector<std::wstring>{L"first", L"second", L""}));
}

TEST(CStringArraySerialize, EightBitElementsLoad) {
    CStringArray loaded;
    // Without the FF FE FF tag the first byte is the length of an 8-bit string, so 01 'a' loads as
    // one character.
    Loaded({0x02, 0x00, 0x01, 'a', 0x02, 'b', 'c'}, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Items(loaded), (std::vector<std::wstring>{L"a", L"bc"}));
}

}  // namespace
