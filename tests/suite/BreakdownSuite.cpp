// "Разбор группы" as a user meets it, the same on every backend: opened from the Help menu,
// following the scan press by press with every caption, bit, colour and code, each row heard as
// one line, one window at a time, closed every way, beside, below or above the main window or
// centred on the screen, under About, and as the run ends.

#include "Breakdown.h"
#include "Driver.h"
#include "GroupBytes.h"
#include "MainWindow.h"
#include "ProgramWindows.h"
#include "TestForm.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using suite::Key;

suite::Driver& d() {
    return suite::driver();
}

constexpr zorvik::TColor Black = 0x000000;
constexpr zorvik::TColor Red = 0x0000FF;   // 255, 0, 0 as the driver reads a colour
constexpr zorvik::TColor Blue = 0xFF0000;  // 0, 0, 255
constexpr zorvik::TColor Green = 0x008000; // 0, 128, 0

using zorvik::expected::GroupBytes;
using zorvik::expected::Groups;

// The rows from top to bottom: the name their controls start with, the caption the user reads,
// the byte they show, and the colours a 0 and a 1 show in, as the main window's messages are
// coloured: a faulty set's 0 red, a call's 1 blue, a hang-up's 1 green.
struct Row {
    const char* name;
    const char* caption;
    std::uint8_t GroupBytes::*byte;
    zorvik::TColor zero, one;
};
const Row Rows[] = {
    {"Service", "Исправность", &GroupBytes::service, Red, Black},
    {"Current", "Текущий скан", &GroupBytes::current, Black, Black},
    {"Previous", "Предыдущий скан", &GroupBytes::previous, Black, Black},
    {"Changes", "Изменения: текущий XOR предыдущий", &GroupBytes::changes, Black, Black},
    {"Counted", "Учтённые: изменения AND исправность", &GroupBytes::counted, Black, Black},
    {"Calls", "Вызовы: учтённые AND текущий", &GroupBytes::calls, Black, Blue},
    {"HangUps", "Отбои: учтённые XOR вызовы", &GroupBytes::hangUps, Black, Green},
};

// The rows of group 1 as a screen reader hears them, each one line: its caption, the bits from
// set 7 to set 0, and the byte's code.
const char* const HeardOfGroup1[] = {
    "Исправность: 1 1 1 1 1 0 1 1, FB",
    "Текущий скан: 0 0 1 0 1 0 1 0, 2A",
    "Предыдущий скан: 1 0 1 0 1 0 1 0, AA",
    "Изменения: текущий XOR предыдущий: 1 0 0 0 0 0 0 0, 80",
    "Учтённые: изменения AND исправность: 1 0 0 0 0 0 0 0, 80",
    "Вызовы: учтённые AND текущий: 0 0 0 0 0 0 0 0, 00",
    "Отбои: учтённые XOR вызовы: 1 0 0 0 0 0 0 0, 80",
};

std::string named(const Row& row, const std::string& part) {
    return row.name + part;
}

// A byte as the window writes its code: two hexadecimal digits, capitals.
std::string codeOf(std::uint8_t byte) {
    char code[3];
    std::snprintf(code, sizeof code, "%02X", unsigned(byte));
    return code;
}

void expectCaptions() {
    for (const Row& row : Rows)
        EXPECT_EQ(d().Text("TBreakdownW", named(row, "Caption")), row.caption);
}

void expectNothingShown() {
    EXPECT_EQ(d().Text("TBreakdownW", "GroupLine"), "Сканирование ещё не начато");
    expectCaptions();
    for (const Row& row : Rows) {
        SCOPED_TRACE(row.name);
        for (int set = 0; set < 8; ++set)
            EXPECT_EQ(d().Text("TBreakdownW", named(row, "Bit" + std::to_string(set))), "");
        EXPECT_EQ(d().Text("TBreakdownW", named(row, "Code")), "");
    }
}

