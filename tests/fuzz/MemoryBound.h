#pragma once

#include <cstddef>

// The working set an input may add while it loads: a small multiple of the
// input, plus room for what any first use costs (code pages, heap arenas),
// which the page-sized counts of the system cannot tell from the input's.
inline constexpr std::size_t memoryPerInputByte = 64;
inline constexpr std::size_t memoryAllowance = std::size_t{4} << 20;

// The process's working set as the system counts it.
struct WorkingSet {
    std::size_t now = 0;
    std::size_t peak = 0;  // the most since the process started
};
WorkingSet ReadWorkingSet();
