/*
 * Runs the self-check as a state machine over Stage. Start loads a variant's tables and opens
 * group 0, SetCell and FlipCell edit the open group's cells, and Check compares them with
 * evaluate's result, either finishing the group or allowing a second try. NextGroup moves to the
 * next group, or to the summary after the last, and Restart and OtherVariant leave the summary.
 * Each transition first tests the stage and returns false, changing nothing, where it does not
 * apply. m_record gets one GroupRecord per finished group, and TotalPoints, ResultLine and
 * SummaryLines read it.
 */
#include "Exercise.h"

#include "ExerciseTexts.h"

#include <bit>

namespace zorvik {

namespace {

bool validSet(int set) {
    return set >= 0 && set < SetsPerGroup;
}

GroupByte bitOf(int set) {
    // For example, set 3 gives 0x08.
    return GroupByte(1u << set);
}

// The rows as the scan works them out, with the same evaluation.
Answer rightAnswer(const GivenBytes& given) {
    // evaluate's results are taken in AnswerRow order, so Check can compare them row by row with
    // the cells.
    const auto e = evaluate(given.Service, given.Current, given.Previous);
    return {e.ChangeBits, e.ValidChangeBits, e.CallBits, e.HangUpBits};
}

} // namespace

bool Exercise::Start(std::string_view field) {
    if (m_stage != Stage::Choosing)
        return false;
    const auto variant = parseVariant(field);
    // A bad entry sets the flag that ChoiceLine reports, and a good entry clears it.
    m_badEntry = !variant;
    if (!variant)
        return false;
    m_variant = *variant;
    // Given() indexes these tables by group, so they must be loaded before openGroup.
    m_tables = variantTables(m_variant);
    m_record.clear();
    openGroup(0);
    return true;
}

GivenBytes Exercise::Given() const {
    const auto g = std::size_t(m_group);
    return {m_tables.ServiceMask[g], m_tables.CurrentScan[g], m_tables.PreviousScan[g]};
}

bool Exercise::Cell(AnswerRow row, int set) const {
    return validSet(set) && (m_cells[std::size_t(row)] & bitOf(set)) != 0;
}

bool Exercise::Marked(AnswerRow row, int set) const {
    return validSet(set) && (m_marks[std::size_t(row)] & bitOf(set)) != 0;
}

bool Exercise::SetCell(AnswerRow row, int set, bool one) {
    if (!groupOpen() || !validSet(set))
        return false;
    GroupByte& cells = m_cells[std::size_t(row)];
    cells = one ? GroupByte(cells | bitOf(set)) : GroupByte(cells & ~bitOf(set));
    return true;
}

bool Exercise::FlipCell(AnswerRow row, int set) {
    return SetCell(row, set, !Cell(row, set));
}

bool Exercise::Check() {
    if (!groupOpen())
        return false;
    const Answer right = rightAnswer(Given());
    // Every check's cells are kept, so the record shows one check or two.
    m_checked.push_back(m_cells);
    for (std::size_t r = 0; r < AnswerRowCount; ++r)
        m_marks[r] = GroupByte(m_cells[r] ^ right[r]);
    if (m_cells == right) {
        // A right answer scores PointsPerGroup (2) on the first try and 1 on the second. Wrong
        // twice scores 0.
        finishGroup(right, m_stage == Stage::FirstTry ? PointsPerGroup : 1);
    } else if (m_stage == Stage::FirstTry) {
        m_stage = Stage::SecondTry;
    } else {
        // The marks stay on the cells that were wrong, now showing the right bits.
        m_cells = right;
        finishGroup(right, 0);
    }
    return true;
}

bool Exercise::NextGroup() {
    if (m_stage != Stage::GroupFinished)
        return false;
    // After the last group the exercise goes to Summary instead of opening another group.
    if (m_group < GroupCount - 1)
        openGroup(m_group + 1);
    else
        m_stage = Stage::Summary;
    return true;
}

bool Exercise::Restart() {
    if (m_stage != Stage::Summary)
        return false;
    m_record.clear();
    openGroup(0);
    return true;
}

bool Exercise::OtherVariant() {
    if (m_stage != Stage::Summary)
        return false;
    const int variant = m_variant;
    // As the window opens, but with this variant in the field.
    *this = Exercise{};
    m_variant = variant;
    return true;
}

int Exercise::TotalPoints() const {
    int points = 0;
    for (const auto& group : m_record)
        points += group.Points;
    return points;
}

std::string Exercise::Heading() const {
    if (m_stage == Stage::Choosing || m_stage == Stage::Summary)
        return {};
    return exercise_texts::groupHeading(m_variant, m_group);
}

std::string_view Exercise::ChoiceLine() const {
    return m_stage == Stage::Choosing && m_badEntry ? exercise_texts::EnterVariant : "";
}

std::string Exercise::ResultLine() const {
    switch (m_stage) {
    case Stage::SecondTry: {
        int wrong = 0;
        // This counts the wrong bits across all four rows.
        for (const GroupByte marks : m_marks)
            wrong += std::popcount(marks);
        return exercise_texts::wrongBits(wrong);
    }
    case Stage::GroupFinished:
        // The record's last entry is the group just finished, and positive points mean it was
        // right.
        return std::string(m_record.back().Points > 0 ? exercise_texts::Right
                                                      : exercise_texts::AnswerShown);
    default:
        return {};
    }
}

std::string_view Exercise::NextGroupCaption() const {
    return m_group < GroupCount - 1 ? exercise_texts::NextGroup : exercise_texts::ToSummary;
}

std::vector<std::string> Exercise::SummaryLines() const {
    if (m_stage != Stage::Summary)
        return {};
    std::vector<std::string> lines{exercise_texts::summaryHeading(m_variant)};
    for (const auto& group : m_record)
        lines.push_back(exercise_texts::groupPoints(group.Group, group.Points));
    lines.push_back(exercise_texts::total(TotalPoints(), MaxPoints));
    return lines;
}

void Exercise::openGroup(int group) {
    m_stage = Stage::FirstTry;
    m_group = group;
    // Each group starts with empty cells, no marks and no checks.
    m_cells = {};
    m_marks = {};
    m_checked.clear();
}

void Exercise::finishGroup(const Answer& right, int points) {
    m_record.push_back({m_group, Given(), m_checked, right, points});
    m_stage = Stage::GroupFinished;
}

} // namespace zorvik
