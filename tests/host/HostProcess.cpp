#include "HostProcess.h"

#include "FileTree.h"

#include <classlib/ModulePath.h>

#include <Utf8.h>

#include <classlib/ScopedHandle.h>

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// Quoted as the C run time splits a command line.
CString Quote(const CString& argument) {
    CString quoted = L"\"";
    int backslashes = 0;
    for (int i = 0; i < argument.GetLength(); ++i) {
        const wchar_t c = argument[i];
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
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

std::string Text(const CString& path) {
    return ReadFileBytes(path);
}

}  // namespace

HostRun RunHost(const std::vector<CString>& arguments, const CString& program) {
    const CString exe = program.IsEmpty() ? AfxGetProgramFolder() + L"swhost.exe" : program;
    CString commandLine = Quote(exe);
    for (const CString& argument : arguments)
        commandLine += L" " + Quote(argument);

    const CTempFolder streams;
    HostRun run;
    {
        const CKernelHandle output = InheritableFile(streams.File(L"out"));
        const CKernelHandle errors = InheritableFile(streams.File(L"err"));
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = output.Get();
        startup.hStdError = errors.Get();
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(exe, commandLine.GetBuffer(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                            &process)) {
            ADD_FAILURE() << "cannot start " << ToUtf8(exe) << ": error " << GetLastError();
            run.exitCode = 0xFFFFFFFF;
            return run;
        }
        const CKernelHandle processHandle(process.hProcess);
        const CKernelHandle threadHandle(process.hThread);
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &run.exitCode);
    }
    run.output = Text(streams.File(L"out"));
    run.errors = Text(streams.File(L"err"));
    return run;
}
