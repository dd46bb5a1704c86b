#include "fuzz/FuzzMutator.h"

#include <algorithm>
#include <cstring>

namespace {

uint64_t HashName(const char* name)
{
    uint64_t h = 14695981039346656037ull;
    for (; *name; ++name)
        h = (h ^ (unsigned char)*name) * 1099511628211ull;
    return h;
}

// Values at the edges of the sizes and counts that readers check.
const uint32_t kInteresting[] = {
    0, 1, 2, 3, 4, 7, 8, 15, 16, 31, 32, 40, 64, 100, 127, 128, 255, 256, 512, 1000, 1024, 4096,
    0x7FFE, 0x7FFF, 0x8000, 0xFFFE, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFF4u, 0xFFFFFFF9u,
    0xFFFFFFFEu, 0xFFFFFFFFu, 0x00FFFFFF, 0x01000000};

void PutValue(FuzzBytes& b, size_t at, uint32_t v, size_t width, bool big)
{
    for (size_t i = 0; i < width && at + i < b.size(); ++i)
    {
        const size_t shift = 8 * (big ? width - 1 - i : i);
        b[at + i] = (unsigned char)(v >> shift);
    }
}

void InsertToken(FuzzBytes& b, FuzzRandom& rnd, const char* tokens)
{
    size_t n = 1;
    for (const char* p = tokens; *p; ++p)
        n += *p == '|';
    size_t pick = rnd.Below(n);
    const char* start = tokens;
    while (pick--)
        start = std::strchr(start, '|') + 1;
    const char* end = std::strchr(start, '|');
    const size_t len = end ? size_t(end - start) : std::strlen(start);
    const size_t at = rnd.Below(b.size() + 1);
    b.insert(b.begin() + at, start, start + len);
}

void Mutate(FuzzBytes& b, FuzzRandom& rnd, const char* tokens)
{
    const size_t kinds = tokens ? 9 : 8;
    switch (rnd.Below(kinds))
    {
    case 0: // bit flip
        if (!b.empty())
            b[rnd.Below(b.size())] ^= (unsigned char)(1u << rnd.Below(8));
        break;
    case 1: // random byte
        if (!b.empty())
            b[rnd.Below(b.size())] = (unsigned char)rnd.Next();
        break;
    case 2: // interesting value of 1, 2 or 4 bytes, either byte order
    case 3:
        if (!b.empty())
        {
            static const size_t widths[] = {1, 2, 4};
            const uint32_t v = kInteresting[rnd.Below(sizeof kInteresting / sizeof kInteresting[0])];
            PutValue(b, rnd.Below(b.size()), v, widths[rnd.Below(3)], rnd.Below(4) == 0);
        }
        break;
    case 4: // truncation
        if (!b.empty())
            b.resize(rnd.Below(b.size()));
        break;
    case 5: // insertion of random or repeated bytes
    {
        const size_t at = rnd.Below(b.size() + 1);
        const size_t len = 1 + rnd.Below(rnd.Below(4) == 0 ? 256 : 16);
        const bool same = rnd.Below(2) == 0;
        const unsigned char fill = (unsigned char)rnd.Next();
        FuzzBytes chunk(len);
        for (unsigned char& c : chunk)
            c = same ? fill : (unsigned char)rnd.Next();
        b.insert(b.begin() + at, chunk.begin(), chunk.end());
        break;
    }
    case 6: // duplicated chunk
        if (!b.empty())
        {
            const size_t from = rnd.Below(b.size());
            const size_t len = 1 + rnd.Below(b.size() - from);
            const FuzzBytes chunk(b.begin() + from, b.begin() + from + len);
            const size_t at = rnd.Below(b.size() + 1);
            b.insert(b.begin() + at, chunk.begin(), chunk.end());
        }
        break;
    case 7: // removed chunk
        if (!b.empty())
        {
            const size_t from = rnd.Below(b.size());
            const size_t len = 1 + rnd.Below(std::min<size_t>(b.size() - from, 64));
            b.erase(b.begin() + from, b.begin() + from + len);
        }
        break;
    default:
        InsertToken(b, rnd, tokens);
        break;
    }
}

} // namespace

uint64_t FuzzRandom::Next()
{
    // splitmix64
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

FuzzBytes MakeFuzzInput(const FuzzReader& reader, const std::vector<FuzzBytes>& seeds, uint64_t index)
{
    if (seeds.empty())
        return FuzzBytes();
    if (index < seeds.size())
        return seeds[size_t(index)];
    FuzzRandom rnd(HashName(reader.name) ^ (index * 0xD6E8FEB86659FD93ull));
    FuzzBytes b = seeds[rnd.Below(seeds.size())];
    // Mostly few mutations, so that inputs stay close to what the reader takes.
    const size_t n = 1 + rnd.Below(rnd.Below(4) == 0 ? 16 : 3);
    for (size_t i = 0; i < n; ++i)
        Mutate(b, rnd, reader.tokens);
    // Inputs never grow without bound through duplicated chunks.
    if (b.size() > (1u << 22))
        b.resize(1u << 22);
    return b;
}
