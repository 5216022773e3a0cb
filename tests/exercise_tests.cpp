/*
 * Tests the variant tables handed to students, the parsing of the variant field, the Russian texts
 * with their plural forms, and the Exercise state machine that leads a student through the eight
 * groups of a variant. perform turns each Action into one Exercise call and returns whether that
 * call took effect, while shown gathers all the window would display into a Shown, so one
 * comparison checks a whole step. Transitions lists short scripts of actions with the expected
 * result after each, and workThrough plays a whole variant from group 0 to its summary, checking
 * the record and the points group by group.
 */
#include "Exercise.h"
#include "ExerciseTexts.h"
#include "Variants.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace zorvik;
using Stage = Exercise::Stage;

namespace {

// Tables as they are written out here: service mask, current scan, previous scan, groups 0 to 7.
VariantTables tables(GroupTable service, GroupTable current, GroupTable previous) {
    // All three arguments share one type, so swapping two of them would swap the tables without
    // any compile error.
    return {service, current, previous};
}

} // namespace

// Variant 0 is pinned byte for byte here because the lesson-rules loop below starts at variant 1
// and never checks it.
TEST(Variants, ZeroIsTheModulesOwnTables) {
    EXPECT_EQ(variantTables(0), tables({0xFF, 0xFB, 0xFF, 0xCF, 0xFF, 0xEF, 0xFF, 0xFF},
                                       {0x57, 0x2A, 0x55, 0xAA, 0x55, 0xBA, 0x54, 0xAA},
                                       {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}));
}

// Handed out to students, these never change: a teacher checks an answer on their own copy.
TEST(Variants, KeepTheirTablesFromVersionToVersion) {
    const struct {
        int variant;
        VariantTables tables;
    } rows[] = {
        {1, tables({0xDF, 0xFF, 0xF7, 0xBF, 0xFF, 0xFF, 0xDF, 0xEF},
                   {0xA3, 0x75, 0xE0, 0x23, 0x8C, 0xFF, 0x8A, 0x24},
                   {0xC1, 0x75, 0x61, 0x63, 0x9C, 0xF7, 0x8A, 0x1C})},
        {2, tables({0xDF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                   {0x9A, 0x22, 0x70, 0xDB, 0x76, 0x52, 0x1B, 0x11},
                   {0x0B, 0x73, 0x60, 0x4F, 0x33, 0x96, 0x1B, 0x11})},
        {999, tables({0xF7, 0xFF, 0xFF, 0xFF, 0xFD, 0xFB, 0xFF, 0xFF},
                     {0x8E, 0xD5, 0xE0, 0x21, 0x79, 0x3F, 0xFC, 0xD2},
                     {0x8E, 0x77, 0xA0, 0x49, 0xF9, 0x1B, 0xDC, 0xD3})},
    };
    // The three tables are compared one by one, so a failure names the table that differs, and the
    // trace names the variant.
    for (const auto& row : rows) {
        SCOPED_TRACE("variant " + std::to_string(row.variant));
        const VariantTables t = variantTables(row.variant);
        EXPECT_EQ(t.ServiceMask, row.tables.ServiceMask);
        EXPECT_EQ(t.CurrentScan, row.tables.CurrentScan);
        EXPECT_EQ(t.PreviousScan, row.tables.PreviousScan);
    }
}

// What every variant must hold to teach the whole lesson, counted set by set from the lines'
// states, as a student reads them.
TEST(Variants, EachTeachesTheWholeLessonAndNoTwoAreAlike) {
    // Each variant's 24 bytes, its service, current and previous tables in a row, go into this
    // set; a failed insert means two variants share all three tables.
    std::set<std::array<GroupByte, 24>> seen;
    for (int variant = 1; variant <= 999; ++variant) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        const VariantTables t = variantTables(variant);
        // calls and hangUps count changes on in-service sets only, changesOnFaultySets counts
        // changes on sets out of service, and faultySets counts cleared service bits over all
        // eight groups.
        int calls = 0, hangUps = 0, faultySets = 0, changesOnFaultySets = 0;
        int groupsWithoutChange = 0, groupsWithBoth = 0;
        for (std::size_t g = 0; g < 8; ++g) {
            int changes = 0, groupCalls = 0, groupHangUps = 0;
            for (int set = 0; set < 8; ++set) {
                // Shift binds tighter than &, so each line reads bit `set` of its byte. A set
                // service bit means the set is in service; 0xFB, for one, leaves set 2 of its
                // group faulty.
                const bool inService = t.ServiceMask[g] >> set & 1;
                const bool now = t.CurrentScan[g] >> set & 1;
                const bool before = t.PreviousScan[g] >> set & 1;
                // A change is a bit that differs between the previous and current scans. On an
                // in-service set, a rise to 1 is a call and a fall to 0 a hang-up. In variant 0
                // group 1, 0x2A against 0xAA differs only in bit 7, now 0, so the group has one
                // hang-up.
                if (now != before) {
                    ++changes;
                    if (!inService)
                        ++changesOnFaultySets;
                    else if (now)
                        ++groupCalls;
                    else
                        ++groupHangUps;
                }
                // The bool adds 1 for each faulty set, summed across all groups of the variant.
                faultySets += !inService;
            }
            // No group may hold more than three changes.
            EXPECT_LE(changes, 3) << "group " << g;
            calls += groupCalls;
            hangUps += groupHangUps;
            groupsWithoutChange += changes == 0;
            groupsWithBoth += groupCalls > 0 && groupHangUps > 0;
        }
        // Over the whole variant there must be at least two calls, two hang-ups and two faulty
        // sets, one change on a faulty set, one group with no change and one group with both a
        // call and a hang-up.
        EXPECT_GE(calls, 2);
        EXPECT_GE(hangUps, 2);
        EXPECT_GE(faultySets, 2);
        EXPECT_GE(changesOnFaultySets, 1);
        EXPECT_GE(groupsWithoutChange, 1);
        EXPECT_GE(groupsWithBoth, 1);

        std::array<GroupByte, 24> all;
        for (std::size_t g = 0; g < 8; ++g) {
            all[g] = t.ServiceMask[g];
            all[8 + g] = t.CurrentScan[g];
            all[16 + g] = t.PreviousScan[g];
        }
        // insert returns false in .second when an equal array is already in the set.
        EXPECT_TRUE(seen.insert(all).second) << "the same tables as an earlier variant";
    }
}

