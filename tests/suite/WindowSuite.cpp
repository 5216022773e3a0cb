// The program's windows and the forms' shell as a user meets them, the same on every backend:
// the scan pressed by mouse, Enter and Space, the focus kept by clicks beside the button, the
// About dialog opened and closed every way, error boxes, faulty layouts and how a run ends.
// What only one backend can show (its native controls, pixels, densities) stays in its own
// tests.

#include "Driver.h"
#include "EightPresses.h"
#include "Error.h"
#include "MainWindow.h"
#include "TestForm.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using suite::Input;
using suite::Key;
using testforms::TTestForm;
using zorvik::expected::drawn;
using zorvik::expected::EightPresses;

// Shorthand for suite::driver(), the driver of the backend the suite is built for, which every
// step below goes through.
suite::Driver& d() {
    return suite::driver();
}

// Names the state label of a set by its index; for example, set 3 gives "KomSt3", the control
// clicked as "a set's state" further down.
std::string setLabel(int set) {
    return "KomSt" + std::to_string(set);
}

// Gives each Input its name as the suffix of the parameterised Scan tests, such as "Mouse" in
// ByEveryInput/Scan.EachPressShowsTheNextGroup/Mouse. The empty string after the switch is
// returned only for a value that no case matches.
const char* nameOf(Input input) {
    switch (input) {
    case Input::Mouse:
        return "Mouse";
    case Input::Enter:
        return "Enter";
    case Input::Space:
        return "Space";
    }
    return "";
}

// A fresh main window for every test, shown as after start-up.
class MainWindow : public ::testing::Test {
protected:
    // CreateForm sets the global MainW to a new main window. It is shown at once so each test
    // starts as after start-up, and TearDown releases it.
    void SetUp() override {
        d().App().CreateForm(MainW);
        MainW->Show();
    }
    // Releases the window that SetUp made and clears MainW, so neither a later test nor runProgram
    // sees a freed form through it.
    void TearDown() override {
        d().App().Release(*MainW);
        MainW = nullptr;
    }

    // Makes one press of the scan button by the given input. The mouse clicks NextButton by name,
    // while Enter and Space go to whatever holds the focus, which these tests expect to be
    // NextButton.
    static void press(Input input) {
        switch (input) {
        case Input::Mouse:
            d().Click("TMainW", "NextButton");
            break;
        case Input::Enter:
            d().Press(Key::Enter);
            break;
        case Input::Space:
            d().Press(Key::Space);
            break;
        }
    }

    // Checks the whole window against one expected press. It checks the group number and the
    // button's caption and enabled state. Then, for each of the eight sets, it checks the text and
    // colour that setsAfter derives from that press.
    static void expectShows(const zorvik::expected::Press& want) {
        EXPECT_EQ(d().Text("TMainW", "ComNum"), want.groupNumber);
        EXPECT_EQ(d().Text("TMainW", "NextButton"), want.caption);
        EXPECT_EQ(d().IsEnabled("TMainW", "NextButton"), want.enabled);
        const auto sets = zorvik::expected::setsAfter(want);
        // The bound of 8 covers KomSt0 to KomSt7, the sets whose values setsAfter returns.
        for (int set = 0; set < 8; ++set) {
            SCOPED_TRACE("set " + std::to_string(set));
            EXPECT_EQ(d().Text("TMainW", setLabel(set)), sets[std::size_t(set)].text);
            EXPECT_EQ(d().TextColour("TMainW", setLabel(set)), sets[std::size_t(set)].colour);
            // The label has grown with its new text: none of it is cut off.
            EXPECT_LE(d().TextWidth("TMainW", setLabel(set)),
                      d().BoundsOf("TMainW", setLabel(set)).width);
        }
    }

    // Back in the main window as it was: enabled, in front, the button focused.
    static void expectBackInTheMainWindow() {
        // This is the main window's own enabled state, which the About dialog takes away while it
        // is open.
        EXPECT_TRUE(d().IsEnabled("TMainW"));
        // Called for its check that TMainW holds the front again with nothing over it, now that
        // the dialog has gone.
        d().InFront("TMainW");
        EXPECT_EQ(d().Focus("TMainW"), "NextButton");
    }
};

