#pragma once

#include <cstddef>
#include <cstdint>

// A small seeded generator (splitmix64): every input of a run is made from
// the run's seed and the input's number alone, so any one input can be made
// again without the others.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to bound - 1; 0 for a bound of 0.
    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : static_cast<std::size_t>(Next() % bound); }
    bool OneIn(std::size_t chances) { return Below(chances) == 0; }

private:
    std::uint64_t m_state;
};

// The generator of input number index of the run with that seed.
inline Random InputRandom(std::uint64_t seed, std::uint64_t index) {
    Random mixer(seed ^ (index * 0xD1B54A32D192ED03ull));
    return Random(mixer.Next());
}
