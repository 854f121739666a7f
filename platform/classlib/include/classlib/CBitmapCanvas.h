#pragma once

#include "classlib/CBitmap.h"
#include "classlib/CMemoryDC.h"

// An off-screen picture in 24-bit colour: a memory device context with a
// device-independent bitmap selected, to paint into without a window (or
// to copy a window into with BitBlt), read back pixel by pixel and save as
// a .bmp file. It starts black.
class CLASSLIB_API CBitmapCanvas {
public:
    CBitmapCanvas();
    CBitmapCanvas(const CBitmapCanvas&) = delete;
    CBitmapCanvas& operator=(const CBitmapCanvas&) = delete;
    ~CBitmapCanvas();

    // FALSE for a size that is not positive, when the picture cannot be
    // made, or when the canvas already has one.
    BOOL Create(int width, int height);

    CDC& GetDC() noexcept;
    int GetWidth() const noexcept;
    int GetHeight() const noexcept;
    // CLR_INVALID outside the picture.
    COLORREF GetPixel(int x, int y) const;

    // Writes a 24-bit .bmp file; FALSE when the file cannot be written.
    BOOL Save(const wchar_t* path) const;

private:
    // Declared before the device context, which must let go of the bitmap
    // before the bitmap is deleted.
    CBitmap m_bitmap;
    CMemoryDC m_dc;
    const BYTE* m_bits;
    int m_width;
    int m_height;
    size_t m_stride;
};
