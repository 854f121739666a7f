#pragma once

class CSitewrightExtension;

// The heights the montage aims its rows at, bounded as the plug-in bounds
// them: a row is never taller than maxHeight, and with alternate heights the
// targets are drawn from their range, clipped to the bounds.
struct RowHeights {
    int lowest = 1;
    int tallest = 1;
};

RowHeights RowTargetHeights(const CSitewrightExtension& gallery);
