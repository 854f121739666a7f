/*
 * Keeps a 24-bit drawing surface in memory: Create selects a DIB section into the memory device
 * context, callers draw through GetDC, and GetPixel and Save read the same pixels through m_bits.
 * A non-null m_bits marks a canvas that has been created, which can happen only once. Rows lie
 * top-down, m_stride bytes apart, and both readers flush GDI first so that batched drawing has
 * reached the memory.
 */
#include "classlib/CBitmapCanvas.h"

#include "classlib/CFile.h"
#include "classlib/CFileException.h"

#include <cstring>
#include <vector>

CBitmapCanvas::CBitmapCanvas() : m_dc(nullptr), m_bits(nullptr), m_width(0), m_height(0), m_stride(0) {}

CBitmapCanvas::~CBitmapCanvas() = default;

BOOL CBitmapCanvas::Create(int width, int height) {
    // DIB rows are padded to a multiple of four bytes: a width of 5 gives 15 + 3 = 18, masked down
    // to 16.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
    // The .bmp header holds the file's size in 32 bits.
    if (m_bits || width <= 0 || height <= 0 || !m_dc.m_hDC || stride * static_cast<size_t>(height) > 0x7FFFFFFF)
        return FALSE;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down: row 0 first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // A failed creation hands null to Attach, which returns FALSE; m_bits stays null, so Create
    // can be called again.
    if (!m_bitmap.Attach(::CreateDIBSection(m_dc.m_hDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0)))
        return FALSE;
    m_dc.SelectObject(m_bitmap);
    m_bits = static_cast<const BYTE*>(bits);
    m_width = width;
    m_height = height;
    m_stride = stride;
    return TRUE;
}

CDC& CBitmapCanvas::GetDC() noexcept {
    return m_dc;
}

int CBitmapCanvas::GetWidth() const noexcept {
    return m_width;
}

int CBitmapCanvas::GetHeight() const noexcept {
    return m_height;
}

COLORREF CBitmapCanvas::GetPixel(int x, int y) const {
    // Before Create both sizes are 0, so this test also keeps a null m_bits from being read.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    ::GdiFlush();
    const BYTE* pixel = m_bits + static_cast<size_t>(y) * m_stride + static_cast<size_t>(x) * 3;
    // A pixel's bytes are stored blue, green, red.
    return RGB(pixel[2], pixel[1], pixel[0]);
}

BOOL CBitmapCanvas::Save(const wchar_t* path) const {
    if (!m_bits)
        return FALSE;
    ::GdiFlush();
    // Create capped this product at 0x7FFFFFFF, so adding the two headers still fits the 32-bit
    // size fields.
    const size_t imageSize = m_stride * static_cast<size_t>(m_height);
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER header{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof(file) + sizeof(header);
    file.bfSize = static_cast<DWORD>(file.bfOffBits + imageSize);
    header.biSize = sizeof(header);
    header.biWidth = m_width;
    header.biHeight = m_height;  // bottom-up, as readers expect
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(imageSize);

    std::vector<BYTE> contents(file.bfOffBits + imageSize);
    std::memcpy(contents.data(), &file, sizeof(file));
    std::memcpy(contents.data() + sizeof(file), &header, sizeof(header));
    BYTE* rows = contents.data() + file.bfOffBits;
    // The file wants the bottom row first: with a height of 3, row 0 lands in slot 2 and row 2 in
    // slot 0.
    for (int y = 0; y < m_height; ++y)
        std::memcpy(rows + static_cast<size_t>(m_height - 1 - y) * m_stride, m_bits + static_cast<size_t>(y) * m_stride,
                    m_stride);
    try {
        CFile output(path, CFile::modeCreate | CFile::modeWrite);
        output.Write(contents.data(), static_cast<UINT>(contents.size()));
        // Closed inside the try, so that a CFileException from closing would also give FALSE.
        output.Close();
    } catch (CFileException&) {
        return FALSE;
    }
    return TRUE;
}
