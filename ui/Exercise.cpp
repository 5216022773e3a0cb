/*
 * Drives the exercise window. Each button and each answer cell passes its action to the
 * zorvik::Exercise, and when the exercise reports a change, show redraws every control from the
 * exercise's state and places the focus. Bind finds the layout's controls by names built from a
 * row name, a suffix and a set number. It also hooks each answer cell to CellInput, then opens the
 * choosing page. ExerciseW points at the one open window, and the destructor clears it.
 */
#include "Exercise.h"

#include "Application.h"
#include "ByteText.h"
#include "ExerciseRecord.h"

#include <iterator>
#include <utility>

// Null until ShowExercise creates the window, and null again once that window is destroyed.
TExerciseW* ExerciseW = nullptr;

namespace {

using zorvik::Exercise;
using zorvik::GivenBytes;
using zorvik::GroupByte;

// The layout's names of the rows start with these.
struct GivenKind {
    // The row's name prefix, and a pointer to the member of GivenBytes that the row shows; show
    // reads it as given.*byte.
    const char* name;
    GroupByte GivenBytes::*byte;
};
// Row r of m_given takes entry r, both in Bind and in show.
const GivenKind GivenRows[] = {
    {"Service", &GivenBytes::Service},
    {"Current", &GivenBytes::Current},
    {"Previous", &GivenBytes::Previous},
};
// The order fixes which zorvik::AnswerRow each index becomes in CellInput, and the static_assert
// keeps one name for every answer row.
const char* const AnswerRows[] = {"Changes", "Counted", "Calls", "HangUps"};
static_assert(std::size(AnswerRows) == zorvik::AnswerRowCount);

// Shift binds tighter than &, so this is (byte >> set) & 1, with set 0 the lowest bit. For
// example, byte 5 gives true for sets 0 and 2 and false for set 1.
bool bitOf(GroupByte byte, int set) {
    return (byte >> set & 1) != 0;
}

} // namespace

TExerciseW::TExerciseW(forms::TApplication& owner)
    : TForm(owner, "TExerciseW") {}

TExerciseW::~TExerciseW() {
    // Clears the global only if it still names this window.
    if (ExerciseW == this)
        ExerciseW = nullptr;
}

void TExerciseW::Bind(forms::Binder& binder) {
    binder.Bind("ChoosingPage", ChoosingPage);
    binder.Bind("GroupPage", GroupPage);
    binder.Bind("SummaryPage", SummaryPage);
    binder.Bind("VariantEdit", VariantEdit);
    binder.Bind("StartButton", StartButton);
    binder.Bind("ChoiceLine", ChoiceLine);
    binder.Bind("Heading", Heading);
    // Builds names such as "ServiceBit0" through "ServiceBit7", one for each set index.
    for (std::size_t r = 0; r < m_given.size(); ++r) {
        const std::string name = GivenRows[r].name;
        GivenRow& row = m_given[r];
        binder.Bind(name + "Row", row.line);
        binder.Bind(name + "Caption", row.caption);
        for (std::size_t set = 0; set < row.bits.size(); ++set)
            binder.Bind(name + "Bit" + std::to_string(set), row.bits[set]);
        binder.Bind(name + "Code", row.code);
    }
    for (std::size_t r = 0; r < m_answer.size(); ++r) {
        const std::string name = AnswerRows[r];
        AnswerRow& row = m_answer[r];
        binder.Bind(name + "Row", row.line);
        binder.Bind(name + "Caption", row.caption);
        for (std::size_t set = 0; set < row.cells.size(); ++set) {
            binder.Bind(name + "Cell" + std::to_string(set), row.cells[set]);
            // The cell is reached through the pointer bound on the line above, so it must be bound
            // first. The lambda keeps its own r and set, so each cell reports its own row and set.
            row.cells[set]->OnInput([this, r, set](forms::CellInput input) {
                CellInput(zorvik::AnswerRow(r), int(set), input);
            });
        }
        binder.Bind(name + "Code", row.code);
    }
    binder.Bind("ResultLine", ResultLine);
    binder.Bind("CheckButton", CheckButton);
    binder.Bind("NextGroupButton", NextGroupButton);
    for (std::size_t line = 0; line < m_summary.size(); ++line)
        binder.Bind("SummaryLine" + std::to_string(line), m_summary[line]);
    binder.Bind("RestartButton", RestartButton);
    binder.Bind("OtherVariantButton", OtherVariantButton);
    m_copy.Bind(binder, "CopyLine");
    binder.Handler("StartButtonClick", [this] { StartButtonClick(); });
    binder.Handler("CheckButtonClick", [this] { CheckButtonClick(); });
    binder.Handler("NextGroupButtonClick", [this] { NextGroupButtonClick(); });
    binder.Handler("RestartButtonClick", [this] { RestartButtonClick(); });
    binder.Handler("OtherVariantButtonClick", [this] { OtherVariantButtonClick(); });
    binder.Handler("CopyButtonClick", [this] { CopyButtonClick(); });
    // The window therefore opens on the choosing page with the variant field focused.
    chooseAgain();
}

