#pragma once

#include "classlib/CString.h"
#include "classlib/Position.h"

#include <commdlg.h>
#include <vector>

class CWnd;

// The system's open-file (or save-file) dialog in its explorer style.
//
// The filter is the "|"-separated form: pairs of description and pattern,
// ended by "||", for example
//     "PNG Images (*.png)|*.png|All Files (*.*)|*.*||"
// with the first pair preselected. Callers may change m_ofn before DoModal,
// for example give it a larger name buffer (lpstrFile, nMaxFile) for
// OFN_ALLOWMULTISELECT.
class CLASSLIB_API CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, const wchar_t* defaultExtension = nullptr, const wchar_t* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const wchar_t* filter = nullptr,
                CWnd* parent = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    OPENFILENAMEW m_ofn;

    // IDOK when the user confirmed, also when the chosen names did not fit
    // the name buffer: CommDlgExtendedError then reports
    // FNERR_BUFFERTOOSMALL and no name is listed. IDCANCEL otherwise.
    INT_PTR DoModal();

    // The chosen file's full path (the first one of several); empty when
    // none was chosen.
    CString GetPathName() const;
    // The chosen files' full paths in the order the dialog gave them:
    //     for (POSITION p = dlg.GetStartPosition(); p;) paths.Add(dlg.GetNextPathName(p));
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& position) const;

private:
    BOOL m_openFileDialog;
    CWnd* m_pParentWnd;
    CString m_defaultExtension;
    CString m_filter;
    std::vector<wchar_t> m_fileName;
    bool m_confirmed;
};
