#include "Breakdown.h"

#include "Application.h"
#include "ScanSequencer.h"

#include <iterator>

TBreakdownW* BreakdownW = nullptr;

namespace {

using zorvik::Evaluation;
using zorvik::GroupByte;
using zorvik::TColor;

// A row's byte of one group: one of the tables', or one the evaluation makes of them.
struct RowKind {
    const char* name; // the layout's names of the row start with it
    const zorvik::GroupTable* table = nullptr;
    GroupByte Evaluation::*result = nullptr;
};

const RowKind Rows[] = {
    // The service mask, as the evaluation hands it on to mark the faulty sets.
    {"Service", nullptr, &Evaluation::FaultBits},
    {"Current", &zorvik::CurrentScan},
    {"Previous", &zorvik::PreviousScan},
    {"Changes", nullptr, &Evaluation::ChangeBits},
    {"Counted", nullptr, &Evaluation::ValidChangeBits},
    {"Calls", nullptr, &Evaluation::CallBits},
    {"HangUps", nullptr, &Evaluation::HangUpBits},
};
static_assert(std::size(Rows) == TBreakdownW::RowCount);

// The colour in which a bit of the row says what the main window's message says of its set.
TColor colourOf(const RowKind& kind, bool bit) {
    for (const zorvik::SetMark& mark : zorvik::SetMarks)
        if (mark.result == kind.result && mark.Marks(bit))
            return mark.colour;
    return zorvik::NoChangeColour;
}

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
        binder.Bind(name + "Caption", row.caption);
        for (std::size_t set = 0; set < row.bits.size(); ++set)
            binder.Bind(name + "Bit" + std::to_string(set), row.bits[set]);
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
    const Evaluation evaluation = shown ? zorvik::EvaluationOf(group) : Evaluation{};
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const RowKind& kind = Rows[r];
        Row& row = m_rows[r];
        const GroupByte byte = !shown       ? 0
                               : kind.table ? (*kind.table)[std::size_t(group)]
                                            : evaluation.*kind.result;
        for (std::size_t set = 0; set < row.bits.size(); ++set) {
            const bool one = byte >> set & 1;
            row.bits[set]->SetCaption(shown ? (one ? "1" : "0") : "");
            row.bits[set]->SetFontColour(colourOf(kind, one));
        }
        row.code->SetCaption(shown ? hexCode(byte) : "");
        // Screen readers hear the row as one line, its bits as they are written, set 7 first:
        // "Исправность: 1 1 1 1 1 0 1 1, FB".
        std::string line = row.caption->Layout().caption;
        if (shown) {
            line += ":";
            for (int set = zorvik::SetsPerGroup - 1; set >= 0; --set)
                line += byte >> set & 1 ? " 1" : " 0";
            line += ", " + hexCode(byte);
        }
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
