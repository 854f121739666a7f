// The remembered texts of a history combo box: what it loads from the
// application's registry key, which texts it takes, how it keeps its list,
// and what it writes back, all read back through the registry.
#include "TestOwner.h"
#include "TestProfile.h"

#include "controls/HistoryCombo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* Section = L"URL_History";

// The values are named after their section, with an index from 0: index 3 gives URL_History3.
std::wstring Name(int index) {
    return Section + std::to_wstring(index);
}

// A history combo box as the Image dialog has one: an unsorted drop-down
// combo box in a window.
class History : public ::testing::Test {
protected:
    // Replaces an earlier combo box by a new one, so a second call within a test shows what a
    // later session would load from the registry.
    void Open(const wchar_t* section = Section) {
        combo = std::make_unique<CHistoryCombo>();
        const RECT rect{10, 10, 300, 200};
        ASSERT_TRUE(combo->Create(L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                                  rect, &owner, 149));
        combo->LoadHistory(section);
    }
    // Writes from index 0 upwards and leaves values at higher indexes as they are.
    void Store(const std::vector<std::wstring>& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            profile.WriteText(Section, Name(static_cast<int>(i)).c_str(), values[i]);
    }
    // What the user confirms: the edit field's text, then the addition.
    int Confirm(const wchar_t* text) {
        // AddToHistory reads the text from the edit field. The index it returns is that of the new
        // or already listed text, or -1 for a text it refuses.
        combo->SetWindowText(text);
        return combo->AddToHistory();
    }
    std::vector<std::wstring> Listed() const {
        std::vector<std::wstring> texts;
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString text;
            combo->GetLBText(i, text);
            texts.emplace_back(text.GetString());
        }
        return texts;
    }
    // Reads up to the first index that has no value, so anything stored behind a gap is not
    // returned.
    std::vector<std::wstring> Stored() const {
        std::vector<std::wstring> values;
        for (int i = 0;; ++i) {
            const std::optional<std::wstring> value = profile.ReadText(Section, Name(i).c_str());
            if (!value)
                return values;
            values.push_back(*value);
        }
    }

    // Members are destroyed in reverse order: the combo box goes before its owner window, and both
    // go while the profile still stands.
    TestProfile profile;
    TestOwner owner;
    std::unique_ptr<CHistoryCombo> combo;
};

TEST_F(History, LoadsEachValuesFirstFieldAndWritesBackTwoFields) {
    // The three values cover a second field that is kept, a value with no bar, and a third field,
    // which is lost when the list is written back.
    Store({L"http://a.example/|kept", L"mailto:b@example.com", L"http://c.example/|second|third"});
    Open();
    EXPECT_EQ(Listed(),
              (std::vector<std::wstring>{L"http://a.example/", L"mailto:b@example.com", L"http://c.example/"}));
    EXPECT_EQ(combo->GetCount(), 3);

    // A listed text in another letter case adds nothing and moves nothing,
    // yet the whole list is written again.
    EXPECT_EQ(Confirm(L"  MAILTO:B@EXAMPLE.COM "), 1);
    EXPECT_EQ(Listed()[1], L"mailto:b@example.com");
    EXPECT_EQ(Stored(), (std::vector<std::wstring>{L"http://a.example/|kept", L"mailto:b@example.com|",
                                                   L"http://c.example/|second"}));
}

TEST_F(History, TakesTrimmedTextsAndRefusesTheExcludedOnes) {
    Open();
    struct Case {
        const wchar_t* typed;
        int index;
    } cases[] = {
        {L"", -1},
        {L"   ", -1},
        {L"http://", -1},
        {L" http:// ", -1},
        {L"./index.html", -1},
        {L"../albums/summer.html", -1},
        {L"http://example.com/./x", -1},
        {L"  http://example.com/  ", 0},
        {L"HTTP://", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "typed " << ::testing::PrintToString(std::wstring(c.typed)));
        EXPECT_EQ(Confirm(c.typed), c.index);
    }
    EXPECT_EQ(Stored(), (std::vector<std::wstring>{L"http://example.com/|", L"HTTP://|"}));
    // Counted separately because Stored stops at a gap and would miss a refused text written
    // further up.
    EXPECT_EQ(profile.ValueCount(Section), 2);
}

// The end is exclusive: from 1 to 3 gives site1 and site2.
std::vector<std::wstring> Numbered(int from, int to) {
    std::vector<std::wstring> texts;
    for (int i = from; i < to; ++i)
        texts.push_back(L"http://site" + std::to_wstring(i) + L".example/");
    return texts;
}

// Takes its own copy, so the caller can go on comparing the plain texts with the list.
std::vector<std::wstring> WithBar(std::vector<std::wstring> texts) {
    for (std::wstring& text : texts)
        text += L"|";
    return texts;
}

TEST_F(History, ANewTextDropsTheOldestOnceTheListIsFull) {
    // With 16 stored, one goes and one comes, and the new text gets index 15. With 20 stored still
    // only one goes, so the list stays at 20 and the new index is 19: a longer list is not cut
    // down to 16.
    for (const int stored : {16, 20}) {
        SCOPED_TRACE(::testing::Message() << stored << " stored entries");
        ::RegDeleteTreeW(HKEY_CURRENT_USER, profile.SectionPath(Section).c_str());
        Store(WithBar(Numbered(0, stored)));
        Open();
        EXPECT_EQ(Confirm(L"http://new.example/"), stored - 1);
        std::vector<std::wstring> expected = Numbered(1, stored);
        expected.push_back(L"http://new.example/");
        EXPECT_EQ(Listed(), expected);
        EXPECT_EQ(Stored(), WithBar(expected));
    }
}

