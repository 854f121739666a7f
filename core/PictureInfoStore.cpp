/*
 * Keeps picture records in one binary file below the user's local application data. The file
 * starts with the magic, the version, the info size and the record count; each record follows as
 * path, stamp size, last-write time, info bytes and error. SavePictureInfoStore writes these
 * fields through CWriter and LoadPictureInfoStore takes them back through CReader, so both must
 * name them in the same order and with the same types.
 */
#include "core/PictureInfoStore.h"

#include "core/WholeFile.h"

#include <classlib/ScopedHandle.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Raised with every change of the layout below.
constexpr std::uint32_t kVersion = 1;
constexpr char kMagic[4] = {'T', 'L', 'P', 'I'};

// The store's full path; empty where the user has no local application data.
std::wstring StorePath(const wchar_t* store) {
    wchar_t folder[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder, MAX_PATH);
    // The call gives 0 when the variable is missing, and the size it needs when the buffer is too
    // small; folder holds no usable path in either case.
    if (length == 0 || length >= MAX_PATH)
        return {};
    return std::wstring(folder, length) + L"\\" + store;
}

class CWriter {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
    }
    // Copies the value's memory as it is, so T must be trivially copyable, and its width is part
    // of the layout: callers cast sizes to 32 bits first.
    template <class T>
    void Value(T value) {
        Bytes(&value, sizeof value);
    }
    void Text(const std::wstring& text) {
        // The length counts characters, not bytes: "ab" is stored as 2 followed by four bytes.
        Value(static_cast<std::uint32_t>(text.size()));
        Bytes(text.data(), text.size() * sizeof(wchar_t));
    }
    const std::vector<unsigned char>& Written() const { return m_bytes; }

private:
    std::vector<unsigned char> m_bytes;
};

// Reads what a writer wrote; false once anything is missing.
class CReader {
public:
    explicit CReader(const std::vector<unsigned char>& bytes) : m_bytes(bytes) {}

    bool Bytes(void* data, std::size_t size) {
        // m_at never passes the end, so the subtraction cannot wrap, whereas adding a huge size to
        // m_at could.
        if (m_bytes.size() - m_at < size)
            return false;
        std::memcpy(data, m_bytes.data() + m_at, size);
        m_at += size;
        return true;
    }
    template <class T>
    bool Value(T& value) {
        return Bytes(&value, sizeof value);
    }
    std::size_t Left() const { return m_bytes.size() - m_at; }
    bool Text(std::wstring& text) {
        std::uint32_t length = 0;
        // Checked before the resize, so that a damaged length allocates nothing. Dividing avoids
        // an overflow: with 10 bytes left, 5 characters fit and a length of 6 is refused.
        if (!Value(length) || (m_bytes.size() - m_at) / sizeof(wchar_t) < length)
            return false;
        text.resize(length);
        return Bytes(text.data(), length * sizeof(wchar_t));
    }

private:
    const std::vector<unsigned char>& m_bytes;
    std::size_t m_at = 0;
};

}  // namespace

std::vector<StoredPictureInfo> LoadPictureInfoStore(const wchar_t* store, std::size_t infoSize) {
    const std::wstring path = StorePath(store);
    if (path.empty())
        return {};
    const std::vector<unsigned char> bytes = ReadWholeFile(path.c_str()).value_or(std::vector<unsigned char>());
    CReader reader(bytes);
    char magic[4] = {};
    std::uint32_t version = 0;
    std::uint32_t size = 0;
    std::uint32_t count = 0;
    // A missing file arrives here as no bytes and fails at the magic. The size is checked before
    // any record is read, as infoSize bytes go into the record's fixed array.
    if (!reader.Bytes(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0 || !reader.Value(version) ||
        version != kVersion || !reader.Value(size) || size != infoSize || size > StoredPictureInfo::kInfoRoom ||
        !reader.Value(count))
        return {};
    std::vector<StoredPictureInfo> records;
    // Room for the records at once, as many as the bytes left can hold: a
    // damaged count costs no more than the file's size.
    const std::size_t smallest = 2 * sizeof(std::uint32_t) + sizeof(FileStamp::size) + sizeof(FILETIME) + infoSize;
    records.reserve(std::min<std::size_t>(count, reader.Left() / smallest));
    for (std::uint32_t i = 0; i < count; ++i) {
        StoredPictureInfo& record = records.emplace_back();
        // One record cut short discards those before it too.
        if (!reader.Text(record.path) || !reader.Value(record.stamp.size) || !reader.Value(record.stamp.lastWrite) ||
            !reader.Bytes(record.info.data(), infoSize) || !reader.Text(record.error))
            return {};
    }
    return records;
}

void SavePictureInfoStore(const wchar_t* store, const std::vector<StoredPictureInfo>& records, std::size_t infoSize) {
    const std::wstring path = StorePath(store);
    if (path.empty())
        return;
    CWriter writer;
    writer.Bytes(kMagic, sizeof kMagic);
    writer.Value(kVersion);
    writer.Value(static_cast<std::uint32_t>(infoSize));
    writer.Value(static_cast<std::uint32_t>(records.size()));
    for (const StoredPictureInfo& record : records) {
        writer.Text(record.path);
        writer.Value(record.stamp.size);
        writer.Value(record.stamp.lastWrite);
        writer.Bytes(record.info.data(), infoSize);
        writer.Text(record.error);
    }
    // Creates just the last folder of the path. The result is ignored, since the call also fails
    // when the folder exists already.
    const std::wstring folder = path.substr(0, path.rfind(L'\\'));
    CreateDirectoryW(folder.c_str(), nullptr);
    // Written beside the store under a name of this process's own, then put
    // in its place.
    const std::wstring written = path + L"." + std::to_wstring(GetCurrentProcessId());
    {
        // The inner block closes the handle before the move: a file opened without sharing cannot
        // be renamed while it is open.
        const CKernelHandle file(
            CreateFileW(written.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD done = 0;
        const std::vector<unsigned char>& bytes = writer.Written();
        if (!file || !WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) ||
            done != bytes.size()) {
            DeleteFileW(written.c_str());
            return;
        }
    }
    // Without the flag the move would fail whenever a store exists already.
    if (!MoveFileExW(written.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
        DeleteFileW(written.c_str());
}
