/*
 * Asks the system for this process's current and peak working set, giving zeros when the call
 * fails.
 */
#include "MemoryBound.h"

#include <windows.h>

#include <psapi.h>

WorkingSet ReadWorkingSet() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return {};
    return {counters.WorkingSetSize, counters.PeakWorkingSetSize};
}
