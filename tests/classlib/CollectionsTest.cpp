/*
 * Exercises CObList, a list of object pointers walked by POSITION, and CMapStringToString, a map
 * from text to text. For the list, the fixture reads the contents in both directions, so damage to
 * either chain of links shows after an insertion or removal. For the map, Contents copies the
 * entries into a sorted std::map, which makes the comparison independent of the visiting order.
 * Both are also run at larger sizes, and a null position must throw CInvalidArgException.
 */
#include "classlib/CInvalidArgException.h"
#include "classlib/CMapStringToString.h"
#include "classlib/CObList.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A minimal CObject with a number to recognise it by. The list takes CObject pointers, so its
// elements must derive from that class.
class Item : public CObject {
public:
    explicit Item(int value = 0) : value(value) {}
    int value;
};

// The cast is unchecked, so only lists that hold Item objects may be read through this helper.
int ValueAt(const CObject* object) {
    return static_cast<const Item*>(object)->value;
}

class CObListTest : public ::testing::Test {
protected:
    std::vector<int> Forward() const {
        std::vector<int> values;
        // The loop has no step of its own: GetNext returns the element at pos and advances pos,
        // which becomes null after the last element.
        for (POSITION pos = list.GetHeadPosition(); pos;)
            values.push_back(ValueAt(list.GetNext(pos)));
        return values;
    }

    // The mirror of Forward, starting at the tail. A removal that repaired the links in one
    // direction only would make the two disagree.
    std::vector<int> Backward() const {
        std::vector<int> values;
        for (POSITION pos = list.GetTailPosition(); pos;)
            values.push_back(ValueAt(list.GetPrev(pos)));
        return values;
    }

    // The items belong to the fixture and the list holds only their addresses. Being declared
    // first, they outlive the list, and the list must not delete them.
    Item items[5]{Item(0), Item(1), Item(2), Item(3), Item(4)};
    CObList list;
};

