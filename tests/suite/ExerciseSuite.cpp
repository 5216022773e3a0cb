// "Проверь себя" as a student meets it, the same on every backend: opened from the Help menu,
// a variant chosen by keyboard or mouse and a bad one refused, a group worked out cell by cell
// with the keys 0 and 1, the arrows, Space and clicks, checked once or twice, a whole variant
// to its summary and again, each cell and row as a screen reader hears it; one window, its own
// scan apart from the main window's, under About, and as the run ends.

#include "Breakdown.h"
#include "Driver.h"
#include "Exercise.h"
#include "MainWindow.h"
#include "ProgramWindows.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using suite::Key;

suite::Driver& d() {
    return suite::driver();
}

constexpr const char* Form = "TExerciseW";
constexpr zorvik::TColor Black = 0x000000;
constexpr zorvik::TColor Red = 0x0000FF; // 255, 0, 0 as the driver reads a colour

// The four rows the student works out, top to bottom: the bytes of "Изменения", "Учтённые",
// "Вызовы", "Отбои".
using Cells = std::array<std::uint8_t, 4>;
constexpr Cells Zeros{0x00, 0x00, 0x00, 0x00};
const char* const RowNames[] = {"Changes", "Counted", "Calls", "HangUps"};
const char* const RowCaptions[] = {
    "Изменения: текущий XOR предыдущий",
    "Учтённые: изменения AND исправность",
    "Вызовы: учтённые AND текущий",
    "Отбои: учтённые XOR вызовы",
};

std::string cell(std::size_t row, int set) {
    return RowNames[row] + std::string("Cell") + std::to_string(set);
}

std::string codeOf(std::uint8_t byte) {
    char code[3];
    std::snprintf(code, sizeof code, "%02X", unsigned(byte));
    return code;
}

// A row as a screen reader hears it: "Отбои: учтённые XOR вызовы: 0 1 0 0 0 0 0 0, 40".
std::string heard(const std::string& caption, std::uint8_t byte) {
    std::string line = caption + ":";
    for (int set = 7; set >= 0; --set)
        line += byte >> set & 1 ? " 1" : " 0";
    return line + ", " + codeOf(byte);
}

// How the student enters the cells: the keys 0 and 1 with the arrows, Space with the arrows on
// the cells to flip, or a click on each of those; and checks: Enter, or a click on "Проверить".
enum class Way { Keys, Space, Clicks };

void check(Way way) {
    if (way == Way::Clicks)
        d().Click(Form, "CheckButton");
    else
        d().Press(Key::Enter);
}

// From the cells shown to the answer. By the keyboard the focus goes to the grid's top left
// first: the arrows stop at its edges.
void enter(const Cells& from, const Cells& to, Way way) {
    if (way == Way::Clicks) {
        for (std::size_t row = 0; row < to.size(); ++row)
            for (int set = 7; set >= 0; --set)
                if ((from[row] ^ to[row]) >> set & 1)
                    d().Click(Form, cell(row, set));
        return;
    }
    ASSERT_NE(d().Focus(Form).find("Cell"), std::string::npos) << "not in the grid";
    for (int step = 0; step < 3 + 7; ++step)
        d().Press(step < 3 ? Key::Up : Key::Left);
    for (std::size_t row = 0; row < to.size(); ++row) {
        for (int set = 7; set >= 0; --set) {
            const bool one = to[row] >> set & 1;
            if (way == Way::Keys)
                d().Press(one ? Key::Digit1 : Key::Digit0);
            else if ((from[row] ^ to[row]) >> set & 1)
                d().Press(Key::Space);
            if (set > 0)
                d().Press(Key::Right);
        }
        if (row + 1 < to.size()) {
            d().Press(Key::Down);
            for (int step = 0; step < 7; ++step)
                d().Press(Key::Left);
        }
    }
}

// The cells as shown, each marked (red, and heard so) where the mark says, and the rows' codes.
void expectCells(const Cells& shown, const Cells& marks) {
    for (std::size_t row = 0; row < shown.size(); ++row) {
        SCOPED_TRACE(RowNames[row]);
        for (int set = 7; set >= 0; --set) {
            const std::string name = cell(row, set);
            const bool one = shown[row] >> set & 1;
            const bool marked = marks[row] >> set & 1;
            EXPECT_EQ(d().Text(Form, name), one ? "1" : "0") << name;
            EXPECT_EQ(d().TextColour(Form, name), marked ? Red : Black) << name;
            EXPECT_EQ(d().Spoken(Form, name), "Комплект " + std::to_string(set) +
                                                  (one ? ": 1" : ": 0") +
                                                  (marked ? ", неверно" : ""))
                << name;
        }
        EXPECT_EQ(d().Text(Form, RowNames[row] + std::string("Code")), codeOf(shown[row]));
        EXPECT_EQ(d().Spoken(Form, RowNames[row] + std::string("Row")),
                  heard(RowCaptions[row], shown[row]));
    }
}

