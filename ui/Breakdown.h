#pragma once

// "Разбор группы": how the group shown last in the main window is worked out, bit by bit and set
// by set: its three bytes from the tables and the four the evaluation makes of them, each bit in
// the column of its set, with the byte's code. It shows the group it is told of; which group that
// is, and when, is the main window's to say. Freed as it closes.

#include "Form.h"
#include "Record.h"
#include "RecordCopy.h"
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
    void CopyButtonClick();

    // The row of that number as the window shows it for the group, a cell each: its caption,
    // its bits from set 7 to set 0 in their colours, its code. Precondition: 0 <= group <
    // GroupCount.
    zorvik::Row rowOf(std::size_t row, int group) const;
    // The record of the groups from 0 to the one shown, each as this window shows it.
    zorvik::Record ScanRecord() const;

    // One byte's row: what screen readers read of it, its caption, its bits by set, its code.
    struct Row {
        forms::TPanel* line = nullptr;
        forms::TLabel* caption = nullptr;
        std::array<forms::TLabel*, zorvik::SetsPerGroup> bits{};
        forms::TLabel* code = nullptr;
    };

    forms::TLabel* GroupLine = nullptr;
    // The heads of the columns: the rows' captions, the sets from 7 to 0, the code.
    std::array<forms::TLabel*, 1 + zorvik::SetsPerGroup + 1> m_heads{};
    std::array<Row, RowCount> m_rows{};
    forms::TButton* CopyButton = nullptr;
    RecordCopy m_copy;
    int m_group = -1; // the group shown, as ShowGroup was told
};

// The one breakdown window while it is open, else null.
extern TBreakdownW* BreakdownW;

// Opens the breakdown on the group, or brings the one that is open to the front.
void ShowBreakdown(int group);
