#pragma once

// The emulated subscriber module's built-in tables and the evaluation of one group.
// Only bit arithmetic lives here: what the results look like on screen is the sequencer's
// business, and nothing here is ever read from outside the program.

#include <array>
#include <cstddef>
#include <cstdint>

namespace zorvik {

// One bit per subscriber set: bit i, counted from the least significant, is set i.
using GroupByte = std::uint8_t;

inline constexpr int GroupCount = 8;
inline constexpr int SetsPerGroup = 8;

using GroupTable = std::array<GroupByte, GroupCount>;

// 1: in service, 0: faulty.
inline constexpr GroupTable ServiceMask{0xFF, 0xFB, 0xFF, 0xCF, 0xFF, 0xEF, 0xFF, 0xFF};
// Line state now and at the previous scan: 1 off-hook, 0 on-hook.
inline constexpr GroupTable CurrentScan{0x57, 0x2A, 0x55, 0xAA, 0x55, 0xBA, 0x54, 0xAA};
inline constexpr GroupTable PreviousScan{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

struct Evaluation {
    GroupByte ChangeBits;
    GroupByte ValidChangeBits;
    GroupByte CallBits;
    GroupByte HangUpBits;
    GroupByte FaultBits;
};

// A change on a faulty set does not count; a counted change is a call when the set is now
// off-hook and a hang-up when it is now on-hook.
constexpr Evaluation evaluate(GroupByte service, GroupByte current, GroupByte previous) {
    const GroupByte ChangeBits = current ^ previous;
    const GroupByte ValidChangeBits = ChangeBits & service;
    const GroupByte CallBits = ValidChangeBits & current;
    const GroupByte HangUpBits = ValidChangeBits ^ CallBits;
    return {ChangeBits, ValidChangeBits, CallBits, HangUpBits, service};
}

// The group's evaluation from the built-in tables. Precondition: 0 <= group < GroupCount.
constexpr Evaluation EvaluationOf(int group) {
    const auto g = std::size_t(group);
    return evaluate(ServiceMask[g], CurrentScan[g], PreviousScan[g]);
}

// The results of the groups evaluated so far, zero until a group is evaluated.
struct GroupResults {
    GroupTable CallBits{};
    GroupTable HangUpBits{};
    GroupTable FaultBits{};

    // The table that keeps that byte of each group's evaluation: one of the three above.
    GroupTable& Of(GroupByte Evaluation::*result);
};

// Judges a group against the fixed tables: the previous scan is never updated, so the same
// group always gives the same results. Precondition: 0 <= group < GroupCount.
void EvaluateGroup(int group, GroupResults& results);

} // namespace zorvik