void expectGroup(std::size_t group) {
    EXPECT_EQ(d().Text("TBreakdownW", "GroupLine"), "Группа " + std::to_string(group));
    expectCaptions();
    for (const Row& row : Rows) {
        SCOPED_TRACE(row.name);
        const std::uint8_t byte = Groups[group].*row.byte;
        for (int set = 0; set < 8; ++set) {
            const std::string label = named(row, "Bit" + std::to_string(set));
            const bool one = byte >> set & 1;
            EXPECT_EQ(d().Text("TBreakdownW", label), one ? "1" : "0") << label;
            EXPECT_EQ(d().TextColour("TBreakdownW", label), one ? row.one : row.zero) << label;
        }
        EXPECT_EQ(d().Text("TBreakdownW", named(row, "Code")), codeOf(byte));
        EXPECT_EQ(d().TextColour("TBreakdownW", named(row, "Code")), Black);
    }
}

class Breakdown : public suite::BreakdownFixture {
protected:
    static void pressNext(suite::Input input) {
        d().Activate("TMainW");
        if (input == suite::Input::Mouse)
            d().Click("TMainW", "NextButton");
        else
            d().Press(Key::Enter);
    }
};

TEST_F(Breakdown, OpensFromTheHelpMenuByMouseAndByLettersShowingNothingYet) {
    d().AsUser([] {
        d().InFront("TMainW");
        d().ChooseWithMouse("TMainW", "Breakdown1");
        d().InFront("TBreakdownW");
        EXPECT_TRUE(d().Shows("TBreakdownW"));
        expectNothingShown();
        EXPECT_EQ(d().Text("TBreakdownW", "CloseButton"), "Закрыть");
        EXPECT_EQ(d().Focus("TBreakdownW"), "CloseButton");
        d().Press(Key::Escape);
        EXPECT_FALSE(d().Shows("TBreakdownW"));
        open();
        expectNothingShown();
    });
}

class BreakdownFollowing : public Breakdown, public ::testing::WithParamInterface<suite::Input> {};

