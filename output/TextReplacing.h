#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Appends text, writing each character for which replacementOf(text, index)
// gives a replacement as that replacement; the runs of other characters go
// in one piece each.
template <typename Replacement>
void AppendReplacing(std::wstring& out, std::wstring_view text, Replacement replacementOf) {
    const wchar_t* const chars = text.data();
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t* replacement = replacementOf(text, i);
        if (replacement == nullptr)
            continue;
        out.append(chars + run, i - run).append(replacement);
        run = i + 1;
    }
    out.append(chars + run, text.size() - run);
}