// The exercise's tests, which open it from the Help menu.
class Exercise : public suite::ProgramWindows {
protected:
    static void open() { openFromHelp("Exercise1", Form); }
    // Opens it and starts the variant from the keyboard.
    static void start(const char* variant) {
        open();
        d().Type(variant);
        d().Press(Key::Enter);
    }
    // Finishes the group shown by checking its cells as they are, twice, or once where they
    // are right so, and goes on.
    static void checkAsTheyAre(int checks = 2) {
        for (int check = 0; check < checks; ++check)
            d().Press(Key::Enter);
        d().Press(Key::Enter);
    }
};

TEST_F(Exercise, OpensFromTheHelpMenuAtChoosingAVariantTheFieldSelected) {
    d().AsUser([] {
        d().InFront("TMainW");
        d().ChooseWithMouse("TMainW", "Exercise1");
        d().InFront(Form);
        EXPECT_TRUE(d().Shows(Form, "ChoosingPage"));
        EXPECT_FALSE(d().Shows(Form, "GroupPage"));
        EXPECT_FALSE(d().Shows(Form, "SummaryPage"));
        EXPECT_EQ(d().Text(Form, "VariantLabel"), "Вариант:");
        EXPECT_EQ(d().Text(Form, "VariantEdit"), "0");
        EXPECT_EQ(d().Text(Form, "StartButton"), "Начать");
        EXPECT_EQ(d().Text(Form, "ChoiceLine"), "");
        EXPECT_EQ(d().Focus(Form), "VariantEdit");
        // Selected: what is typed takes the place of the 0.
        d().Type("7");
        EXPECT_EQ(d().Text(Form, "VariantEdit"), "7");
    });
}

TEST_F(Exercise, ChosenByTheKeyboardTheVariantsFirstGroupOpensOnItsFirstCell) {
    d().AsUser([] {
        start("1");
        EXPECT_FALSE(d().Shows(Form, "ChoosingPage"));
        EXPECT_TRUE(d().Shows(Form, "GroupPage"));
        EXPECT_EQ(d().Text(Form, "Heading"), "Вариант 1. Группа 0");
        EXPECT_EQ(d().Focus(Form), "ChangesCell7");
        const struct {
            const char* name;
            const char* caption;
            std::uint8_t byte;
        } given[] = {
            {"Service", "Исправность", 0xDF},
            {"Current", "Текущий скан", 0xA3},
            {"Previous", "Предыдущий скан", 0xC1},
        };
        for (const auto& row : given) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(d().Text(Form, row.name + std::string("Caption")), row.caption);
            for (int set = 0; set < 8; ++set)
                EXPECT_EQ(d().Text(Form, row.name + std::string("Bit") + std::to_string(set)),
                          row.byte >> set & 1 ? "1" : "0");
            EXPECT_EQ(d().Text(Form, row.name + std::string("Code")), codeOf(row.byte));
            EXPECT_EQ(d().Spoken(Form, row.name + std::string("Row")),
                      heard(row.caption, row.byte));
        }
        expectCells(Zeros, Zeros);
        EXPECT_EQ(d().Text(Form, "ResultLine"), "");
        EXPECT_EQ(d().Text(Form, "CheckButton"), "Проверить");
        EXPECT_TRUE(d().IsEnabled(Form, "CheckButton"));
        EXPECT_EQ(d().Text(Form, "NextGroupButton"), "Следующая группа");
        EXPECT_FALSE(d().IsEnabled(Form, "NextGroupButton"));
    });
}

TEST_F(Exercise, ChosenByTheMouseVariant0IsTheModulesOwnTables) {
    d().AsUser([] {
        open();
        d().Click(Form, "StartButton");
        EXPECT_EQ(d().Text(Form, "Heading"), "Вариант 0. Группа 0");
        EXPECT_EQ(d().Text(Form, "ServiceCode"), "FF");
        EXPECT_EQ(d().Text(Form, "CurrentCode"), "57");
        EXPECT_EQ(d().Text(Form, "PreviousCode"), "55");
    });
}

