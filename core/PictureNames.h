#pragma once

#include "core/NoCaseTable.h"

#include <memory_resource>
#include <string>
#include <string_view>

// The text after the last "\" or "/" of a picture's file.
std::wstring_view GetNamePart(std::wstring_view file);
// The name part's text from its last "." on, which picks the folder a
// picture is published to; empty without a dot.
std::wstring_view GetExtensionPart(std::wstring_view file);
// False for a name part that would not name a file inside the publish
// folder: empty, "." or "..".
bool IsPublishableName(std::wstring_view namePart);

// The file names under which a gallery's local pictures are published.
// Pictures from different folders often share a name (IMG_0001.JPG); in list
// order, a picture whose name was already given to another source gets the
// first free "stem-2.ext", "stem-3.ext", ... The same source listed twice
// keeps one name. Names and sources compare ignoring case.
class CPictureNames {
public:
    // pictures: how many are expected, to reserve room.
    explicit CPictureNames(int pictures = 0);

    // A name no picture gets: a file that publishing writes itself where
    // pictures may land. Before the first Next.
    void Reserve(std::wstring_view name);

    // The published name of the next local picture of the list; it stays
    // valid while this object lives.
    std::wstring_view Next(std::wstring_view file);

    // The name of a folder that publishing makes where pictures land, asked
    // for by its wished name after every picture has its name, so no picture
    // ever loses its name to it: the name or, when a picture or a reserved
    // file has it, the first free "name-2", "name-3", ... The same folder
    // asked for twice keeps one name. Valid while this object lives.
    std::wstring_view NextFolder(std::wstring_view name);

private:
    struct GivenName {
        std::wstring_view source;  // empty for a reserved name
        // Where the search for a free name of this form goes on: names are
        // never given back, so the suffixes below it stay taken.
        int nextSuffix = 2;
    };

    // "stem-suffix.ext" for a name part, in m_candidate.
    NoCaseKey Candidate(std::wstring_view namePart, int suffix);
    // Gives the source the first free name from candidate on.
    std::wstring_view Rename(CNoCaseTable<GivenName>::Entry& taken, const NoCaseKey& source, NoCaseKey candidate);
    // A copy of the text that lives as long as this object.
    std::wstring_view Keep(std::wstring_view text);

    // The texts of the keys, released at once: a large gallery would
    // otherwise cost a heap block per picture.
    std::pmr::monotonic_buffer_resource m_memory;
    // Every name given, with its source.
    CNoCaseTable<GivenName> m_given;
    // The sources whose own name was given to another, with the name they got.
    CNoCaseTable<std::wstring_view> m_renamed;
    std::wstring m_candidate;
    std::wstring m_folderSource;
};
