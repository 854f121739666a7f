/*
 * Wraps a device context handle; most methods forward straight to GDI with m_hDC. The SelectObject
 * overloads all end in Select, which remembers the first object replaced of each kind, and
 * RestoreSelections puts those originals back so that the caller's fonts, brushes, pens and
 * bitmaps can be deleted. A derived class that releases m_hDC has to call RestoreSelections first,
 * because this class's destructor runs after its own.
 */
#include "classlib/CDC.h"

#include "classlib/CBitmap.h"
#include "classlib/CBrush.h"
#include "classlib/CFont.h"
#include "classlib/CPalette.h"
#include "classlib/CPen.h"

#include <exception>
#include <initializer_list>

// The handle is kept, not owned: nothing in this class releases or deletes it.
CDC::CDC(HDC dc) noexcept
    : m_hDC(dc),
      m_originalFont(nullptr),
      m_originalBrush(nullptr),
      m_originalPen(nullptr),
      m_originalBitmap(nullptr),
      m_originalPalette(nullptr) {}

CDC::~CDC() {
    RestoreSelections();
}

HDC CDC::GetSafeHdc() const noexcept {
    return m_hDC;
}

CDC::operator HDC() const noexcept {
    return m_hDC;
}

// The object's type picks the slot for the original. Null, palettes and other kinds without a slot
// return null and are not selected.
HGDIOBJ CDC::Select(HGDIOBJ object) {
    HGDIOBJ* original = nullptr;
    switch (::GetObjectType(object)) {
    case OBJ_FONT:
        original = &m_originalFont;
        break;
    case OBJ_BRUSH:
        original = &m_originalBrush;
        break;
    case OBJ_PEN:
        original = &m_originalPen;
        break;
    case OBJ_BITMAP:
        original = &m_originalBitmap;
        break;
    default:
        return nullptr;
    }
    HGDIOBJ previous = ::SelectObject(m_hDC, object);
    // Only the first replacement is kept. With S in place at the start, selecting A and then B
    // returns S and then A, while the slot still holds S. A failed selection records nothing.
    if (previous && !*original)
        *original = previous;
    return previous;
}

HFONT CDC::SelectObject(const CFont& font) {
    return SelectObject(static_cast<HFONT>(font));
}

HBRUSH CDC::SelectObject(const CBrush& brush) {
    return SelectObject(static_cast<HBRUSH>(brush));
}

HPEN CDC::SelectObject(const CPen& pen) {
    return SelectObject(static_cast<HPEN>(pen));
}

HBITMAP CDC::SelectObject(const CBitmap& bitmap) {
    return SelectObject(static_cast<HBITMAP>(bitmap));
}

HFONT CDC::SelectObject(HFONT font) {
    return static_cast<HFONT>(Select(font));
}

HBRUSH CDC::SelectObject(HBRUSH brush) {
    return static_cast<HBRUSH>(Select(brush));
}

HPEN CDC::SelectObject(HPEN pen) {
    return static_cast<HPEN>(Select(pen));
}

HBITMAP CDC::SelectObject(HBITMAP bitmap) {
    return static_cast<HBITMAP>(Select(bitmap));
}

// Goes through Select, so the replaced object is remembered here too; a stock palette is not
// selected and gives null.
HGDIOBJ CDC::SelectStockObject(int index) {
    return Select(::GetStockObject(index));
}

HPALETTE CDC::SelectPalette(const CPalette& palette, BOOL forceBackground) {
    return SelectPalette(static_cast<HPALETTE>(palette), forceBackground);
}

// GDI selects palettes through a call of their own, so their original is tracked here and not in
// Select.
HPALETTE CDC::SelectPalette(HPALETTE palette, BOOL forceBackground) {
    const HPALETTE previous = ::SelectPalette(m_hDC, palette, forceBackground);
    if (previous && !m_originalPalette)
        m_originalPalette = previous;
    return previous;
}

// Maps the palette selected before into the system palette; returns the number of entries changed,
// or GDI_ERROR.
UINT CDC::RealizePalette() {
    return ::RealizePalette(m_hDC);
}

void CDC::RestoreSelections() noexcept {
    // Emptied slots make a second call do nothing, which is what happens when a derived destructor
    // has already restored.
    for (HGDIOBJ* original : {&m_originalFont, &m_originalBrush, &m_originalPen, &m_originalBitmap}) {
        if (*original) {
            ::SelectObject(m_hDC, *original);
            *original = nullptr;
        }
    }
    if (m_originalPalette) {
        ::SelectPalette(m_hDC, m_originalPalette, FALSE);
        m_originalPalette = nullptr;
    }
}

