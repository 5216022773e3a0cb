#include "Breakdown.h"

#include "Application.h"
#include "ScanSequencer.h"

TBreakdownW* BreakdownW = nullptr;

namespace {

using zorvik::GroupByte;
using zorvik::TColor;

// A row's byte of one group, and the colours in which its bits say what the main window's
// messages say.
struct RowKind {
    const char* name; // the layout's names of the row start with it
    GroupByte (*byte)(int group);
    TColor zero = zorvik::NoChangeColour;
    TColor one = zorvik::NoChangeColour;
};

zorvik::Evaluation evaluated(int group) {
    const auto g = std::size_t(group);
    return zorvik::evaluate(zorvik::ServiceMask[g], zorvik::CurrentScan[g],
                            zorvik::PreviousScan[g]);
}

const RowKind Rows[] = {
    {"Service", [](int g) { return zorvik::ServiceMask[std::size_t(g)]; }, zorvik::SetFaultyColour},
    {"Current", [](int g) { return zorvik::CurrentScan[std::size_t(g)]; }},
    {"Previous", [](int g) { return zorvik::PreviousScan[std::size_t(g)]; }},
    {"Changes", [](int g) { return evaluated(g).ChangeBits; }},
    {"Counted", [](int g) { return evaluated(g).ValidChangeBits; }},
    {"Calls", [](int g) { return evaluated(g).CallBits; }, zorvik::NoChangeColour,
     zorvik::CallColour},
    {"HangUps", [](int g) { return evaluated(g).HangUpBits; }, zorvik::NoChangeColour,
     zorvik::HangUpColour},
};
static_assert(std::size(Rows) == TBreakdownW::RowCount);

std::string hexCode(GroupByte byte) {
    static const char digits[] = "0123456789ABCDEF";
    return {digits[byte >> 4], digits[byte & 0xF]};
}

} // namespace

TBreakdownW::TBreakdownW(forms::TApplication& owner, std::string className)
    : TForm(owner, std::move(className)) {}

TBreakdownW::~TBreakdownW() {
    if (BreakdownW == this)
        BreakdownW = nullptr;
}

void TBreakdownW::Bind(forms::Binder& binder) {
    binder.Bind("GroupLine", GroupLine);
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const std::string name = Rows[r].name;
        Row& row = m_rows[r];
        binder.Bind(name + "Row", row.line);
        // The byte's bits as it is written: set 7 on the left.
        for (int set = 0; set < zorvik::SetsPerGroup; ++set)
            binder.Bind(name + "Bit" + std::to_string(set),
                        row.bits[std::size_t(zorvik::SetsPerGroup - 1 - set)]);
        binder.Bind(name + "Code", row.code);
    }
    binder.Handler("CloseButtonClick", [this] { CloseButtonClick(); });
}

void TBreakdownW::CloseButtonClick() {
    Close();
}

void TBreakdownW::ShowGroup(int group) {
    const bool shown = group >= 0 && group < zorvik::GroupCount;
    GroupLine->SetCaption(shown ? "Группа " + std::to_string(group)
                                : std::string("Сканирование ещё не начато"));
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const RowKind& kind = Rows[r];
        Row& row = m_rows[r];
        const GroupByte byte = shown ? kind.byte(group) : 0;
        // Screen readers hear the row as one line: "Исправность: 1 1 1 1 1 0 1 1, FB".
        std::string line = row.line->Layout().hint;
        if (shown)
            line += ":";
        for (std::size_t column = 0; column < row.bits.size(); ++column) {
            const bool one = byte >> (row.bits.size() - 1 - column) & 1;
            row.bits[column]->SetCaption(shown ? (one ? "1" : "0") : "");
            row.bits[column]->SetFontColour(one ? kind.one : kind.zero);
            if (shown)
                line += one ? " 1" : " 0";
        }
        row.code->SetCaption(shown ? hexCode(byte) : "");
        if (shown)
            line += ", " + hexCode(byte);
        row.line->SetHint(line);
    }
}

void ShowBreakdown(int group) {
    if (BreakdownW) {
        BreakdownW->BringToFront();
        return;
    }
    forms::Application().CreateForm(BreakdownW);
    BreakdownW->ShowGroup(group);
    BreakdownW->Show();
}