TEST_F(History, BelowSixteenEntriesNothingIsDropped) {
    // Fifteen entries and the new one make 16, which is still allowed; the first entry goes only
    // when 16 are there before the addition.
    Store(WithBar(Numbered(0, 15)));
    Open();
    EXPECT_EQ(Confirm(L"http://new.example/"), 15);
    EXPECT_EQ(Listed().front(), Numbered(0, 1).front());
    EXPECT_EQ(combo->GetCount(), 16);
}

TEST_F(History, AGapHidesTheLaterValuesUntilItIsFilled) {
    Store(WithBar(Numbered(0, 6)));
    // An index with an empty value and an index with no value must end the loading alike.
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "an empty value at 3" : "no value at 3");
        if (empty)
            profile.WriteText(Section, Name(3).c_str(), L"");
        else
            profile.Delete(Section, Name(3).c_str());
        Open();
        EXPECT_EQ(Listed(), Numbered(0, 3));
        // Only indexes 0 to 2 were loaded, so this text becomes index 3 and closes the gap. The
        // write covers 0 to 3, and the old values at 4 and 5 can be reached again.
        Confirm(L"http://filled.example/");
        EXPECT_EQ(Stored().size(), 6u) << "index 3 written again, 4 and 5 untouched";
        EXPECT_EQ(*profile.ReadText(Section, Name(4).c_str()), WithBar(Numbered(4, 5)).front());
        Open();
        EXPECT_EQ(combo->GetCount(), 6) << "the hidden values come back";
        // Puts the original text back at index 3, so that the second round starts from the same
        // six values.
        Store(WithBar(Numbered(0, 6)));
    }
}

TEST_F(History, AValueThatIsTooLongOrNotAStringEndsTheLoading) {
    // The prefix has 7 characters, and 7 + 252 = 259 is the longest value that still loads.
    const std::wstring fits = L"http://" + std::wstring(252, L'x');  // 259 characters
    struct Case {
        const char* name;
        std::function<void()> storeSecond;
        int loaded;
    } cases[] = {
        {"259 characters", [&] { profile.WriteText(Section, Name(1).c_str(), fits); }, 3},
        {"260 characters", [&] { profile.WriteText(Section, Name(1).c_str(), fits + L"y"); }, 1},
        {"260 characters without a terminator",
         [&] { profile.WriteUnterminated(Section, Name(1).c_str(), fits + L"y"); }, 1},
        {"4000 characters", [&] { profile.WriteText(Section, Name(1).c_str(), std::wstring(4000, L'z')); }, 1},
        {"a number", [&] { profile.WriteNumber(Section, Name(1).c_str(), 0x00700074); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rewrites all three values, so that nothing from the case before is left at index 1. The
        // third value tells an ended loading from a skipped entry: a count of 1 means it was not
        // reached, where skipping would give 2.
        Store({L"http://first.example/|", L"placeholder", L"http://third.example/|"});
        c.storeSecond();
        Open();
        ASSERT_EQ(combo->GetCount(), c.loaded);
        EXPECT_EQ(Listed().front(), L"http://first.example/");
    }
}

// Stored with its "|", a text of 259 characters would make a value that
// the loading ends at, hiding every later entry with it.
TEST_F(History, TakesNoTextTooLongToBeLoadedAgain) {
    // 7 + 251 = 258 characters, and with the bar 259, just what the loading accepts. One character
    // more has to be refused.
    const std::wstring longest = L"http://" + std::wstring(251, L'x');  // 258 characters
    Open();
    EXPECT_EQ(Confirm((longest + L"y").c_str()), -1);
    // Index 0 also shows that the refused text left nothing in the list.
    EXPECT_EQ(Confirm(longest.c_str()), 0);
    EXPECT_EQ(Confirm(L"http://after.example/"), 1);
    Open();
    EXPECT_EQ(Listed(), (std::vector<std::wstring>{longest, L"http://after.example/"}));
}

TEST_F(History, WithoutAReachableKeyNothingIsReadOrWritten) {
    Store({L"http://stored.example/|"});
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const wchar_t* section;
    } cases[] = {
        // A key name part longer than the registry allows cannot be created.
        {"a key that cannot be created", [] {}, nullptr},
        {"an application without a registry key", [&] { profile.app.m_pszRegistryKey = nullptr; }, Section},
    };
    // Registry key names end at 255 characters, so 300 cannot be created. The first case has a
    // null section to select this name.
    const std::wstring tooLong(300, L'k');
    // The order matters: the second case takes the registry key from the application and does not
    // give it back, so no case that needs the key may follow it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        Open(c.section ? c.section : tooLong.c_str());
        EXPECT_EQ(combo->GetCount(), 0);
        EXPECT_EQ(Confirm(L"http://typed.example/"), 0) << "the list still changes for the dialog's life";
        // Read through the profile and not through the combo box, so it shows that the stored
        // value was neither replaced nor added to.
        EXPECT_EQ(Stored(), std::vector<std::wstring>{L"http://stored.example/|"});
    }
}

TEST(HistoryWithoutApplication, LoadsAndSavesNothing) {
    // The test stands outside the fixture because the fixture's profile brings an application, and
    // here there must be none.
    ASSERT_EQ(AfxGetApp(), nullptr);
    TestOwner owner;
    CHistoryCombo combo;
    ASSERT_TRUE(
        combo.Create(L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, RECT{10, 10, 300, 200}, &owner, 149));
    combo.LoadHistory(Section);
    EXPECT_EQ(combo.GetCount(), 0);
    combo.SetWindowText(L"http://typed.example/");
    // The text still enters the list at index 0, though there is no application whose registry key
    // could keep it.
    EXPECT_EQ(combo.AddToHistory(), 0);
}

}  // namespace