// Only one to three ASCII digits are accepted: leading zeros are allowed within that length ("007"
// gives 7), but "0999" is rejected for its length alone. Signs, spaces, decimal marks, letters and
// digits outside ASCII all give nullopt.
TEST(Variants, TheFieldNamesAWholeNumberFrom0To999InDigitsOnly) {
    const struct {
        const char* text;
        std::optional<int> variant;
    } rows[] = {
        {"0", 0},
        {"7", 7},
        {"42", 42},
        {"999", 999},
        {"007", 7},
        {"000", 0},
        {"01", 1},
        {"100", 100},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1a", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {" ", std::nullopt},
        {"1000", std::nullopt},
        {"0999", std::nullopt},
        {"1.5", std::nullopt},
        {"1,5", std::nullopt},
        {"٣", std::nullopt},
        {"１", std::nullopt},
        {"в1", std::nullopt},
    };
    // The text is printed in quotes so that a failing row with spaces or an empty string can be
    // told apart.
    for (const auto& row : rows)
        EXPECT_EQ(parseVariant(row.text), row.variant) << '"' << row.text << '"';
}

// The rows trace the plural rule: a last digit of 1 takes the singular (1, 21, 101), 2 to 4 the
// second form (2, 22, 32, 122), and everything else the third, as do endings 11 to 14 (11, 12, 14,
// 111, 112) whatever their last digit.
TEST(ExerciseTexts, WrongBitsAndPointsTakeTheRussianPlural) {
    const struct {
        int count;
        const char* wrongBits;
        const char* points;
    } rows[] = {
        {0, "Неверно: 0 бит. Попробуйте ещё раз.", "Группа 5: 0 баллов"},
        {1, "Неверно: 1 бит. Попробуйте ещё раз.", "Группа 5: 1 балл"},
        {2, "Неверно: 2 бита. Попробуйте ещё раз.", "Группа 5: 2 балла"},
        {3, "Неверно: 3 бита. Попробуйте ещё раз.", "Группа 5: 3 балла"},
        {4, "Неверно: 4 бита. Попробуйте ещё раз.", "Группа 5: 4 балла"},
        {5, "Неверно: 5 бит. Попробуйте ещё раз.", "Группа 5: 5 баллов"},
        {10, "Неверно: 10 бит. Попробуйте ещё раз.", "Группа 5: 10 баллов"},
        {11, "Неверно: 11 бит. Попробуйте ещё раз.", "Группа 5: 11 баллов"},
        {12, "Неверно: 12 бит. Попробуйте ещё раз.", "Группа 5: 12 баллов"},
        {14, "Неверно: 14 бит. Попробуйте ещё раз.", "Группа 5: 14 баллов"},
        {21, "Неверно: 21 бит. Попробуйте ещё раз.", "Группа 5: 21 балл"},
        {22, "Неверно: 22 бита. Попробуйте ещё раз.", "Группа 5: 22 балла"},
        {25, "Неверно: 25 бит. Попробуйте ещё раз.", "Группа 5: 25 баллов"},
        {32, "Неверно: 32 бита. Попробуйте ещё раз.", "Группа 5: 32 балла"},
        {101, "Неверно: 101 бит. Попробуйте ещё раз.", "Группа 5: 101 балл"},
        {111, "Неверно: 111 бит. Попробуйте ещё раз.", "Группа 5: 111 баллов"},
        {112, "Неверно: 112 бит. Попробуйте ещё раз.", "Группа 5: 112 баллов"},
        {122, "Неверно: 122 бита. Попробуйте ещё раз.", "Группа 5: 122 балла"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(exercise_texts::wrongBits(row.count), row.wrongBits);
        EXPECT_EQ(exercise_texts::groupPoints(5, row.count), row.points);
    }
    EXPECT_EQ(exercise_texts::groupHeading(12, 3), "Вариант 12. Группа 3");
    EXPECT_EQ(exercise_texts::summaryHeading(999), "Вариант 999");
    EXPECT_EQ(exercise_texts::total(11, 16), "Всего: 11 из 16");
}

namespace {

using R = AnswerRow;

// What the student does, as the window reports it.
struct Action {
    // Each kind stands for one thing the student does in the window and maps onto one Exercise
    // call in perform.
    enum Kind { Start, Set, Flip, Enter, Check, Next, Restart, OtherVariant } kind;
    // The defaults let the constants below be built from their kind alone, as in
    // Action{Action::Check}.
    std::string field = {};     // Start: the field's text
    AnswerRow row = R::Changes; // Set, Flip
    int set = 0;                // Set, Flip
    bool one = false;           // Set
    Answer cells = {};          // Enter: all 32 cells set to these rows, one by one
};

// The helpers fill Action by position, so reordering its members would break them.
Action start(std::string field) {
    return {Action::Start, std::move(field)};
}
Action setCell(AnswerRow row, int set, bool one) {
    return {Action::Set, {}, row, set, one};
}
Action flip(AnswerRow row, int set) {
    return {Action::Flip, {}, row, set};
}
// The row and set are left at their defaults because Enter uses only cells.
Action enter(Answer cells) {
    return {Action::Enter, {}, R::Changes, 0, false, cells};
}
const Action check{Action::Check};
const Action next{Action::Next};
const Action restart{Action::Restart};
const Action otherVariant{Action::OtherVariant};

// Returns what the Exercise call returned, true when the action took effect; Enter is true only if
// all 32 SetCell calls were.
bool perform(Exercise& exercise, const Action& action) {
    switch (action.kind) {
    case Action::Start:
        return exercise.Start(action.field);
    case Action::Set:
        return exercise.SetCell(action.row, action.set, action.one);
    case Action::Flip:
        return exercise.FlipCell(action.row, action.set);
    case Action::Enter: {
        bool did = true;
        // The row index becomes an AnswerRow, and cells[r] holds one bit per set. The tables show
        // the rows in the order changes, counted, calls, hang-ups: variant 0 group 0's answer 02
        // 02 02 00 is a change on set 1, counted, taken for a call.
        for (std::size_t r = 0; r < 4; ++r)
            for (int set = 0; set < 8; ++set)
                did &= exercise.SetCell(AnswerRow(r), set, action.cells[r] >> set & 1);
        return did;
    }
    case Action::Check:
        return exercise.Check();
    case Action::Next:
        return exercise.NextGroup();
    case Action::Restart:
        return exercise.Restart();
    case Action::OtherVariant:
        return exercise.OtherVariant();
    }
    return false;
}

// What the window shows after an action, and the points so far.
struct Shown {
    // Everything the window shows after an action, plus the total points so far; the defaulted ==
    // compares every member.
    Stage stage;
    std::string heading;
    std::string choiceLine;
    std::string resultLine;
    Answer cells;
    Answer marks;
    int total;
    bool operator==(const Shown&) const = default;
};

// ChoiceLine's result is turned into a std::string so that the Shown keeps its own copy of the
// text.
Shown shown(const Exercise& e) {
    return {e.CurrentStage(), e.Heading(), std::string(e.ChoiceLine()),
            e.ResultLine(),   e.Cells(),   e.Marks(),
            e.TotalPoints()};
}

// Lets gtest print both Shown values when an EXPECT_EQ fails; the stage names are indexed by the
// enumerator's value, so they must follow Stage's order.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    const char* const stages[] = {"choosing", "first try", "second try", "group finished",
                                  "summary"};
    out << stages[int(s.stage)] << ", \"" << s.heading << "\", \"" << s.choiceLine << "\", \""
        << s.resultLine << "\", cells";
    // std::dec is restored after each byte so the total is printed in decimal.
    for (const GroupByte b : s.cells)
        out << ' ' << std::hex << int(b) << std::dec;
    out << ", marks";
    for (const GroupByte b : s.marks)
        out << ' ' << std::hex << int(b) << std::dec;
    return out << ", total " << s.total;
}