// A bad entry leaves the field as it is, with the focus.
void TExerciseW::StartButtonClick() {
    // On success the focus moves to the first answer cell. Otherwise show gets no focus, so the
    // focus does not move.
    const bool started = m_exercise.Start(VariantEdit->Text());
    show(started ? firstCell() : nullptr);
}

void TExerciseW::CheckButtonClick() {
    // False means the exercise did not change, so nothing is redrawn.
    if (!m_exercise.Check())
        return;
    // The focus moves to the next-group button only once the group is finished; after a first
    // wrong try it stays where it was.
    show(m_exercise.CurrentStage() == Exercise::Stage::GroupFinished ? NextGroupButton : nullptr);
}

void TExerciseW::NextGroupButtonClick() {
    if (!m_exercise.NextGroup())
        return;
    // The two branches have different pointer types, TButton* and TBitCell*, so one is cast to
    // their common base for ?: to compile.
    show(m_exercise.CurrentStage() == Exercise::Stage::Summary
             ? static_cast<forms::TFocusControl*>(RestartButton)
             : firstCell());
}

void TExerciseW::RestartButtonClick() {
    if (m_exercise.Restart())
        show(firstCell());
}

void TExerciseW::OtherVariantButtonClick() {
    if (m_exercise.OtherVariant())
        chooseAgain();
}

// The record of the summary shown: the variant's groups as they were checked.
void TExerciseW::CopyButtonClick() {
    // Takes the captions the layout shows: the given rows first, then the answer rows at index
    // m_given.size() + r.
    zorvik::ExerciseCaptions captions;
    for (std::size_t r = 0; r < m_given.size(); ++r)
        captions[r] = m_given[r].caption->Layout().caption;
    for (std::size_t r = 0; r < m_answer.size(); ++r)
        captions[m_given.size() + r] = m_answer[r].caption->Layout().caption;
    m_copy.Copy(*this, zorvik::exerciseRecord(m_exercise, captions));
}

void TExerciseW::CellInput(zorvik::AnswerRow row, int set, forms::CellInput input) {
    // Flip toggles the cell. Set1 sets it to 1, and any other input sets it to 0.
    const bool changed = input == forms::CellInput::Flip
                             ? m_exercise.FlipCell(row, set)
                             : m_exercise.SetCell(row, set, input == forms::CellInput::Set1);
    if (changed)
        show();
}

forms::TBitCell* TExerciseW::firstCell() const {
    // The highest set index, since the columns run from set 7 down to set 0.
    return m_answer[0].cells[zorvik::SetsPerGroup - 1];
}

// The field holds the variant chosen last, selected, with the focus.
void TExerciseW::chooseAgain() {
    VariantEdit->SetText(m_exercise.VariantField());
    show(VariantEdit);
    VariantEdit->SelectAll();
}

