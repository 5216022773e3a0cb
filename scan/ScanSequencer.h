#pragma once

// Steps the scan through the groups, one group a step, and reports what each set of the
// group did through a LineDisplay. It decides the messages, colours and captions; drawing
// them, and deciding when a step runs, are left to the display's owner.

#include "LineDisplay.h"
#include "ScanTables.h"

#include <string>
#include <string_view>

namespace zorvik {

namespace messages {
inline constexpr std::string_view NoChange = "Изменений не происходило";
inline constexpr std::string_view SetFaulty = "Комплект неисправен";
inline constexpr std::string_view CallRegistered = "Зафиксирован вызов";
inline constexpr std::string_view HangUpRegistered = "Зафиксирован отбой";

inline constexpr std::string_view NextGroup = "Состояние следующей группы комплектов";
inline constexpr std::string_view ScanFinished = "Сканирование завершено";
} // namespace messages

inline constexpr TColor NoChangeColour = clDefault;
inline constexpr TColor SetFaultyColour = clRed;
inline constexpr TColor CallColour = clBlue;
inline constexpr TColor HangUpColour = clGreen;

inline constexpr int LastGroup = GroupCount - 1;

class ScanSequencer {
public:
    explicit ScanSequencer(LineDisplay& display)
        : m_display(display) {}

    // One press of the button: shows the next group and what each of its sets did.
    // There is no way back: a new scan needs a new sequencer.
    void Step();

    // -1 until the first step, then the group shown last.
    int GroupNumber() const { return m_groupNumber; }
    // The message reported last, empty until a set was marked.
    const std::string& StateText() const { return m_stateText; }
    const GroupResults& Results() const { return m_results; }

private:
    void ReportFaults(int group);
    void ReportCalls(int group);
    void ReportHangUps(int group);
    enum class Marked { ByZero, ByOne };
    // Walks the sets upward, consuming the byte from bit 0: a set whose bit marks it gets the
    // message. The byte is 0 afterwards.
    void report(GroupByte& bits, Marked marked, TColor colour, std::string_view message);

    LineDisplay& m_display;
    int m_groupNumber = -1;
    std::string m_stateText;
    GroupResults m_results;
};

} // namespace zorvik
