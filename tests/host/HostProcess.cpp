/*
 * Starts a program as a child of the test, swhost.exe unless another is named, and collects its
 * exit code and what it printed. The constructor builds the command line and points the child's
 * output and error streams at two files in m_streams; Finish waits for the end and only then reads
 * them back, so the text is complete. After a failed start the process handle stays empty: Finish
 * then returns exit code 0xFFFFFFFF and the destructor does nothing. RunHost does the whole
 * sequence in one call and waits without a limit.
 */
#include "HostProcess.h"

#include <classlib/ModulePath.h>

#include <Utf8.h>

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// Quoted as the C run time splits a command line.
CString Quote(const CString& argument) {
    CString quoted = L"\"";
    // Backslashes are counted first and written later, because they are plain characters unless a
    // quote follows them.
    int backslashes = 0;
    for (int i = 0; i < argument.GetLength(); ++i) {
        const wchar_t c = argument[i];
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote, n backslashes become 2n + 1, the last one escaping the quote: one
        // backslash and a quote are written as three backslashes and a quote. Before any other
        // character their number stays the same.
        quoted += CString(L'\\', c == L'"' ? backslashes * 2 + 1 : backslashes);
        backslashes = 0;
        quoted += c;
    }
    quoted += CString(L'\\', backslashes * 2);
    return quoted + L"\"";
}

CKernelHandle InheritableFile(const CString& path) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CKernelHandle(CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr));
}

}  // namespace

HostProcess::HostProcess(const std::vector<CString>& arguments, const CString& program) {
    const CString exe = program.IsEmpty() ? AfxGetProgramFolder() + L"swhost.exe" : program;
    CString commandLine = Quote(exe);
    for (const CString& argument : arguments)
        commandLine += L" " + Quote(argument);

    // The child holds its own copies of the files' handles.
    const CKernelHandle output = InheritableFile(m_streams.File(L"out"));
    const CKernelHandle errors = InheritableFile(m_streams.File(L"err"));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output.Get();
    startup.hStdError = errors.Get();
    PROCESS_INFORMATION process{};
    // Under a heavily loaded Wine a start now and then fails with an
    // internal error before the program runs at all; that says nothing of
    // swhost, so such a start is tried again a few times.
    constexpr int attempts = 3;
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // CreateProcessW may write into the command line, so it gets a writable buffer. The TRUE
        // lets the child inherit the two file handles, without which the redirection would not
        // reach it.
        if (CreateProcessW(exe, commandLine.GetBuffer(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                           &process)) {
            // Clears the error an earlier attempt left, which would otherwise be reported below as
            // a failed start.
            error = ERROR_SUCCESS;
            break;
        }
        error = GetLastError();
        if (error != ERROR_INTERNAL_ERROR)
            break;
    }
    if (error != ERROR_SUCCESS) {
        ADD_FAILURE() << "cannot start " << ToUtf8(exe) << ": error " << error;
        return;
    }
    m_process = CKernelHandle(process.hProcess);
    const CKernelHandle thread(process.hThread);
    m_id = process.dwProcessId;
}

HostProcess::~HostProcess() {
    if (Started() && WaitForSingleObject(m_process.Get(), 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_process.Get(), 1);
        // TerminateProcess returns before the process is gone. The wait makes sure the child has
        // let go of its files before m_streams is destroyed.
        WaitForSingleObject(m_process.Get(), INFINITE);
    }
}

HostRun HostProcess::Finish(DWORD timeout) {
    HostRun run;
    if (!Started()) {
        run.exitCode = 0xFFFFFFFF;
        return run;
    }
    if (WaitForSingleObject(m_process.Get(), timeout) == WAIT_TIMEOUT) {
        ADD_FAILURE() << "swhost did not end in " << timeout << " ms";
        TerminateProcess(m_process.Get(), 1);
        WaitForSingleObject(m_process.Get(), INFINITE);
    }
    GetExitCodeProcess(m_process.Get(), &run.exitCode);
    run.output = ReadFileBytes(m_streams.File(L"out"));
    run.errors = ReadFileBytes(m_streams.File(L"err"));
    return run;
}

HostRun RunHost(const std::vector<CString>& arguments, const CString& program) {
    HostProcess process(arguments, program);
    return process.Finish();
}
