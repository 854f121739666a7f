#pragma once

#include "controls/DialogResize.h"
#include "core/XmlDocument.h"

#include <classlib/CImageList.h>
#include <classlib/CTreeCtrl.h>

// The page field's text while no page is chosen; the picker preselects
// nothing for it.
inline constexpr const wchar_t* SelectPagePrompt = L"Click 'Select' to choose a page";

// The modal, resizable "Select Page" dialog: the site structure's folders and
// pages as a tree below "Web Site", from which the user picks a page (never
// a folder). The tree item expanded last is remembered in the application's
// profile (section "Settings", entry "LastExpanded") and opened again next
// time when no page is preselected.
class CSelectPageDlg : public CDialogResize {
public:
    explicit CSelectPageDlg(CWnd* parent = nullptr);

    // Set by the caller before the run; must not be null.
    CXmlDocument* siteStructure;
    CTreeCtrl tree;
    // The page to preselect: empty or SelectPagePrompt for none.
    CString pageName;
    // After IDOK: the chosen page's element.
    CXmlElement* selectedElement;
    CImageList imageList;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // Ends the dialog only with a page selected.
    void OnOK() override;
    const AfxResizeMapEntry* GetResizeMap() const override;

    void OnTreeDoubleClick(NMHDR* header, LRESULT* result);
    void OnTreeItemExpanded(NMHDR* header, LRESULT* result);
    void OnTreeSelectionChanged(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    void LoadIcons();
    // Inserts the folders and pages below element, at every depth, below
    // item; other elements are skipped with everything below them.
    void AddChildItems(CXmlElement* element, HTREEITEM item);
    // The first item in pre-order, "Web Site" included, whose text equals
    // text ignoring case; null for an empty text or none.
    HTREEITEM FindItemByText(const CString& text);
    CXmlElement* ElementOf(HTREEITEM item) const;
};

// The tree icons' size for a screen of that many pixels per logical inch.
int PageIconSize(int pixelsPerInch);
