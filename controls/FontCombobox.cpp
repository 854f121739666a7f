#include "controls/FontCombobox.h"

#include <classlib/CClientDC.h>
#include <classlib/CFont.h>

#include <memory>

namespace {

constexpr UINT ItemHeight = 14;
constexpr LONG SampleTenthsOfPoint = 90;

}  // namespace

void CFontCombobox::PreSubclassWindow() {
    {
        CClientDC dc(this);
        if (dc.m_hDC) {
            dc.EnumFonts(nullptr, [this](const LOGFONTW& font, const TEXTMETRICW&, DWORD fontType) {
                // The system may report a face once per character set: one
                // entry each.
                if (fontType == TRUETYPE_FONTTYPE && font.lfCharSet != SYMBOL_CHARSET &&
                    FindStringExact(-1, font.lfFaceName) == CB_ERR)
                    AddEntry(font.lfFaceName, std::make_unique<LOGFONTW>(font));
                return true;
            });
        }
    }
    COwnedDataCombo::PreSubclassWindow();
}

void CFontCombobox::MeasureItem(MEASUREITEMSTRUCT* item) {
    item->itemHeight = ItemHeight;
}

void CFontCombobox::DrawItem(DRAWITEMSTRUCT* item) {
    auto* font = reinterpret_cast<LOGFONTW*>(item->itemData);
    const bool hasItem = item->itemID != static_cast<UINT>(-1) && font;
    CFont face;
    if (hasItem) {
        font->lfHeight = SampleTenthsOfPoint;
        font->lfWidth = 0;
        face.CreatePointFontIndirect(font);
    }

    // Declared after the face, which it gives back before the face goes;
    // the saved state returns the item's device context as it came.
    CDC dc(item->hDC);
    const int saved = dc.SaveDC();
    const bool selected = item->itemState & ODS_SELECTED;
    dc.SetBkMode(TRANSPARENT);
    dc.FillRect(item->rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    dc.SetTextColor(::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    if (hasItem) {
        CString name;
        GetLBText(static_cast<int>(item->itemID), name);
        dc.SelectObject(face);
        RECT text = item->rcItem;
        dc.DrawText(name, -1, &text, DT_SINGLELINE | DT_VCENTER);
    } else {
        dc.DrawFocusRect(item->rcItem);
    }
    dc.RestoreDC(saved);
}