// One scripted action, whether it should take effect, and the whole display expected after it.
struct Step {
    Action action;
    bool did;
    Shown after;
};

// A named script: before brings the exercise to the state under test, and steps are then checked
// one at a time.
struct Transitions {
    const char* name;
    std::vector<Action> before; // each must be taken
    std::vector<Step> steps;
};

// Variant 0's group 0 worked out right; group 1 open after it.
const std::vector<Action> Variant0Group1 = {start("0"), enter({0x02, 0x02, 0x02, 0x00}), check,
                                            next};

// All four answer rows empty, meaning no cell set or no cell marked.
const Answer None = {0x00, 0x00, 0x00, 0x00};

// A right check scores 2 points the first time and 1 the second; a wrong first check goes to the
// second try. A wrong second check scores 0 and shows the right answer in the cells. Marks are the
// bits where the checked cells differ from the right answer: 80 80 80 00 checked against 80 80 00
// 80 marks 00 00 80 80, which makes 2 wrong bits.
const Transitions Table[] = {
    {"choosing: nothing but a good entry does anything",
     {},
     {
         {check, false, {Stage::Choosing, "", "", "", None, None, 0}},
         {next, false, {Stage::Choosing, "", "", "", None, None, 0}},
         {setCell(R::Changes, 7, true), false, {Stage::Choosing, "", "", "", None, None, 0}},
         {flip(R::Calls, 0), false, {Stage::Choosing, "", "", "", None, None, 0}},
         {restart, false, {Stage::Choosing, "", "", "", None, None, 0}},
         {otherVariant, false, {Stage::Choosing, "", "", "", None, None, 0}},
         {start("1000"),
          false,
          {Stage::Choosing, "", "Введите номер варианта от 0 до 999", "", None, None, 0}},
         {start(""),
          false,
          {Stage::Choosing, "", "Введите номер варианта от 0 до 999", "", None, None, 0}},
         {check,
          false,
          {Stage::Choosing, "", "Введите номер варианта от 0 до 999", "", None, None, 0}},
         {start("007"), true, {Stage::FirstTry, "Вариант 7. Группа 0", "", "", None, None, 0}},
     }},
    {"an open group: cells change, but it cannot be left or started again",
     {start("0")},
     {
         {setCell(R::Counted, 1, true),
          true,
          {Stage::FirstTry, "Вариант 0. Группа 0", "", "", {0x00, 0x02, 0x00, 0x00}, None, 0}},
         {setCell(R::Counted, 1, true),
          true,
          {Stage::FirstTry, "Вариант 0. Группа 0", "", "", {0x00, 0x02, 0x00, 0x00}, None, 0}},
         {flip(R::HangUps, 7),
          true,
          {Stage::FirstTry, "Вариант 0. Группа 0", "", "", {0x00, 0x02, 0x00, 0x80}, None, 0}},
         {flip(R::HangUps, 7),
          true,
          {Stage::FirstTry, "Вариант 0. Группа 0", "", "", {0x00, 0x02, 0x00, 0x00}, None, 0}},
         {setCell(R::Counted, 1, false),
          true,
          {Stage::FirstTry, "Вариант 0. Группа 0", "", "", None, None, 0}},
         {setCell(R::Calls, 8, true),
          false,
          {Stage::FirstTry, "Вариант 0. Группа 0", "", "", None, None, 0}},
         {flip(R::Calls, -1),
          false,
          {Stage::FirstTry, "Вариант 0. Группа 0", "", "", None, None, 0}},
         {next, false, {Stage::FirstTry, "Вариант 0. Группа 0", "", "", None, None, 0}},
         {start("5"), false, {Stage::FirstTry, "Вариант 0. Группа 0", "", "", None, None, 0}},
         {restart, false, {Stage::FirstTry, "Вариант 0. Группа 0", "", "", None, None, 0}},
         {otherVariant, false, {Stage::FirstTry, "Вариант 0. Группа 0", "", "", None, None, 0}},
     }},
    {"variant 0 group 1, right at the first check",
     Variant0Group1,
     {
         {enter({0x80, 0x80, 0x00, 0x80}),
          true,
          {Stage::FirstTry, "Вариант 0. Группа 1", "", "", {0x80, 0x80, 0x00, 0x80}, None, 2}},
         {check,
          true,
          {Stage::GroupFinished,
           "Вариант 0. Группа 1",
           "",
           "Верно",
           {0x80, 0x80, 0x00, 0x80},
           None,
           4}},
         {flip(R::Changes, 7),
          false,
          {Stage::GroupFinished,
           "Вариант 0. Группа 1",
           "",
           "Верно",
           {0x80, 0x80, 0x00, 0x80},
           None,
           4}},
         {check,
          false,
          {Stage::GroupFinished,
           "Вариант 0. Группа 1",
           "",
           "Верно",
           {0x80, 0x80, 0x00, 0x80},
           None,
           4}},
         {next, true, {Stage::FirstTry, "Вариант 0. Группа 2", "", "", None, None, 4}},
     }},
    {"variant 0 group 1, right at the second check",
     Variant0Group1,
     {
         // A hang-up taken for a call.
         {enter({0x80, 0x80, 0x80, 0x00}),
          true,
          {Stage::FirstTry, "Вариант 0. Группа 1", "", "", {0x80, 0x80, 0x80, 0x00}, None, 2}},
         {check,
          true,
          {Stage::SecondTry,
           "Вариант 0. Группа 1",
           "",
           "Неверно: 2 бита. Попробуйте ещё раз.",
           {0x80, 0x80, 0x80, 0x00},
           {0x00, 0x00, 0x80, 0x80},
           2}},
         // The marks are the check's, until the next one.
         {flip(R::Calls, 7),
          true,
          {Stage::SecondTry,
           "Вариант 0. Группа 1",
           "",
           "Неверно: 2 бита. Попробуйте ещё раз.",
           {0x80, 0x80, 0x00, 0x00},
           {0x00, 0x00, 0x80, 0x80},
           2}},
         {setCell(R::HangUps, 7, true),
          true,
          {Stage::SecondTry,
           "Вариант 0. Группа 1",
           "",
           "Неверно: 2 бита. Попробуйте ещё раз.",
           {0x80, 0x80, 0x00, 0x80},
           {0x00, 0x00, 0x80, 0x80},
           2}},
         {check,
          true,
          {Stage::GroupFinished,
           "Вариант 0. Группа 1",
           "",
           "Верно",
           {0x80, 0x80, 0x00, 0x80},
           None,
           3}},
         {setCell(R::Calls, 0, true),
          false,
          {Stage::GroupFinished,
           "Вариант 0. Группа 1",
           "",
           "Верно",
           {0x80, 0x80, 0x00, 0x80},
           None,
           3}},
     }},
    {"variant 0 group 1, wrong twice",
     Variant0Group1,
     {
         {check,
          true,
          {Stage::SecondTry,
           "Вариант 0. Группа 1",
           "",
           "Неверно: 3 бита. Попробуйте ещё раз.",
           None,
           {0x80, 0x80, 0x00, 0x80},
           2}},
         // One cell put right, another made wrong.
         {setCell(R::Changes, 7, true),
          true,
          {Stage::SecondTry,
           "Вариант 0. Группа 1",
           "",
           "Неверно: 3 бита. Попробуйте ещё раз.",
           {0x80, 0x00, 0x00, 0x00},
           {0x80, 0x80, 0x00, 0x80},
           2}},
         {setCell(R::Counted, 4, true),
          true,
          {Stage::SecondTry,
           "Вариант 0. Группа 1",
           "",
           "Неверно: 3 бита. Попробуйте ещё раз.",
           {0x80, 0x10, 0x00, 0x00},
           {0x80, 0x80, 0x00, 0x80},
           2}},
         {check,
          true,
          {Stage::GroupFinished,
           "Вариант 0. Группа 1",
           "",
           "Неверно. Правильный ответ показан.",
           {0x80, 0x80, 0x00, 0x80},
           {0x00, 0x90, 0x00, 0x80},
           2}},
         {flip(R::Counted, 4),
          false,
          {Stage::GroupFinished,
           "Вариант 0. Группа 1",
           "",
           "Неверно. Правильный ответ показан.",
           {0x80, 0x80, 0x00, 0x80},
           {0x00, 0x90, 0x00, 0x80},
           2}},
         {next, true, {Stage::FirstTry, "Вариант 0. Группа 2", "", "", None, None, 2}},
     }},
    {"variant 1 group 0, right at the first check",
     {start("1")},
     {
         {enter({0x62, 0x42, 0x02, 0x40}),
          true,
          {Stage::FirstTry, "Вариант 1. Группа 0", "", "", {0x62, 0x42, 0x02, 0x40}, None, 0}},
         {check,
          true,
          {Stage::GroupFinished,
           "Вариант 1. Группа 0",
           "",
           "Верно",
           {0x62, 0x42, 0x02, 0x40},
           None,
           2}},
     }},
    {"variant 1 group 0, right at the second check",
     {start("1")},
     {
         // The faulty set 5's change counted, and taken for a call.
         {enter({0x62, 0x62, 0x22, 0x40}),
          true,
          {Stage::FirstTry, "Вариант 1. Группа 0", "", "", {0x62, 0x62, 0x22, 0x40}, None, 0}},
         {check,
          true,
          {Stage::SecondTry,
           "Вариант 1. Группа 0",
           "",
           "Неверно: 2 бита. Попробуйте ещё раз.",
           {0x62, 0x62, 0x22, 0x40},
           {0x00, 0x20, 0x20, 0x00},
           0}},
         {setCell(R::Counted, 5, false),
          true,
          {Stage::SecondTry,
           "Вариант 1. Группа 0",
           "",
           "Неверно: 2 бита. Попробуйте ещё раз.",
           {0x62, 0x42, 0x22, 0x40},
           {0x00, 0x20, 0x20, 0x00},
           0}},
         {flip(R::Calls, 5),
          true,
          {Stage::SecondTry,
           "Вариант 1. Группа 0",
           "",
           "Неверно: 2 бита. Попробуйте ещё раз.",
           {0x62, 0x42, 0x02, 0x40},
           {0x00, 0x20, 0x20, 0x00},
           0}},
         {check,
          true,
          {Stage::GroupFinished,
           "Вариант 1. Группа 0",
           "",
           "Верно",
           {0x62, 0x42, 0x02, 0x40},
           None,
           1}},
     }},
    {"variant 1 group 0, wrong twice",
     {start("1")},
     {
         {check,
          true,
          {Stage::SecondTry,
           "Вариант 1. Группа 0",
           "",
           "Неверно: 7 бит. Попробуйте ещё раз.",
           None,
           {0x62, 0x42, 0x02, 0x40},
           0}},
         {enter({0x62, 0x62, 0x22, 0x40}),
          true,
          {Stage::SecondTry,
           "Вариант 1. Группа 0",
           "",
           "Неверно: 7 бит. Попробуйте ещё раз.",
           {0x62, 0x62, 0x22, 0x40},
           {0x62, 0x42, 0x02, 0x40},
           0}},
         {check,
          true,
          {Stage::GroupFinished,
           "Вариант 1. Группа 0",
           "",
           "Неверно. Правильный ответ показан.",
           {0x62, 0x42, 0x02, 0x40},
           {0x00, 0x20, 0x20, 0x00},
           0}},
         {enter({0x62, 0x62, 0x22, 0x40}),
          false,
          {Stage::GroupFinished,
           "Вариант 1. Группа 0",
           "",
           "Неверно. Правильный ответ показан.",
           {0x62, 0x42, 0x02, 0x40},
           {0x00, 0x20, 0x20, 0x00},
           0}},
     }},
};

} // namespace