TEST_F(Exercise, ABadVariantStartsNothingAndTheFieldKeepsItAndTheFocus) {
    d().AsUser([] {
        open();
        // The field takes three characters at most.
        d().Type("1000");
        EXPECT_EQ(d().Text(Form, "VariantEdit"), "100");
        for (const char* entry : {"", "ab", "-1", "+5", "1 2", " 7", "7 "}) {
            SCOPED_TRACE(std::string("\"") + entry + "\"");
            for (int key = 0; key < 3; ++key)
                d().Press(Key::Backspace);
            d().Type(entry);
            d().Press(Key::Enter);
            EXPECT_EQ(d().Text(Form, "ChoiceLine"), "Введите номер варианта от 0 до 999");
            EXPECT_EQ(d().TextColour(Form, "ChoiceLine"), Red);
            EXPECT_EQ(d().Text(Form, "VariantEdit"), entry);
            EXPECT_EQ(d().Focus(Form), "VariantEdit");
            EXPECT_TRUE(d().Shows(Form, "ChoosingPage"));
            EXPECT_FALSE(d().Shows(Form, "GroupPage"));
        }
        for (int key = 0; key < 3; ++key)
            d().Press(Key::Backspace);
        d().Type("007");
        d().Click(Form, "StartButton");
        EXPECT_EQ(d().Text(Form, "Heading"), "Вариант 7. Группа 0");
    });
}

// One check of a group: the cells entered, and what the window says and shows then.
struct Try {
    Cells entered;
    const char* result;
    Cells shown, marks;
};
struct GroupCase {
    const char* name;
    const char* variant;
    int group; // of variant 0: group 0 is given up first
    Way way;
    std::vector<Try> tries;
};

class ExerciseGroup : public Exercise, public ::testing::WithParamInterface<GroupCase> {};

// Variant 0's group 1 is FB, 2A, AA: the right rows 80, 80, 00, 80. Variant 1's group 0 is DF,
// A3, C1: 62, 42, 02, 40.
const GroupCase GroupCases[] = {
    {"Variant0Group1RightAtTheFirstCheckByKeys",
     "0",
     1,
     Way::Keys,
     {{{0x80, 0x80, 0x00, 0x80}, "Верно", {0x80, 0x80, 0x00, 0x80}, Zeros}}},
    {"Variant1Group0RightAtTheSecondCheckBySpace",
     "1",
     0,
     Way::Space,
     {{{0x62, 0x42, 0x02, 0x00},
       "Неверно: 1 бит. Попробуйте ещё раз.",
       {0x62, 0x42, 0x02, 0x00},
       {0x00, 0x00, 0x00, 0x40}},
      {{0x62, 0x42, 0x02, 0x40}, "Верно", {0x62, 0x42, 0x02, 0x40}, Zeros}}},
    {"Variant1Group0WrongTwiceByClicks",
     "1",
     0,
     Way::Clicks,
     {{{0x00, 0x42, 0x02, 0x40},
       "Неверно: 3 бита. Попробуйте ещё раз.",
       {0x00, 0x42, 0x02, 0x40},
       {0x62, 0x00, 0x00, 0x00}},
      {{0x62, 0x62, 0x22, 0x40},
       "Неверно. Правильный ответ показан.",
       {0x62, 0x42, 0x02, 0x40},
       {0x00, 0x20, 0x20, 0x00}}}},
    {"Variant0Group1WrongTwiceByKeys",
     "0",
     1,
     Way::Keys,
     {{{0x9F, 0x80, 0x00, 0x80},
       "Неверно: 5 бит. Попробуйте ещё раз.",
       {0x9F, 0x80, 0x00, 0x80},
       {0x1F, 0x00, 0x00, 0x00}},
      {{0x80, 0x80, 0x80, 0x00},
       "Неверно. Правильный ответ показан.",
       {0x80, 0x80, 0x00, 0x80},
       {0x00, 0x00, 0x80, 0x80}}}},
};

