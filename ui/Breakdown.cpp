#include "Breakdown.h"

#include "Application.h"
#include "ByteText.h"
#include "LineDisplay.h"
#include "ScanSequencer.h"

#include <iterator>
#include <utility>
#include <vector>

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

// The row's byte of the group. Precondition: 0 <= group < GroupCount.
GroupByte byteOf(const RowKind& kind, int group) {
    return kind.table ? (*kind.table)[std::size_t(group)]
                      : zorvik::EvaluationOf(group).*kind.result;
}

// The colour in which a bit of the row says what the main window's message says of its set.
TColor colourOf(const RowKind& kind, bool bit) {
    for (const zorvik::SetMark& mark : zorvik::SetMarks)
        if (mark.result == kind.result && mark.Marks(bit))
            return mark.colour;
    return zorvik::NoChangeColour;
}

std::string groupCaption(int group) {
    return "Группа " + std::to_string(group);
}

// The main window's line of each set, as the scan writes it there, in a record's lines.
class SetLines final : public zorvik::LineDisplay {
public:
    std::vector<zorvik::Line> Lines() const {
        std::vector<zorvik::Line> lines;
        for (int set = 0; set < zorvik::SetsPerGroup; ++set)
            lines.push_back({{"Комплект " + std::to_string(set) + ": "}, m_states[set]});
        return lines;
    }

private:
    void ShowGroupNumber(std::string_view) override {}
    void SetButtonCaption(std::string_view) override {}
    void DisableButton() override {}
    void showSetState(int set, TColor colour, std::string_view text) override {
        m_states[std::size_t(set)] = {std::string(text), colour};
    }

    std::array<zorvik::Span, zorvik::SetsPerGroup> m_states{};
};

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
    binder.Bind("SetHead", m_heads.front());
    for (int set = zorvik::SetsPerGroup - 1; set >= 0; --set)
        binder.Bind("Set" + std::to_string(set) + "Head",
                    m_heads[std::size_t(zorvik::SetsPerGroup - set)]);
    binder.Bind("CodeHead", m_heads.back());
    binder.Bind("CopyButton", CopyButton);
    m_copy.Bind(binder, "CopyLine");
    binder.Handler("CloseButtonClick", [this] { CloseButtonClick(); });
    binder.Handler("CopyButtonClick", [this] { CopyButtonClick(); });
}

void TBreakdownW::CloseButtonClick() {
    Close();
}

void TBreakdownW::CopyButtonClick() {
    m_copy.Copy(*this, ScanRecord());
}

// The line of the last copy speaks of the groups up to the one shown before: it says nothing now.
void TBreakdownW::ShowGroup(int group) {
    const bool shown = group >= 0 && group < zorvik::GroupCount;
    m_group = shown ? group : -1;
    GroupLine->SetCaption(shown ? groupCaption(group) : std::string("Сканирование ещё не начато"));
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        Row& row = m_rows[r];
        if (!shown) {
            for (forms::TLabel* bit : row.bits)
                bit->SetCaption("");
            row.code->SetCaption("");
            row.line->SetHint(row.caption->Layout().caption);
            continue;
        }
        const zorvik::Row cells = rowOf(r, group);
        for (int set = zorvik::SetsPerGroup - 1; set >= 0; --set) {
            const zorvik::Span& bit = cells[std::size_t(zorvik::SetsPerGroup - set)];
            row.bits[std::size_t(set)]->SetCaption(bit.Text);
            row.bits[std::size_t(set)]->SetFontColour(bit.Colour);
        }
        row.code->SetCaption(cells.back().Text);
        // Screen readers hear the row as one line, as the exercise's rows are heard.
        row.line->SetHint(zorvik::spokenRow(cells.front().Text, byteOf(Rows[r], group)));
    }
    CopyButton->SetEnabled(shown);
    m_copy.Shown();
}

zorvik::Row TBreakdownW::rowOf(std::size_t r, int group) const {
    const RowKind& kind = Rows[r];
    const GroupByte byte = byteOf(kind, group);
    zorvik::Row cells{{m_rows[r].caption->Layout().caption}};
    for (int set = zorvik::SetsPerGroup - 1; set >= 0; --set) {
        const bool one = byte >> set & 1;
        cells.push_back({one ? "1" : "0", colourOf(kind, one)});
    }
    cells.push_back({zorvik::byteCode(byte)});
    return cells;
}

zorvik::Record TBreakdownW::ScanRecord() const {
    zorvik::Row head;
    for (const forms::TLabel* label : m_heads)
        head.push_back({label->Layout().caption});
    zorvik::Record record{"Зорвик: протокол сканирования", {}};
    // The scan is the same on every run: stepped again here, it writes each group's messages as
    // it wrote them in the main window.
    SetLines lines;
    zorvik::ScanSequencer scan(lines);
    for (int group = 0; group <= m_group; ++group) {
        scan.Step();
        zorvik::RecordPart part{groupCaption(group), head, {}, lines.Lines()};
        for (std::size_t r = 0; r < m_rows.size(); ++r)
            part.Rows.push_back(rowOf(r, group));
        record.Parts.push_back(std::move(part));
    }
    return record;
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