// A new exercise waits for a variant, with its field holding "0", no record and no summary.
TEST(Exercise, OpensOnChoosingVariant0) {
    const Exercise exercise;
    EXPECT_EQ(shown(exercise), (Shown{Stage::Choosing, "", "", "", None, None, 0}));
    EXPECT_EQ(exercise.VariantField(), "0");
    EXPECT_TRUE(exercise.Record().empty());
    EXPECT_TRUE(exercise.SummaryLines().empty());
}

// Each script runs on an Exercise of its own, so no state leaks from one table to the next.
TEST(Exercise, Transitions) {
    for (const auto& table : Table) {
        SCOPED_TRACE(table.name);
        Exercise exercise;
        for (const auto& action : table.before)
            ASSERT_TRUE(perform(exercise, action));
        // The step is numbered from 1 in the trace to match its place in the table.
        for (std::size_t i = 0; i < table.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            const Step& step = table.steps[i];
            EXPECT_EQ(perform(exercise, step.action), step.did);
            EXPECT_EQ(shown(exercise), step.after);
        }
    }
}

// The given bytes are the group's service, current and previous table bytes; two empty checks
// finish group 0 wrong, so NextGroup moves on to group 1.
TEST(Exercise, TheGivenBytesAreTheVariantsGroup) {
    Exercise exercise;
    ASSERT_TRUE(exercise.Start("1"));
    EXPECT_EQ(exercise.Given(), (GivenBytes{0xDF, 0xA3, 0xC1}));
    ASSERT_TRUE(exercise.Check());
    ASSERT_TRUE(exercise.Check());
    ASSERT_TRUE(exercise.NextGroup());
    EXPECT_EQ(exercise.Given(), (GivenBytes{0xFF, 0x75, 0x75}));
}