TEST_P(BreakdownFollowing, EachPressShowsTheNewGroupBitBySet) {
    d().AsUser([] {
        open();
        for (std::size_t group = 0; group < Groups.size(); ++group) {
            SCOPED_TRACE("group " + std::to_string(group));
            pressNext(GetParam());
            expectGroup(group);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndEnter, BreakdownFollowing,
                         ::testing::Values(suite::Input::Mouse, suite::Input::Enter),
                         [](const auto& info) {
                             return info.param == suite::Input::Mouse ? "Mouse" : "Enter";
                         });

// What a screen reader hears of a row follows the scan, read as one line: before the first press
// the caption alone.
TEST_F(Breakdown, EachRowIsHeardAsOneLineOfItsCaptionBitsAndCode) {
    d().AsUser([] {
        open();
        for (const Row& row : Rows)
            EXPECT_EQ(d().Spoken("TBreakdownW", named(row, "Row")), row.caption);
        pressNext(suite::Input::Enter);
        pressNext(suite::Input::Enter);
        for (std::size_t r = 0; r < std::size(Rows); ++r)
            EXPECT_EQ(d().Spoken("TBreakdownW", named(Rows[r], "Row")), HeardOfGroup1[r]);
    });
}

TEST_F(Breakdown, OpenedDuringAndAfterTheScanItShowsTheGroupShownLast) {
    d().AsUser([] {
        for (int press = 0; press < 3; ++press)
            pressNext(suite::Input::Enter);
        open();
        expectGroup(2);
        d().Click("TBreakdownW", "CloseButton");
        for (int press = 3; press < 8; ++press)
            pressNext(suite::Input::Enter);
        open();
        expectGroup(7);
    });
}

enum class Closing { CloseButton, Enter, Escape, CloseBox };

class BreakdownClosing : public Breakdown, public ::testing::WithParamInterface<Closing> {};

// However it is closed it goes, and the next opening builds a fresh one: twenty times leave no
// window behind, and the main window's scan goes on as it was.
TEST_P(BreakdownClosing, TwentyTimesLeaveNoWindowBehind) {
    const std::size_t forms = d().App().FormCount();
    d().AsUser([] {
        pressNext(suite::Input::Enter);
        const int windows = d().WindowCount();
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE("opening " + std::to_string(i + 1));
            open();
            expectGroup(0);
            switch (GetParam()) {
            case Closing::CloseButton:
                d().Click("TBreakdownW", "CloseButton");
                break;
            case Closing::Enter:
                d().Press(Key::Enter);
                break;
            case Closing::Escape:
                d().Press(Key::Escape);
                break;
            case Closing::CloseBox:
                d().CloseBox("TBreakdownW");
                break;
            }
            EXPECT_FALSE(d().Shows("TBreakdownW"));
        }
        EXPECT_EQ(d().WindowCount(), windows);
        pressNext(suite::Input::Enter);
        EXPECT_EQ(d().Text("TMainW", "ComNum"), "1");
    });
    EXPECT_EQ(d().App().FormCount(), forms);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, BreakdownClosing,
                         ::testing::Values(Closing::CloseButton, Closing::Enter, Closing::Escape,
                                           Closing::CloseBox),
                         [](const auto& info) {
                             switch (info.param) {
                             case Closing::CloseButton:
                                 return "CloseButton";
                             case Closing::Enter:
                                 return "Enter";
                             case Closing::Escape:
                                 return "Escape";
                             case Closing::CloseBox:
                                 return "CloseBox";
                             }
                             return "";
                         });

TEST_F(Breakdown, ChosenAgainTheOneWindowComesToTheFront) {
    const std::size_t forms = d().App().FormCount();
    d().AsUser([forms] {
        open();
        const int windows = d().WindowCount();
        d().Activate("TMainW");
        d().Choose("TMainW", "Breakdown1");
        d().InFront("TBreakdownW");
        EXPECT_EQ(d().WindowCount(), windows);
        EXPECT_EQ(d().App().FormCount(), forms + 1);
    });
}

TEST_F(Breakdown, TabKeepsTheFocusOnCloseAndEscInTheMainWindowLeavesItOpen) {
    d().AsUser([] {
        open();
        d().Press(Key::Tab);
        EXPECT_EQ(d().Focus("TBreakdownW"), "CloseButton");
        d().Press(Key::Tab, {.shift = true});
        EXPECT_EQ(d().Focus("TBreakdownW"), "CloseButton");
        d().Activate("TMainW");
        d().Press(Key::Escape);
        EXPECT_TRUE(d().Shows("TBreakdownW"));
        EXPECT_EQ(d().Focus("TMainW"), "NextButton");
    });
}

TEST_F(Breakdown, UnderAboutItIsDisabledAndAfterwardsAsItWas) {
    d().AsUser([] {
        pressNext(suite::Input::Enter);
        pressNext(suite::Input::Enter);
        open();
        d().Activate("TMainW");
        d().WithDialog("TMainW", "About1", "TAboutBox", [] {
            EXPECT_FALSE(d().IsEnabled("TBreakdownW"));
            EXPECT_FALSE(d().IsEnabled("TMainW"));
            d().Press(Key::Enter);
        });
        EXPECT_TRUE(d().IsEnabled("TBreakdownW"));
        EXPECT_TRUE(d().IsEnabled("TMainW"));
        expectGroup(1);
        EXPECT_EQ(d().Text("TMainW", "ComNum"), "1");
        pressNext(suite::Input::Enter);
        expectGroup(2);
    });
}

// A press that reaches a window while About holds it disabled runs nothing: past whatever the
// backend does to keep it out, the forms core's own rule holds. Once About has gone, a press that
// reaches the main window the same way runs as a click does.
TEST_F(Breakdown, UnderAboutAPressThatReachesEitherWindowRunsNothing) {
    d().AsUser([] {
        pressNext(suite::Input::Enter);
        open();
        d().Activate("TMainW");
        d().WithDialog("TMainW", "About1", "TAboutBox", [] {
            d().ReportPress("TMainW", "NextButton");
            d().ReportPress("TBreakdownW", "CloseButton");
            EXPECT_EQ(d().Text("TMainW", "ComNum"), "0");
            EXPECT_TRUE(d().Shows("TBreakdownW"));
            d().Press(Key::Enter);
        });
        EXPECT_EQ(d().Text("TMainW", "ComNum"), "0");
        ASSERT_TRUE(d().Shows("TBreakdownW"));
        expectGroup(0);
        d().ReportPress("TMainW", "NextButton");
        EXPECT_EQ(d().Text("TMainW", "ComNum"), "1");
        expectGroup(1);
    });
}

// Moves the main window, opens the breakdown, and says where its frame went.
suite::Bounds openedWithTheMainWindowAt(suite::Point at) {
    d().MoveTo("TMainW", at);
    d().Activate("TMainW");
    d().Choose("TMainW", "Breakdown1");
    d().InFront("TBreakdownW");
    const suite::Bounds frame = d().FrameOf("TBreakdownW");
    d().Click("TBreakdownW", "CloseButton");
    return frame;
}

// The screen's area and the frames of the main window, where it opens, and of the breakdown.
struct Frames {
    suite::Bounds screen, main, own;
};
Frames frames() {
    d().Activate("TMainW");
    const Frames f{d().ScreenArea(), d().FrameOf("TMainW"), {}};
    d().Choose("TMainW", "Breakdown1");
    d().InFront("TBreakdownW");
    const suite::Bounds own = d().FrameOf("TBreakdownW");
    d().Click("TBreakdownW", "CloseButton");
    return {f.screen, f.main, own};
}

// Where the breakdown opens once the main window has been moved, one case for each place, each
// on the screen it is made for: a suite's run on that screen (tests/CMakeLists.txt, and each
// backend's) runs it, and the others leave it out.
std::string madeFor(const char* screen, const Frames& f) {
    return std::string("made for a screen of ") + screen + ", not one of " +
           std::to_string(f.screen.width) + "x" + std::to_string(f.screen.height);
}
constexpr int Gap = 8;
constexpr int FromTheTop = 40;

// On a screen of 1600x900, with room on both sides of the main window in its middle.
class BreakdownBeside : public Breakdown {};

TEST_F(BreakdownBeside, InTheMiddleOfTheScreenItStandsRightOfTheMainWindow) {
    d().AsUser([] {
        const Frames f = frames();
        ASSERT_GE((f.screen.width - f.main.width) / 2, f.own.width + Gap) << madeFor("1600x900", f);
        const suite::Point middle{f.screen.left + (f.screen.width - f.main.width) / 2,
                                  f.screen.top + FromTheTop};
        const suite::Bounds at = openedWithTheMainWindowAt(middle);
        EXPECT_EQ(at.left, middle.x + f.main.width + Gap);
        EXPECT_EQ(at.top, middle.y);
    });
}

TEST_F(BreakdownBeside, AtTheScreensRightEdgeItStandsLeftOfIt) {
    d().AsUser([] {
        const Frames f = frames();
        ASSERT_GE(f.screen.width - f.main.width, f.own.width + Gap) << madeFor("1600x900", f);
        const suite::Point edge{f.screen.left + f.screen.width - f.main.width,
                                f.screen.top + FromTheTop};
        const suite::Bounds at = openedWithTheMainWindowAt(edge);
        EXPECT_EQ(at.left, edge.x - Gap - f.own.width);
        EXPECT_EQ(at.top, edge.y);
    });
}

// On a screen of 1024x768, with room on neither side of the main window in its middle, but
// below it at the screen's top and above it at the bottom.
class BreakdownBelowOrAbove : public Breakdown {};

// Where the main window's frame stands in the middle of the screen's width, that far down.
suite::Point centredAcross(const Frames& f, int top) {
    return {f.screen.left + (f.screen.width - f.main.width) / 2, top};
}

TEST_F(BreakdownBelowOrAbove, AtTheScreensTopItStandsBelowTheMainWindow) {
    d().AsUser([] {
        const Frames f = frames();
        ASSERT_LT((f.screen.width - f.main.width) / 2, f.own.width + Gap) << madeFor("1024x768", f);
        ASSERT_LE(FromTheTop + f.main.height + Gap + f.own.height, f.screen.height)
            << madeFor("1024x768", f);
        const suite::Point top = centredAcross(f, f.screen.top + FromTheTop);
        const suite::Bounds at = openedWithTheMainWindowAt(top);
        EXPECT_EQ(at.left, top.x);
        EXPECT_EQ(at.top, top.y + f.main.height + Gap);
    });
}

TEST_F(BreakdownBelowOrAbove, AtTheScreensBottomItStandsAboveIt) {
    d().AsUser([] {
        const Frames f = frames();
        ASSERT_LT((f.screen.width - f.main.width) / 2, f.own.width + Gap) << madeFor("1024x768", f);
        ASSERT_LE(f.own.height + Gap + f.main.height, f.screen.height) << madeFor("1024x768", f);
        const suite::Point bottom =
            centredAcross(f, f.screen.top + f.screen.height - f.main.height);
        const suite::Bounds at = openedWithTheMainWindowAt(bottom);
        EXPECT_EQ(at.left, bottom.x);
        EXPECT_EQ(at.top, bottom.y - Gap - f.own.height);
    });
}

// On a screen of 800x600, with room on no side of the main window in its middle.
class BreakdownCentred : public Breakdown {};

TEST_F(BreakdownCentred, InTheMiddleOfTheScreenItIsCentredOnTheScreen) {
    d().AsUser([] {
        const Frames f = frames();
        const suite::Point middle =
            centredAcross(f, f.screen.top + (f.screen.height - f.main.height) / 2);
        const int above = middle.y - f.screen.top;
        const int below = f.screen.top + f.screen.height - (middle.y + f.main.height);
        ASSERT_LT((f.screen.width - f.main.width) / 2, f.own.width + Gap) << madeFor("800x600", f);
        ASSERT_LT(std::max(above, below), f.own.height + Gap) << madeFor("800x600", f);
        const suite::Bounds at = openedWithTheMainWindowAt(middle);
        EXPECT_EQ(at.left, f.screen.left + (f.screen.width - f.own.width) / 2);
        EXPECT_EQ(at.top, f.screen.top + (f.screen.height - f.own.height) / 2);
    });
}

TEST_F(Breakdown, AFaultyLayoutOfItIsShownInABoxAndTheProgramGoesOn) {
    const struct {
        const char* className;
        const char* says;
    } rows[] = {
        {"TTestBreakdownMissingBit",
         "Layout of TTestBreakdownMissingBit: no control is named \"ServiceBit0\""},
        {"TTestBreakdownUnknownKey",
         "Layout of TTestBreakdownUnknownKey, control \"GroupLine\": unknown property "
         "\"Colour\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.className);
        const std::size_t forms = d().App().FormCount();
        testforms::TTestForm* opener = nullptr;
        d().App().CreateForm(opener, "TTestGood", [&row] {
            TBreakdownW* faulty = nullptr;
            d().App().CreateForm(faulty, row.className);
            faulty->Show();
        });
        opener->Show();
        d().AsUser([&row] {
            d().InFront("TTestGood");
            const int windows = d().WindowCount();
            const suite::Box box = d().AnswerBox([] { d().Press(Key::Enter); });
            EXPECT_EQ(box.text, row.says);
            EXPECT_FALSE(d().Shows(row.className));
            EXPECT_EQ(d().WindowCount(), windows);
            d().InFront("TTestGood");
        });
        d().App().Release(*opener);
        EXPECT_EQ(d().App().FormCount(), forms);
    }
}

// Runs the program, opens the breakdown, and ends the run from the main window.
int runWithTheBreakdownOpen(const std::function<void()>& end) {
    const int code = d().Execute([](forms::TApplication& app) { app.CreateForm(MainW); },
                                 [&] {
                                     d().InFront("TMainW");
                                     d().Press(Key::Enter);
                                     d().Choose("TMainW", "Breakdown1");
                                     d().InFront("TBreakdownW");
                                     d().Activate("TMainW");
                                     end();
                                 });
    EXPECT_NE(BreakdownW, nullptr);
    d().App().Release(*MainW);
    MainW = nullptr;
    return code;
}

TEST(BreakdownAtTheEnd, ExitAndTheCloseBoxEndTheRunWithCode0) {
    EXPECT_EQ(runWithTheBreakdownOpen([] { d().Choose("TMainW", "Exit1"); }), 0);
    if (BreakdownW)
        d().App().Release(*BreakdownW);
    EXPECT_EQ(runWithTheBreakdownOpen([] { d().CloseBox("TMainW"); }), 0);
    if (BreakdownW)
        d().App().Release(*BreakdownW);
}

} // namespace