// Pins the start-up layout. It checks each caption's place and text, that each caption fits within
// the width it was designed for, that the state labels are blank, and the button's place, size,
// caption, enabled state and focus.
TEST_F(MainWindow, OpensWithItsTextsInTheirPlacesAndTheButtonFocused) {
    d().AsUser([] {
        d().InFront("TMainW");
        struct Row {
            const char* name;
            suite::Point place;
            std::string text;
            int room; // the width the text was designed to fit
        };
        // Before any press, a state label holds exactly 41 spaces.
        const std::string blank(41, ' ');
        const Row rows[] = {
            {"Label1", {8, 8}, "Группа абонентских комплектов №", 327},
            {"ComNum", {344, 8}, "   ", 18},
            {"Label2", {56, 56}, "Состояние комплекта № 0 : ", 144},
            {"Label9", {56, 72}, "Состояние комплекта № 1 : ", 144},
            {"Label8", {56, 88}, "Состояние комплекта № 2 : ", 144},
            {"Label7", {56, 104}, "Состояние комплекта № 3 : ", 144},
            {"Label3", {56, 120}, "Состояние комплекта № 4 : ", 144},
            {"Label6", {56, 136}, "Состояние комплекта № 5 : ", 144},
            {"Label5", {56, 152}, "Состояние комплекта № 6 : ", 144},
            {"Label4", {56, 168}, "Состояние комплекта № 7 : ", 144},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(d().Text("TMainW", row.name), row.text);
            const suite::Bounds bounds = d().BoundsOf("TMainW", row.name);
            EXPECT_EQ(bounds.left, row.place.x);
            EXPECT_EQ(bounds.top, row.place.y);
            EXPECT_LE(bounds.width, row.room);
        }
        // The state labels stand in one column at left 208, 16 pixels apart. For example, set 3
        // gives top 56 + 16 * 3 = 104, the top of Label7, which is the caption for set 3. So each
        // state sits on its caption's row.
        for (int set = 0; set < 8; ++set) {
            SCOPED_TRACE("set " + std::to_string(set));
            EXPECT_EQ(d().Text("TMainW", setLabel(set)), blank);
            const suite::Bounds bounds = d().BoundsOf("TMainW", setLabel(set));
            EXPECT_EQ(bounds.left, 208);
            EXPECT_EQ(bounds.top, 56 + 16 * set);
        }
        // Captions are drawn black; the sets' colours after presses are checked in expectShows.
        EXPECT_EQ(d().TextColour("TMainW", "Label2"), drawn(0, 0, 0));
        // Label1 never runs into the group number beside it.
        const suite::Bounds label1 = d().BoundsOf("TMainW", "Label1");
        // Label1's right edge must stay strictly left of ComNum. With Label1 at left 8 and at most
        // 327 wide, its edge is at most 335, short of ComNum at 344.
        EXPECT_LT(label1.left + label1.width, d().BoundsOf("TMainW", "ComNum").left);
        const suite::Bounds button = d().BoundsOf("TMainW", "NextButton");
        EXPECT_EQ(button.left, 64);
        EXPECT_EQ(button.top, 192);
        EXPECT_EQ(button.width, 250);
        EXPECT_EQ(button.height, 25);
        EXPECT_EQ(d().Text("TMainW", "NextButton"), "Начать сканирование");
        EXPECT_TRUE(d().IsEnabled("TMainW", "NextButton"));
        EXPECT_EQ(d().Focus("TMainW"), "NextButton");
    });
}

// Runs every Scan test once for each Input that the instantiation below lists, with the main
// window fixture around each run.
class Scan : public MainWindow, public ::testing::WithParamInterface<Input> {};

// EightPresses holds the expected screen after each press in turn. The loop presses once per
// entry, so the scan must finish exactly when the entries do.
TEST_P(Scan, EachPressShowsTheNextGroup) {
    d().AsUser([] {
        d().InFront("TMainW");
        for (std::size_t i = 0; i < EightPresses.size(); ++i) {
            SCOPED_TRACE("press " + std::to_string(i + 1));
            press(GetParam());
            expectShows(EightPresses[i]);
        }
        // The finished scan takes no more presses, and the window keeps the focus.
        EXPECT_EQ(d().Focus("TMainW"), "");
        // One press too many, by the same input, must leave the screen exactly as after the last
        // entry.
        press(GetParam());
        expectShows(EightPresses.back());
    });
}

