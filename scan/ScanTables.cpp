#include "ScanTables.h"

#include <cassert>

namespace zorvik {

void EvaluateGroup(int group, GroupResults& results) {
    assert(group >= 0 && group < GroupCount);
    const auto e = evaluate(ServiceMask[group], CurrentScan[group], PreviousScan[group]);
    results.CallBits[group] = e.CallBits;
    results.HangUpBits[group] = e.HangUpBits;
    results.FaultBits[group] = e.FaultBits;
}

} // namespace zorvik
