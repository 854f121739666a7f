#pragma once

#include "classlib/ClassLibApi.h"

class CBitmap;
class CBrush;
class CFont;
class CPalette;
class CPen;

// A device context used for drawing. A CDC made from a handle borrows it:
// the caller keeps the device context. CClientDC, CPaintDC and CMemoryDC
// own theirs and release it.
//
// Every CDC puts back, when it ends, the font, brush, pen, bitmap and
// palette that its first SelectObject of each kind replaced, so a device
// context never outlives the objects selected through it and a borrowed one
// goes back as received. Declare the GDI objects before the CDC that
// selects them. Other state (colours, modes) is the caller's to restore.
class CLASSLIB_API CDC {
public:
    explicit CDC(HDC dc = nullptr) noexcept;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    HDC m_hDC;
    HDC GetSafeHdc() const noexcept;
    operator HDC() const noexcept;

    // Each returns the object of the same kind that it replaced (null on
    // failure), which may be selected back.
    HFONT SelectObject(const CFont& font);
    HBRUSH SelectObject(const CBrush& brush);
    HPEN SelectObject(const CPen& pen);
    HBITMAP SelectObject(const CBitmap& bitmap);
    HFONT SelectObject(HFONT font);
    HBRUSH SelectObject(HBRUSH brush);
    HPEN SelectObject(HPEN pen);
    HBITMAP SelectObject(HBITMAP bitmap);
    // A stock object (NULL_PEN, DEFAULT_GUI_FONT, ...).
    HGDIOBJ SelectStockObject(int index);
    HPALETTE SelectPalette(const CPalette& palette, BOOL forceBackground);
    HPALETTE SelectPalette(HPALETTE palette, BOOL forceBackground);
    UINT RealizePalette();

    COLORREF SetTextColor(COLORREF color);
    // TRANSPARENT or OPAQUE; returns the previous mode.
    int SetBkMode(int mode);

    int DrawText(const wchar_t* text, int count, RECT* rect, UINT format);
    SIZE GetTextExtent(const wchar_t* text, int count) const;

    // Fills without changing the device context's colours.
    void FillSolidRect(const RECT& rect, COLORREF color);
    int FillRect(const RECT& rect, HBRUSH brush);
    int FrameRect(const RECT& rect, HBRUSH brush);
    void DrawFocusRect(const RECT& rect);
    // With the selected pen and brush.
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL DrawFrameControl(RECT* rect, UINT type, UINT state);
    POINT MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    BOOL BitBlt(int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);

    int GetDeviceCaps(int index) const;

protected:
    // Puts back what SelectObject and SelectPalette replaced; owning types
    // call it before they release their device context.
    void RestoreSelections() noexcept;

private:
    HGDIOBJ Select(HGDIOBJ object);

    HGDIOBJ m_originalFont;
    HGDIOBJ m_originalBrush;
    HGDIOBJ m_originalPen;
    HGDIOBJ m_originalBitmap;
    HPALETTE m_originalPalette;
};