// Names each instance by nameOf, so a failure reports the input that caused it, such as
// ByEveryInput/Scan.EachPressShowsTheNextGroup/Space.
INSTANTIATE_TEST_SUITE_P(ByEveryInput, Scan,
                         ::testing::Values(Input::Mouse, Input::Enter, Input::Space),
                         [](const auto& info) { return nameOf(info.param); });

// A click on the window's background or on a label takes nothing from the button: Enter and
// Space still press it.
TEST_F(MainWindow, AClickBesideTheButtonLeavesItTheFocus) {
    // The skip comes before AsUser, so a backend that cannot click beside the button runs none of
    // the steps.
    if (!d().Clicks())
        GTEST_SKIP() << "this backend's clicks press the button they name and land nowhere else";
    d().AsUser([] {
        d().InFront("TMainW");
        const struct {
            const char* where;
            std::function<void()> click;
        } places[] = {
            {"the background",
             [] {
                 d().ClickBackground("TMainW", {20, 150});
             }},
            {"a set's caption", [] { d().Click("TMainW", "Label2"); }},
            {"a set's state", [] { d().Click("TMainW", "KomSt3"); }},
        };
        // Counts the scan steps taken so far. Three places, each followed by Enter and by Space,
        // make six presses, checked against EightPresses[0] to EightPresses[5] in turn.
        std::size_t presses = 0;
        for (const auto& place : places) {
            SCOPED_TRACE(place.where);
            for (Key key : {Key::Enter, Key::Space}) {
                // A fresh click comes before each key, so every focus check follows a click beside
                // the button.
                place.click();
                EXPECT_EQ(d().Focus("TMainW"), "NextButton");
                d().Press(key);
                EXPECT_EQ(d().Text("TMainW", "ComNum"), EightPresses[presses++].groupNumber);
            }
        }
        // The last group checked was at presses - 1, that is EightPresses[5]; the whole screen
        // must now match it.
        expectShows(EightPresses[presses - 1]);
    });
}

// Shift+Enter, Control+Enter and Escape must leave the group number at its blank "   " and the
// focus on the button, whereas a plain Enter shows group "0".
TEST_F(MainWindow, EnterWithAModifierAndEscPressNothing) {
    d().AsUser([] {
        d().InFront("TMainW");
        d().Press(Key::Enter, {.shift = true});
        d().Press(Key::Enter, {.control = true});
        d().Press(Key::Escape);
        EXPECT_EQ(d().Text("TMainW", "ComNum"), "   ");
        EXPECT_EQ(d().Focus("TMainW"), "NextButton");
    });
}

// With one focusable control, Tab and Shift+Tab come back to it. The Enter afterwards shows that
// the button still takes the key, giving group "0" as the first press does.
TEST_F(MainWindow, TabAndShiftTabKeepTheFocusOnItsOneButton) {
    d().AsUser([] {
        d().InFront("TMainW");
        d().Press(Key::Tab);
        EXPECT_EQ(d().Focus("TMainW"), "NextButton");
        d().Press(Key::Tab, {.shift = true});
        EXPECT_EQ(d().Focus("TMainW"), "NextButton");
        d().Press(Key::Enter);
        EXPECT_EQ(d().Text("TMainW", "ComNum"), "0");
    });
}

// Fixture for the About dialog. withAbout opens it through the main window's About1 item and runs
// the given steps while it shows. Those steps must close it, because WithDialog, in the web
// driver, expects the dialog gone once they return.
class AboutBox : public MainWindow {
protected:
    static void withAbout(const std::function<void()>& inside) {
        d().WithDialog("TMainW", "About1", "TAboutBox", inside);
    }
};

