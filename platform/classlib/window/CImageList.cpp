/*
 * Owns one common controls image list from Create until destruction.
 */
#include "classlib/CImageList.h"

CImageList::~CImageList() {
    if (m_imageList)
        ImageList_Destroy(m_imageList);
}

BOOL CImageList::Create(int width, int height, UINT flags, int initialCount, int growBy) {
    // A second Create is refused, so the handle others may have from GetSafeHandle stays valid.
    if (m_imageList)
        return FALSE;
    m_imageList = ImageList_Create(width, height, flags, initialCount, growBy);
    return m_imageList != nullptr;
}

// Returns the new image's index, or -1. The list copies the image, so the caller still owns the
// icon.
int CImageList::Add(HICON icon) {
    return ImageList_AddIcon(m_imageList, icon);
}

int CImageList::GetImageCount() const {
    return ImageList_GetImageCount(m_imageList);
}

HIMAGELIST CImageList::GetSafeHandle() const {
    return m_imageList;
}
