#pragma once

#include "Random.h"

#include <windows.h>

#include <cstddef>
#include <vector>

using Bytes = std::vector<BYTE>;

// Damages a valid stream the ways files get damaged or forged: bits flipped,
// bytes set to edge values, the end cut off or a piece taken out, pieces of
// other streams spliced in, pieces repeated, and counts and lengths set
// beyond anything the stream holds. The result never exceeds maxSize.
class Mutator {
public:
    Mutator(const std::vector<Bytes>& donors, std::size_t maxSize) : m_donors(donors), m_maxSize(maxSize) {}

    Bytes Mutate(const Bytes& original, Random& random) const;

private:
    void Flip(Bytes& bytes, Random& random) const;
    void SetEdgeByte(Bytes& bytes, Random& random) const;
    void Cut(Bytes& bytes, Random& random) const;
    void Splice(Bytes& bytes, Random& random) const;
    void Repeat(Bytes& bytes, Random& random) const;
    void HugeNumber(Bytes& bytes, Random& random) const;
    void Insert(Bytes& bytes, std::size_t at, const BYTE* first, std::size_t count) const;

    const std::vector<Bytes>& m_donors;
    std::size_t m_maxSize;
};
