/*
 * Moves the gallery's settings between the page's members and its controls, mostly by walking the
 * table kOptionFields, whose entries pair a control with a member pointer and a kind of exchange.
 * The constructor takes the defaults from the gallery's field table, and DoDataExchange serves
 * both directions. The lists for package, font and font sizes are filled or selected in
 * OnInitDialog, and their change handlers copy a new choice into the members. Changing the package
 * also replaces the options text.
 */
#include "ui/TiloraPage2.h"

#include "lightbox/LightboxPackages.h"
#include "res/resource.h"
#include "ui/OptionsFields.h"

#include <classlib/CDataExchange.h>
#include <classlib/CStringArray.h>

#include <cwchar>

namespace {

// The loops below use one index for both spins and kOptionSpins, so the two must have equal
// length.
static_assert(kOptionSpins.size() == std::tuple_size_v<decltype(CTiloraPage2::spins)>, "a spin without its range");

CString SizeText(int points) {
    CString text;
    text.Format(L"%d", points);
    return text;
}

// Entries and search text both come from SizeText, so an exact match finds the size whenever
// kFontSizes contains it.
void FillSizeList(CComboBox& list, int selected) {
    for (int points : kFontSizes)
        list.AddString(SizeText(points));
    // A size outside the list shows no selection.
    list.SetCurSel(list.FindStringExact(-1, SizeText(selected)));
}

// Sets value to the selected size; leaves it alone without a selection.
void ReadSelectedSize(const CComboBox& list, int& value) {
    const int selected = list.GetCurSel();
    if (selected == CB_ERR)
        return;
    CString text;
    list.GetLBText(selected, text);
    // Reverses SizeText: the entry "12" becomes 12.
    value = static_cast<int>(std::wcstol(text, nullptr, 10));
}

}  // namespace

BEGIN_MESSAGE_MAP(CTiloraPage2, CGalleryPage)
    ON_CBN_SELCHANGE(IDC_LIGHTBOX, OnLightboxChange)
    ON_CBN_SELCHANGE(IDC_FONT_FAMILY, OnFontChange)
    ON_CBN_SELCHANGE(IDC_TITLE_SIZE, OnTitleSizeChange)
    ON_CBN_SELCHANGE(IDC_DESCRIPTION_SIZE, OnDescriptionSizeChange)
    ON_CBN_SELCHANGE(IDC_LOAD_MORE_FONT_SIZE, OnLoadMoreFontSizeChange)
END_MESSAGE_MAP()

CTiloraPage2::CTiloraPage2() : CGalleryPage(IDD_OPTIONS_PAGE) {
    // The gallery's defaults until the sheet copies the gallery's values in.
    for (const OptionField& option : kOptionFields) {
        // The result is used without a null test, so every name in kOptionFields must also be a
        // gallery field.
        const GalleryField::Value& value = FindGalleryField(option.name)->defaultValue;
        // The visit yields a pointer to a member of this page, and the member's type selects the
        // alternative read from the default: strings are held as const wchar_t*, other types as
        // themselves. A default of another type makes std::get throw.
        std::visit(
            [&](auto member) {
                using Member = std::remove_reference_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<Member, CString>)
                    this->*member = std::get<const wchar_t*>(value);
                else
                    this->*member = std::get<Member>(value);
            },
            option.member);
    }
}

CTiloraPage2::~CTiloraPage2() = default;

void CTiloraPage2::DoDataExchange(CDataExchange* dx) {
    CGalleryPage::DoDataExchange(dx);
    // The controls are attached before any values are exchanged, and OnInitDialog relies on them
    // once its base call returns.
    DDX_Control(dx, IDC_CAPTION_BACKGROUND, captionBackgroundPicker);
    DDX_Control(dx, IDC_CAPTION_TEXT, captionTextPicker);
    DDX_Control(dx, IDC_LOAD_MORE_BACKGROUND, loadMoreBackgroundPicker);
    DDX_Control(dx, IDC_LOAD_MORE_TEXT, loadMoreTextPicker);
    DDX_Control(dx, IDC_FONT_FAMILY, fontList);
    DDX_Control(dx, IDC_TITLE_SIZE, titleSizeList);
    DDX_Control(dx, IDC_DESCRIPTION_SIZE, descriptionSizeList);
    DDX_Control(dx, IDC_LOAD_MORE_FONT_SIZE, loadMoreFontSizeList);
    DDX_Control(dx, IDC_LIGHTBOX, lightboxList);
    for (std::size_t i = 0; i < spins.size(); ++i)
        DDX_Control(dx, kOptionSpins[i].spinId, spins[i]);

    for (const OptionField& option : kOptionFields) {
        std::visit(
            [&](auto member) {
                auto& value = this->*member;
                using Value = std::remove_reference_t<decltype(value)>;
                // The branches are chosen at compile time, because each DDX function accepts only
                // certain value types. Within a branch, a field whose exchange kind is not handled
                // there is passed over.
                if constexpr (std::is_same_v<Value, CString>) {
                    if (option.exchange == OptionExchange::Text)
                        DDX_Text(dx, option.controlId, value);
                } else if constexpr (std::is_same_v<Value, COLORREF>) {
                    if (option.exchange == OptionExchange::Color)
                        DDX_ColorPicker(dx, option.controlId, value);
                } else {
                    switch (option.exchange) {
                    case OptionExchange::IntegerText:
                        DDX_Text(dx, option.controlId, value);
                        break;
                    case OptionExchange::Check:
                        DDX_Check(dx, option.controlId, value);
                        break;
                    case OptionExchange::ListIndex:
                        DDX_CBIndex(dx, option.controlId, value);
                        break;
                    // Other kinds exchange nothing here, so such a member changes only where other
                    // code sets it.
                    default:
                        break;
                    }
                }
            },
            option.member);
    }
}