TEST_P(ExerciseGroup, CheckedOnceOrTwiceTheCellsAreMarkedAndTheGroupFinishes) {
    d().AsUser([] {
        const GroupCase& c = GetParam();
        start(c.variant);
        for (int group = 0; group < c.group; ++group)
            checkAsTheyAre();
        EXPECT_EQ(d().Text(Form, "Heading"),
                  "Вариант " + std::string(c.variant) + ". Группа " + std::to_string(c.group));
        Cells shown = Zeros;
        for (std::size_t at = 0; at < c.tries.size(); ++at) {
            SCOPED_TRACE("check " + std::to_string(at + 1));
            const Try& t = c.tries[at];
            enter(shown, t.entered, c.way);
            check(c.way);
            shown = t.shown;
            EXPECT_EQ(d().Text(Form, "ResultLine"), t.result);
            expectCells(t.shown, t.marks);
            const bool finished = at + 1 == c.tries.size();
            EXPECT_EQ(d().IsEnabled(Form, "CheckButton"), !finished);
            EXPECT_EQ(d().IsEnabled(Form, "NextGroupButton"), finished);
        }
        // Finished: "Следующая группа" has the focus, and the cells no longer change.
        EXPECT_EQ(d().Focus(Form), "NextGroupButton");
        d().Click(Form, "ChangesCell0");
        d().Press(Key::Digit1);
        d().Press(Key::Space);
        expectCells(c.tries.back().shown, c.tries.back().marks);
        d().Press(Key::Enter);
        EXPECT_EQ(d().Text(Form, "Heading"),
                  "Вариант " + std::string(c.variant) + ". Группа " + std::to_string(c.group + 1));
        expectCells(Zeros, Zeros);
        EXPECT_EQ(d().Text(Form, "ResultLine"), "");
        EXPECT_EQ(d().Focus(Form), "ChangesCell7");
    });
}

