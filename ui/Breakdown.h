#pragma once

// "Разбор группы": how the group shown last in the main window is worked out, bit by bit and set
// by set: its three bytes from the tables and the four the evaluation makes of them, each bit in
// the column of its set, with the byte's code. It shows the group it is told of; which group that
// is, and when, is the main window's to say. Freed as it closes.

#include "Form.h"
#include "ScanTables.h"

#include <array>
#include <cstddef>
#include <string>

class TBreakdownW : public forms::TForm {
public:
    // Built from the layout of its class; another class name gives it another layout.
    explicit TBreakdownW(forms::TApplication& owner, std::string className = "TBreakdownW");
    ~TBreakdownW() override;

    // The working of the group, 0 to 7; before the first group (-1), none.
    void ShowGroup(int group);

    // The bytes shown: the service mask, the two scans, and the evaluation's four.
    static constexpr std::size_t RowCount = 7;

private:
    void Bind(forms::Binder& binder) override;
    CloseAction FormClose() override { return CloseAction::Free; }
    void CloseButtonClick();

    // One byte's row: what screen readers read of it, its caption, its bits by set, its code.
    struct Row {
        forms::TPanel* line = nullptr;
        forms::TLabel* caption = nullptr;
        std::array<forms::TLabel*, zorvik::SetsPerGroup> bits{};
        forms::TLabel* code = nullptr;
    };

    forms::TLabel* GroupLine = nullptr;
    std::array<Row, RowCount> m_rows{};
};

// The one breakdown window while it is open, else null.
extern TBreakdownW* BreakdownW;

// Opens the breakdown on the group, or brings the one that is open to the front.
void ShowBreakdown(int group);