BOOL CTiloraPage2::OnInitDialog() {
    CGalleryPage::OnInitDialog();
    // Needs the spins attached by the base call above; each range comes from the table entry at
    // the same index.
    for (std::size_t i = 0; i < spins.size(); ++i)
        spins[i].SetRange(kOptionSpins[i].lower, kOptionSpins[i].upper);

    CStringArray packages;
    ListLightboxPackages(packages);
    for (int i = 0; i < packages.GetSize(); ++i)
        lightboxList.AddString(packages[i]);
    // Must follow the filling of the list, which it searches.
    SelectLightbox();
    SelectFont();

    FillSizeList(titleSizeList, titleFontSize);
    FillSizeList(descriptionSizeList, descriptionFontSize);
    FillSizeList(loadMoreFontSizeList, loadMoreFontSize);
    return TRUE;
}

// Shows the gallery's package; the member keeps the stored name.
void CTiloraPage2::SelectLightbox() {
    // From the second entry round to "(none)", which is tried last.
    const int found = lightboxList.FindString(0, lightbox);
    // FindString matches by prefix and ignores case. Without a match the first entry is shown.
    lightboxList.SetCurSel(found == CB_ERR ? 0 : found);
    // Keeps the entry's own spelling, which may differ from the stored name, because
    // OnLightboxChange compares against text read from the list.
    if (found != CB_ERR)
        lightboxList.GetLBText(found, ownLightboxEntry);
    ownLightboxOptions = lightboxOptions;
}

// Shows the gallery's font, or Arial when it is not installed; the member
// keeps the stored name.
void CTiloraPage2::SelectFont() {
    int found = fontList.FindString(-1, captionFontFamily);
    if (found == CB_ERR)
        found = fontList.FindString(0, L"Arial");
    // If Arial is missing too, found is CB_ERR and the list shows no selection.
    fontList.SetCurSel(found);
}

void CTiloraPage2::OnLightboxChange() {
    const int selected = lightboxList.GetCurSel();
    if (selected == CB_ERR)
        return;
    const CString previous = lightbox;
    lightboxList.GetLBText(selected, lightbox);
    // Picking the current package again must not replace options the user has edited.
    if (lightbox == previous)
        return;
    // Keeps what was typed so far; a text that does not read has been told
    // and the choice still goes on.
    UpdateData(TRUE);
    // Assigned after the controls are read, so that reading cannot overwrite it. Suppose the page
    // opened with package A: choosing B loads B's settings, and returning to A restores the text A
    // had at opening, without edits made since.
    lightboxOptions = lightbox == ownLightboxEntry
                          ? ownLightboxOptions
                          : ReadLightboxValue(lightbox, L"init", L"settings", kInitValueCapacity);
    // Writes the members back to the controls so that the new options text shows.
    UpdateData(FALSE);
}

void CTiloraPage2::OnFontChange() {
    const int selected = fontList.GetCurSel();
    // Copies the name only on a user's choice, so showing Arial as a substitute does not change
    // the stored font.
    if (selected != CB_ERR)
        fontList.GetLBText(selected, captionFontFamily);
}

void CTiloraPage2::OnTitleSizeChange() {
    // Runs when the user changes the selection; filling the list only reads titleFontSize, so a
    // size missing from the list is not replaced by showing it.
    ReadSelectedSize(titleSizeList, titleFontSize);
}

void CTiloraPage2::OnDescriptionSizeChange() {
    ReadSelectedSize(descriptionSizeList, descriptionFontSize);
}

void CTiloraPage2::OnLoadMoreFontSizeChange() {
    ReadSelectedSize(loadMoreFontSizeList, loadMoreFontSize);
}
