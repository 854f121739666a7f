#pragma once

#include "core/NoCaseTable.h"
#include "publish/FileCopy.h"

#include <classlib/CString.h>

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

// Files to copy, copied several at once: most of a copy's time goes to the
// system's opening, creating and closing of files, which overlaps well. The files, names and
// contents that a run leaves are those of copying the files one after the
// other in the order added; only the order in which they appear differs.
class CCopyBatch {
public:
    // Queues a copy of source over target. Of several copies to one target
    // (named alike ignoring case), the last whose source can be copied
    // decides what the target holds, as in a copy in order.
    void Add(const CString& source, const CString& target);

    // Copies what is queued, and empties the queue. A target whose size and
    // last-write time equal its source's is left in place; a copy that fails
    // is skipped and the others go on. What a copy throws (out of memory)
    // passes on once every copy has stopped.
    void Run();

private:
    struct Copy {
        CString target;
        // In the order added.
        std::vector<CString> sources;
        // The target's stamp before the run, when it exists.
        std::optional<FileStamp> before;
    };

    static void CopyOne(const Copy& copy, std::vector<BYTE>& buffer);
    void CopyAll();

    // Stable addresses: the index below holds views of the targets.
    std::deque<Copy> m_copies;
    CNoCaseTable<std::size_t> m_byTarget;
};