INSTANTIATE_TEST_SUITE_P(Answers, ExerciseGroup, ::testing::ValuesIn(GroupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Exercise, TheArrowsStopAtTheGridsEdgesAndTabLeavesItForTheButtons) {
    d().AsUser([] {
        start("0");
        const struct {
            Key key;
            bool shift;
            const char* focus;
        } steps[] = {
            {Key::Left, false, "ChangesCell7"},
            {Key::Up, false, "ChangesCell7"},
            {Key::Right, false, "ChangesCell6"},
            {Key::Down, false, "CountedCell6"},
            {Key::Down, false, "CallsCell6"},
            {Key::Down, false, "HangUpsCell6"},
            {Key::Down, false, "HangUpsCell6"},
            {Key::Tab, false, "CheckButton"},
            // "Следующая группа" is disabled until the group is finished.
            {Key::Tab, false, "ChangesCell7"},
            {Key::Tab, true, "CheckButton"},
            {Key::Tab, true, "HangUpsCell0"},
            {Key::Tab, true, "CheckButton"},
        };
        for (const auto& step : steps) {
            d().Press(step.key, {.shift = step.shift});
            EXPECT_EQ(d().Focus(Form), step.focus);
        }
    });
}

// A whole variant, group by group: the cells at each check, and the points the group scores.
struct GroupWorked {
    std::vector<Cells> checks;
    const char* points;
};

TEST_F(Exercise, AWholeVariantEndsOnItsSummaryThenAgainThenAnother) {
    // Variant 1's right rows, group by group: 62 42 02 40, 00 00 00 00, 81 81 80 01,
    // 40 00 00 00, 10 10 00 10, 08 08 08 00, 00 00 00 00, 38 28 20 08.
    const GroupWorked groups[] = {
        {{{0x62, 0x42, 0x02, 0x40}}, "Группа 0: 2 балла"},
        {{{0x01, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00}}, "Группа 1: 1 балл"},
        {{{0x81, 0x81, 0x00, 0x00}, {0x81, 0x01, 0x80, 0x01}}, "Группа 2: 0 баллов"},
        {{{0x40, 0x00, 0x00, 0x00}}, "Группа 3: 2 балла"},
        {{{0x10, 0x10, 0x00, 0x10}}, "Группа 4: 2 балла"},
        {{{0x08, 0x08, 0x00, 0x08}, {0x08, 0x08, 0x08, 0x00}}, "Группа 5: 1 балл"},
        {{{0x01, 0x00, 0x00, 0x00}, {0x02, 0x00, 0x00, 0x00}}, "Группа 6: 0 баллов"},
        {{{0x38, 0x28, 0x20, 0x08}}, "Группа 7: 2 балла"},
    };
    d().AsUser([&groups] {
        start("1");
        for (std::size_t g = 0; g < std::size(groups); ++g) {
            SCOPED_TRACE("group " + std::to_string(g));
            Cells shown = Zeros;
            for (const Cells& cells : groups[g].checks) {
                enter(shown, cells, Way::Clicks);
                d().Press(Key::Enter);
                shown = cells;
            }
            EXPECT_EQ(d().Text(Form, "NextGroupButton"), g == 7 ? "Итоги" : "Следующая группа");
            d().Press(Key::Enter);
        }
        EXPECT_FALSE(d().Shows(Form, "GroupPage"));
        EXPECT_TRUE(d().Shows(Form, "SummaryPage"));
        EXPECT_EQ(d().Text(Form, "SummaryLine0"), "Вариант 1");
        for (std::size_t g = 0; g < std::size(groups); ++g)
            EXPECT_EQ(d().Text(Form, "SummaryLine" + std::to_string(g + 1)), groups[g].points);
        EXPECT_EQ(d().Text(Form, "SummaryLine9"), "Всего: 10 из 16");
        EXPECT_EQ(d().Text(Form, "RestartButton"), "Начать заново");
        EXPECT_EQ(d().Text(Form, "OtherVariantButton"), "Другой вариант");
        EXPECT_EQ(d().Focus(Form), "RestartButton");

        // The summary's record, for a report: the variant, the groups as they were checked,
        // the total. The record's every line is checked apart; here, that it is this summary's.
        EXPECT_EQ(d().Text(Form, "CopyButton"), "Копировать итоги");
        EXPECT_EQ(d().Text(Form, "CopyLine"), "");
        d().Click(Form, "CopyButton");
        EXPECT_TRUE(d().Eventually([] { return d().Text(Form, "CopyLine") == "Скопировано"; }));
        const std::string title =
            "Зорвик: Проверь себя, вариант 1\n\n"
            "Группа 0 (Исправность: DF, Текущий скан: A3, Предыдущий скан: C1)\n";
        const std::string end = "Группа 7: 2 балла\n\nВсего: 10 из 16\n";
        EXPECT_TRUE(d().Eventually([&] {
            const std::string text = d().Clipboard().text;
            return text.starts_with(title) && text.ends_with(end);
        })) << d().Clipboard().text;
        EXPECT_NE(d().Clipboard().html.find("<p>Всего: 10 из 16</p>"), std::string::npos);

        d().Click(Form, "RestartButton");
        EXPECT_EQ(d().Text(Form, "CopyLine"), "");
        EXPECT_EQ(d().Text(Form, "Heading"), "Вариант 1. Группа 0");
        EXPECT_EQ(d().Text(Form, "ResultLine"), "");
        expectCells(Zeros, Zeros);
        EXPECT_EQ(d().Focus(Form), "ChangesCell7");
        // Groups 1 and 6 are right with no bit set.
        for (const int checks : {2, 1, 2, 2, 2, 2, 1, 2})
            checkAsTheyAre(checks);
        EXPECT_EQ(d().Text(Form, "SummaryLine1"), "Группа 0: 0 баллов");
        EXPECT_EQ(d().Text(Form, "SummaryLine2"), "Группа 1: 2 балла");
        EXPECT_EQ(d().Text(Form, "SummaryLine9"), "Всего: 4 из 16");

        d().Click(Form, "OtherVariantButton");
        EXPECT_TRUE(d().Shows(Form, "ChoosingPage"));
        EXPECT_FALSE(d().Shows(Form, "SummaryPage"));
        EXPECT_EQ(d().Text(Form, "VariantEdit"), "1");
        EXPECT_EQ(d().Text(Form, "ChoiceLine"), "");
        EXPECT_EQ(d().Focus(Form), "VariantEdit");
        d().Type("2");
        d().Press(Key::Enter);
        EXPECT_EQ(d().Text(Form, "Heading"), "Вариант 2. Группа 0");
    });
}

TEST_F(Exercise, OneWindowOpenedAndClosedTwentyTimesEscLeavingItOpen) {
    const std::size_t forms = d().App().FormCount();
    d().AsUser([forms] {
        const int windows = d().WindowCount();
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE("opening " + std::to_string(i + 1));
            start("3");
            d().Press(Key::Digit1);
            d().Press(Key::Escape);
            EXPECT_TRUE(d().Shows(Form));
            EXPECT_EQ(d().Text(Form, "ChangesCell7"), "1");
            d().Activate("TMainW");
            d().Choose("TMainW", "Exercise1");
            d().InFront(Form);
            EXPECT_EQ(d().App().FormCount(), forms + 1);
            EXPECT_EQ(d().Text(Form, "Heading"), "Вариант 3. Группа 0");
            d().CloseBox(Form);
            EXPECT_FALSE(d().Shows(Form));
        }
        EXPECT_EQ(d().WindowCount(), windows);
    });
    EXPECT_EQ(d().App().FormCount(), forms);
}

