#include "Mutator.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace {

// A position inside the stream, or its end.
std::size_t Position(const Bytes& bytes, Random& random) {
    return random.Below(bytes.size() + 1);
}

// Values that sit on the archive's decisions: the short and long forms of
// counts and lengths, the Unicode tag, sign bits.
constexpr std::array<BYTE, 8> edgeBytes{0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF, 0x64, 0x20};

// Counts and lengths that claim far more than any stream holds, in each of
// the archive's forms, and plain int32 values at the edges.
const std::vector<std::vector<BYTE>>& HugeNumbers() {
    static const std::vector<std::vector<BYTE>> numbers = {
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},  // count: FFFF, DWORD
        {0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF},  // count just below the escape
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},  // count: ULONGLONG
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF},                          // Unicode string, WORD length
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F},  // Unicode string, DWORD length
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},  // 8-bit string, DWORD length
        {0xFF, 0xFF, 0xFF, 0x7F},                    // int32 maximum
        {0x00, 0x00, 0x00, 0x80},                    // int32 minimum
        {0xFF, 0xFF, 0xFF, 0xFF},                    // -1
    };
    return numbers;
}

}  // namespace

Bytes Mutator::Mutate(const Bytes& original, Random& random) const {
    Bytes bytes = original;
    const std::size_t steps = 1 + random.Below(random.OneIn(4) ? 16 : 4);
    for (std::size_t step = 0; step < steps; ++step) {
        switch (random.Below(6)) {
        case 0:
            Flip(bytes, random);
            break;
        case 1:
            SetEdgeByte(bytes, random);
            break;
        case 2:
            Cut(bytes, random);
            break;
        case 3:
            Splice(bytes, random);
            break;
        case 4:
            Repeat(bytes, random);
            break;
        default:
            HugeNumber(bytes, random);
            break;
        }
    }
    return bytes;
}

void Mutator::Flip(Bytes& bytes, Random& random) const {
    if (!bytes.empty())
        bytes[random.Below(bytes.size())] ^= static_cast<BYTE>(1u << random.Below(8));
}

void Mutator::SetEdgeByte(Bytes& bytes, Random& random) const {
    if (!bytes.empty())
        bytes[random.Below(bytes.size())] = edgeBytes[random.Below(edgeBytes.size())];
}

void Mutator::Cut(Bytes& bytes, Random& random) const {
    const std::size_t from = Position(bytes, random);
    if (random.OneIn(2)) {
        bytes.resize(from);
        return;
    }
    const std::size_t count = std::min(bytes.size() - from, 1 + random.Below(64));
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

void Mutator::Splice(Bytes& bytes, Random& random) const {
    const Bytes& donor = m_donors[random.Below(m_donors.size())];
    const std::size_t from = random.Below(donor.size() + 1);
    const std::size_t count = std::min(donor.size() - from, random.Below(256));
    const std::size_t at = Position(bytes, random);
    if (random.OneIn(2)) {
        // The rest of this stream replaced by the rest of the other one.
        bytes.resize(at);
        Insert(bytes, at, donor.data() + from, donor.size() - from);
    } else {
        Insert(bytes, at, donor.data() + from, count);
    }
}

void Mutator::Repeat(Bytes& bytes, Random& random) const {
    const std::size_t from = Position(bytes, random);
    const std::size_t count = std::min(bytes.size() - from, 1 + random.Below(128));
    const Bytes piece(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                      bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
    const std::size_t times = 1 + random.Below(random.OneIn(8) ? 2000 : 8);
    for (std::size_t i = 0; i < times; ++i)
        Insert(bytes, from, piece.data(), piece.size());
}

void Mutator::HugeNumber(Bytes& bytes, Random& random) const {
    const std::vector<BYTE>& number = HugeNumbers()[random.Below(HugeNumbers().size())];
    const std::size_t at = Position(bytes, random);
    if (random.OneIn(2)) {
        Insert(bytes, at, number.data(), number.size());
        return;
    }
    const std::size_t count = std::min(bytes.size() - at, number.size());
    std::memcpy(bytes.data() + at, number.data(), count);
}

void Mutator::Insert(Bytes& bytes, std::size_t at, const BYTE* first, std::size_t count) const {
    count = std::min(count, m_maxSize - std::min(m_maxSize, bytes.size()));
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), first, first + count);
}
