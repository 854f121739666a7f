/*
 * Gives each picture the name it is published under: its own name part, or a numbered one when a
 * different source took that name first. m_given maps names to their sources and m_renamed maps
 * sources to numbered names, so a repeated source gets its earlier name. The results depend on the
 * order of calls: callers that must agree have to pass the same list in the same order.
 */
#include "publish/PictureNames.h"

#include "output/Formatting.h"
#include "output/TextView.h"

#include <algorithm>
#include <cwchar>

std::wstring_view GetNamePart(std::wstring_view file)
{
    const std::size_t separator = file.find_last_of(L"\\/");
    return separator == std::wstring_view::npos ? file : file.substr(separator + 1);
}

bool IsPublishableName(std::wstring_view namePart)
{
    return !namePart.empty() && namePart != L"." && namePart != L"..";
}

CPictureNames::CPictureNames(int pictures) : m_given(static_cast<std::size_t>(std::max(pictures, 0))) {}

std::wstring_view CPictureNames::Next(std::wstring_view file)
{
    const std::wstring_view namePart = GetNamePart(file);
    if (!IsPublishableName(namePart))
        return Keep(namePart);
    const NoCaseKey name(namePart);
    CNoCaseTable<GivenName>::Entry* const taken = m_given.Find(name);
    if (taken == nullptr) {
        // A source seen before has its name part taken already, so this one is new.
        const std::wstring_view source = Keep(file);
        NoCaseKey kept = name;
        // The hash stays valid, as the characters are equal; only the view moves from the caller's
        // text to kept memory.
        kept.text = GetNamePart(source);
        m_given.Add(kept, GivenName{source});
        return kept.text;
    }
    if (EqualNoCase(taken->value.source, file))
        return taken->key.text;
    const NoCaseKey source(file);
    if (const auto* renamed = m_renamed.Find(source))
        return renamed->value;
    return Rename(*taken, source);
}

std::wstring_view CPictureNames::Rename(CNoCaseTable<GivenName>::Entry& taken, const NoCaseKey& source)
{
    const std::wstring_view namePart = GetNamePart(source.text);
    const std::size_t dot = namePart.rfind(L'.');
    // Only the last dot splits, so number 2 turns "a.b.jpg" into "a.b-2.jpg"; without a dot the
    // whole name is the stem.
    const std::wstring_view stem = namePart.substr(0, dot);
    const std::wstring_view extension = dot == std::wstring_view::npos ? std::wstring_view() : namePart.substr(dot);
    for (int suffix = taken.value.nextSuffix;; ++suffix) {
        const CString number = IntToString(suffix);
        m_candidate.assign(stem).append(1, L'-').append(ViewOf(number)).append(extension);
        NoCaseKey candidate(m_candidate);
        // A picture's own name may already be "a-2.jpg", so each candidate is checked too.
        if (m_given.Find(candidate) == nullptr) {
            // Before the table grows and moves its entries.
            taken.value.nextSuffix = suffix + 1;
            NoCaseKey keptSource = source;
            keptSource.text = Keep(source.text);
            candidate.text = Keep(candidate.text);
            m_given.Add(candidate, GivenName{keptSource.text});
            m_renamed.Add(keptSource, candidate.text);
            return candidate.text;
        }
    }
}

std::wstring_view CPictureNames::Keep(std::wstring_view text)
{
    auto* const kept = static_cast<wchar_t*>(m_memory.allocate(text.size() * sizeof(wchar_t), alignof(wchar_t)));
    std::wmemcpy(kept, text.data(), text.size());
    return {kept, text.size()};
}