// With calls set on sets 1 and 6 against the right 02 02 02 00, changes (00 against 02) mark set
// 1, calls (42 against 02) mark set 6, and hang-ups, right at 00, mark nothing.
TEST(Exercise, ACellAndItsMarkReadBackBySet) {
    Exercise exercise;
    ASSERT_TRUE(exercise.Start("0"));
    ASSERT_TRUE(exercise.SetCell(R::Calls, 1, true));
    ASSERT_TRUE(exercise.SetCell(R::Calls, 6, true));
    ASSERT_TRUE(exercise.Check()); // right: 02 02 02 00
    const std::array<bool, 8> calls = {false, true, false, false, false, false, true, false};
    const std::array<bool, 8> changesMarked = {false, true,  false, false,
                                               false, false, false, false};
    for (int set = 0; set < 8; ++set) {
        SCOPED_TRACE("set " + std::to_string(set));
        EXPECT_EQ(exercise.Cell(R::Calls, set), calls[std::size_t(set)]);
        EXPECT_FALSE(exercise.Cell(R::HangUps, set));
        EXPECT_EQ(exercise.Marked(R::Changes, set), changesMarked[std::size_t(set)]);
        EXPECT_EQ(exercise.Marked(R::Calls, set), set == 6);
        EXPECT_FALSE(exercise.Marked(R::HangUps, set));
    }
    // A set outside 0 to 7 reads false for both the cell and the mark.
    EXPECT_FALSE(exercise.Cell(R::Calls, 8));
    EXPECT_FALSE(exercise.Marked(R::Changes, -1));
}

