#include "pictures/AreaScale.h"

#include <algorithm>
#include <cmath>

namespace {

// The source pixels one destination pixel covers along an axis, and the
// share each of them gives: shares add up to 1.
struct Span {
    int first = 0;
    std::vector<float> shares;
};

std::vector<Span> SpansOf(int sourceLength, int length) {
    std::vector<Span> spans(length);
    const double scale = static_cast<double>(sourceLength) / length;
    for (int i = 0; i < length; ++i) {
        const double start = i * scale, end = std::min((i + 1) * scale, static_cast<double>(sourceLength));
        Span& span = spans[i];
        span.first = static_cast<int>(start);
        const int last = std::min(static_cast<int>(std::ceil(end)), sourceLength) - 1;
        for (int s = span.first; s <= last; ++s) {
            const double covered = std::min(end, s + 1.0) - std::max(start, static_cast<double>(s));
            span.shares.push_back(static_cast<float>(covered / scale));
        }
    }
    return spans;
}

// Sums are never negative: adding a half and cutting off rounds them.
BYTE ToByte(float value) {
    return static_cast<BYTE>(std::min(value + 0.5f, 255.0f));
}

// Adds one source row, weighted, to a row of sums; with alpha, colours are
// added multiplied by their alpha.
template <int Channels>
void AddRow(const BYTE* __restrict row, std::size_t values, float share, float* __restrict sums) {
    if constexpr (Channels == 4) {
        for (std::size_t i = 0; i < values; i += 4) {
            const float weight = share * row[i + 3];
            sums[i] += row[i] * weight;
            sums[i + 1] += row[i + 1] * weight;
            sums[i + 2] += row[i + 2] * weight;
            sums[i + 3] += weight;
        }
    } else {
        for (std::size_t i = 0; i < values; ++i)
            sums[i] += row[i] * share;
    }
}

// Narrows a row of sums to the destination's width.
template <int Channels>
void NarrowRow(const float* __restrict sums, const std::vector<Span>& columns, BYTE* __restrict out) {
    for (const Span& span : columns) {
        float pixel[Channels] = {};
        const float* in = sums + static_cast<std::size_t>(span.first) * Channels;
        for (const float share : span.shares) {
            for (int c = 0; c < Channels; ++c)
                pixel[c] += in[c] * share;
            in += Channels;
        }
        if constexpr (Channels == 4) {
            const float alpha = pixel[3];
            for (int c = 0; c < 3; ++c)
                out[c] = alpha > 0 ? ToByte(pixel[c] / alpha) : 0;
            out[3] = ToByte(alpha);
        } else {
            for (int c = 0; c < Channels; ++c)
                out[c] = ToByte(pixel[c]);
        }
        out += Channels;
    }
}

template <int Channels>
void Scale(const PixelBuffer& source, PixelBuffer& scaled) {
    const std::vector<Span> rows = SpansOf(source.height, scaled.height);
    const std::vector<Span> columns = SpansOf(source.width, scaled.width);
    // Rows first: each source row is read once or twice, in order.
    std::vector<float> sums(source.Stride());
    for (int y = 0; y < scaled.height; ++y) {
        std::fill(sums.begin(), sums.end(), 0.0f);
        int sourceRow = rows[y].first;
        for (const float share : rows[y].shares)
            AddRow<Channels>(source.Row(sourceRow++), sums.size(), share, sums.data());
        NarrowRow<Channels>(sums.data(), columns, scaled.Row(y));
    }
}

}  // namespace

PixelBuffer ScaleByArea(const PixelBuffer& source, int width, int height) {
    PixelBuffer scaled(width, height, source.channels);
    if (source.channels == 4)
        Scale<4>(source, scaled);
    else
        Scale<3>(source, scaled);
    return scaled;
}
