/*
 * Converts, splits and checks path texts and file names. FullWindowsPath resolves input through
 * the system after refusing device names, while PathForDisplay and InGivenForms turn full paths
 * back into a form the user knows. FileNameFault holds the rules for a single name;
 * IsPlainFileName and IsFullFolderPath rest on it, and it calls IsDeviceName in turn. Nothing here
 * keeps state between calls or asks whether a file exists.
 */
#include "PathForms.h"

#include "HostError.h"

#include "core/TextView.h"

#include <classlib/FileNameCase.h>

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <string_view>
#include <vector>

namespace {

// A missing separator gives -1, so the larger index is the last of either kind and -1 means there
// is none. FileNamePart relies on this: -1 + 1 takes the whole text.
int LastSeparator(const CString& path) {
    const int backslash = path.ReverseFind(L'\\');
    const int slash = path.ReverseFind(L'/');
    return backslash > slash ? backslash : slash;
}

void RefuseDeviceNames(const CString& given) {
    int start = 0;
    // Runs one step past the end so that the last part, which no separator closes, is tested too.
    for (int i = 0; i <= given.GetLength(); ++i) {
        if (i < given.GetLength() && given[i] != L'\\' && given[i] != L'/')
            continue;
        const CString part = given.Mid(start, i - start);
        if (IsDeviceName(part))
            throw HostError(L"'" + given + L"' names the device " + part + L", not a file or folder");
        start = i + 1;
    }
}

}  // namespace

CString FullWindowsPath(const CString& given) {
    if (given.IsEmpty())
        throw HostError(L"an empty path was given");
    // The system resolves such a path to the device itself.
    RefuseDeviceNames(given);
    // The first call gives the size needed with the terminating null, the second the length
    // without it. A length not below size means the path no longer fitted, as when the current
    // folder changed in between; the text is then left empty and refused.
    const DWORD size = GetFullPathNameW(given, 0, nullptr, nullptr);
    CString full;
    if (size == 0)
        throw HostError(L"not a usable path: " + given);
    const DWORD length = GetFullPathNameW(given, size, full.GetBuffer(static_cast<int>(size)), nullptr);
    full.ReleaseBuffer(length < size ? static_cast<int>(length) : 0);
    if (full.IsEmpty())
        throw HostError(L"not a usable path: " + given);
    return full;
}

bool CameInLinuxForm(const CString& given) {
    // A drive letter rules the Linux form out even with slashes, as in C:/photos; a plain name
    // such as photos counts as Linux form.
    const bool drive = given.GetLength() >= 2 && given[1] == L':' && std::iswalpha(given[0]);
    return !drive && given.Find(L'\\') < 0;
}

CString LinuxPath(const CString& windowsPath) {
    // Wine's own converter; absent on Windows, where there is no Linux path.
    using ToUnix = char*(__cdecl*)(const wchar_t*);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto toUnix =
        kernel ? reinterpret_cast<ToUnix>(reinterpret_cast<void*>(GetProcAddress(kernel, "wine_get_unix_file_name")))
               : nullptr;
    if (toUnix == nullptr)
        return {};
    char* unixPath = toUnix(windowsPath);
    if (unixPath == nullptr)
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, unixPath, -1, nullptr, 0);
    CString result;
    // The size counts the terminating null, which lands on the buffer's own last place. A size of
    // 1 is an empty text and 0 a failed conversion; both leave the result empty.
    if (size > 1)
        MultiByteToWideChar(CP_UTF8, 0, unixPath, -1, result.GetBufferSetLength(size - 1), size);
    // Wine allocates the returned name on the process heap and leaves it to the caller to free.
    HeapFree(GetProcessHeap(), 0, unixPath);
    return result;
}

CString PathForDisplay(const CString& windowsPath, bool linuxForm) {
    if (linuxForm) {
        const CString unixPath = LinuxPath(windowsPath);
        if (!unixPath.IsEmpty())
            return unixPath;
    }
    return windowsPath;
}

std::vector<CString> PathsForDisplay(const std::vector<CString>& windowsPaths, bool linuxForm) {
    std::vector<CString> shown;
    for (const CString& path : windowsPaths)
        shown.push_back(PathForDisplay(path, linuxForm));
    return shown;
}

