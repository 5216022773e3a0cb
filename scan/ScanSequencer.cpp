/*
 * Each Step moves to the next group and shows its number and the button's caption, disabling the
 * button once the last group is reached. It then resets all eight state lines, evaluates the group
 * into m_results and reports the marks in SetMarks order.
 */
#include "ScanSequencer.h"

namespace zorvik {

void ScanSequencer::Step() {
    const int g = ++m_groupNumber;
    m_display.ShowGroupNumber(std::to_string(g));
    if (g < LastGroup) {
        m_display.SetButtonCaption(messages::NextGroup);
    } else {
        m_display.SetButtonCaption(messages::ScanFinished);
        m_display.DisableButton();
    }
    // A step after the last group still shows its number but evaluates nothing, since
    // EvaluateGroup needs a group below GroupCount.
    if (g > LastGroup)
        return;

    for (int set = 0; set < SetsPerGroup; ++set)
        m_display.SetKomSt(set, NoChangeColour, messages::NoChange);
    EvaluateGroup(g, m_results);
    // A later mark replaces an earlier one, so this order is what the user sees.
    for (const SetMark& mark : SetMarks) {
        GroupByte& bits = m_results.Of(mark.result)[std::size_t(g)];
        if (mark.MarksAny(bits))
            report(bits, mark);
    }
}

void ScanSequencer::report(GroupByte& bits, const SetMark& mark) {
    for (int set = 0; set < SetsPerGroup; ++set) {
        // Bit 0 is always the current set, because the byte is shifted right once per set.
        if (mark.Marks(bits & 1)) {
            m_stateText = mark.message;
            m_display.SetKomSt(set, mark.colour, m_stateText);
        }
        bits >>= 1;
    }
}

} // namespace zorvik