// Under the dialog the main window is disabled and OK holds the focus. Enter at the end closes the
// dialog, after which the main window must be as before.
TEST_F(AboutBox, ShowsTheProgramOverADisabledMainWindow) {
    d().AsUser([] {
        d().InFront("TMainW");
        withAbout([] {
            EXPECT_FALSE(d().IsEnabled("TMainW"));
            EXPECT_EQ(d().Focus("TAboutBox"), "OKButton");
            EXPECT_EQ(d().Text("TAboutBox", "OKButton"), "OK");
            struct Row {
                const char* name;
                const char* text;
            };
            const Row rows[] = {
                {"ProductName", "Product Name:"},
                {"Label1", "Зорвик"},
                {"Version", "Version: alpha version 00051"},
                {"Comments", "Comments:"},
                {"Label2", "Данная программа призвана сэмулировать процесс работы  абонентского "
                           "модуля ЭАТС Nokia DX-200"},
            };
            for (const Row& row : rows)
                EXPECT_EQ(d().Text("TAboutBox", row.name), row.text) << row.name;
            // The author's text is only required to be present, not a given string.
            EXPECT_NE(d().Text("TAboutBox", "Author"), "");
            for (const char* lime : {"Label1", "Label2"})
                EXPECT_EQ(d().TextColour("TAboutBox", lime), drawn(0, 255, 0)) << lime;
            const suite::Bounds ok = d().BoundsOf("TAboutBox", "OKButton");
            EXPECT_EQ(ok.left, 111);
            EXPECT_EQ(ok.top, 180);
            d().Press(Key::Enter);
        });
        expectBackInTheMainWindow();
    });
}

// The four ways a user can close the About dialog; each becomes one instance of AboutBoxClosing.
enum class Closing { OK, Enter, Space, CloseBox };

class AboutBoxClosing : public AboutBox, public ::testing::WithParamInterface<Closing> {};

// However it is closed, the dialog goes, and the main window is back as it was, its scan
// untouched by the key that closed the dialog.
TEST_P(AboutBoxClosing, LeavesTheMainWindowAsItWas) {
    // Three Space presses put the scan at EightPresses[2] before the dialog opens. After it closes
    // the screen must still match that state, and one more press must reach EightPresses[3], so
    // the closing key never reached the scan button.
    d().AsUser([] {
        d().InFront("TMainW");
        for (int i = 0; i < 3; ++i)
            press(Input::Space);
        withAbout([] {
            switch (GetParam()) {
            case Closing::OK:
                d().Click("TAboutBox", "OKButton");
                break;
            case Closing::Enter:
                d().Press(Key::Enter);
                break;
            case Closing::Space:
                d().Press(Key::Space); // presses the focused OK
                break;
            case Closing::CloseBox:
                // Closes the dialog by its window's close control rather than by any of its
                // buttons.
                d().CloseBox("TAboutBox");
                break;
            }
        });
        expectBackInTheMainWindow();
        expectShows(EightPresses[2]);
        press(Input::Space);
        expectShows(EightPresses[3]);
    });
}

// Names each instance after its way of closing, as nameOf does for Scan; the final empty string is
// returned only for a value that no case matches.
INSTANTIATE_TEST_SUITE_P(EveryWay, AboutBoxClosing,
                         ::testing::Values(Closing::OK, Closing::Enter, Closing::Space,
                                           Closing::CloseBox),
                         [](const auto& info) {
                             switch (info.param) {
                             case Closing::OK:
                                 return "OK";
                             case Closing::Enter:
                                 return "Enter";
                             case Closing::Space:
                                 return "Space";
                             case Closing::CloseBox:
                                 return "CloseBox";
                             }
                             return "";
                         });

// Escape, and Enter with Shift, Control or Alt, must all leave the dialog open. InFront then
// checks that the dialog still holds the front before a plain Enter closes it.
TEST_F(AboutBox, EscAndAModifiedEnterLeaveItOpen) {
    d().AsUser([] {
        d().InFront("TMainW");
        withAbout([] {
            d().Press(Key::Escape);
            d().Press(Key::Enter, {.shift = true});
            d().Press(Key::Enter, {.control = true});
            d().Press(Key::Enter, {.alt = true});
            EXPECT_TRUE(d().Shows("TAboutBox"));
            d().InFront("TAboutBox");
            d().Press(Key::Enter);
        });
        EXPECT_EQ(d().Text("TMainW", "ComNum"), "   "); // Enter pressed only OK
    });
}

// FormCount is read outside AsUser, before and after all the steps, so every form the twenty
// openings created must have been freed. WindowCount, compared inside, checks that their windows
// have gone too.
TEST_F(AboutBox, OpeningItTwentyTimesLeavesNothingBehind) {
    const std::size_t forms = d().App().FormCount();
    d().AsUser([] {
        d().InFront("TMainW");
        // One press first, so the end of the test also sees the scan held at EightPresses[0]
        // across all twenty openings.
        press(Input::Space);
        const int windows = d().WindowCount();
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE("showing " + std::to_string(i + 1));
            withAbout([] { d().Press(Key::Enter); });
            EXPECT_FALSE(d().Shows("TAboutBox"));
        }
        EXPECT_EQ(d().WindowCount(), windows);
        expectBackInTheMainWindow();
        expectShows(EightPresses[0]);
    });
    EXPECT_EQ(d().App().FormCount(), forms);
}