// Returns the colour it replaced, so the caller can put it back, or CLR_INVALID on failure.
COLORREF CDC::SetTextColor(COLORREF color) {
    return ::SetTextColor(m_hDC, color);
}

COLORREF CDC::SetBkColor(COLORREF color) {
    return ::SetBkColor(m_hDC, color);
}

// Returns the number to give to RestoreDC, or 0 on failure.
int CDC::SaveDC() {
    return ::SaveDC(m_hDC);
}

// A negative number counts back from the latest save, -1 being that one. The remembered originals
// stay as they are and remain right for RestoreSelections.
BOOL CDC::RestoreDC(int savedState) {
    return ::RestoreDC(m_hDC, savedState);
}

// The clip region can only shrink this way; SaveDC before and RestoreDC after bring the old one
// back.
int CDC::IntersectClipRect(const RECT& rect) {
    return ::IntersectClipRect(m_hDC, rect.left, rect.top, rect.right, rect.bottom);
}

int CDC::SetBkMode(int mode) {
    return ::SetBkMode(m_hDC, mode);
}

// A count of -1 means zero-terminated text. With DT_CALCRECT nothing is drawn and the rectangle is
// resized instead, hence the non-const pointer.
int CDC::DrawText(const wchar_t* text, int count, RECT* rect, UINT format) {
    return ::DrawTextW(m_hDC, text, count, rect, format);
}

// Gives 0 by 0 when the measuring fails.
SIZE CDC::GetTextExtent(const wchar_t* text, int count) const {
    SIZE size{};
    ::GetTextExtentPoint32W(m_hDC, text, count, &size);
    return size;
}

BOOL CDC::GetTextMetrics(TEXTMETRICW* metrics) const {
    return ::GetTextMetricsW(m_hDC, metrics);
}

int CDC::EnumFonts(const wchar_t* faceName, const FontVisitor& visit) const {
    // The visitor may throw: the exception is held here and rethrown once
    // the system's enumeration frames are left.
    struct Enumeration {
        const FontVisitor& visit;
        std::exception_ptr escaped;
    } enumeration{visit, nullptr};
    // The lambda captures nothing, as a system callback must, so its state travels in the LPARAM.
    // That state can live on the stack because the callbacks all run before EnumFontsW returns.
    const int answer = ::EnumFontsW(
        m_hDC, faceName,
        [](const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD fontType, LPARAM data) -> int {
            auto* running = reinterpret_cast<Enumeration*>(data);
            try {
                // A false answer from the visitor becomes 0, which stops the enumeration.
                return running->visit(*font, *metrics, fontType) ? 1 : 0;
            } catch (...) {
                running->escaped = std::current_exception();
                return 0;
            }
        },
        reinterpret_cast<LPARAM>(&enumeration));
    if (enumeration.escaped)
        std::rethrow_exception(enumeration.escaped);
    // This is the last callback's value, so 0 tells the caller that the visitor stopped early.
    return answer;
}

// The brush is never selected into the device context, so its destructor can delete it at once.
// Nothing is filled if it cannot be created.
void CDC::FillSolidRect(const RECT& rect, COLORREF color) {
    CBrush brush;
    if (brush.CreateSolidBrush(color))
        ::FillRect(m_hDC, &rect, brush);
}

// The right and bottom edges are left out: a rectangle from 0 to 10 fills pixels 0 to 9.
int CDC::FillRect(const RECT& rect, HBRUSH brush) {
    return ::FillRect(m_hDC, &rect, brush);
}

int CDC::FrameRect(const RECT& rect, HBRUSH brush) {
    return ::FrameRect(m_hDC, &rect, brush);
}

// Drawn by XOR, so a second call with the same rectangle erases it.
void CDC::DrawFocusRect(const RECT& rect) {
    ::DrawFocusRect(m_hDC, &rect);
}

// Outlines with the selected pen and fills with the selected brush, unlike FillRect and FrameRect,
// which take theirs as an argument.
BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
    return ::Rectangle(m_hDC, left, top, right, bottom);
}

BOOL CDC::DrawFrameControl(RECT* rect, UINT type, UINT state) {
    return ::DrawFrameControl(m_hDC, rect, type, state);
}

BOOL CDC::DrawEdge(RECT* rect, UINT edge, UINT flags) {
    return ::DrawEdge(m_hDC, rect, edge, flags);
}

POINT CDC::MoveTo(int x, int y) {
    POINT previous{};
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
}

// The end point itself is not drawn, but it becomes the current position.
BOOL CDC::LineTo(int x, int y) {
    return ::LineTo(m_hDC, x, y);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, width, height, source, sourceX, sourceY, rop);
}

int CDC::GetDeviceCaps(int index) const {
    return ::GetDeviceCaps(m_hDC, index);
}
