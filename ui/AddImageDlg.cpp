#include "ui/AddImageDlg.h"

#include "res/resource.h"
#include "ui/PictureFiles.h"
#include "ui/SelectPageDlg.h"

#include <classlib/AfxMessageBox.h>
#include <classlib/CDataExchange.h>
#include <classlib/CFileDialog.h>

namespace {

constexpr int ExternalLink = 0;
constexpr int PageLink = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CAddImageDlg, CDialog)
    ON_BN_CLICKED(IDC_BROWSE, OnBrowse)
    ON_CBN_SELCHANGE(IDC_LINK_TYPE, OnLinkTypeChange)
    ON_BN_CLICKED(IDC_SELECT_PAGE, OnSelectPage)
END_MESSAGE_MAP()

CAddImageDlg::CAddImageDlg(CWnd* parent) : CDialog(IDD_IMAGE, parent), siteStructure(nullptr), linkType(PageLink) {}

void CAddImageDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LINK, urlHistory);
    DDX_Text(dx, IDC_IMAGE_FILE, imageFile);
    DDX_Text(dx, IDC_IMAGE_DESCRIPTION, description);
    DDX_Text(dx, IDC_IMAGE_TITLE, title);
    DDX_CBString(dx, IDC_TARGET, target);
    // Needed only when filling the controls, and only after DDX_CBString, which selects a list
    // item by its beginning.
    if (!dx->m_bSaveAndValidate)
        ShowTargetAsStored();
    DDX_Text(dx, IDC_LINK, link);
    DDX_CBIndex(dx, IDC_LINK_TYPE, linkType);
    DDX_Text(dx, IDC_PAGE_NAME, pageName);
}

void CAddImageDlg::ShowTargetAsStored() {
    // The list item that the target begins is selected, but the text stays
    // the stored one: "_s" must not come back as "_self" from an untouched OK.
    CWnd* targetList = GetDlgItem(IDC_TARGET);
    CString shown;
    targetList->GetWindowText(shown);
    if (shown != target)
        targetList->SetWindowText(target);
}

BOOL CAddImageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Has to follow the base call, whose data exchange attaches urlHistory to its control.
    urlHistory.LoadHistory(L"URL_History");
    ShowLink();
    if (link.IsEmpty()) {
        UpdateData(TRUE);
        SwitchLinkType(linkType);
        UpdateData(FALSE);
    }
    return TRUE;
}

void CAddImageDlg::ShowLinkMode(bool pageMode) {
    GetDlgItem(IDC_TARGET_LABEL)->EnableWindow(TRUE);
    GetDlgItem(IDC_TARGET)->EnableWindow(TRUE);
    GetDlgItem(IDC_SELECT_PAGE)->ShowWindow(pageMode ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_PAGE_NAME)->ShowWindow(pageMode ? SW_SHOW : SW_HIDE);
    urlHistory.ShowWindow(pageMode ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_LINK_LABEL)->SetWindowText(pageMode ? L"&Page:" : L"&URL:");
}

void CAddImageDlg::FocusLinkField() {
    // A combo box that can be typed into holds a separate edit window, and that is the one to
    // receive the focus.
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (::GetComboBoxInfo(urlHistory, &info) && info.hwndItem)
        ::SetFocus(info.hwndItem);
}

void CAddImageDlg::ShowLink() {
    CWnd* linkTypeList = GetDlgItem(IDC_LINK_TYPE);
    if (link.Find(L':') >= 0) {
        linkType = ExternalLink;
        linkTypeList->SendMessage(CB_SETCURSEL, ExternalLink);
        ShowLinkMode(false);
    } else if (link.Find(L"./") >= 0) {
        pageName = NameWithoutExtension(link, L'/');
        if (siteStructure && siteStructure->FindElementByName(pageName, nullptr)) {
            linkType = PageLink;
            linkTypeList->SendMessage(CB_SETCURSEL, PageLink);
            ShowLinkMode(true);
            GetDlgItem(IDC_PAGE_NAME)->SetWindowText(pageName);
        }
    }
}

void CAddImageDlg::SwitchLinkType(int type) {
    if (type == ExternalLink) {
        // A relative address is kept; anything else is replaced by the start of a new one.
        if (link.Find(L"./") < 0)
            link = L"http://";
        ShowLinkMode(false);
        FocusLinkField();
    } else if (type == PageLink) {
        ShowLinkMode(true);
        // The link stays empty until OnSelectPage fills it; the prompt stands in for a page name
        // meanwhile.
        link.Empty();
        pageName = SelectPagePrompt;
        GetDlgItem(IDC_SELECT_PAGE)->SetFocus();
    } else {
        FocusLinkField();
    }
}

void CAddImageDlg::OnLinkTypeChange() {
    UpdateData(TRUE);
    SwitchLinkType(linkType);
    // SwitchLinkType changes link and pageName only as members; this call shows them.
    UpdateData(FALSE);
}

void CAddImageDlg::OnBrowse() {
    UpdateData(TRUE);
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kPictureFileFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    // A name too long for the dialog's buffer comes back as IDOK without a
    // path: the file typed before stays.
    const CString path = dialog.GetPathName();
    if (path.IsEmpty())
        return;
    imageFile = path;
    UpdateData(FALSE);
}

void CAddImageDlg::OnSelectPage() {
    UpdateData(TRUE);
    CSelectPageDlg picker;
    picker.siteStructure = siteStructure;
    picker.pageName = pageName;
    if (picker.DoModal() != IDOK)
        return;
    // Name and address come from the same element, so they always change together. A cancelled
    // picker has already returned above.
    if (const CXmlElement* page = picker.selectedElement) {
        pageName = page->GetAttribute(L"name");
        link = page->GetAttribute(L"url");
    }
    linkType = PageLink;
    UpdateData(FALSE);
}

void CAddImageDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // A picture is stored as its five texts joined by "|": one typed into a
    // text would shift the fields that follow when the picture is read back.
    const struct {
        const CString& text;
        int control;
        const wchar_t* field;
    } fields[] = {
        {imageFile, IDC_IMAGE_FILE, L"Image"},
        {title, IDC_IMAGE_TITLE, L"Title"},
        {description, IDC_IMAGE_DESCRIPTION, L"Description"},
        {link, IDC_LINK, L"Link"},
        {target, IDC_TARGET, L"Target"},
    };
    // Stops at the first text with a "|", in table order, and leaves the dialog open with the
    // focus on that control.
    for (const auto& field : fields) {
        if (field.text.Find(L'|') >= 0) {
            AfxMessageBox(CString(L"The ") + field.field + L" field cannot contain \"|\".", MB_OK | MB_ICONEXCLAMATION);
            GetDlgItem(field.control)->SetFocus();
            return;
        }
    }
    // Reached only after every check has passed, so a refused link is not added to the history.
    urlHistory.AddToHistory();
    EndDialog(IDOK);
}
