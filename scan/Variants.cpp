#include "Variants.h"

#include <bit>
#include <cassert>
#include <cstdint>
#include <utility>

namespace zorvik {

namespace {

// SplitMix64, in fixed-width unsigned arithmetic only, which wraps the same way everywhere.
class Draws {
public:
    explicit Draws(std::uint64_t seed)
        : m_state(seed) {}

    // The next draw's remainder by m, 0 < m <= 256.
    unsigned below(unsigned m) { return unsigned(next() % m); }

private:
    std::uint64_t next() {
        m_state += 0x9E3779B97F4A7C15u;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    std::uint64_t m_state;
};

// What a variant must hold to teach the whole lesson, over its eight groups. At most three
// changes in a group is not checked here: the drawing never makes more.
bool teachesTheLesson(const VariantTables& t) {
    int calls = 0, hangUps = 0, faultySets = 0;
    bool changeOnFaultySet = false, groupWithoutChange = false, groupWithBoth = false;
    for (std::size_t g = 0; g < GroupCount; ++g) {
        const auto e = evaluate(t.ServiceMask[g], t.CurrentScan[g], t.PreviousScan[g]);
        calls += std::popcount(e.CallBits);
        hangUps += std::popcount(e.HangUpBits);
        faultySets += SetsPerGroup - std::popcount(t.ServiceMask[g]);
        changeOnFaultySet |= (e.ChangeBits & ~t.ServiceMask[g]) != 0;
        groupWithoutChange |= e.ChangeBits == 0;
        groupWithBoth |= e.CallBits != 0 && e.HangUpBits != 0;
    }
    return calls >= 2 && hangUps >= 2 && faultySets >= 2 && changeOnFaultySet &&
           groupWithoutChange && groupWithBoth;
}

// Variant N (1 to 999) is drawn from SplitMix64 seeded with N: the state starts at N; a draw
// adds 9E3779B97F4A7C15 to the state (mod 2^64) and gives z = state mixed by z ^= z >> 30,
// z *= BF58476D1CE4E5B9, z ^= z >> 27, z *= 94D049BB133111EB, z ^= z >> 31; "d % m" is the next
// draw's remainder by m. A try draws the groups 0 to 7 in turn, each thus:
//   previous scan = d % 256;
//   k = d % 4 sets change: with sets = {0, 1, ..., 7}, for i from 0 to k - 1, sets[i] is
//   swapped with sets[i + d % (8 - i)] and changes; current scan = previous scan XOR the bits of
//   the k sets;
//   service mask = FF, except when d % 8 < 3, when one set is faulty: bit d % 8 is cleared.
// Tries follow one another on the same draws until one teaches the whole lesson; that one is
// the variant. About one try in three does, and since there are only 999 numbers, the tests make
// every one of them: none takes more than 23 tries, all 999 take under a millisecond. Changing any
// of this changes the variants that teachers have already handed out.
VariantTables drawn(int variant) {
    Draws d{std::uint64_t(variant)};
    for (;;) {
        VariantTables t;
        for (std::size_t g = 0; g < GroupCount; ++g) {
            const GroupByte previous = GroupByte(d.below(256));
            const unsigned k = d.below(4);
            int sets[SetsPerGroup] = {0, 1, 2, 3, 4, 5, 6, 7};
            GroupByte changes = 0;
            for (unsigned i = 0; i < k; ++i) {
                std::swap(sets[i], sets[i + d.below(SetsPerGroup - i)]);
                changes |= GroupByte(1u << sets[i]);
            }
            GroupByte service = 0xFF;
            if (d.below(8) < 3)
                service &= GroupByte(~(1u << d.below(8)));
            t.ServiceMask[g] = service;
            t.CurrentScan[g] = GroupByte(previous ^ changes);
            t.PreviousScan[g] = previous;
        }
        if (teachesTheLesson(t))
            return t;
    }
}

} // namespace

VariantTables variantTables(int variant) {
    assert(variant >= 0 && variant <= LastVariant);
    if (variant == 0)
        return {zorvik::ServiceMask, zorvik::CurrentScan, zorvik::PreviousScan};
    return drawn(variant);
}

std::optional<int> parseVariant(std::string_view text) {
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace zorvik
