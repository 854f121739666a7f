#pragma once

#include "classlib/ClassLibApi.h"

#include <cstdint>
#include <optional>

// A file or folder as the file system identifies it: its volume's serial
// number and its index on that volume. Two spellings of one path, and two
// paths that lead to one file, give the same identity.
struct FileIdentity {
    std::uint32_t volume = 0;
    std::uint64_t index = 0;

    bool operator==(const FileIdentity&) const = default;
};

// Nothing for a path that cannot be opened (not there, not allowed).
CLASSLIB_API std::optional<FileIdentity> IdentityOf(const wchar_t* path);
