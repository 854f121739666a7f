#pragma once

#include "classlib/ClassLibApi.h"

#include <commctrl.h>

// An image list that the object owns and destroys. Controls that show it
// (CTreeCtrl::SetImageList) only borrow it: it must outlive them.
class CLASSLIB_API CImageList {
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    ~CImageList();

    // flags are the ILC_ flags, for example ILC_COLOR32 | ILC_MASK. Fails
    // when the object already holds a list.
    BOOL Create(int width, int height, UINT flags, int initialCount, int growBy);
    // Appends a copy of the icon (the caller keeps its icon); returns its
    // index, -1 on failure.
    int Add(HICON icon);
    int GetImageCount() const;
    HIMAGELIST GetSafeHandle() const;

private:
    HIMAGELIST m_imageList = nullptr;
};