// Puts the words back as they were typed where a message shows their full paths. In C:\work, the
// word out resolves to C:\work\out, so 'C:\work\out\index.html' is shown as 'out\index.html'.
CString InGivenForms(const CString& message, std::span<const CString> words) {
    struct Form {
        CString full;
        CString given;
    };
    std::vector<Form> forms;
    for (const CString& word : words) {
        wchar_t full[MAX_PATH] = {};
        const DWORD length = GetFullPathNameW(word, MAX_PATH, full, nullptr);
        CString resolved(full);
        resolved.TrimRight(L'\\');
        // Without its closing separator, as the resolved form is: the path
        // below it brings its own.
        CString given = word;
        given.TrimRight(L"\\/");
        // Left out are words that did not resolve or are too long for the buffer, drive roots,
        // which begin many other paths, and words given in full already, with nothing to replace.
        if (length > 0 && length < MAX_PATH && resolved.GetLength() > 3 && resolved != word && !given.IsEmpty())
            forms.push_back({resolved, given});
    }
    // The longest first, so a folder's form does not cut a path below it that was given too.
    std::stable_sort(forms.begin(), forms.end(),
                     [](const Form& a, const Form& b) { return a.full.GetLength() > b.full.GetLength(); });
    CString shown = message;
    for (const Form& form : forms) {
        CString lower = shown;
        lower.MakeLower();
        CString key = form.full;
        key.MakeLower();
        for (int at = lower.Find(key); at >= 0; at = lower.Find(key, at + 1)) {
            const int end = at + key.GetLength();
            // A match must end where a name can end, and begin the text or follow a blank or a
            // quote: C:\work\out is not replaced inside C:\work\output.
            const bool whole = end == lower.GetLength() || !std::iswalnum(lower[end]);
            if (!whole || (at > 0 && lower[at - 1] != L' ' && lower[at - 1] != L'\''))
                continue;
            shown = shown.Left(at) + form.given + shown.Mid(end);
            lower = lower.Left(at) + form.given + lower.Mid(end);
        }
    }
    return shown;
}

CString WithTrailingBackslash(const CString& folder) {
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] == L'\\')
        return folder;
    return folder + L'\\';
}

bool IsFullFolderPath(const CString& path) {
    int start = 0;
    if (path.GetLength() >= 3 && std::iswalpha(path[0]) && path[1] == L':' && path[2] == L'\\') {
        start = 3;
    } else if (path.Left(2) == L"\\\\") {
        // A share: its server and share names are the first two parts.
        const int server = path.Find(L'\\', 2);
        if (server < 0 || !IsPlainFileName(path.Mid(2, server - 2)))
            return false;
        start = server + 1;
        if (path.Find(L'\\', start) < 0 && !IsPlainFileName(path.Mid(start)))
            return false;
    } else {
        return false;
    }
    while (start < path.GetLength()) {
        const int separator = path.Find(L'\\', start);
        const int end = separator < 0 ? path.GetLength() : separator;
        if (!IsPlainFileName(path.Mid(start, end - start)))
            return false;
        start = end + 1;
    }
    return true;
}

bool IsSameOrBelow(const CString& folder, const CString& other) {
    return FileNameKey(folder.Left(other.GetLength())) == FileNameKey(other);
}

CString FolderPart(const CString& path) {
    const int separator = LastSeparator(path);
    return separator < 0 ? CString() : path.Left(separator);
}

CString FileNamePart(const CString& path) {
    return path.Mid(LastSeparator(path) + 1);
}

bool AllDigits(const CString& text) {
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < L'0' || text[i] > L'9')
            return false;
    return true;
}

CString NumberedFileName(const CString& name, int number) {
    // The number goes before the last dot: photo.jpg with 2 gives photo-2.jpg.
    const int dot = name.ReverseFind(L'.');
    CString suffix;
    suffix.Format(L"-%d", number);
    return dot < 0 ? name + suffix : name.Left(dot) + suffix + name.Mid(dot);
}

CString FileNameFault(const CString& name) {
    if (name.IsEmpty())
        return L"is empty";
    const int reserved = name.FindOneOf(L"\\/:*?\"<>|");
    if (reserved >= 0)
        return L"holds '" + CString(name[reserved]) + L"', which no file name can";
    const std::wstring_view chars = ViewOf(name);
    if (std::any_of(chars.begin(), chars.end(), [](wchar_t c) { return c < L' '; }))
        return L"holds a control character";
    // This also refuses . and .., so a path made of plain names cannot step up a folder.
    const wchar_t last = name[name.GetLength() - 1];
    if (last == L'.' || last == L' ')
        return L"ends in a dot or a blank, which the system drops from a file name";
    if (name.GetLength() > longestFileName) {
        CString fault;
        fault.Format(L"is %d characters long, at most %d can name a file", name.GetLength(), longestFileName);
        return fault;
    }
    if (IsDeviceName(name))
        return L"names a device";
    return {};
}

bool IsPlainFileName(const CString& name) {
    return FileNameFault(name).IsEmpty();
}

bool IsDeviceName(const CString& name) {
    // The system looks at the text before the first dot, blanks trimmed.
    const int dot = name.Find(L'.');
    // Devices' names are 3, 4, 6 or 7 characters long: most names are ruled
    // out without a copy.
    const std::wstring_view before = ViewOf(name).substr(0, dot < 0 ? name.GetLength() : dot);
    // A stem of blanks only gives npos, and npos + 1 wraps to 0, a length no device has.
    const std::size_t stemLength = before.find_last_not_of(L' ') + 1;
    if (stemLength != 3 && stemLength != 4 && stemLength != 6 && stemLength != 7)
        return false;
    CString stem = dot < 0 ? name : name.Left(dot);
    stem.TrimRight(L' ');
    stem.MakeUpper();
    for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"})
        if (stem == device)
            return true;
    if (stem.GetLength() != 4 || (stem.Left(3) != L"COM" && stem.Left(3) != L"LPT"))
        return false;
    const wchar_t digit = stem[3];
    return (digit >= L'0' && digit <= L'9') || digit == L'\u00B9' || digit == L'\u00B2' || digit == L'\u00B3';
}
