/*
 * Lets the user add, edit, remove and reorder a gallery's pictures in a list control. Opening the
 * page splits each string of images into an ImageEntry and inserts it as a row; OK reads the rows
 * back and joins them into strings again. In between, the handlers work on the rows alone, through
 * ReadRow, WriteRow and InsertRow, so cancelling leaves images as it was. Edits go through a modal
 * dialog working on a copy of the row, and the commands for editing and moving act on the first
 * selected row.
 */
#include "ui/TiloraPage1.h"

#include "core/ImageEntry.h"
#include "res/resource.h"
#include "ui/AddImageDlg.h"
#include "ui/PictureFiles.h"

#include <classlib/AfxMessageBox.h>
#include <classlib/CDataExchange.h>
#include <classlib/CFileDialog.h>

#include <cderr.h>

IMPLEMENT_DYNCREATE(CTiloraPage1, CGalleryPage)

namespace {

// The values are the list's column indexes, so their order must match the order in which
// OnInitDialog inserts the columns.
enum Column { FileColumn, TitleColumn, DescriptionColumn, LinkColumn, TargetColumn };

// Room for the names of the files chosen at once.
constexpr DWORD chosenNamesLength = 6500;

}  // namespace

BEGIN_MESSAGE_MAP(CTiloraPage1, CGalleryPage)
    ON_BN_CLICKED(IDC_ADD_IMAGE, OnAdd)
    ON_BN_CLICKED(IDC_EDIT_IMAGE, OnEdit)
    ON_NOTIFY(NM_DBLCLK, IDC_IMAGE_LIST, OnImageListDoubleClick)
    ON_BN_CLICKED(IDC_REMOVE_IMAGE, OnRemove)
    ON_BN_CLICKED(IDC_REMOVE_ALL_IMAGES, OnRemoveAll)
    ON_BN_CLICKED(IDC_MOVE_UP, OnMoveUp)
    ON_BN_CLICKED(IDC_MOVE_DOWN, OnMoveDown)
END_MESSAGE_MAP()

CTiloraPage1::CTiloraPage1() : CGalleryPage(IDD_IMAGES_PAGE), siteStructure(nullptr) {}

void CTiloraPage1::DoDataExchange(CDataExchange* dx) {
    CGalleryPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_IMAGE_LIST, imageList);
}

BOOL CTiloraPage1::OnInitDialog() {
    // The base call comes first because it runs DoDataExchange, which attaches imageList to its
    // window; the list calls below need that window.
    CGalleryPage::OnInitDialog();

    RECT client{};
    imageList.GetClientRect(&client);
    // The file column takes the client width less four border widths: 300 pixels with 1-pixel
    // borders give 296. The others get width 0, which hides them but still stores their text for
    // ReadRow.
    imageList.InsertColumn(FileColumn, L"Filename", LVCFMT_LEFT, client.right - 4 * ::GetSystemMetrics(SM_CXBORDER));
    imageList.InsertColumn(TitleColumn, L"Title", LVCFMT_LEFT, 0);
    imageList.InsertColumn(DescriptionColumn, L"Description", LVCFMT_LEFT, 0);
    imageList.InsertColumn(LinkColumn, L"URL", LVCFMT_LEFT, 0);
    imageList.InsertColumn(TargetColumn, L"Target", LVCFMT_LEFT, 0);
    imageList.SetExtendedStyle(imageList.GetExtendedStyle() | LVS_EX_FULLROWSELECT);

    // One repaint for the whole gallery, however many pictures it has.
    imageList.SetRedraw(FALSE);
    // Only reserves room for the rows; InsertRow still has to create each one.
    imageList.SetItemCount(images.GetSize());
    for (int i = 0; i < images.GetSize(); ++i)
        InsertRow(i, ImageEntry::Split(images[i]));
    imageList.SetRedraw(TRUE);
    imageList.Invalidate();
    return TRUE;
}

void CTiloraPage1::OnOK() {
    // Emptied first, since the rows already hold the pictures that came from images; adding to the
    // old strings would double them.
    images.RemoveAll();
    const int rows = imageList.GetItemCount();
    for (int row = 0; row < rows; ++row)
        images.Add(ReadRow(row).Join());
    CGalleryPage::OnOK();
}

DWORD CTiloraPage1::FileDialogError() const {
    return ::CommDlgExtendedError();
}

void CTiloraPage1::OnAdd() {
    // A negative state means the key is down: with Shift held, Add picks several files at once
    // instead of opening the dialog for one picture.
    if (::GetKeyState(VK_SHIFT) < 0) {
        AddChosenFiles();
        return;
    }
    ImageEntry entry;
    if (EditInImageDialog(entry))
        InsertRow(imageList.GetItemCount(), entry);
}

