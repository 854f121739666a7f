#include "core/PictureNames.h"

#include <algorithm>
#include <charconv>
#include <cwchar>
#include <iterator>

std::wstring_view GetNamePart(std::wstring_view file) {
    // A plain backward scan: find_last_of with a set searches the set once
    // per character.
    const auto separator = std::find_if(file.rbegin(), file.rend(), [](wchar_t c) { return c == L'\\' || c == L'/'; });
    // The distance counts the characters up to and including the separator: 2 for "a\b.jpg", 0
    // without one.
    return file.substr(static_cast<std::size_t>(file.rend() - separator));
}

std::wstring_view GetExtensionPart(std::wstring_view file) {
    const std::wstring_view name = GetNamePart(file);
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring_view::npos ? std::wstring_view() : name.substr(dot);
}

bool IsPublishableName(std::wstring_view namePart) {
    return !namePart.empty() && namePart != L"." && namePart != L"..";
}

CPictureNames::CPictureNames(int pictures)
    : m_given(static_cast<std::size_t>(std::max(pictures, 0))),
      m_renamed(static_cast<std::size_t>(std::max(pictures, 0))) {}

void CPictureNames::Reserve(std::wstring_view name) {
    NoCaseKey key(name);
    if (name.empty() || m_given.Find(key) != nullptr)
        return;
    key.text = Keep(name);
    // The entry has no source file, so a picture with this name gets a numbered one.
    m_given.Add(key, GivenName{});
}

std::wstring_view CPictureNames::Next(std::wstring_view file) {
    const std::wstring_view namePart = GetNamePart(file);
    if (!IsPublishableName(namePart))
        return Keep(namePart);
    const NoCaseKey name(namePart);
    CNoCaseTable<GivenName>::Entry* const taken = m_given.Find(name);
    if (taken == nullptr) {
        // A source seen before has its name part taken already, so this one is new.
        const std::wstring_view source = Keep(file);
        // The hash stays valid because the kept copy has the same characters; only the view moves
        // to it.
        NoCaseKey kept = name;
        kept.text = GetNamePart(source);
        m_given.Add(kept, GivenName{source});
        return kept.text;
    }
    if (EqualNoCase(taken->value.source, file))
        return taken->key.text;
    const NoCaseKey source(file);
    m_renamed.Prefetch(source);
    // Mostly the first name tried is free: building it while the source's
    // slot loads lets the misses of the two lookups overlap.
    NoCaseKey candidate = Candidate(namePart, taken->value.nextSuffix);
    m_given.Prefetch(candidate);
    if (const auto* renamed = m_renamed.Find(source))
        return renamed->value;
    return Rename(*taken, source, candidate);
}

std::wstring_view CPictureNames::NextFolder(std::wstring_view name) {
    // The folder's source is told apart from every picture's by a "|", which
    // no picture's file holds (it separates the fields of a gallery entry);
    // its name part is the name asked for.
    m_folderSource.assign(L"|\\").append(name);
    return Next(m_folderSource);
}

// The number goes before the last dot: "a.tar.gz" with 2 gives "a.tar-2.gz"; without a dot it goes
// at the end. The key views m_candidate, so the next call invalidates it.
NoCaseKey CPictureNames::Candidate(std::wstring_view namePart, int suffix) {
    const std::size_t dot = namePart.rfind(L'.');
    const std::wstring_view extension = dot == std::wstring_view::npos ? std::wstring_view() : namePart.substr(dot);
    char digits[12];
    char* const end = std::to_chars(std::begin(digits), std::end(digits), suffix).ptr;
    m_candidate.assign(namePart.substr(0, dot)).append(1, L'-').append(digits, end).append(extension);
    return NoCaseKey(m_candidate);
}

std::wstring_view CPictureNames::Rename(CNoCaseTable<GivenName>::Entry& taken, const NoCaseKey& source,
                                        NoCaseKey candidate) {
    // With nextSuffix 1 and "sea-1.jpg" taken, "sea-2.jpg" is tried; if free, it is used and 3 is
    // stored.
    int suffix = taken.value.nextSuffix;
    while (m_given.Find(candidate) != nullptr)
        candidate = Candidate(GetNamePart(source.text), ++suffix);
    // Before the table grows and moves its entries.
    taken.value.nextSuffix = suffix + 1;
    NoCaseKey keptSource = source;
    keptSource.text = Keep(source.text);
    candidate.text = Keep(candidate.text);
    m_given.Add(candidate, GivenName{keptSource.text});
    m_renamed.Add(keptSource, candidate.text);
    return candidate.text;
}

// The copy has no terminating null, so use it only with its length.
std::wstring_view CPictureNames::Keep(std::wstring_view text) {
    auto* const kept = static_cast<wchar_t*>(m_memory.allocate(text.size() * sizeof(wchar_t), alignof(wchar_t)));
    std::wmemcpy(kept, text.data(), text.size());
    return {kept, text.size()};
}
