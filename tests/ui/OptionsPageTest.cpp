// The Options page in a sheet of its own, with the lightbox packages the host
// installs beside the test program.
#include "CStringPrinting.h"
#include "SheetPageFixture.h"

#include "res/resource.h"
#include "ui/OptionsFields.h"
#include "ui/TiloraPage2.h"

#include <classlib/CPropertySheet.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <vector>

namespace {

// Runs the page inside a real modal sheet. The page's controls exist only while DoModal runs, so
// the tests check them in queued steps and check the page's members after Run returns.
class OptionsPageRun : public ::testing::Test {
protected:
    OptionsPageRun() : sheet(L"Tilora", &owner) { sheet.AddPage(&page); }

    // All steps are queued before DoModal, which returns only once the sheet closes; the last step
    // therefore has to press OK.
    INT_PTR Run(std::vector<std::function<void()>> steps) {
        for (auto& step : steps)
            script.Then(std::move(step));
        return sheet.DoModal();
    }

    // What a user's pick in a drop-down list sends.
    void Pick(int id, const wchar_t* text) {
        const HWND list = ::GetDlgItem(page.m_hWnd, id);
        // Starting at -1 searches from the first entry. The whole text must match, though letter
        // case doesn't count.
        const LRESULT index =
            ::SendMessageW(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
        // A failed assertion leaves only Pick, and the calling step goes on. CB_SETCURSEL sends no
        // CBN_SELCHANGE of its own, so the notification is sent by hand afterwards; without it the
        // page wouldn't hear of the pick.
        ASSERT_NE(index, CB_ERR) << "no entry " << text;
        ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        ::SendMessageW(page.m_hWnd, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    }
    CString Shown(int id) const {
        const HWND list = ::GetDlgItem(page.m_hWnd, id);
        const LRESULT index = ::SendMessageW(list, CB_GETCURSEL, 0, 0);
        // Gives a failed comparison readable text and keeps "nothing selected" apart from an entry
        // such as "(none)".
        if (index == CB_ERR)
            return L"<no selection>";
        wchar_t text[256] = {};
        ::SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        return text;
    }
    CString Text(int id) const {
        wchar_t text[1024] = {};
        ::GetDlgItemTextW(page.m_hWnd, id, text, 1024);
        return text;
    }
    void Ok() { ClickButton(sheet.m_hWnd, IDOK); }

    // The sheet's constructor takes the owner's address, so the owner is declared first. The page
    // is added in the constructor's body, when every member exists.
    TestOwner owner;
    CPropertySheet sheet;
    CTiloraPage2 page;
    ModalScript script;
};

// Differs from the colorbox settings below, so a test can tell whether the field holds the
// gallery's text or a package's.
constexpr const wchar_t* galleryOptions = L"delegate:'a', type:'image', own";
constexpr const wchar_t* colorboxSettings = L"rel:'$ID$', maxWidth:'95%', maxHeight:'95%'";

// The ranges themselves are held to what the host's field table accepts by
// the field table test.
TEST_F(OptionsPageRun, SpinsHaveTheirRanges) {
    Run({[&] {
        for (const OptionSpin& spin : kOptionSpins) {
            // If the dialog lacks the spin, nothing is written here and both stay -1, so a range
            // starting at 0 can't match by accident.
            int lower = -1, upper = -1;
            ::SendDlgItemMessageW(page.m_hWnd, spin.spinId, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower),
                                  reinterpret_cast<LPARAM>(&upper));
            EXPECT_EQ(lower, spin.lower) << spin.name;
            EXPECT_EQ(upper, spin.upper) << spin.name;
            const OptionField* option = FindOptionField(spin.name);
            // Failing here leaves the step before Ok(); the script then runs out of steps, reports
            // that and closes the window itself.
            ASSERT_NE(option, nullptr) << spin.name;
            EXPECT_EQ(reinterpret_cast<HWND>(::SendDlgItemMessageW(page.m_hWnd, spin.spinId, UDM_GETBUDDY, 0, 0)),
                      ::GetDlgItem(page.m_hWnd, option->controlId))
                << spin.name << " steps another field's edit";
        }
        // The spin sets its edit's number: one step up from the default 0.
        ::SendDlgItemMessageW(page.m_hWnd, IDC_SPACING_SPIN, UDM_SETPOS32, 0, 1);
        EXPECT_EQ(Text(IDC_SPACING), L"1");
        Ok();
    }});
    // The number was set through the spin alone, so this follows it from spin to edit to member.
    EXPECT_EQ(page.spacing, 1);
}

TEST_F(OptionsPageRun, GalleryPackageShowsWithItsOwnTextUntilAnotherIsPicked) {
    page.lightbox = L"magnificpopup";
    page.lightboxOptions = galleryOptions;
    Run({[&] {
        EXPECT_EQ(Shown(IDC_LIGHTBOX), L"magnificpopup");
        EXPECT_EQ(Text(IDC_LIGHTBOX_OPTIONS), galleryOptions);
        // Picking the entry already shown still sends a notification, which must not replace the
        // gallery's text with the package's settings.
        Pick(IDC_LIGHTBOX, L"magnificpopup");
        EXPECT_EQ(Text(IDC_LIGHTBOX_OPTIONS), galleryOptions) << "the same package again";
        ::SetDlgItemTextW(page.m_hWnd, IDC_SPACING, L"42");
        // The 42 is so far only in the edit control. Refilling the controls from the page's
        // members without reading the edits first would lose it.
        Pick(IDC_LIGHTBOX, L"colorbox");
        EXPECT_EQ(Text(IDC_LIGHTBOX_OPTIONS), colorboxSettings);
        EXPECT_EQ(Text(IDC_SPACING), L"42") << "edits made before the pick stay";
        Pick(IDC_LIGHTBOX, L"magnificpopup");
        EXPECT_EQ(Text(IDC_LIGHTBOX_OPTIONS), galleryOptions) << "the gallery's own text comes back";
        Pick(IDC_LIGHTBOX, L"(none)");
        EXPECT_EQ(Text(IDC_LIGHTBOX_OPTIONS), L"");
        // The last pick decides what is stored: colorbox with its settings, not the empty text
        // that "(none)" left.
        Pick(IDC_LIGHTBOX, L"colorbox");
        Ok();
    }});
    EXPECT_EQ(page.lightbox, L"colorbox");
    EXPECT_EQ(page.lightboxOptions, colorboxSettings);
    EXPECT_EQ(page.spacing, 42);
}

TEST_F(OptionsPageRun, StoredNamesThatAreNotInTheListStayUntilPicked) {
    struct Case {
        // The three cases are a name with no match, the beginning of an entry's name, and a name
        // that differs only in letter case.
        const wchar_t* stored;
        const wchar_t* shown;
    } cases[] = {{L"gone", L"(none)"}, {L"magnific", L"magnificpopup"}, {L"COLORBOX", L"colorbox"}};
    for (const Case& c : cases) {
        CTiloraPage2 shownPage;
        // Each case gets a fresh page and sheet, so no selection carries over. The sheet is
        // declared after the page it points to and so is destroyed first.
        CPropertySheet own(L"Tilora", &owner);
        own.AddPage(&shownPage);
        shownPage.lightbox = c.stored;
        shownPage.lightboxOptions = galleryOptions;
        shownPage.captionFontFamily = L"No Such Face";
        // Capturing by reference works because the step runs inside DoModal below, while this
        // pass's page, sheet and case still exist.
        script.Then([&] {
            const HWND list = ::GetDlgItem(shownPage.m_hWnd, IDC_LIGHTBOX);
            wchar_t text[64] = {};
            ::SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(::SendMessageW(list, CB_GETCURSEL, 0, 0)),
                           reinterpret_cast<LPARAM>(text));
            EXPECT_STREQ(text, c.shown);
            // A missing font shows as Arial, when the machine has an Arial.
            const HWND fonts = ::GetDlgItem(shownPage.m_hWnd, IDC_FONT_FAMILY);
            // Without an Arial both sides are CB_ERR, so the comparison also holds on a machine
            // that lacks the font.
            EXPECT_EQ(::SendMessageW(fonts, CB_GETCURSEL, 0, 0),
                      ::SendMessageW(fonts, CB_FINDSTRING, 0, reinterpret_cast<LPARAM>(L"Arial")));
            ClickButton(own.m_hWnd, IDOK);
        });
        EXPECT_EQ(own.DoModal(), IDOK);
        // OK was pressed without a pick, so the stored name must survive even where the list shows
        // another: "magnific" is not rewritten as "magnificpopup".
        EXPECT_EQ(shownPage.lightbox, c.stored);
        EXPECT_EQ(shownPage.lightboxOptions, galleryOptions);
        EXPECT_EQ(shownPage.captionFontFamily, L"No Such Face");
    }
}

TEST_F(OptionsPageRun, SizeOutsideTheListShowsNoneAndStaysUntilPicked) {
    // 17 is missing from the size list and 96 is in it, which covers both outcomes in one run.
    page.titleFontSize = 17;
    page.descriptionFontSize = 96;
    Run({[&] {
        EXPECT_EQ(Shown(IDC_TITLE_SIZE), L"<no selection>");
        EXPECT_EQ(Shown(IDC_DESCRIPTION_SIZE), L"96");
        EXPECT_EQ(::SendDlgItemMessageW(page.m_hWnd, IDC_LOAD_MORE_FONT_SIZE, CB_GETCOUNT, 0, 0), 26);
        Pick(IDC_LOAD_MORE_FONT_SIZE, L"20");
        Ok();
    }});
    // With nothing selected, OK must leave the stored 17 alone; the size picked in the other list
    // is still saved.
    EXPECT_EQ(page.titleFontSize, 17);
    EXPECT_EQ(page.loadMoreFontSize, 20);
}

TEST_F(OptionsPageRun, TextInAnIntegerFieldKeepsTheUserOnThePage) {
    std::wstring message;
    // The first step's Ok() opens a message box and doesn't return until it closes. The second
    // step runs inside the box's own loop and dismisses it; the third finds the sheet still open.
    Run({[&] {
             ::SetDlgItemTextW(page.m_hWnd, IDC_MAX_HEIGHT, L"tall");
             Ok();
         },
         [&] {
             const HWND box = FindOwnedDialog(sheet.m_hWnd);
             ASSERT_NE(box, nullptr) << "no failure message";
             // Kept in a variable outside the steps, because the box and its texts are gone when
             // the run ends.
             message = StaticTexts(box);
             ClickButton(box, IDOK);
         },
         [&] {
             // After the refusal the focus must be back in the field at fault, so that the user
             // can correct it at once.
             EXPECT_EQ(::GetFocus(), ::GetDlgItem(page.m_hWnd, IDC_MAX_HEIGHT));
             ::SetDlgItemTextW(page.m_hWnd, IDC_MAX_HEIGHT, L"300");
             Ok();
         }});
    EXPECT_NE(message.find(L"Please enter an integer."), std::wstring::npos) << message.c_str();
    // Only the second OK gets through, so the member holds the corrected number.
    EXPECT_EQ(page.maxHeight, 300);
}

}  // namespace
