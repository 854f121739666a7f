#include "InputWatch.h"

#include <csignal>
#include <cstdio>
#include <exception>

namespace {

// Read by the crash handlers and the watchdog, which cannot be handed
// anything: one watch lives per process.
struct Current {
    std::atomic<std::uint64_t> index{0};
    std::atomic<const char*> kind{nullptr};
    std::atomic<const Bytes*> bytes{nullptr};
    std::atomic<ULONGLONG> started{0};  // the tick count plus one; 0 while idle
    std::uint64_t seed = 0;
};
Current current;

// Only calls that need no heap and no locks another thread may hold.
void SaveInput(const char* what) {
    char name[64];
    std::snprintf(name, sizeof name, "fuzz-%s-%llu.bin", what, static_cast<unsigned long long>(current.index.load()));
    const Bytes* bytes = current.bytes.load();
    const HANDLE file = CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE || bytes == nullptr)
        return;
    DWORD written = 0;
    WriteFile(file, bytes->data(), static_cast<DWORD>(bytes->size()), &written, nullptr);
    CloseHandle(file);
}

[[noreturn]] void Report(const char* what, const char* detail, int exitCode) {
    const char* kind = current.kind.load();
    std::fprintf(stderr, "%s: input %llu (%s) of seed %llu: %s; saved as fuzz-%s-%llu.bin\n", what,
                 static_cast<unsigned long long>(current.index.load()), kind ? kind : "none",
                 static_cast<unsigned long long>(current.seed), detail, what,
                 static_cast<unsigned long long>(current.index.load()));
    std::fflush(stderr);
    SaveInput(what);
    // No clean-up: the state of a crashed process cannot be trusted.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(exitCode));
    for (;;)
        Sleep(INFINITE);
}

LONG WINAPI OnFault(EXCEPTION_POINTERS* pointers) {
    char detail[96];
    std::snprintf(detail, sizeof detail, "exception 0x%08lX at %p", pointers->ExceptionRecord->ExceptionCode,
                  pointers->ExceptionRecord->ExceptionAddress);
    Report("crash", detail, InputWatch::crashExitCode);
}

void OnAbort(int) {
    Report("crash", "aborted", InputWatch::crashExitCode);
}

void OnTerminate() {
    Report("crash", "an exception escaped", InputWatch::crashExitCode);
}

}  // namespace

InputWatch::InputWatch(std::uint64_t seed, DWORD budgetMilliseconds) : m_budget(budgetMilliseconds) {
    current.seed = seed;
    SetUnhandledExceptionFilter(OnFault);
    std::signal(SIGABRT, OnAbort);
    std::set_terminate(OnTerminate);
    // No error boxes: a finding is a line, never a window waiting for a click.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    m_watchdog = std::thread([this] { Watch(); });
}

InputWatch::~InputWatch() {
    m_stopping = true;
    m_watchdog.join();
}

void InputWatch::Start(std::uint64_t index, const char* kind, const Bytes& bytes) {
    current.index = index;
    current.kind = kind;
    current.bytes = &bytes;
    current.started = GetTickCount64() + 1;
}

void InputWatch::Finish() {
    current.started = 0;
    current.bytes = nullptr;
}

void InputWatch::Watch() {
    while (!m_stopping) {
        Sleep(100);
        const ULONGLONG started = current.started;
        if (started != 0 && GetTickCount64() + 1 - started > m_budget) {
            char detail[64];
            std::snprintf(detail, sizeof detail, "still loading after %lu ms", static_cast<unsigned long>(m_budget));
            Report("hang", detail, hangExitCode);
        }
    }
}