// A group enters the record only once it is finished, right or wrong.
TEST(Exercise, TheRecordHoldsTheGroupsDoneOnly) {
    Exercise exercise;
    for (const auto& action : Variant0Group1)
        ASSERT_TRUE(perform(exercise, action));
    // Group 0, its given bytes, the one answer checked, its right answer and 2 points.
    const GroupRecord group0 = {
        0, {0xFF, 0x57, 0x55}, {{0x02, 0x02, 0x02, 0x00}}, {0x02, 0x02, 0x02, 0x00}, 2};
    EXPECT_EQ(exercise.Record(), std::vector<GroupRecord>{group0});

    // A wrong first check leaves group 1 open at its second try, so it is not recorded yet.
    ASSERT_TRUE(exercise.Check()); // nothing entered
    EXPECT_EQ(exercise.Record(), std::vector<GroupRecord>{group0}) << "group 1 is not done";

    ASSERT_TRUE(exercise.SetCell(R::Changes, 7, true));
    ASSERT_TRUE(exercise.Check());
    // Both checked answers are kept in the order checked; a second wrong check scores 0.
    const GroupRecord group1 = {1,
                                {0xFB, 0x2A, 0xAA},
                                {{0x00, 0x00, 0x00, 0x00}, {0x80, 0x00, 0x00, 0x00}},
                                {0x80, 0x80, 0x00, 0x80},
                                0};
    EXPECT_EQ(exercise.Record(), (std::vector<GroupRecord>{group0, group1}));
}

