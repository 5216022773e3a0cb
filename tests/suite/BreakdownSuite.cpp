// "Разбор группы" as a user meets it, the same on every backend: opened from the Help menu,
// following the scan press by press with every bit, colour and code, one window at a time,
// closed every way, beside the main window, under About, and as the run ends.

#include "Breakdown.h"
#include "Driver.h"
#include "MainWindow.h"
#include "TestForm.h"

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

// The rows from top to bottom, by the names their labels start with.
const char* const Rows[] = {"Service", "Current", "Previous", "Changes",
                            "Counted", "Calls",   "HangUps"};

// What the window shows of one group: each row's byte, in hexadecimal, rows in the order above.
struct Group {
    const char* line;
    const char* bytes[7];
};

const Group Groups[] = {
    {"Группа 0", {"FF", "57", "55", "02", "02", "02", "00"}},
    {"Группа 1", {"FB", "2A", "AA", "80", "80", "00", "80"}},
    {"Группа 2", {"FF", "55", "55", "00", "00", "00", "00"}},
    {"Группа 3", {"CF", "AA", "AA", "00", "00", "00", "00"}},
    {"Группа 4", {"FF", "55", "55", "00", "00", "00", "00"}},
    {"Группа 5", {"EF", "BA", "AA", "10", "00", "00", "00"}},
    {"Группа 6", {"FF", "54", "55", "01", "01", "00", "01"}},
    {"Группа 7", {"FF", "AA", "AA", "00", "00", "00", "00"}},
};

// The colour a bit shows in its row: a faulty set's 0 red in the service row, a call's 1 blue,
// a hang-up's 1 green, everything else black, as the main window's messages are coloured.
zorvik::TColor colourOf(std::string_view row, char bit) {
    if (row == "Service" && bit == '0')
        return Red;
    if (row == "Calls" && bit == '1')
        return Blue;
    if (row == "HangUps" && bit == '1')
        return Green;
    return Black;
}

// A byte's two hexadecimal digits as the eight bits the window shows, set 7 first.
std::string bitsOf(const char* hex) {
    const int value = std::stoi(hex, nullptr, 16);
    std::string bits;
    for (int set = 7; set >= 0; --set)
        bits += value >> set & 1 ? '1' : '0';
    return bits;
}

void expectNothingShown() {
    EXPECT_EQ(d().Text("TBreakdownW", "GroupLine"), "Сканирование ещё не начато");
    for (const char* row : Rows) {
        SCOPED_TRACE(row);
        for (int set = 0; set < 8; ++set)
            EXPECT_EQ(d().Text("TBreakdownW", std::string(row) + "Bit" + std::to_string(set)), "");
        EXPECT_EQ(d().Text("TBreakdownW", std::string(row) + "Code"), "");
    }
}

void expectGroup(const Group& group) {
    EXPECT_EQ(d().Text("TBreakdownW", "GroupLine"), group.line);
    for (std::size_t r = 0; r < std::size(Rows); ++r) {
        const std::string row = Rows[r];
        SCOPED_TRACE(row);
        const std::string bits = bitsOf(group.bytes[r]);
        for (int set = 7; set >= 0; --set) {
            const std::string label = row + "Bit" + std::to_string(set);
            const char bit = bits[std::size_t(7 - set)];
            EXPECT_EQ(d().Text("TBreakdownW", label), std::string(1, bit)) << label;
            EXPECT_EQ(d().TextColour("TBreakdownW", label), colourOf(row, bit)) << label;
        }
        EXPECT_EQ(d().Text("TBreakdownW", row + "Code"), group.bytes[r]);
        EXPECT_EQ(d().TextColour("TBreakdownW", row + "Code"), Black);
    }
}

// A fresh main window for every test, shown as after start-up; the breakdown, if a test left one
// open, goes with it.
class Breakdown : public ::testing::Test {
protected:
    void SetUp() override {
        d().App().CreateForm(MainW);
        MainW->Show();
    }
    void TearDown() override {
        if (BreakdownW)
            d().App().Release(*BreakdownW);
        d().App().Release(*MainW);
        MainW = nullptr;
    }

    static void open() {
        d().Activate("TMainW");
        d().Choose("TMainW", "Breakdown1");
        d().InFront("TBreakdownW");
    }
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
        for (const Group& group : Groups) {
            SCOPED_TRACE(group.line);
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

TEST_F(Breakdown, OpenedDuringAndAfterTheScanItShowsTheGroupShownLast) {
    d().AsUser([] {
        for (int press = 0; press < 3; ++press)
            pressNext(suite::Input::Enter);
        open();
        expectGroup(Groups[2]);
        d().Click("TBreakdownW", "CloseButton");
        for (int press = 3; press < 8; ++press)
            pressNext(suite::Input::Enter);
        open();
        expectGroup(Groups[7]);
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
            expectGroup(Groups[0]);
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
        expectGroup(Groups[1]);
        EXPECT_EQ(d().Text("TMainW", "ComNum"), "1");
        pressNext(suite::Input::Enter);
        expectGroup(Groups[2]);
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

TEST_F(Breakdown, ItStandsBesideTheMainWindowWhereTheScreenHasRoomElseCentred) {
    d().AsUser([] {
        d().Activate("TMainW");
        const suite::Bounds screen = d().ScreenArea();
        const suite::Bounds main = d().FrameOf("TMainW");
        d().Choose("TMainW", "Breakdown1");
        d().InFront("TBreakdownW");
        const suite::Bounds own = d().FrameOf("TBreakdownW");
        d().Click("TBreakdownW", "CloseButton");
        const int right = screen.left + screen.width;
        if (main.width + 8 + own.width > screen.width)
            GTEST_SKIP() << "a screen of " << screen.width << " has no room beside the window";

        // Room to the right of the main window at the screen's left edge.
        const suite::Point left{screen.left, screen.top + 40};
        suite::Bounds at = openedWithTheMainWindowAt(left);
        EXPECT_EQ(at.left, left.x + main.width + 8);
        EXPECT_EQ(at.top, left.y);
        // At the right edge: to its left.
        const suite::Point edge{right - main.width, screen.top + 40};
        at = openedWithTheMainWindowAt(edge);
        EXPECT_EQ(at.left, edge.x - 8 - own.width);
        EXPECT_EQ(at.top, edge.y);
        // In the middle of a screen too narrow for either side: centred on the screen.
        if ((screen.width - main.width) / 2 >= own.width + 8)
            GTEST_SKIP() << "a screen of " << screen.width << " has room on either side";
        const suite::Point middle{screen.left + (screen.width - main.width) / 2, screen.top + 40};
        at = openedWithTheMainWindowAt(middle);
        EXPECT_EQ(at.left, screen.left + (screen.width - own.width) / 2);
        EXPECT_EQ(at.top, screen.top + (screen.height - own.height) / 2);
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
