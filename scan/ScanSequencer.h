#pragma once

// Steps the scan through the groups, one group a step, and reports what each set of the
// group did through a LineDisplay. It decides the messages, colours and captions; drawing
// them, and deciding when a step runs, are left to the display's owner.

#include "LineDisplay.h"
#include "ScanTables.h"

#include <array>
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

// What a bit of a group's evaluation says of its set, and how the set then shows it: the byte
// the bit is read from, the bit's value that marks the set, and the set's colour and message.
struct SetMark {
    GroupByte Evaluation::*result;
    bool markedBy;
    TColor colour;
    std::string_view message;

    // Whether a set whose bit has this value is marked.
    constexpr bool Marks(bool bit) const { return bit == markedBy; }
    // Whether the byte marks any set at all.
    constexpr bool MarksAny(GroupByte byte) const { return byte != (markedBy ? 0x00 : 0xFF); }
};

// In the order the scan writes them: a set marked twice shows the later mark.
inline constexpr std::array<SetMark, 3> SetMarks{{
    {&Evaluation::FaultBits, false, clRed, messages::SetFaulty},
    {&Evaluation::CallBits, true, clBlue, messages::CallRegistered},
    {&Evaluation::HangUpBits, true, clGreen, messages::HangUpRegistered},
}};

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
    // Walks the sets upward, consuming the byte from bit 0: a set whose bit marks it gets the
    // mark's message. The byte is 0 afterwards.
    void report(GroupByte& bits, const SetMark& mark);

    LineDisplay& m_display;
    int m_groupNumber = -1;
    std::string m_stateText;
    GroupResults m_results;
};

} // namespace zorvik