void CTiloraPage1::OnEdit() {
    const int row = imageList.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    ImageEntry entry = ReadRow(row);
    if (EditInImageDialog(entry))
        WriteRow(row, entry);
}

// Wherever the double-click lands, even below the rows, it edits the first
// selected row.
void CTiloraPage1::OnImageListDoubleClick(NMHDR*, LRESULT* result) {
    OnEdit();
    *result = 0;
}

// The entry is written only after OK, so a cancelled dialog leaves it untouched and the callers
// skip their row update.
bool CTiloraPage1::EditInImageDialog(ImageEntry& entry) {
    CAddImageDlg dialog;
    dialog.siteStructure = siteStructure;
    dialog.imageFile = entry.file;
    dialog.title = entry.title;
    dialog.description = entry.description;
    dialog.link = entry.link;
    dialog.target = entry.target;
    if (dialog.DoModal() != IDOK)
        return false;
    entry.file = dialog.imageFile;
    entry.title = dialog.title;
    entry.description = dialog.description;
    entry.link = dialog.link;
    entry.target = dialog.target;
    return true;
}

void CTiloraPage1::AddChosenFiles() {
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_NOVALIDATE | OFN_HIDEREADONLY,
                       kPictureFileFilter, this);
    // The dialog writes the chosen names here and GetNextPathName reads them from it, so the
    // buffer must outlive the loop below. It starts zeroed because the dialog takes existing text
    // as the initial file name.
    std::vector<wchar_t> names(chosenNamesLength, L'\0');
    dialog.m_ofn.lpstrFile = names.data();
    dialog.m_ofn.nMaxFile = chosenNamesLength;
    dialog.m_ofn.lpstrTitle = L"Select one or more images";
    if (dialog.DoModal() != IDOK)
        return;
    // Checked even after IDOK; when the names did not fit, no row is added at all.
    if (FileDialogError() == FNERR_BUFFERTOOSMALL) {
        AfxMessageBox(L"Too many files selected!", MB_OK);
        return;
    }
    for (POSITION position = dialog.GetStartPosition(); position;) {
        ImageEntry entry;
        entry.file = dialog.GetNextPathName(position);
        entry.title = NameWithoutExtension(entry.file, L'\\');
        InsertRow(imageList.GetItemCount(), entry);
    }
}

void CTiloraPage1::OnRemove() {
    // The search restarts after each deletion because later rows move up. With rows 1 and 3
    // selected, deleting 1 turns the old row 3 into row 2, which the next search finds.
    for (int row = imageList.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = imageList.GetNextItem(-1, LVNI_SELECTED))
        imageList.DeleteItem(row);
}

void CTiloraPage1::OnRemoveAll() {
    imageList.DeleteAllItems();
}

void CTiloraPage1::OnMoveUp() {
    MoveFirstSelectedRow(-1);
}

void CTiloraPage1::OnMoveDown() {
    MoveFirstSelectedRow(+1);
}

void CTiloraPage1::MoveFirstSelectedRow(int step) {
    const int row = imageList.GetNextItem(-1, LVNI_SELECTED);
    const int target = row + step;
    // The test of row is needed on its own: without a selection row is -1, and a step of +1 would
    // give the valid-looking target 0.
    if (row < 0 || target < 0 || target >= imageList.GetItemCount())
        return;
    const ImageEntry entry = ReadRow(row);
    imageList.DeleteItem(row);
    // The target needs no correction for the deletion. Moving row 2 down deletes it, the old row 3
    // becomes row 2, and inserting at 3 lands just after it.
    InsertRow(target, entry);
    // The inserted row is a new item without selection, so it is selected here to let the next
    // move act on the same picture.
    imageList.SetItemState(target, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

ImageEntry CTiloraPage1::ReadRow(int row) const {
    ImageEntry entry;
    entry.file = imageList.GetItemText(row, FileColumn);
    entry.title = imageList.GetItemText(row, TitleColumn);
    entry.description = imageList.GetItemText(row, DescriptionColumn);
    entry.link = imageList.GetItemText(row, LinkColumn);
    entry.target = imageList.GetItemText(row, TargetColumn);
    return entry;
}

void CTiloraPage1::WriteRow(int row, const ImageEntry& entry) {
    imageList.SetItemText(row, FileColumn, entry.file);
    imageList.SetItemText(row, TitleColumn, entry.title);
    imageList.SetItemText(row, DescriptionColumn, entry.description);
    imageList.SetItemText(row, LinkColumn, entry.link);
    imageList.SetItemText(row, TargetColumn, entry.target);
}

void CTiloraPage1::InsertRow(int row, const ImageEntry& entry) {
    // Writes to the index InsertItem returns, which is where the row really landed.
    WriteRow(imageList.InsertItem(row, entry.file), entry);
}
