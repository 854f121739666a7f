#include "PictureCollection.h"

#include "HostError.h"
#include "ImageFiles.h"
#include "PathForms.h"
#include "FolderCreation.h"

#include <classlib/FileIdentity.h>
#include <classlib/FileNameCase.h>

#include <windows.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

bool Exists(const CString& path) {
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

CollectedPictures CollectPictures(ISitewrightExtension& object, const CString& folder) {
    const CString target = WithTrailingBackslash(folder);
    struct Move {
        int index;
        CString from;
        CString name;
        bool inPlace = false;  // the picture is the file in the folder already
    };
    std::vector<Move> moves;
    std::map<CString, CString> byName;  // file name key (FileNameKey) to its source
    const int count = object.GetAssetCount();
    for (int i = 0; i < count; ++i) {
        const CString file = object.GetAssetFileName(i);
        if (file.IsEmpty() || IsWebAddress(file))
            continue;
        const CString name = FileNamePart(file);
        const auto [known, added] = byName.emplace(FileNameKey(name), file);
        if (!added && known->second.CompareNoCase(file) != 0)
            throw HostError(L"two pictures are named " + name + L": " + known->second + L" and " + file);
        const std::optional<FileIdentity> identity = IdentityOf(file);
        moves.push_back({i, file, name, identity && identity == IdentityOf(target + name)});
    }
    // A file already in the folder that is not the picture itself keeps its
    // name; the picture takes the first free numbered one, which is no other
    // picture's own name either.
    std::set<CString> numbered;  // by FileNameKey
    for (Move& move : moves) {
        if (move.inPlace || !Exists(target + move.name))
            continue;
        for (int number = 2;; ++number) {
            const CString candidate = NumberedFileName(move.name, number);
            const CString key = FileNameKey(candidate);
            if (byName.count(key) == 0 && numbered.count(key) == 0 && !Exists(target + candidate)) {
                numbered.insert(key);
                move.name = candidate;
                break;
            }
        }
    }
    CreateFolders(target);
    CollectedPictures collected;
    for (const Move& move : moves) {
        const CString to = target + move.name;
        // Never over a file: the names were chosen free.
        if (move.inPlace || CopyFileW(move.from, to, TRUE)) {
            object.SetAssetFileName(move.index, to);
            ++collected.inFolder;
        } else {
            collected.uncopied.push_back(move.from);
        }
    }
    return collected;
}
