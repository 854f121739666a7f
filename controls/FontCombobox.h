#pragma once

#include "controls/OwnedDataCombo.h"

// A drop-down list of the installed TrueType faces, filled when it is bound
// to its window: one entry per typeface, symbol sets and raster, vector and
// device fonts left out, in the list's own order (alphabetical with the
// sort style), each face once. Each entry's item data is the LOGFONTW the
// system reported for its face, owned by the control.
//
// Created with the fixed owner-draw style, the list shows each name in its
// own face.
class CFontCombobox : public COwnedDataCombo<LOGFONTW> {
public:
    CFontCombobox() = default;

    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;

protected:
    void PreSubclassWindow() override;
};
