// The design-view placeholder: the name centred in the object's rectangle,
// cut with an ellipsis when the rectangle is narrow, and a device context
// handed back as it came.
#include "WindowCapture.h"

#include "core/SitewrightExtension.h"

#include <classlib/CBitmapCanvas.h>
#include <classlib/CFont.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr COLORREF Background = RGB(0, 128, 0);
constexpr COLORREF CallerTextColor = RGB(255, 0, 0);
constexpr COLORREF CallerBackColor = RGB(0, 0, 255);

// The label's line as the system's dialog font sets it.
struct LabelMetrics {
    int width;
    int lineHeight;
};

LabelMetrics MeasureLabel(CDC& dc) {
    LOGFONTW logFont{};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(logFont), &logFont);
    CFont font;
    font.CreateFontIndirect(&logFont);
    const HFONT previous = dc.SelectObject(font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    const SIZE extent = dc.GetTextExtent(L"Tilora", 6);
    dc.SelectObject(previous);
    return {extent.cx, metrics.tmHeight};
}

class Placeholder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(canvas.Create(320, 100));
        CDC& dc = canvas.GetDC();
        dc.FillSolidRect({0, 0, 320, 100}, Background);
        label = MeasureLabel(dc);
        // The caller's own state, which the label must neither use nor keep.
        LOGFONTW big{};
        big.lfHeight = -40;
        wcscpy(big.lfFaceName, L"Courier New");
        callerFont.CreateFontIndirect(&big);
        ::SelectObject(dc, callerFont);
        ::SetTextColor(dc, CallerTextColor);
        ::SetBkColor(dc, CallerBackColor);
        ::SetBkMode(dc, OPAQUE);
    }

    void Draw(const RECT& rect) {
        CSitewrightExtension extension;
        extension.Draw(canvas.GetDC(), &rect);
    }

    bool IsInk(int x, int y) const { return canvas.GetPixel(x, y) != Background; }

    RECT InkBounds() const {
        RECT bounds{canvas.GetWidth(), canvas.GetHeight(), -1, -1};
        for (int y = 0; y < canvas.GetHeight(); ++y) {
            for (int x = 0; x < canvas.GetWidth(); ++x) {
                if (IsInk(x, y)) {
                    bounds = {std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                              std::max<LONG>(bounds.right, x + 1), std::max<LONG>(bounds.bottom, y + 1)};
                }
            }
        }
        return bounds;
    }

    // Runs of neighbouring columns that hold ink, left to right.
    std::vector<RECT> InkRuns(const RECT& bounds) const {
        std::vector<RECT> runs;
        for (int x = bounds.left; x < bounds.right; ++x) {
            int top = bounds.bottom;
            int bottom = bounds.top;
            for (int y = bounds.top; y < bounds.bottom; ++y) {
                if (IsInk(x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
            }
            if (top >= bottom)
                continue;
            if (!runs.empty() && runs.back().right == x) {
                runs.back() = {runs.back().left, std::min<LONG>(runs.back().top, top), x + 1,
                               std::max<LONG>(runs.back().bottom, bottom)};
            } else {
                runs.push_back({x, top, x + 1, bottom});
            }
        }
        return runs;
    }

    CFont callerFont;  // before the canvas, which holds it selected
    CBitmapCanvas canvas;
    LabelMetrics label{};
};

TEST_F(Placeholder, WritesTheNameCentredInBlackOnTheCallersBackground) {
    const RECT rect{20, 10, 300, 90};
    Draw(rect);
    SaveScreenshotIfWanted(canvas, L"preview");

    const RECT ink = InkBounds();
    ASSERT_LT(ink.left, ink.right) << "nothing was drawn";
    // The whole label in the system's dialog font (not in the caller's),
    // inside the line box centred in the rectangle.
    const int lineLeft = rect.left + (rect.right - rect.left - label.width) / 2;
    EXPECT_GE(ink.left, lineLeft - 1);
    EXPECT_LE(ink.right, lineLeft + label.width + 1);
    EXPECT_GE(ink.right - ink.left, label.width * 3 / 4) << "not the whole label";
    const int lineTop = rect.top + (rect.bottom - rect.top - label.lineHeight) / 2;
    EXPECT_GE(ink.top, lineTop - 1);
    EXPECT_LE(ink.bottom, lineTop + label.lineHeight + 1);

    // Black over the background: no trace of the caller's red text or of an
    // opaque blue background behind the letters.
    bool black = false;
    for (int y = ink.top; y < ink.bottom; ++y) {
        for (int x = ink.left; x < ink.right; ++x) {
            const COLORREF pixel = canvas.GetPixel(x, y);
            ASSERT_EQ(GetRValue(pixel), 0) << "at " << x << ", " << y;
            ASSERT_EQ(GetBValue(pixel), 0) << "at " << x << ", " << y;
            black = black || pixel == RGB(0, 0, 0);
        }
    }
    EXPECT_TRUE(black);
}

TEST_F(Placeholder, CutsTheNameWithAnEllipsisInANarrowRectangle) {
    const RECT rect{40, 10, 40 + label.width - 6, 90};
    Draw(rect);
    SaveScreenshotIfWanted(canvas, L"preview-narrow");

    const RECT ink = InkBounds();
    ASSERT_LT(ink.left, ink.right) << "nothing was drawn";
    EXPECT_GE(ink.left, rect.left);
    EXPECT_LE(ink.right, rect.right);
    // The label's beginning, then three dots side by side on the baseline.
    const std::vector<RECT> runs = InkRuns(ink);
    ASSERT_GE(runs.size(), 4u);
    const RECT* dots = &runs[runs.size() - 3];
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(::testing::Message() << "dot " << i);
        EXPECT_LE(dots[i].right - dots[i].left, 2);
        EXPECT_LE(dots[i].bottom - dots[i].top, 2);
        EXPECT_EQ(dots[i].bottom, dots[0].bottom);
        EXPECT_GE(dots[i].bottom, ink.bottom - 1) << "on the baseline";
    }
    EXPECT_GT(runs[0].bottom - runs[0].top, 4) << "a letter comes first";
}

TEST_F(Placeholder, HandsTheDeviceContextBackAsItCame) {
    Draw({20, 10, 300, 90});
    const HDC dc = canvas.GetDC();
    EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), callerFont.GetSafeHandle());
    EXPECT_EQ(::GetTextColor(dc), CallerTextColor);
    EXPECT_EQ(::GetBkMode(dc), OPAQUE);
    EXPECT_EQ(::GetBkColor(dc), CallerBackColor);
}

}  // namespace
