#pragma once

#include "ui/GalleryPage.h"

#include <classlib/CListCtrl.h>
#include <classlib/CStringArray.h>

class CXmlDocument;
struct ImageEntry;

// The "Images" page of the gallery's property sheet: the pictures as rows of
// a list, one column per field of a picture (only the file column shows).
// While the page is open the rows are the working store; OK turns them back
// into images.
class CTiloraPage1 : public CGalleryPage {
    DECLARE_DYNCREATE(CTiloraPage1)

public:
    CTiloraPage1();

    // The gallery's pictures: set before the sheet runs, rebuilt on OK.
    CStringArray images;
    // Handed to every Image dialog the page opens; not owned.
    CXmlDocument* siteStructure;
    CListCtrl imageList;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    // The platform's extended error once the file dialog has closed. The
    // platform's dialog may not report a full name buffer, so a test puts
    // its own answer here.
    virtual DWORD FileDialogError() const;

private:
    void OnAdd();
    void OnEdit();
    void OnImageListDoubleClick(NMHDR* header, LRESULT* result);
    void OnRemove();
    void OnRemoveAll();
    void OnMoveUp();
    void OnMoveDown();

    void AddChosenFiles();
    // Opens the Image dialog on the entry; true, with the entry as the user
    // left it, after OK.
    bool EditInImageDialog(ImageEntry& entry);
    void MoveFirstSelectedRow(int step);

    ImageEntry ReadRow(int row) const;
    void WriteRow(int row, const ImageEntry& entry);
    void InsertRow(int row, const ImageEntry& entry);

    DECLARE_MESSAGE_MAP()
};