// A form of the tests' own whose one button runs the handler; freed at the end.
class TestForm {
public:
    // Creates a form of the given class with onClick as its button's handler and shows it. The
    // destructor releases the form, so it lives only as long as the object's scope in each test.
    TestForm(const char* className, std::function<void()> onClick) {
        d().App().CreateForm(m_form, className, std::move(onClick));
        m_form->Show();
    }
    ~TestForm() { d().App().Release(*m_form); }
    // Copying is deleted, so one form can never be released twice.
    TestForm(const TestForm&) = delete;
    TestForm& operator=(const TestForm&) = delete;

private:
    TTestForm* m_form = nullptr;
};

TEST(ErrorBox, ShowsTheMessageWithAFullStopWhereItSortsBeforeTheLastCharacter) {
    // The handler captures message by reference. Each row sets message before the click, so the
    // throw carries that row's text.
    std::string message;
    const TestForm form("TTestGood", [&message] { throw forms::Error(message); });
    d().AsUser([&] {
        d().InFront("TTestGood");
        for (const auto& row : testforms::ErrorTexts) {
            SCOPED_TRACE(row.message);
            message = row.message;
            // AnswerBox runs the click, then reads the box and answers it with OK. The box's title
            // must be the application's title.
            const suite::Box box = d().AnswerBox([] { d().Click("TTestGood", "Button1"); });
            EXPECT_EQ(box.text, row.shown);
            EXPECT_EQ(box.title, d().App().Title());
            // The program goes on: the form is still there and takes the next click.
            EXPECT_TRUE(d().Shows("TTestGood"));
        }
    });
}

// An int is thrown rather than a forms::Error, yet a box still shows, with the fixed text "Unknown
// error."; Enter presses the form's button to raise it.
TEST(ErrorBox, AnErrorOfAnyKindIsShown) {
    const TestForm form("TTestGood", [] { throw 42; });
    d().AsUser([] {
        d().InFront("TTestGood");
        EXPECT_EQ(d().AnswerBox([] { d().Press(Key::Enter); }).text, "Unknown error.");
    });
}

// Opening a dialog whose picture cannot be read raises an error inside the handler. The form and
// window counts, taken before and after, must not grow.
TEST(ErrorBox, ADialogWhosePictureCannotBeReadIsFreedAndTheProgramGoesOn) {
    const TestForm form("TTestGood", [] {
        const forms::OwnedForm<TTestForm> dialog(d().App(), "TTestBadPicture");
        dialog->ShowModal();
    });
    const std::size_t forms = d().App().FormCount();
    d().AsUser([&] {
        d().InFront("TTestGood");
        const int windows = d().WindowCount();
        // A second attempt shows that after the first failure the form still takes Enter and
        // raises the same box again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const suite::Box box = d().AnswerBox([] { d().Press(Key::Enter); });
            EXPECT_NE(box.text.find("control \"Image1\": The JPEG picture cannot be read"),
                      std::string::npos)
                << box.text;
            EXPECT_FALSE(d().Shows("TTestBadPicture"));
            d().InFront("TTestGood");
            EXPECT_EQ(d().WindowCount(), windows);
        }
    });
    EXPECT_EQ(d().App().FormCount(), forms);
}

// Tab steps forward and Shift+Tab steps back, each coming round past the end. Starting from
// Button1, the four steps go to Button2, Button1, Button2 and back to Button1.
TEST(TabOrder, TabAndShiftTabMoveTheFocusFromButtonToButtonRoundTheEnds) {
    int clicks = 0;
    const TestForm form("TTestTwoButtons", [&clicks] { ++clicks; });
    d().AsUser([&clicks] {
        d().InFront("TTestTwoButtons");
        EXPECT_EQ(d().Focus("TTestTwoButtons"), "Button1");
        const struct {
            Key key;
            suite::Modifiers modifiers;
            const char* focus;
        } steps[] = {
            {Key::Tab, {}, "Button2"},
            {Key::Tab, {}, "Button1"},
            {Key::Tab, {.shift = true}, "Button2"},
            {Key::Tab, {.shift = true}, "Button1"},
        };
        for (const auto& step : steps) {
            d().Press(step.key, step.modifiers);
            EXPECT_EQ(d().Focus("TTestTwoButtons"), step.focus);
        }
        // Enter presses the focused button, not the default one beside it.
        d().Press(Key::Enter);
        // The handler counted one press with the focus on Button1, so Enter pressed the focused
        // button exactly once.
        EXPECT_EQ(clicks, 1);
    });
}

