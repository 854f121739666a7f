#pragma once

#include "Mutator.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <thread>

// Watches the input being loaded. A crash (a fault, an abort, an exception
// nobody catches) or an input that takes longer than the time budget is
// reported with the input's number and kind, the input is saved beside the
// program's working folder as fuzz-crash-N.bin or fuzz-hang-N.bin, and the
// process ends at once: exit code 3 for a crash, 4 for a hang. The run can
// go on from the next input, as every input is made from its number alone.
class InputWatch {
public:
    static constexpr int crashExitCode = 3;
    static constexpr int hangExitCode = 4;

    InputWatch(std::uint64_t seed, DWORD budgetMilliseconds);
    ~InputWatch();
    InputWatch(const InputWatch&) = delete;
    InputWatch& operator=(const InputWatch&) = delete;

    // The bytes stay the caller's and must live until Finish.
    void Start(std::uint64_t index, const char* kind, const Bytes& bytes);
    void Finish();

private:
    void Watch();

    DWORD m_budget;
    std::atomic<bool> m_stopping{false};
    std::thread m_watchdog;
};
