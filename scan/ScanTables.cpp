/*
 * Of maps a member pointer of Evaluation to the results table of the same name. EvaluateGroup
 * evaluates one group and copies its call, hang-up and fault bytes into those tables at the
 * group's index.
 */
#include "ScanTables.h"

#include <cassert>

namespace zorvik {

GroupTable& GroupResults::Of(GroupByte Evaluation::*result) {
    if (result == &Evaluation::CallBits)
        return CallBits;
    if (result == &Evaluation::HangUpBits)
        return HangUpBits;
    assert(result == &Evaluation::FaultBits);
    return FaultBits;
}

void EvaluateGroup(int group, GroupResults& results) {
    assert(group >= 0 && group < GroupCount);
    const Evaluation e = EvaluationOf(group);
    for (GroupByte Evaluation::*kept :
         {&Evaluation::CallBits, &Evaluation::HangUpBits, &Evaluation::FaultBits})
        results.Of(kept)[std::size_t(group)] = e.*kept;
}

} // namespace zorvik
