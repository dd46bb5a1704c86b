#pragma once
// Reproducible inputs: input N of a reader depends only on the reader's
// name, its seeds and N, never on the clock or on earlier inputs.

#include "fuzz/FuzzReader.h"

#include <cstdint>

class FuzzRandom
{
public:
    explicit FuzzRandom(uint64_t seed) : m_state(seed) {}
    uint64_t Next();
    // 0 .. n - 1; 0 when n is 0.
    size_t Below(size_t n) { return n ? size_t(Next() % n) : 0; }

private:
    uint64_t m_state;
};

// The first inputs are the seeds themselves; the rest are seeds with one to
// a few mutations (bit flips, interesting values, truncations, insertions,
// duplicated or removed chunks, and the reader's tokens).
FuzzBytes MakeFuzzInput(const FuzzReader& reader, const std::vector<FuzzBytes>& seeds, uint64_t index);
