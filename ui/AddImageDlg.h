#pragma once

#include "controls/HistoryCombo.h"
#include "core/XmlDocument.h"

#include <classlib/CDialog.h>

// The modal "Image" dialog: one picture's file, title, description, and its
// link with the link's target window. The link is an external address,
// typed into a field that remembers earlier addresses (registry section
// "URL_History"), or a page of the project picked from the site structure.
// The creator sets siteStructure and, for an existing picture, the five
// texts, runs the dialog and reads the five texts back after IDOK.
class CAddImageDlg : public CDialog {
public:
    explicit CAddImageDlg(CWnd* parent = nullptr);

    CXmlDocument* siteStructure;  // not owned
    CHistoryCombo urlHistory;
    CString imageFile;
    CString description;
    CString title;
    CString target;
    CString link;
    // Index in the "Link to:" list: 0 external web address, 1 page in this project.
    int linkType;
    CString pageName;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // Refuses a "|" in any of the five texts (it separates a picture's
    // stored fields), then remembers the link and closes with IDOK.
    void OnOK() override;

    void OnBrowse();
    void OnLinkTypeChange();
    void OnSelectPage();

    // Shows an existing link: external mode for an address with a scheme,
    // page mode for a relative address of a page the site structure holds.
    void ShowLink();
    // Lays the link controls out for a link type, starting its link afresh.
    void SwitchLinkType(int type);

    DECLARE_MESSAGE_MAP()

private:
    void ShowLinkMode(bool pageMode);
    void FocusLinkField();
    void ShowTargetAsStored();
};
