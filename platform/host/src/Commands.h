#pragma once

#include <classlib/CString.h>

#include <span>

class HostApplication;
class ModuleSet;

// What every command works with: the installation and its modules.
struct HostContext {
    const HostApplication& application;
    ModuleSet& modules;
};

// The exit code of a command that did its work without some of the
// pictures: a publication that wrote the site without them, a collection
// that could not copy them (errors end with 1).
inline constexpr int incompleteSiteExitCode = 2;

// Runs the command the first word names; returns the exit code. Failures
// raise HostError (or pass the class library's exceptions), before any
// project file is written.
int RunCommandLine(std::span<const CString> words, HostContext& host);

// One function per command; each gets the words after its name and returns
// the exit code of its work done: 0, or incompleteSiteExitCode.
int RunNewCommand(std::span<const CString> words, HostContext& host);
int RunShowCommand(std::span<const CString> words, HostContext& host);
int RunSetCommand(std::span<const CString> words, HostContext& host);
int RunImagesCommand(std::span<const CString> words, HostContext& host);
int RunFragmentsCommand(std::span<const CString> words, HostContext& host);
int RunArchiveCommand(std::span<const CString> words, HostContext& host);
int RunPageCommand(std::span<const CString> words, HostContext& host);
int RunPublishCommand(std::span<const CString> words, HostContext& host);
int RunPreviewCommand(std::span<const CString> words, HostContext& host);
int RunEditCommand(std::span<const CString> words, HostContext& host);
int RunDemoCommand(std::span<const CString> words, HostContext& host);
int RunHelpCommand(std::span<const CString> words, HostContext& host);
