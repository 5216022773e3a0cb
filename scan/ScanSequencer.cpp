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
    if (g > LastGroup)
        return;

    for (int set = 0; set < SetsPerGroup; ++set)
        m_display.SetKomSt(set, NoChangeColour, messages::NoChange);
    EvaluateGroup(g, m_results);
    // A later mark replaces an earlier one, so this order is what the user sees.
    if (ServiceMask[g] != 0xFF)
        ReportFaults(g);
    if (m_results.CallBits[g] != 0)
        ReportCalls(g);
    if (m_results.HangUpBits[g] != 0)
        ReportHangUps(g);
}

void ScanSequencer::ReportFaults(int group) {
    report(m_results.FaultBits[group], Marked::ByZero, SetFaultyColour, messages::SetFaulty);
}

void ScanSequencer::ReportCalls(int group) {
    report(m_results.CallBits[group], Marked::ByOne, CallColour, messages::CallRegistered);
}

void ScanSequencer::ReportHangUps(int group) {
    report(m_results.HangUpBits[group], Marked::ByOne, HangUpColour, messages::HangUpRegistered);
}

void ScanSequencer::report(GroupByte& bits, Marked marked, TColor colour,
                           std::string_view message) {
    const bool markingBit = marked == Marked::ByOne;
    for (int set = 0; set < SetsPerGroup; ++set) {
        if (((bits & 1u) != 0) == markingBit) {
            m_stateText = message;
            m_display.SetKomSt(set, colour, m_stateText);
        }
        bits >>= 1;
    }
}

} // namespace zorvik
