#pragma once

#include <classlib/CString.h>

#include <span>

class HostApplication;
class ModuleSet;

// What every command works with: the installation and its modules, and
// the exit code of a command that ends without an error.
struct HostContext {
    const HostApplication& application;
    ModuleSet& modules;
    int exitCode = 0;
};

// The exit code of a publication that wrote the site without some of its
// pictures (errors end with 1).
inline constexpr int incompleteSiteExitCode = 2;

// Runs the command the first word names; returns the exit code. Failures
// raise HostError (or pass the class library's exceptions), before any
// project file is written.
int RunCommandLine(std::span<const CString> words, HostContext& host);

// One function per command; each gets the words after its name.
void RunNewCommand(std::span<const CString> words, HostContext& host);
void RunShowCommand(std::span<const CString> words, HostContext& host);
void RunSetCommand(std::span<const CString> words, HostContext& host);
void RunImagesCommand(std::span<const CString> words, HostContext& host);
void RunFragmentsCommand(std::span<const CString> words, HostContext& host);
void RunArchiveCommand(std::span<const CString> words, HostContext& host);
void RunPageCommand(std::span<const CString> words, HostContext& host);
void RunPublishCommand(std::span<const CString> words, HostContext& host);
void RunPreviewCommand(std::span<const CString> words, HostContext& host);
void RunEditCommand(std::span<const CString> words, HostContext& host);
void RunDemoCommand(std::span<const CString> words, HostContext& host);
void RunHelpCommand(std::span<const CString> words, HostContext& host);
