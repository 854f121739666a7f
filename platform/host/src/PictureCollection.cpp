/*
 * Gathers an object's local pictures in one folder in three passes: plan the moves and look for
 * name clashes, copy the files, then point the object at the copies. The order matters: a clash is
 * raised before the folder is created, and a failed copy leaves the object's file names as they
 * were.
 */
#include "PictureCollection.h"

#include "HostError.h"
#include "ImageFiles.h"
#include "PathForms.h"
#include "FolderCreation.h"

#include <windows.h>

#include <map>
#include <vector>

void CollectPictures(ISitewrightExtension& object, const CString& folder) {
    const CString target = WithTrailingBackslash(folder);
    struct Move {
        int index;
        CString from;
        CString to;
    };
    std::vector<Move> moves;
    std::map<CString, CString> byName;  // lower-case file name to its source
    const int count = object.GetAssetCount();
    for (int i = 0; i < count; ++i) {
        const CString file = object.GetAssetFileName(i);
        if (file.IsEmpty() || IsWebAddress(file))
            continue;
        const CString name = FileNamePart(file);
        CString key = name;
        key.MakeLower();
        const auto [known, added] = byName.emplace(key, file);
        // The same source listed twice is no clash; "C:\a\x.jpg" and "C:\b\X.jpg" are, as both
        // would land on one file.
        if (!added && known->second.CompareNoCase(file) != 0)
            throw HostError(L"two pictures are named " + name + L": " + known->second + L" and " + file);
        moves.push_back({i, file, target + name});
    }
    CreateFolders(target);
    for (const Move& move : moves) {
        // A picture already in place is skipped, because copying a file onto itself fails.
        if (move.from.CompareNoCase(move.to) != 0 && !CopyFileW(move.from, move.to, FALSE))
            throw HostError(L"cannot copy " + move.from + L" into " + target + SystemErrorText(GetLastError()));
    }
    for (const Move& move : moves)
        object.SetAssetFileName(move.index, move.to);
}
