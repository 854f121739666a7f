#pragma once

#include "classlib/ClassLibApi.h"

#include <functional>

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
    COLORREF SetBkColor(COLORREF color);
    // TRANSPARENT or OPAQUE; returns the previous mode.
    int SetBkMode(int mode);

    // Saves the whole drawing state (selections, colours, modes, clipping)
    // on the device context's stack; RestoreDC(-1) brings back the last
    // state saved. SaveDC returns 0 on failure.
    int SaveDC();
    BOOL RestoreDC(int savedState);
    // Narrows the clipping region to its intersection with the rectangle;
    // returns the region's kind (NULLREGION, SIMPLEREGION, ...), ERROR on
    // failure.
    int IntersectClipRect(const RECT& rect);

    int DrawText(const wchar_t* text, int count, RECT* rect, UINT format);
    SIZE GetTextExtent(const wchar_t* text, int count) const;
    BOOL GetTextMetrics(TEXTMETRICW* metrics) const;

    // Called for each font of the device context: one per typeface when
    // faceName is null, else one per style of that face; fontType holds
    // RASTER_FONTTYPE, TRUETYPE_FONTTYPE and the like. Returning false stops
    // the enumeration. Returns the last answer of visit (1 when it always
    // went on, 0 when it stopped or nothing was enumerated).
    using FontVisitor = std::function<bool(const LOGFONTW& font, const TEXTMETRICW& metrics, DWORD fontType)>;
    int EnumFonts(const wchar_t* faceName, const FontVisitor& visit) const;

    // Fills without changing the device context's colours.
    void FillSolidRect(const RECT& rect, COLORREF color);
    int FillRect(const RECT& rect, HBRUSH brush);
    int FrameRect(const RECT& rect, HBRUSH brush);
    void DrawFocusRect(const RECT& rect);
    // With the selected pen and brush.
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL DrawFrameControl(RECT* rect, UINT type, UINT state);
    // A three-dimensional edge (EDGE_RAISED, EDGE_SUNKEN, ...) along the
    // sides that flags name (BF_RECT, ...); BF_ADJUST shrinks rect by it.
    BOOL DrawEdge(RECT* rect, UINT edge, UINT flags);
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
