// The archive as a stream: buffering, ends of data, length checks on input
// from outside, modes.
#include "ArchiveTestSupport.h"

#include "classlib/CArchiveException.h"
#include "classlib/CMemoryException.h"
#include "classlib/CStringArray.h"

#include <gtest/gtest.h>

namespace {

// The cause of the CArchiveException that reading throws; -1 when nothing is thrown.
int LoadFailure(const Bytes& bytes, const std::function<void(CArchive&)>& read, bool knownLength) {
    // Only CArchiveException is caught. Another type, such as CMemoryException, leaves this
    // function and fails the calling test instead of passing as a cause.
    try {
        Loaded(bytes, read, knownLength);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return -1;
}

// One truncated stream: the name labels a failed expectation, the bytes are the whole stream, and
// read is the extraction that must run out of data.
struct CutCase {
    const char* name;
    Bytes bytes;
    std::function<void(CArchive&)> read;
};

// The extracted value is dropped here and in ReadString, because the callers look only at the
// exception. An int takes four bytes, so a stream of three must fail.
void ReadInt(CArchive& ar) {
    int value = 0;
    ar >> value;
}

void ReadString(CArchive& ar) {
    CString value;
    ar >> value;
}

// A count is two bytes long, unless those two are FF FF, which announce a 32-bit count in the next
// four.
void ReadCount(CArchive& ar) {
    ar.ReadCount();
}

// The parameter is passed on as knownLength: true loads from a plain CMemFile, false from
// UnknownLengthFile, whose GetLength throws.
class ArchiveCutStream : public ::testing::TestWithParam<bool> {};

// A stream that ends inside a value raises endOfFile, whether or not the
// archive knows the stream's length up front.
TEST_P(ArchiveCutStream, RaisesEndOfFile) {
    const bool knownLength = GetParam();
    // Each stream stops at a different point of the format. FF FE FF 03 announces three UTF-16
    // units, which is six bytes, but five follow; 05 announces five 8-bit characters, but two
    // follow.
    const CutCase cases[] = {
        {"int from three bytes", {1, 2, 3}, ReadInt},
        {"empty stream", {}, ReadInt},
        {"string tag cut", {0xFF, 0xFE}, ReadString},
        {"string length cut", {0xFF, 0xFE, 0xFF, 0xFF, 0x00}, ReadString},
        {"UTF-16 characters cut", {0xFF, 0xFE, 0xFF, 0x03, 'a', 0, 'b', 0, 'c'}, ReadString},
        {"8-bit characters cut", {0x05, 'a', 'b'}, ReadString},
        {"count cut", {0x01}, ReadCount},
        {"32-bit count cut", {0xFF, 0xFF, 0x01, 0x00}, ReadCount},
    };
    for (const CutCase& c : cases)
        EXPECT_EQ(LoadFailure(c.bytes, c.read, knownLength), CArchiveException::endOfFile) << c.name;
}

// Bool() supplies false and true, so the table runs once for each kind of file.
INSTANTIATE_TEST_SUITE_P(KnownAndUnknownLength, ArchiveCutStream, ::testing::Bool());

TEST(ArchiveCutStream, FailedStringReadKeepsTheOldValue) {
    // The prefix promises three units and one arrives. The length is unknown here, so the failure
    // comes while the characters are being read, and the target may change only once they have all
    // arrived.
    CString value(L"old");
    EXPECT_THROW(Loaded(
                     {0xFF, 0xFE, 0xFF, 0x03, 'a', 0}, [&](CArchive& ar) { ar >> value; }, false),
                 CArchiveException);
    EXPECT_TRUE(value == L"old");
}

// A 20-byte stream that claims two billion strings must fail at once, before
// the array reserves anything for them.
TEST(ArchiveLengthCheck, HugeElementCountInASmallStreamFailsAtOnce) {
    // Two billion does not fit in 16 bits, so the count is stored as FF FF and four more bytes.
    // The resize then adds 14 zero bytes, far too few for that many strings.
    Bytes bytes = Stored([](CArchive& ar) { ar.WriteCount(2000000000); });
    bytes.resize(20, 0x00);
    ASSERT_EQ(bytes.size(), 20u);
    CStringArray array;
    // This element is the witness: if loading resized or cleared the array before checking the
    // count, it would be lost or joined by empty entries.
    array.Add(L"kept");
    EXPECT_EQ(LoadFailure(
                  bytes, [&](CArchive& ar) { array.Serialize(ar); }, true),
              CArchiveException::endOfFile);
    ASSERT_EQ(array.GetSize(), 1) << "nothing was resized before the check";
    EXPECT_TRUE(array[0] == L"kept");
}

TEST(ArchiveLengthCheck, HugeStringLengthsInASmallStreamFailAtOnce) {
    // The values sit at the edges of int, 32-bit and 64-bit arithmetic. Doubled for UTF-16,
    // 0x8000000000000000 wraps to 0 in 64 bits, so a check that multiplies the length before
    // comparing would let it through.
    const UINT_PTR lengths[] = {0x7FFFFFFF, 0xFFFFFFFE, 0xFFFFFFFF, 0x8000000000000000ULL, 0xFFFFFFFFFFFFFFFFULL};
    for (const UINT_PTR length : lengths) {
        for (const bool unicode : {true, false}) {
            // Only the prefix is written. The filler brings the stream to 20 bytes, fewer than any
            // of these lengths claims in either encoding.
            Bytes bytes = Stored([&](CArchive& ar) { ar.WriteStringLength(length, unicode); });
            bytes.resize(20, 'x');
            EXPECT_EQ(LoadFailure(bytes, ReadString, true), CArchiveException::endOfFile)
                << "length " << length << (unicode ? " UTF-16" : " 8-bit");
        }
    }
}

// This guards the other side of the check: a need equal to what is left must pass. The prefix
// counts units, not bytes, so 05 stands for ten bytes in the UTF-16 stream and 0A for ten in the
// 8-bit one.
TEST(ArchiveLengthCheck, LengthThatFitsExactlyIsAccepted) {
    // 10 bytes after the prefix: five UTF-16 units or ten 8-bit characters.
    Loaded({0xFF, 0xFE, 0xFF, 0x05, 'a', 0, 'b', 0, 'c', 0, 'd', 0, 'e', 0}, [](CArchive& ar) {
        CString text;
        ar >> text;
        EXPECT_TRUE(text == L"abcde");
    });
    Loaded({0x0A, '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}, [](CArchive& ar) {
        CString text;
        ar >> text;
        EXPECT_TRUE(text == L"0123456789");
    });
}

TEST(ArchiveLengthCheck, CountsTheBytesStillInTheBuffer) {
    // The whole stream sits in the archive's buffer after the first read,
    // with the file at its end: the check must count the buffer.
    CStringArray original;
    original.Add(L"a");
    original.Add(L"bc");
    // The stream is 16 bytes: two for the count, six for the first string and eight for the
    // second. One fill of the default 4096-byte buffer takes it whole, which leaves nothing in the
    // file itself.
    const Bytes bytes = Stored([&](CArchive& ar) { original.Serialize(ar); });
    Loaded(bytes, [](CArchive& ar) {
        CStringArray loaded;
        loaded.Serialize(ar);
        // ASSERT_EQ returns only from the lambda, which is enough to keep loaded[1] from being
        // read when the size is wrong.
        ASSERT_EQ(loaded.GetSize(), 2);
        EXPECT_TRUE(loaded[1] == L"bc");
    });
}

TEST(ArchiveLengthCheck, UnknownLengthHugeStringIsAMemoryFailureNotAnAllocation) {
    // 0x80000000 is one more than the largest int, the type in which CString reports its length.
    // With no stream length to compare against, the refusal must come from the string size itself.
    const Bytes bytes = Stored([](CArchive& ar) { ar.WriteStringLength(0x80000000ULL, true); });
    EXPECT_THROW(Loaded(bytes, ReadString, false), CMemoryException);
}

TEST(ArchiveBuffering, SmallBufferRoundTripsValuesAndLargeBlocks) {
    Bytes block(100);
    // The bytes differ from one another, so a block that comes back shifted, or with a piece
    // repeated, does not compare equal.
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<BYTE>(i);
    const CString text(L"a string longer than the sixteen-byte buffer");
    // The last argument gives the writer a 16-byte buffer, so the 100-byte block and the text are
    // both larger than the buffer they pass through.
    const Bytes bytes = Stored(
        [&](CArchive& ar) {
            ar << 1;
            ar.Write(block.data(), static_cast<UINT>(block.size()));
            ar << text << static_cast<BYTE>(9);
            ar.Write(block.data(), 3);
        },
        16);
    // The text has 44 characters, so the sum is 4 + 100 + 4 + 88 + 1 + 3 = 200 bytes. The second 4
    // is the string prefix: three tag bytes and a one-byte length.
    ASSERT_EQ(bytes.size(), 4 + 100 + 4 + 2 * static_cast<std::size_t>(text.GetLength()) + 1 + 3);
    // The sizes asked for are one smaller than an int, one equal to the writer's, and one that
    // takes the 200 bytes in a single fill. The values read must not depend on it.
    for (const int bufferSize : {1, 16, 4096}) {
        Loaded(
            bytes,
            [&](CArchive& ar) {
                int first = 0;
                ar >> first;
                Bytes back(100);
                EXPECT_EQ(ar.Read(back.data(), 100), 100u);
                CString textBack;
                BYTE nine = 0;
                ar >> textBack >> nine;
                // Read reports how much it got, while >> raises endOfFile when a value is
                // incomplete. A caller of Read must therefore compare the count itself.
                Bytes tail(10);
                EXPECT_EQ(ar.Read(tail.data(), 10), 3u) << "a short count at the end, no exception";
                EXPECT_EQ(ar.Read(tail.data(), 10), 0u);
                EXPECT_EQ(first, 1);
                EXPECT_EQ(back, block);
                EXPECT_TRUE(textBack == text);
                EXPECT_EQ(nine, 9);
            },
            true, bufferSize);
    }
}

TEST(ArchiveBuffering, CloseOfALoadingArchiveLeavesTheFileAtItsPosition) {
    // The host reads its own data after the object's part with the same file.
    const Bytes bytes = Stored([](CArchive& ar) { ar << 1 << CString(L"object") << 2; });
    CMemFile file;
    file.Attach(bytes.data(), static_cast<UINT>(bytes.size()));
    {
        CArchive ar(&file, CArchive::load);
        int one = 0;
        CString text;
        ar >> one >> text;
        ar.Close();
    }
    // The archive read ahead past the text, so Close has to move the file back over the unread
    // bytes. The stream is 4 + 16 + 4 = 24 bytes, and the position must be 20, where the last int
    // begins.
    EXPECT_EQ(file.GetPosition(), bytes.size() - 4);
    CArchive rest(&file, CArchive::load);
    int two = 0;
    rest >> two;
    EXPECT_EQ(two, 2);
}

TEST(ArchiveBuffering, DestroyingAStoringArchiveFlushesIt) {
    CMemFile file;
    {
        // There is no Close call here. The int waits in the buffer until the archive goes out of
        // scope, so the length is checked after the inner block.
        CArchive ar(&file, CArchive::store);
        ar << 5;
    }
    EXPECT_EQ(file.GetLength(), 4u);
}

TEST(ArchiveModes, WrongDirectionAndClosedArchivesThrow) {
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    EXPECT_TRUE(storing.IsStoring());
    EXPECT_FALSE(storing.IsLoading());
    EXPECT_EQ(storing.GetFile(), &file);
    int value = 0;
    // The exception is caught by hand because EXPECT_THROW would check only its type, not m_cause.
    // ADD_FAILURE covers the case where nothing is thrown.
    try {
        storing >> value;
        ADD_FAILURE() << "read from a storing archive";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }
    // Close lets go of the file: GetFile turns null, and a later insertion must throw rather than
    // write.
    storing.Close();
    EXPECT_EQ(storing.GetFile(), nullptr);
    EXPECT_THROW(storing << 1, CArchiveException);

    CArchive loading(&file, CArchive::load);
    try {
        loading << 1;
        ADD_FAILURE() << "write to a loading archive";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
}

TEST(ArchiveModes, AbortDropsUnwrittenBytes) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    // The int is still in the buffer when Abort is called, so the file must stay empty. After
    // Close or plain destruction it would hold four bytes.
    ar << 1;
    ar.Abort();
    EXPECT_EQ(file.GetLength(), 0u);
}

}  // namespace
