// The placeholder that the editor's design view shows for a gallery: the
// extension's name, centred in the object's rectangle. Background, frame and
// selection marks are the host's.
#include "core/SitewrightExtension.h"

#include <classlib/CDC.h>
#include <classlib/CFont.h>

void CSitewrightExtension::Draw(HDC dc, const RECT* rect) {
    RECT area = *rect;
    // The label's font has the face, size and weight of the system's dialog
    // text; when it cannot be made, the device context's own font serves.
    CFont font;
    LOGFONTW logFont{};
    const bool haveFont = ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(logFont), &logFont) != 0 &&
                          font.CreateFontIndirect(&logFont);
    // Declared after the font: when it ends it selects the caller's font back
    // before the label's is deleted. Colour and mode are ours to restore.
    CDC target(dc);
    if (haveFont)
        target.SelectObject(font);
    const COLORREF previousColor = target.SetTextColor(RGB(0, 0, 0));
    const int previousMode = target.SetBkMode(TRANSPARENT);
    target.DrawText(L"Tilora", -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    target.SetTextColor(previousColor);
    target.SetBkMode(previousMode);
}
