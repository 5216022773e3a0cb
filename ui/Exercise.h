#pragma once

// "Проверь себя": the student chooses a variant, works out each of its eight groups cell by cell,
// checks the answer, and ends on a summary of the points. The exercise (zorvik::Exercise) keeps
// every state; after each of the student's doings the window shows it again whole. One window
// in three stages (choosing, a group, the summary), each a page shown in turn. It keeps a scan
// of its own: the main window's is never touched. Freed as it closes.

// The exercise itself, named by its folder: this unit has the same name.
#include "../scan/Exercise.h"
#include "Form.h"
#include "RecordCopy.h"

#include <array>
#include <cstddef>
#include <string>

class TExerciseW : public forms::TForm {
public:
    explicit TExerciseW(forms::TApplication& owner);
    ~TExerciseW() override;

    const zorvik::Exercise& State() const { return m_exercise; }

private:
    void Bind(forms::Binder& binder) override;
    CloseAction FormClose() override { return CloseAction::Free; }

    void StartButtonClick();
    void CheckButtonClick();
    void NextGroupButtonClick();
    void RestartButtonClick();
    void OtherVariantButtonClick();
    void CopyButtonClick();
    void CellInput(zorvik::AnswerRow row, int set, forms::CellInput input);

    // Shows the exercise's state in every control, the focus put on `focus` where one is given
    // before the pages not shown now hide.
    void show(forms::TFocusControl* focus = nullptr);
    // Where the focus goes as a group opens: the first cell, set 7 of "Изменения".
    forms::TBitCell* firstCell() const;
    void chooseAgain();

    // A given byte's row: what screen readers read of it, its bits by set, its code.
    struct GivenRow {
        forms::TPanel* line = nullptr;
        forms::TLabel* caption = nullptr;
        std::array<forms::TLabel*, zorvik::SetsPerGroup> bits{};
        forms::TLabel* code = nullptr;
    };
    // A row the student works out: read as one line as a given one is, its cells beside.
    struct AnswerRow {
        forms::TPanel* line = nullptr;
        forms::TLabel* caption = nullptr;
        std::array<forms::TBitCell*, zorvik::SetsPerGroup> cells{};
        forms::TLabel* code = nullptr;
    };
    static constexpr std::size_t GivenRowCount = 3;
    static constexpr std::size_t SummaryLineCount = zorvik::GroupCount + 2;

    forms::TPanel* ChoosingPage = nullptr;
    forms::TPanel* GroupPage = nullptr;
    forms::TPanel* SummaryPage = nullptr;
    forms::TEdit* VariantEdit = nullptr;
    forms::TButton* StartButton = nullptr;
    forms::TLabel* ChoiceLine = nullptr;
    forms::TLabel* Heading = nullptr;
    std::array<GivenRow, GivenRowCount> m_given{};
    std::array<AnswerRow, zorvik::AnswerRowCount> m_answer{};
    forms::TLabel* ResultLine = nullptr;
    forms::TButton* CheckButton = nullptr;
    forms::TButton* NextGroupButton = nullptr;
    std::array<forms::TLabel*, SummaryLineCount> m_summary{};
    forms::TButton* RestartButton = nullptr;
    forms::TButton* OtherVariantButton = nullptr;
    RecordCopy m_copy;

    zorvik::Exercise m_exercise;
};

// The one exercise window while it is open, else null.
extern TExerciseW* ExerciseW;

// Opens the exercise at choosing a variant, or brings the one that is open to the front.
void ShowExercise();
