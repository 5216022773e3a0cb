#pragma once

// "Проверь себя" without its window: the student chooses a variant, works out the four rows of
// each of its eight groups bit by bit, checks them with two tries a group, and ends on a summary
// of the points. This class holds that state, its points and the record of the groups done, and
// decides the texts; each transition is a method that does nothing, and says so, where it does
// not apply. Drawing the cells and the texts, and turning clicks and keys into these calls, are
// left to the window.

#include "ScanTables.h"
#include "Variants.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The rows the student works out, in the order the window shows them.
enum class AnswerRow { Changes, Counted, Calls, HangUps };
inline constexpr std::size_t AnswerRowCount = 4;

// One byte per row, indexed by AnswerRow: what the cells hold, or what they should.
using Answer = std::array<GroupByte, AnswerRowCount>;

// The three bytes a group is worked out from.
struct GivenBytes {
    GroupByte Service = 0;
    GroupByte Current = 0;
    GroupByte Previous = 0;
    bool operator==(const GivenBytes&) const = default;
};

// A finished group, as a record handed in shows it.
struct GroupRecord {
    int Group = 0;
    GivenBytes Given;
    std::vector<Answer> Checked; // the cells at each check: one, or two after a wrong first
    Answer Right{};
    int Points = 0;
    bool operator==(const GroupRecord&) const = default;
};

class Exercise {
public:
    enum class Stage {
        Choosing,      // the variant's field
        FirstTry,      // a group open, two checks left
        SecondTry,     // a group open after a wrong check, one check left
        GroupFinished, // right, or the answer shown; its cells no longer change
        Summary,       // after the eighth group
    };
    static constexpr int PointsPerGroup = 2;
    static constexpr int MaxPoints = PointsPerGroup * GroupCount;

    Stage CurrentStage() const { return m_stage; }
    // The variant chosen last, 0 until one is; VariantField() is it as the field shows it.
    int Variant() const { return m_variant; }
    std::string VariantField() const { return std::to_string(m_variant); }

    // Choosing: the variant the field's text names opens at its group 0; any other text starts
    // nothing and ChoiceLine() says what to enter.
    bool Start(std::string_view field);

    // The group shown, 0 to 7, its bytes, and the cells (bit i of a row is set i).
    int Group() const { return m_group; }
    GivenBytes Given() const;
    const Answer& Cells() const { return m_cells; }
    bool Cell(AnswerRow row, int set) const;
    // The cells found wrong at the last check of this group; none before it.
    const Answer& Marks() const { return m_marks; }
    bool Marked(AnswerRow row, int set) const;

    // While the group is open: the key 0 or 1 sets a cell, a click or Space flips it. A set
    // outside 0 to 7 changes nothing.
    bool SetCell(AnswerRow row, int set, bool one);
    bool FlipCell(AnswerRow row, int set);
    // "Проверить": compares the cells with the evaluation of the given bytes.
    bool Check();
    // "Следующая группа", or "Итоги" after the last.
    bool NextGroup();
    // The summary's "Начать заново": the same variant from group 0.
    bool Restart();
    // The summary's "Другой вариант": back to choosing, the field holding this variant.
    bool OtherVariant();

    // The groups finished since the variant was started, in order.
    const std::vector<GroupRecord>& Record() const { return m_record; }
    int TotalPoints() const;

    // "Вариант N. Группа G" in a group, else empty.
    std::string Heading() const;
    // The line under the field while choosing: empty, or what to enter after a bad entry.
    std::string_view ChoiceLine() const;
    // The line under the grid: empty until the group's first check.
    std::string ResultLine() const;
    // The caption of the button that leads on: "Итоги" on the last group.
    std::string_view NextGroupCaption() const;
    // In the summary: the variant, a line per group with its points, the total; else none.
    std::vector<std::string> SummaryLines() const;

private:
    bool groupOpen() const { return m_stage == Stage::FirstTry || m_stage == Stage::SecondTry; }
    void openGroup(int group);
    void finishGroup(const Answer& right, int points);

    Stage m_stage = Stage::Choosing;
    int m_variant = 0;
    bool m_badEntry = false;
    VariantTables m_tables;
    int m_group = 0;
    Answer m_cells{};
    Answer m_marks{};
    std::vector<Answer> m_checked; // of the open group
    std::vector<GroupRecord> m_record;
};

} // namespace zorvik
