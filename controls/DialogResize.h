#pragma once

#include <classlib/CDialog.h>

#include <vector>

// Anchor flags: how a control follows the dialog's client size.
constexpr UINT ANCHOR_SIZE_X = 0x01;   // the right edge moves with the width; the left edge stays
constexpr UINT ANCHOR_SIZE_Y = 0x02;   // the bottom edge moves with the height; the top edge stays
constexpr UINT ANCHOR_MOVE_X = 0x04;   // moves with the width, keeping its own width
constexpr UINT ANCHOR_MOVE_Y = 0x08;   // moves with the height, keeping its own height
constexpr UINT ANCHOR_REPAINT = 0x10;  // invalidated at every layout

// One entry of a dialog's anchor map, a static array ended by {-1, 0}.
struct AfxResizeMapEntry {
    int ctrlId;
    UINT anchorFlags;
};

// One managed control: its flags and its rectangle (client coordinates)
// when the layout was recorded.
struct AfxResizeData {
    int ctrlId;
    UINT anchorFlags;
    RECT initialRect;
};

// A modal dialog the user may resize. The derived dialog lists its anchored
// controls in GetResizeMap and calls InitResizing from its OnInitDialog,
// after the base initialisation; from then on every size change moves the
// controls by the difference between the new client size and the one
// recorded then. Every control recorded must live as long as the dialog's
// window.
class CDialogResize : public CDialog {
public:
    explicit CDialogResize(UINT templateId, CWnd* parent = nullptr);
    ~CDialogResize() override;

    // addSizeGrip: a size grip in the bottom-right corner, unless the dialog
    // already has a child with the grip's identifier. useMinTrackSize: the
    // dialog cannot be dragged smaller than its current window size.
    // forcedStyles: window styles added to the dialog's (for example
    // WS_THICKFRAME | WS_CLIPCHILDREN).
    void InitResizing(bool addSizeGrip, bool useMinTrackSize, DWORD forcedStyles);
    // Lays the recorded controls out for a client area of that size.
    void UpdateLayout(int clientWidth, int clientHeight);

protected:
    // The derived dialog's anchor map; the base's holds only the end entry.
    virtual const AfxResizeMapEntry* GetResizeMap() const;

    void OnSize(UINT type, int width, int height);
    void OnGetMinMaxInfo(MINMAXINFO* info);

    DECLARE_MESSAGE_MAP()

private:
    RECT ChildRect(HWND child) const;

    std::vector<AfxResizeData> resizeData;  // the size grip first when there is one
    SIZE initialClientSize;
    SIZE minTrackSize;  // -1, -1: no limit
    bool hasSizeGrip;
    CWnd sizeGrip;
};