TEST_F(CObListTest, AddsAtBothEndsAndWalksBothWays) {
    EXPECT_TRUE(list.IsEmpty());
    // Alternating ends builds the order step by step: 2, then 1 2, then 1 2 3, then 0 1 2 3.
    list.AddTail(&items[2]);
    list.AddHead(&items[1]);
    list.AddTail(&items[3]);
    list.AddHead(&items[0]);
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(Forward(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Backward(), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(list.GetHead(), &items[0]);
    EXPECT_EQ(list.GetTail(), &items[3]);
}

TEST_F(CObListTest, RemovesAnywhereAndKeepsTheLinks) {
    POSITION positions[5];
    // The positions are kept because they must stay valid while other elements are removed:
    // numbers 1 and 3 are used only after their neighbours have gone.
    for (int i = 0; i < 5; ++i)
        positions[i] = list.AddTail(&items[i]);
    list.RemoveAt(positions[2]);
    EXPECT_EQ(Forward(), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(Backward(), (std::vector<int>{4, 3, 1, 0}));
    EXPECT_EQ(list.RemoveHead(), &items[0]);
    EXPECT_EQ(list.RemoveTail(), &items[4]);
    EXPECT_EQ(Forward(), (std::vector<int>{1, 3}));
    list.RemoveAt(positions[1]);
    list.RemoveAt(positions[3]);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.GetTailPosition(), nullptr);
    // Adding to a list that has just become empty must set head and tail again, so stale end
    // pointers would show here.
    list.AddTail(&items[4]);
    EXPECT_EQ(Forward(), (std::vector<int>{4})) << "the list is usable after emptying";
}

TEST_F(CObListTest, FindAndReplaceInPlace) {
    for (Item& item : items)
        list.AddTail(&item);
    // The same pointer is now in the list twice, at index 1 and at the end.
    list.AddTail(&items[1]);
    const POSITION first = list.Find(&items[1]);
    ASSERT_NE(first, nullptr);
    // A search given a position begins after it, so passing the last hit finds the next one, and
    // passing the second finds none.
    const POSITION second = list.Find(&items[1], first);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(list.Find(&items[1], second), nullptr);
    Item other(9);
    EXPECT_EQ(list.Find(&other), nullptr);
    // GetAt returns a reference to the stored pointer, so the assignment swaps the element without
    // touching the links.
    list.GetAt(second) = &other;
    EXPECT_EQ(Forward(), (std::vector<int>{0, 1, 2, 3, 4, 9}));
}

TEST_F(CObListTest, EmptyListAndNullPositionThrow) {
    const CObList& view = list;
    EXPECT_THROW(list.GetHead(), CInvalidArgException);
    EXPECT_THROW(view.GetTail(), CInvalidArgException);
    EXPECT_THROW(list.RemoveHead(), CInvalidArgException);
    EXPECT_THROW(list.RemoveTail(), CInvalidArgException);
    // GetNext updates its argument, so it needs a variable, whereas GetAt and RemoveAt accept a
    // literal null.
    POSITION none = nullptr;
    EXPECT_THROW(list.GetNext(none), CInvalidArgException);
    EXPECT_THROW(list.GetAt(nullptr), CInvalidArgException);
    EXPECT_THROW(list.RemoveAt(nullptr), CInvalidArgException);
}

TEST(CObListSize, MillionElementsBuiltWalkedAndDestroyedWithoutRecursion) {
    constexpr int count = 1000000;
    // One object is added a million times. Only the number of nodes matters, and the list allows
    // repeated pointers.
    Item item;
    {
        // The block ends the list's life inside the test. A destructor that called itself once per
        // node could exhaust the stack at this size.
        auto list = std::make_unique<CObList>();
        for (int i = 0; i < count; ++i)
            list->AddTail(&item);
        int walked = 0;
        for (POSITION pos = list->GetHeadPosition(); pos; list->GetNext(pos))
            ++walked;
        EXPECT_EQ(walked, count);
        EXPECT_EQ(list->GetCount(), count);
    }
    // The second list covers the other route: it grows at the head and is emptied by RemoveAll
    // instead of the destructor.
    CObList cleared(1);
    for (int i = 0; i < count; ++i)
        cleared.AddHead(&item);
    cleared.RemoveAll();
    EXPECT_TRUE(cleared.IsEmpty());
}

std::map<std::wstring, std::wstring> Contents(const CMapStringToString& map) {
    std::map<std::wstring, std::wstring> contents;
    CString key;
    CString value;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        map.GetNextAssoc(pos, key, value);
        // emplace reports false when the key is already present, which exposes an iteration that
        // returns to the same entry.
        EXPECT_TRUE(contents.emplace(key.GetString(), value.GetString()).second) << "visited twice";
    }
    return contents;
}

TEST(CMapStringToString, SetLookupRemove) {
    CMapStringToString map;
    EXPECT_TRUE(map.IsEmpty());
    map.SetAt(L"name", L"Shoes");
    map.SetAt(L"url", L"shoes.html");
    // Setting an existing key replaces its value, so the count stays at 2.
    map.SetAt(L"name", L"Hats");
    EXPECT_EQ(map.GetCount(), 2);
    CString value;
    EXPECT_TRUE(map.Lookup(L"name", value));
    EXPECT_TRUE(value == L"Hats");
    EXPECT_FALSE(map.Lookup(L"Name", value)) << "keys are case-sensitive";
    EXPECT_TRUE(value == L"Hats") << "a failed lookup leaves the value alone";
    // Reading a missing key through operator[] creates it with an empty value; Lookup is the way
    // to ask without inserting.
    EXPECT_TRUE(map[L"missing"].IsEmpty());
    EXPECT_EQ(map.GetCount(), 3) << "operator[] inserts";
    // operator[] returns a reference to the stored value, so the appended text lands in the map.
    map[L"url"] += L"#top";
    EXPECT_EQ(Contents(map), (std::map<std::wstring, std::wstring>{
                                 {L"missing", L""}, {L"name", L"Hats"}, {L"url", L"shoes.html#top"}}));
    EXPECT_TRUE(map.RemoveKey(L"name"));
    EXPECT_FALSE(map.RemoveKey(L"name"));
    EXPECT_FALSE(map.Lookup(L"name", value));
    // The empty string is an ordinary key and is found like the others.
    map.SetAt(L"", L"empty key");
    EXPECT_TRUE(map.Lookup(L"", value));
    EXPECT_TRUE(value == L"empty key");
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    POSITION none = nullptr;
    EXPECT_THROW(map.GetNextAssoc(none, value, value), CInvalidArgException);
}

TEST(CMapStringToString, ManyKeysThroughGrowthAndRemoval) {
    CMapStringToString map(3);
    std::map<std::wstring, std::wstring> expected;
    for (int i = 0; i < 5000; ++i) {
        const std::wstring key = L"key" + std::to_wstring(i);
        map.SetAt(key.c_str(), std::to_wstring(i * 7).c_str());
        expected[key] = std::to_wstring(i * 7);
    }
    // Every third key goes, from key0 to key4998. That is 1667 of 5000, and 3333 must remain
    // reachable after the removals.
    for (int i = 0; i < 5000; i += 3) {
        const std::wstring key = L"key" + std::to_wstring(i);
        EXPECT_TRUE(map.RemoveKey(key.c_str()));
        expected.erase(key);
    }
    EXPECT_EQ(map.GetCount(), static_cast<int>(expected.size()));
    EXPECT_EQ(Contents(map), expected);
    // key0 was among the removed keys, so this checks that a key can return after its entry has
    // been taken out.
    map.SetAt(L"key0", L"back");
    EXPECT_TRUE(map[L"key0"] == L"back");
}

TEST(CMapStringToString, ValueFromTheMapItselfSurvivesGrowth) {
    CMapStringToString map;
    map.SetAt(L"source", L"value");
    for (int i = 0; i < 100; ++i) {
        const std::wstring key = L"copy" + std::to_wstring(i);
        // The value is a reference into the map that is about to grow. Insertion must not lose or
        // change it while entries are added or rearranged, and the hundred rounds give growth a
        // chance to happen.
        map.SetAt(key.c_str(), map[L"source"]);
    }
    CString value;
    EXPECT_TRUE(map.Lookup(L"copy99", value));
    EXPECT_TRUE(value == L"value");
}

}  // namespace