namespace {

// A group of a whole exercise: the answers checked, the given bytes and the points.
struct GroupWorked {
    // answers are entered and checked in turn, one check each; points is what the record must hold
    // for the group.
    std::vector<Answer> answers;
    GivenBytes given;
    int points;
};

struct WholeExercise {
    const char* variant;
    std::vector<GroupWorked> groups;
    std::vector<std::string> summary;
};

// Variant 1 adds up to 2+1+0+1+2+2+0+2 = 10 of 16, eight groups at 2 points each at most; variant
// 0 is right at every first check and gets all 16.
const WholeExercise Whole[] = {
    {"1",
     {
         {{{0x62, 0x42, 0x02, 0x40}}, {0xDF, 0xA3, 0xC1}, 2},
         {{{0x00, 0x00, 0x00, 0x01}, {0x00, 0x00, 0x00, 0x00}}, {0xFF, 0x75, 0x75}, 1},
         {{{0x81, 0x81, 0x01, 0x80}, {0x81, 0x81, 0x01, 0x80}}, {0xF7, 0xE0, 0x61}, 0},
         {{{0x40, 0x40, 0x00, 0x40}, {0x40, 0x00, 0x00, 0x00}}, {0xBF, 0x23, 0x63}, 1},
         {{{0x10, 0x10, 0x00, 0x10}}, {0xFF, 0x8C, 0x9C}, 2},
         {{{0x08, 0x08, 0x08, 0x00}}, {0xFF, 0xFF, 0xF7}, 2},
         {{{0x20, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x20}}, {0xDF, 0x8A, 0x8A}, 0},
         {{{0x38, 0x28, 0x20, 0x08}}, {0xEF, 0x24, 0x1C}, 2},
     },
     {"Вариант 1", "Группа 0: 2 балла", "Группа 1: 1 балл", "Группа 2: 0 баллов",
      "Группа 3: 1 балл", "Группа 4: 2 балла", "Группа 5: 2 балла", "Группа 6: 0 баллов",
      "Группа 7: 2 балла", "Всего: 10 из 16"}},
    {"0",
     {
         {{{0x02, 0x02, 0x02, 0x00}}, {0xFF, 0x57, 0x55}, 2},
         {{{0x80, 0x80, 0x00, 0x80}}, {0xFB, 0x2A, 0xAA}, 2},
         {{{0x00, 0x00, 0x00, 0x00}}, {0xFF, 0x55, 0x55}, 2},
         {{{0x00, 0x00, 0x00, 0x00}}, {0xCF, 0xAA, 0xAA}, 2},
         {{{0x00, 0x00, 0x00, 0x00}}, {0xFF, 0x55, 0x55}, 2},
         {{{0x10, 0x00, 0x00, 0x00}}, {0xEF, 0xBA, 0xAA}, 2},
         {{{0x01, 0x01, 0x00, 0x01}}, {0xFF, 0x54, 0x55}, 2},
         {{{0x00, 0x00, 0x00, 0x00}}, {0xFF, 0xAA, 0xAA}, 2},
     },
     {"Вариант 0", "Группа 0: 2 балла", "Группа 1: 2 балла", "Группа 2: 2 балла",
      "Группа 3: 2 балла", "Группа 4: 2 балла", "Группа 5: 2 балла", "Группа 6: 2 балла",
      "Группа 7: 2 балла", "Всего: 16 из 16"}},
};

// Works the exercise through as the table says, checking each group as it goes.
void workThrough(Exercise& exercise, const WholeExercise& whole) {
    // Every group is checked while open and again after its checks, before NextGroup leaves it.
    for (std::size_t g = 0; g < whole.groups.size(); ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        const GroupWorked& group = whole.groups[g];
        EXPECT_EQ(exercise.Heading(),
                  std::string("Вариант ") + whole.variant + ". Группа " + std::to_string(g));
        EXPECT_EQ(exercise.Given(), group.given);
        // Only group 7's button leads to the summary, hence its other caption.
        EXPECT_EQ(exercise.NextGroupCaption(), g < 7 ? "Следующая группа" : "Итоги");
        for (const Answer& answer : group.answers) {
            ASSERT_TRUE(perform(exercise, enter(answer)));
            ASSERT_TRUE(exercise.Check());
        }
        ASSERT_EQ(exercise.CurrentStage(), Stage::GroupFinished);
        ASSERT_EQ(exercise.Record().size(), g + 1);
        // The record must keep every answer checked, not only the last one.
        EXPECT_EQ(exercise.Record().back().Checked, group.answers);
        EXPECT_EQ(exercise.Record().back().Given, group.given);
        EXPECT_EQ(exercise.Record().back().Points, group.points);
        // The summary lines stay empty until the last group is left.
        EXPECT_TRUE(exercise.SummaryLines().empty());
        // After group 7 this goes to the summary rather than to another group.
        ASSERT_TRUE(exercise.NextGroup());
    }
    EXPECT_EQ(exercise.CurrentStage(), Stage::Summary);
    EXPECT_EQ(exercise.SummaryLines(), whole.summary);
    // The summary has no group heading and no result line.
    EXPECT_EQ(exercise.Heading(), "");
    EXPECT_EQ(exercise.ResultLine(), "");
}

} // namespace

