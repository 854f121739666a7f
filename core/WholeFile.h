#pragma once

#include <optional>
#include <vector>

// The bytes of a file, read at once; nothing when it is not there, cannot be
// read, or holds more than a gibibyte (the module only reads files of its
// own this way: its store of picture headers, the scripts it publishes).
std::optional<std::vector<unsigned char>> ReadWholeFile(const wchar_t* path);
