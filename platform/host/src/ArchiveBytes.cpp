/*
 * Turns what an archive callback writes into a byte vector and feeds such bytes back to a reader.
 * The object functions build on this pair by passing Serialize as the callback, with the archive's
 * direction deciding whether it stores or loads. Loading is strict: both too few and too many
 * bytes end in a HostError.
 */
#include "ArchiveBytes.h"

#include "HostError.h"

#include <classlib/CArchive.h>
#include <classlib/CArchiveException.h>
#include <classlib/CMemFile.h>

#include <limits>

std::vector<BYTE> WriteToBytes(const std::function<void(CArchive&)>& write) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    // Closing flushes the archive's buffer into the file; detaching before that would lose the
    // tail.
    ar.Close();
    return file.Detach();
}

std::size_t ReadFromBytes(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read) {
    // Attach takes a UINT length, and a larger size would be cut down silently by the cast.
    if (bytes.size() > std::numeric_limits<UINT>::max())
        throw HostError(L"stored data too large");
    CMemFile file;
    file.Attach(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
    // Gives the bytes read ahead back, so the file's position is the reader's.
    ar.Close();
    // With 100 bytes attached and 60 read, the position is 60 and 40 is returned.
    return static_cast<std::size_t>(file.GetLength() - file.GetPosition());
}

std::vector<BYTE> StoreObject(ISitewrightExtension& object) {
    return WriteToBytes([&object](CArchive& ar) { object.Serialize(ar); });
}

void LoadObject(ISitewrightExtension& object, const std::vector<BYTE>& bytes) {
    std::size_t unread = 0;
    try {
        unread = ReadFromBytes(bytes, [&object](CArchive& ar) { object.Serialize(ar); });
    } catch (const CArchiveException&) {
        throw HostError(L"the object's data ends before the object has read all it needs");
    }
    if (unread != 0) {
        CString message;
        message.Format(L"the object's data holds %u bytes more than the object reads", static_cast<unsigned>(unread));
        throw HostError(message);
    }
}