void TExerciseW::show(forms::TFocusControl* focus) {
    using Stage = Exercise::Stage;
    const Stage stage = m_exercise.CurrentStage();
    const bool choosing = stage == Stage::Choosing;
    const bool summary = stage == Stage::Summary;
    // Every stage other than choosing and summary shows the group page, including GroupFinished.
    const bool group = !choosing && !summary;
    // Cells can be checked only on the first or second try.
    const bool open = stage == Stage::FirstTry || stage == Stage::SecondTry;
    const std::pair<forms::TPanel*, bool> pages[] = {
        {ChoosingPage, choosing}, {GroupPage, group}, {SummaryPage, summary}};
    // The page of the stage shown first, the others hidden last, once the focus is on it.
    for (const auto& [page, shown] : pages)
        if (shown)
            page->SetVisible(true);
    // One default button per stage: Start while choosing, Check while open, Next once the group is
    // finished, and none on the summary.
    StartButton->SetDefault(choosing);
    CheckButton->SetDefault(open);
    NextGroupButton->SetDefault(stage == Stage::GroupFinished);
    ChoiceLine->SetCaption(m_exercise.ChoiceLine());

    // On the other stages the group controls keep their old values, hidden.
    if (group) {
        Heading->SetCaption(m_exercise.Heading());
        const GivenBytes given = m_exercise.Given();
        for (std::size_t r = 0; r < m_given.size(); ++r) {
            GivenRow& row = m_given[r];
            const GroupByte byte = given.*GivenRows[r].byte;
            for (int set = 0; set < zorvik::SetsPerGroup; ++set)
                row.bits[std::size_t(set)]->SetCaption(bitOf(byte, set) ? "1" : "0");
            row.code->SetCaption(zorvik::byteCode(byte));
            row.line->SetHint(zorvik::spokenRow(row.caption->Layout().caption, byte));
        }
        for (std::size_t r = 0; r < m_answer.size(); ++r) {
            AnswerRow& row = m_answer[r];
            // Cells holds the student's bits for each answer row and Marks the bits marked wrong,
            // both in AnswerRows order.
            const GroupByte cells = m_exercise.Cells()[r];
            const GroupByte marks = m_exercise.Marks()[r];
            for (int set = 0; set < zorvik::SetsPerGroup; ++set) {
                forms::TBitCell& cell = *row.cells[std::size_t(set)];
                const bool one = bitOf(cells, set);
                const bool marked = bitOf(marks, set);
                cell.SetValue(one);
                cell.SetMarked(marked);
                // For example, set 3 holding 1 and marked gives "Комплект 3: 1, неверно".
                cell.SetSpokenName("Комплект " + std::to_string(set) + (one ? ": 1" : ": 0") +
                                   (marked ? ", неверно" : ""));
            }
            row.code->SetCaption(zorvik::byteCode(cells));
            row.line->SetHint(zorvik::spokenRow(row.caption->Layout().caption, cells));
        }
        ResultLine->SetCaption(m_exercise.ResultLine());
        CheckButton->SetEnabled(open);
        NextGroupButton->SetEnabled(stage == Stage::GroupFinished);
        NextGroupButton->SetCaption(m_exercise.NextGroupCaption());
    }
    // A copy's line speaks of the summary it was made on.
    if (!summary)
        m_copy.Shown();
    if (summary) {
        const std::vector<std::string> lines = m_exercise.SummaryLines();
        for (std::size_t line = 0; line < m_summary.size(); ++line)
            m_summary[line]->SetCaption(line < lines.size() ? lines[line] : std::string());
    }

    if (focus)
        focus->SetFocus();
    for (const auto& [page, shown] : pages)
        page->SetVisible(shown);
}

void ShowExercise() {
    // Only one exercise window exists at a time.
    if (ExerciseW) {
        ExerciseW->BringToFront();
        return;
    }
    // ExerciseW is used on the next line, so this relies on CreateForm storing the new window in
    // it.
    forms::Application().CreateForm(ExerciseW);
    ExerciseW->Show();
}