TEST(Exercise, AWholeExerciseEndsOnItsSummary) {
    for (const auto& whole : Whole) {
        SCOPED_TRACE(std::string("variant ") + whole.variant);
        Exercise exercise;
        ASSERT_TRUE(exercise.Start(whole.variant));
        workThrough(exercise, whole);
        // Nothing leads on from the summary but its two buttons.
        EXPECT_FALSE(exercise.NextGroup());
        // All the group actions and Start are refused here, and the stage stays at the summary.
        EXPECT_FALSE(exercise.Check());
        EXPECT_FALSE(exercise.SetCell(R::Changes, 0, true));
        EXPECT_FALSE(exercise.Start("2"));
        EXPECT_EQ(exercise.CurrentStage(), Stage::Summary);
    }
}

// Restart clears the record and the points but keeps the variant, so the same table can be played
// again to the same summary.
TEST(Exercise, StartingAgainTakesTheSameVariantFromGroup0) {
    Exercise exercise;
    ASSERT_TRUE(exercise.Start("1"));
    workThrough(exercise, Whole[0]);
    ASSERT_TRUE(exercise.Restart());
    EXPECT_EQ(shown(exercise),
              (Shown{Stage::FirstTry, "Вариант 1. Группа 0", "", "", None, None, 0}));
    EXPECT_TRUE(exercise.Record().empty());
    // Restart now fails because the exercise is no longer at the summary.
    EXPECT_FALSE(exercise.Restart()) << "only the summary has the button";
    workThrough(exercise, Whole[0]);
}

// OtherVariant drops back to choosing, clears all the work and leaves the finished variant in the
// field.
TEST(Exercise, AnotherVariantGoesBackToChoosingWithTheFieldHoldingThisOne) {
    Exercise exercise;
    ASSERT_TRUE(exercise.Start("1"));
    workThrough(exercise, Whole[0]);
    ASSERT_TRUE(exercise.OtherVariant());
    EXPECT_EQ(shown(exercise), (Shown{Stage::Choosing, "", "", "", None, None, 0}));
    EXPECT_EQ(exercise.VariantField(), "1");
    EXPECT_TRUE(exercise.Record().empty());
    EXPECT_TRUE(exercise.SummaryLines().empty());
    EXPECT_FALSE(exercise.OtherVariant());
    // A bad entry only sets the prompt line, and the field still holds the earlier variant.
    EXPECT_FALSE(exercise.Start("abc"));
    EXPECT_EQ(exercise.ChoiceLine(), "Введите номер варианта от 0 до 999");
    EXPECT_EQ(exercise.VariantField(), "1") << "a bad entry keeps the variant";
    // A valid entry after a bad one starts normally, with the prompt line cleared.
    ASSERT_TRUE(exercise.Start("0"));
    EXPECT_EQ(shown(exercise),
              (Shown{Stage::FirstTry, "Вариант 0. Группа 0", "", "", None, None, 0}));
    workThrough(exercise, Whole[1]);
}
