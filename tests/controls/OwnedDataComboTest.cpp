// The combo box whose entries own their data: each object freed once, at
// whichever end comes first.
#include "TestOwner.h"

#include "controls/OwnedDataCombo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {

// Notes its own end in the set the test watches.
struct Tracked {
    explicit Tracked(std::multiset<int>& ended, int number) : ended(ended), number(number) {}
    ~Tracked() { ended.insert(number); }
    std::multiset<int>& ended;
    int number;
};

class TrackedCombo : public COwnedDataCombo<Tracked> {
public:
    using COwnedDataCombo::AddEntry;
    using COwnedDataCombo::DeleteEntry;
    using COwnedDataCombo::EntryData;
};

TEST(OwnedDataCombo, FreesEachEntrysDataOnceAtWhicheverEndComesFirst) {
    TestOwner owner;
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<TrackedCombo>&)> end;
    } cases[] = {
        {"the window destroyed first", [](auto& combo) { combo->DestroyWindow(); }},
        {"the object destroyed first", [](auto& combo) { combo.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::multiset<int> ended;
        auto combo = std::make_unique<TrackedCombo>();
        ASSERT_TRUE(
            combo->Create(L"COMBOBOX", L"", WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, RECT{0, 0, 200, 200}, &owner, 100));
        // Sorted: each object stays with its own text wherever it lands.
        for (const auto& [text, number] : {std::pair{L"c", 3}, {L"a", 1}, {L"b", 2}})
            combo->AddEntry(text, std::make_unique<Tracked>(ended, number));
        ASSERT_EQ(combo->GetCount(), 3);
        EXPECT_EQ(combo->EntryData(0)->number, 1);
        EXPECT_EQ(combo->EntryData(2)->number, 3);
        EXPECT_EQ(combo->EntryData(3), nullptr) << "outside the list";

        combo->DeleteEntry(1);
        EXPECT_EQ(ended, std::multiset<int>{2});
        EXPECT_EQ(combo->EntryData(1)->number, 3);

        c.end(combo);
        EXPECT_EQ(ended, (std::multiset<int>{1, 2, 3}));
        combo.reset();
        EXPECT_EQ(ended, (std::multiset<int>{1, 2, 3})) << "freed again";
    }
}

}  // namespace
