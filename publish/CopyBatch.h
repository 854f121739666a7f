#pragma once

#include "core/NoCaseTable.h"
#include "pictures/PictureInfo.h"
#include "pictures/TileCopies.h"
#include "publish/FileCopy.h"

#include <classlib/CString.h>

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// Files to copy, copied several at once: most of a copy's time goes to the
// system's opening, creating and closing of files, which overlaps well. The files, names and
// contents that a run leaves are those of copying the files one after the
// other in the order added; only the order in which they appear differs.
// The resized copies of pictures are made on the same threads.
class CCopyBatch {
public:
    // Queues a copy of source over target. Of several copies to one target
    // (named alike ignoring case), the last whose source can be copied
    // decides what the target holds, as in a copy in order. sourceStamp:
    // the source's stamp when the caller has just asked for it (a
    // publication asks once for each picture's), or null to have it asked
    // for here.
    void Add(CString source, CString target, const FileStamp* sourceStamp = nullptr);

    // Queues the resized copies of a picture (see WriteTileCopies), whose
    // own copy is published, with what was read of the picture and its stamp
    // then, which stands for the source's during the run: the copies get the
    // source's last-write time, and are made again only when theirs is not
    // the source's, or the published picture's stamp is not (a source
    // replaced by one of the same time). Where the copies cannot be
    // made, the picture itself is put under their names, as the page names
    // them already. Copies of a source queued already are not queued again.
    void AddTiles(CString source, const FileStamp& read, const PictureInfo& info, std::vector<TileCopy> tiles,
                  CString published);

    // Copies what is queued, and empties the queue. A target whose size and
    // last-write time equal its source's is left in place; a copy that fails
    // is skipped and the others go on. What a copy throws (out of memory)
    // passes on once every copy has stopped.
    void Run();

private:
    struct Source {
        CString path;
        // As the caller gave it; asked for when not.
        std::optional<FileStamp> stamp;
    };

    struct Copy {
        CString target;
        // In the order added.
        std::vector<Source> sources;
        // The target's stamp before the run, when it exists.
        std::optional<FileStamp> before;
    };

    struct Tiles {
        CString source;
        FileStamp read;
        PictureInfo info;
        std::vector<TileCopy> copies;
        CString published;
        // Before the run, the published picture's stamp and each copy's
        // last-write time, where they exist.
        std::optional<FileStamp> publishedBefore;
        std::vector<std::optional<FILETIME>> copiesBefore;
    };

    static std::optional<FileStamp> StampOf(const Source& source);
    // Before the run: the targets' stamps, from their folders' listings
    // (see CTargetStamps), and those of one picture's tile copies, asked for
    // one by one.
    void NoteListedStamps();
    static void NoteCopyStamps(Tiles& tiles);
    // Whether the target holds what a copy would write, as far as the
    // stamps noted tell: a copy whose source's stamp is not known yet is
    // not.
    static bool IsCurrent(const Copy& copy);
    static bool IsCurrent(const Tiles& tiles);
    static void CopyOne(const Copy& copy, std::vector<BYTE>& buffer);
    static void MakeTiles(const Tiles& tiles, std::vector<BYTE>& buffer);
    void CopyAll();

    // Stable addresses: the indexes below hold views of the targets.
    std::deque<Copy> m_copies;
    CNoCaseTable<std::size_t> m_byTarget;
    std::deque<Tiles> m_tiles;
    CNoCaseTable<bool> m_tileTargets;
};
