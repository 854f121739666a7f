#include "core/NoCaseTable.h"

#include <classlib/FileNameCase.h>

#include <algorithm>
#include <cstdint>

// The folding of the host's file-name keys too: both sides agree which
// names are one file.
bool EqualNoCase(std::wstring_view left, std::wstring_view right) noexcept {
    return left.size() == right.size() && std::equal(left.begin(), left.end(), right.begin(), [](wchar_t a, wchar_t b) {
               return a == b || FoldFileNameCase(a) == FoldFileNameCase(b);
           });
}

NoCaseKey::NoCaseKey(std::wstring_view text) : text(text) {
    // Four folded characters to a word, so the multiply chain is a quarter
    // as long as one step per character; the final mix spreads every input
    // bit over the index and the tag.
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t state = text.size();
    std::size_t i = 0;
    for (; i + 4 <= text.size(); i += 4) {
        const std::uint64_t word = static_cast<std::uint64_t>(FoldFileNameCase(text[i])) |
                                   static_cast<std::uint64_t>(FoldFileNameCase(text[i + 1])) << 16 |
                                   static_cast<std::uint64_t>(FoldFileNameCase(text[i + 2])) << 32 |
                                   static_cast<std::uint64_t>(FoldFileNameCase(text[i + 3])) << 48;
        state = (state ^ word) * kMultiplier;
        state ^= state >> 29;
    }
    std::uint64_t rest = 0;
    for (int shift = 0; i < text.size(); ++i, shift += 16)
        rest |= static_cast<std::uint64_t>(FoldFileNameCase(text[i])) << shift;
    state = (state ^ rest) * kMultiplier;
    state ^= state >> 32;
    state *= 0xD6E8FEB86659FD93ull;
    state ^= state >> 32;
    hash = static_cast<std::size_t>(state);
}