// The exercise keeps a scan of its own: the main window's steps, and the breakdown that follows
// them, never touch it, and it never touches them.
TEST_F(Exercise, TheMainWindowsScanAndTheBreakdownAreApartFromIt) {
    d().AsUser([] {
        d().Activate("TMainW");
        d().Press(Key::Enter);
        d().Choose("TMainW", "Breakdown1");
        d().InFront("TBreakdownW");
        start("0");
        d().Click(Form, "ChangesCell1");
        d().Press(Key::Enter);
        EXPECT_EQ(d().Text("TMainW", "ComNum"), "0");
        EXPECT_EQ(d().Text("TBreakdownW", "GroupLine"), "Группа 0");
        EXPECT_EQ(d().Text("TBreakdownW", "ChangesCode"), "02");
        d().Activate("TMainW");
        d().Press(Key::Enter);
        EXPECT_EQ(d().Text("TMainW", "ComNum"), "1");
        EXPECT_EQ(d().Text("TBreakdownW", "GroupLine"), "Группа 1");
        EXPECT_EQ(d().Text(Form, "Heading"), "Вариант 0. Группа 0");
        EXPECT_EQ(d().Text(Form, "ResultLine"), "Неверно: 2 бита. Попробуйте ещё раз.");
        expectCells({0x02, 0x00, 0x00, 0x00}, {0x00, 0x02, 0x02, 0x00});
    });
}

// On a screen of 1600x900 (a run of the suite's made for it), with the main window at its top
// left: the breakdown stands right of it, and the exercise in the next free place, below it.
class ExerciseBeside : public Exercise {};

TEST_F(ExerciseBeside, WithTheBreakdownRightOfTheMainWindowItStandsBelow) {
    d().AsUser([] {
        const suite::Bounds screen = d().ScreenArea();
        d().MoveTo("TMainW", {screen.left, screen.top});
        d().Activate("TMainW");
        d().Choose("TMainW", "Breakdown1");
        d().InFront("TBreakdownW");
        open();
        const suite::Bounds main = d().FrameOf("TMainW");
        const suite::Bounds breakdown = d().FrameOf("TBreakdownW");
        const suite::Bounds exercise = d().FrameOf(Form);
        ASSERT_GE(screen.width, main.width + 8 + breakdown.width) << "made for 1600x900";
        ASSERT_GE(screen.height, main.height + 8 + exercise.height) << "made for 1600x900";
        EXPECT_EQ(breakdown.left, main.left + main.width + 8);
        EXPECT_EQ(breakdown.top, main.top);
        EXPECT_EQ(exercise.left, main.left);
        EXPECT_EQ(exercise.top, main.top + main.height + 8);
    });
}

TEST_F(Exercise, UnderAboutItIsDisabledAndAfterwardsAsItWas) {
    d().AsUser([] {
        start("1");
        d().Press(Key::Digit1);
        d().Activate("TMainW");
        d().WithDialog("TMainW", "About1", "TAboutBox", [] {
            EXPECT_FALSE(d().IsEnabled(Form));
            d().ReportPress(Form, "CheckButton");
            d().ReportPress(Form, "ChangesCell6");
            d().Press(Key::Enter);
        });
        EXPECT_TRUE(d().IsEnabled(Form));
        EXPECT_EQ(d().Text(Form, "ResultLine"), "");
        expectCells({0x80, 0x00, 0x00, 0x00}, Zeros);
    });
}

int runWithTheExerciseOpen(const std::function<void()>& end) {
    const int code = d().Execute([](forms::TApplication& app) { app.CreateForm(MainW); },
                                 [&] {
                                     d().InFront("TMainW");
                                     d().Choose("TMainW", "Exercise1");
                                     d().InFront(Form);
                                     d().Press(Key::Enter);
                                     d().Activate("TMainW");
                                     end();
                                 });
    EXPECT_NE(ExerciseW, nullptr);
    d().App().Release(*MainW);
    MainW = nullptr;
    return code;
}

TEST(ExerciseAtTheEnd, ExitAndTheCloseBoxEndTheRunWithCode0) {
    EXPECT_EQ(runWithTheExerciseOpen([] { d().Choose("TMainW", "Exit1"); }), 0);
    if (ExerciseW)
        d().App().Release(*ExerciseW);
    EXPECT_EQ(runWithTheExerciseOpen([] { d().CloseBox("TMainW"); }), 0);
    if (ExerciseW)
        d().App().Release(*ExerciseW);
}

} // namespace