// Growing the form by 300 widens the label from 150 to 450, so its text needs fewer lines. Its
// left and top stay put, as does Button1 at 8, 8.
TEST(Layout, ALabelAnchoredRightFollowsItsParentAndRewraps) {
    const TestForm form("TTestAnchors", [] {});
    d().AsUser([] {
        d().InFront("TTestAnchors");
        const suite::Bounds before = d().BoundsOf("TTestAnchors", "Wrapped");
        EXPECT_EQ(before.width, 150);
        d().Grow("TTestAnchors", 300, 0);
        const suite::Bounds after = d().BoundsOf("TTestAnchors", "Wrapped");
        EXPECT_EQ(after.width, 450);
        EXPECT_LT(after.height, before.height); // fewer lines
        EXPECT_EQ(after.left, before.left);
        EXPECT_EQ(after.top, before.top);
        const suite::Bounds button = d().BoundsOf("TTestAnchors", "Button1");
        EXPECT_EQ(button.left, 8); // the others keep their places
        EXPECT_EQ(button.top, 8);
    });
}

// For each faulty layout, the run must end with code 1 and a box naming the fault. The form
// pointer must stay null, and the counts must show that nothing of the half-built form remains.
TEST(StartUp, AFaultyLayoutEndsTheRunWithCode1AndTheBoxSaysWhatIsWrong) {
    for (const auto& row : testforms::FaultyLayouts) {
        SCOPED_TRACE(row.className);
        const std::size_t forms = d().App().FormCount();
        const int windows = d().WindowCount();
        TTestForm* form = nullptr;
        suite::Box box;
        // Execute runs the second step while the run goes on. AnswerBox, given no action, only
        // waits for the box that the failed start-up shows, then closes it.
        const int code =
            d().Execute([&](forms::TApplication& app) { app.CreateForm(form, row.className); },
                        [&] { box = d().AnswerBox({}); });
        EXPECT_EQ(code, 1);
        EXPECT_NE(box.text.find(row.says), std::string::npos) << box.text;
        EXPECT_EQ(box.title, d().App().Title());
        EXPECT_EQ(form, nullptr);
        EXPECT_EQ(d().App().FormCount(), forms); // the half-built form is freed
        EXPECT_EQ(d().WindowCount(), windows);
    }
}

// Anything thrown from start-up, here an int, ends the run in the same way, with the generic text.
TEST(StartUp, AnErrorOfAnyKindEndsTheRunWithCode1AndABox) {
    suite::Box box;
    const int code =
        d().Execute([](forms::TApplication&) { throw 42; }, [&] { box = d().AnswerBox({}); });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(box.text, "Unknown error.");
}

// Runs the program as it starts, doing `meanwhile` once its window is in front.
int runProgram(const std::function<void()>& meanwhile) {
    // CreateForm sets MainW during start-up. The steps wait until it is in front before running
    // meanwhile, which must end the run.
    const int code = d().Execute([](forms::TApplication& app) { app.CreateForm(MainW); },
                                 [&] {
                                     d().InFront("TMainW");
                                     meanwhile();
                                 });
    // Execute has returned once the run ended. These tests use no fixture, so the main window is
    // released here, as TearDown does for the fixtures.
    d().App().Release(*MainW);
    MainW = nullptr;
    return code;
}

TEST(Exit, TheFileMenusExitItemEndsTheRunWithCode0) {
    // Exit1 is chosen through the menu as the driver chooses items; it must end the run with code
    // 0.
    EXPECT_EQ(runProgram([] { d().Choose("TMainW", "Exit1"); }), 0);
}

TEST(Exit, TheCloseBoxEndsTheRunWithCode0) {
    // Closing the main window by its close control must end the run with the same code 0 as the
    // Exit item.
    EXPECT_EQ(runProgram([] { d().CloseBox("TMainW"); }), 0);
}

} // namespace
