#include "PublishedPictures.h"

#include "ImageFiles.h"
#include "PathForms.h"

#include <windows.h>

#include <optional>

namespace {

std::optional<WIN32_FILE_ATTRIBUTE_DATA> FileData(const CString& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path, GetFileExInfoStandard, &data) || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return data;
}

bool SameStamp(const WIN32_FILE_ATTRIBUTE_DATA& a, const WIN32_FILE_ATTRIBUTE_DATA& b) {
    return a.nFileSizeHigh == b.nFileSizeHigh && a.nFileSizeLow == b.nFileSizeLow &&
           CompareFileTime(&a.ftLastWriteTime, &b.ftLastWriteTime) == 0;
}

}  // namespace

std::vector<CString> LocalPictures(ISitewrightExtension& object) {
    std::vector<CString> files;
    const int assets = object.GetAssetCount();
    for (int i = 0; i < assets; ++i) {
        const CString file = object.GetAssetFileName(i);
        if (!file.IsEmpty() && !IsWebAddress(file))
            files.push_back(file);
    }
    return files;
}

bool ReachedTheSite(const CString& picture, const CString& folder) {
    const CString name = FileNamePart(picture);
    const std::optional<WIN32_FILE_ATTRIBUTE_DATA> source = FileData(picture);
    if (!IsPlainFileName(name) || !source)
        return false;
    // The numbered forms are given in order from 2: the first one that is
    // not there ends the search.
    for (int number = 1;; ++number) {
        const std::optional<WIN32_FILE_ATTRIBUTE_DATA> copy =
            FileData(folder + (number == 1 ? name : NumberedFileName(name, number)));
        if (!copy && number > 1)
            return false;
        if (copy && SameStamp(*copy, *source))
            return true;
    }
}
