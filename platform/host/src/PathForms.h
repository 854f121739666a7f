#pragma once

#include <classlib/CString.h>

#include <span>
#include <vector>

// Paths reach the host in Linux form (/srv/site, site/out) or Windows form
// (Z:\srv\site, C:\site); the host works with full Windows paths and shows
// paths back in the form they came in.

// The full Windows path of a given path, resolved against the current folder.
// Raises HostError for a path with a part that names a device.
CString FullWindowsPath(const CString& given);
// True for a path without a backslash and without a drive ("X:").
bool CameInLinuxForm(const CString& given);
// The Linux path of a Windows path when running under Wine, else empty.
CString LinuxPath(const CString& windowsPath);
// The Linux path when asked for and known, the Windows path otherwise.
CString PathForDisplay(const CString& windowsPath, bool linuxForm);
std::vector<CString> PathsForDisplay(const std::vector<CString>& windowsPaths, bool linuxForm);

// The message with every full path that a given word resolves to (and the
// paths below it) written back in the form the word was typed: an error
// names a path as the user knows it. Words that are no path resolve to
// nothing the message holds.
CString InGivenForms(const CString& message, std::span<const CString> words);

CString WithTrailingBackslash(const CString& folder);
// A full path of a folder, as FullWindowsPath gives it: a drive ("X:\\") or a
// share ("\\\\server\\share\\") and plain names, with or without a trailing
// backslash; nothing relative, no "." or "..".
bool IsFullFolderPath(const CString& path);
// The folder is the other one or lies below it, compared as the file system
// compares names; both end with a backslash.
bool IsSameOrBelow(const CString& folder, const CString& other);
// The text before and after the last backslash or slash.
CString FolderPart(const CString& path);
CString FileNamePart(const CString& path);
// Whether the text is one or more of the digits 0 to 9: a number as a
// command line gives it.
bool AllDigits(const CString& text);
// "stem-number.ext": the name a file takes when its own is taken, the
// number before the last extension.
CString NumberedFileName(const CString& name, int number);
// The longest name of one file or folder the system takes, in UTF-16 units.
inline constexpr int longestFileName = 255;
// Why the name cannot name a file of its own in a folder, or empty when it
// can: it is empty, holds a separator, drive, wildcard or control character,
// ends in a dot or a blank (which the system drops, so two such names would
// name one file), is longer than longestFileName, or names a device.
CString FileNameFault(const CString& name);
// A plain name: FileNameFault has nothing to say about it.
bool IsPlainFileName(const CString& name);
// A name the system takes for a device whatever the folder: CON, PRN, AUX,
// NUL, COM0-9, LPT0-9 (the superscript digits 1 to 3 too), CONIN$, CONOUT$,
// with or without an extension, in any case. Opening one waits on the device
// (AUX: a serial port) instead of a file.
bool IsDeviceName(const CString& name);
