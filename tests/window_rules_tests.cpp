// The rules of every window, whatever the backend: where a window opened beside the main one
// goes; which control has the focus when the window opens, what Enter and Space press, where Tab
// and Shift+Tab move the focus.

#include "LayoutReader.h"
#include "WindowRules.h"

#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A frame of 400 by 250 beside a main window's of 401 by 273, 8 pixels apart.
TEST(Placement, BesideTheMainWindowRightElseLeftElseBelowElseAboveElseCentred) {
    // Each row gives a screen, the main window's frame and where the 400 by 250 window's left and
    // top must land. The right side is main left + width + 8: 262 + 401 + 8 = 671, and it fits
    // while 671 + 400 stays within the screen, 1071 exactly in the second row. The left side is
    // main left − 8 − 400, so 408 − 408 = 0. Below is main top + 273 + 8 = 443, and above is main
    // top − 8 − 250. A side also needs the window's bottom on the screen, which is why a 600-high
    // screen with the main at top 400 sends it above, to 142.
    const struct {
        const char* what;
        forms::layout::Rect screen, main;
        int left, top;
    } rows[] = {
        {"room on the right", {0, 0, 1920, 1080}, {262, 162, 401, 273}, 671, 162},
        {"just room on the right", {0, 0, 1071, 768}, {262, 162, 401, 273}, 671, 162},
        {"room on either side: the right", {0, 0, 1920, 1080}, {760, 400, 401, 273}, 1169, 400},
        {"just room on either side: the right", {0, 0, 1217, 768}, {408, 100, 401, 273}, 817, 100},
        {"a pixel short on the right: the left", {0, 0, 1216, 768}, {408, 100, 401, 273}, 0, 100},
        {"none on the right: the left", {0, 0, 1920, 1080}, {1500, 100, 401, 273}, 1092, 100},
        {"above the screen: tops at its top", {0, 0, 1920, 1080}, {0, -50, 401, 273}, 409, 0},
        {"a screen left of the origin", {-1920, 0, 1920, 1080}, {-1900, 10, 401, 273}, -1491, 10},
        {"neither side: below, lefts level", {0, 0, 1024, 768}, {262, 162, 401, 273}, 262, 443},
        {"just room below", {0, 0, 1024, 693}, {262, 162, 401, 273}, 262, 443},
        {"a phone: below", {0, 0, 401, 868}, {0, 162, 401, 273}, 0, 443},
        {"off the screen's left edge: lefts at its left",
         {0, 0, 401, 868},
         {-100, 162, 401, 273},
         0,
         443},
        {"a screen left of the origin: below",
         {-401, 0, 401, 868},
         {-401, 162, 401, 273},
         -401,
         443},
        {"too low for either side: above", {0, 0, 1920, 600}, {0, 400, 401, 273}, 0, 142},
        {"a pixel short below: above", {0, 0, 1024, 830}, {262, 300, 401, 273}, 262, 42},
        {"just room above", {0, 0, 1024, 700}, {262, 258, 401, 273}, 262, 0},
        {"a pixel short above too: centred", {0, 0, 1024, 700}, {262, 257, 401, 273}, 312, 225},
        {"lefts level would cut it off: centred", {0, 0, 500, 1000}, {200, 100, 401, 273}, 50, 375},
        {"larger than the screen: its top left", {0, 0, 300, 200}, {0, 0, 401, 273}, 0, 0},
    };
    // Every row is placed with the same size, so only the place differs from row to row.
    for (const auto& row : rows) {
        // When no place fits, the rows expect the window centred on the screen: (1024 − 400) / 2 =
        // 312 and (700 − 250) / 2 = 225. A window too large for the screen goes to its top left
        // rather than off it.
        const auto placed = forms::rules::BesideFrame(row.screen, row.main, 400, 250);
        EXPECT_EQ(placed.left, row.left) << row.what;
        EXPECT_EQ(placed.top, row.top) << row.what;
        // The size asked for comes back whatever the place, even when the window is larger than
        // the screen.
        EXPECT_EQ(placed.width, 400) << row.what;
        EXPECT_EQ(placed.height, 250) << row.what;
    }
}

// A window of 400 by 250 beside the main one (401 by 273 at 700, 300) on a screen of 1920 by
// 1080, where other windows beside it (the breakdown) already stand: right, left, below, above.
TEST(Placement, BesideTheMainWindowTheNextFreePlaceWhereAnotherWindowStands) {
    using forms::layout::Rect;
    // The main window (700, 300) and the screen are the same in every row, so the places are
    // fixed: right 1109, left 700 − 408 = 292, below 300 + 273 + 8 = 581, above 300 − 258 = 42,
    // centred (1920 − 400) / 2 = 760 and (1080 − 250) / 2 = 415. A taken window blocks a place
    // only where it overlaps it. The right place spans 1109 up to 1509, so a window starting at
    // 1509 leaves it free and one at 1508 does not; likewise a window 200 high from top 100 ends
    // just where the place begins.
    const struct {
        const char* what;
        std::vector<Rect> taken;
        int left, top;
    } rows[] = {
        {"none there: the right", {}, 1109, 300},
        {"the right taken: the left", {{1109, 300, 300, 230}}, 292, 300},
        {"both sides taken: below", {{1109, 300, 300, 230}, {300, 300, 300, 230}}, 700, 581},
        {"the sides and below taken: above",
         {{1109, 300, 300, 230}, {300, 300, 300, 230}, {700, 581, 300, 230}},
         700,
         42},
        {"every place taken: centred",
         {{1109, 300, 300, 230}, {300, 300, 300, 230}, {700, 581, 300, 230}, {700, 42, 300, 230}},
         760,
         415},
        {"a window apart from the places: the right", {{1500, 800, 300, 230}}, 1109, 300},
        {"a pixel apart is free", {{1509, 300, 300, 230}}, 1109, 300},
        {"a pixel over is not", {{1508, 300, 300, 230}}, 292, 300},
        {"overlapping from above", {{1200, 100, 300, 201}}, 292, 300},
        {"just clear above", {{1200, 100, 300, 200}}, 1109, 300},
    };
    // The taken windows go in as the last argument; with an empty list the right side comes first,
    // as in the first test.
    for (const auto& row : rows) {
        const auto placed = forms::rules::BesideFrame({0, 0, 1920, 1080}, {700, 300, 401, 273}, 400,
                                                      250, row.taken);
        EXPECT_EQ(placed.left, row.left) << row.what;
        EXPECT_EQ(placed.top, row.top) << row.what;
    }
}

using forms::rules::FocusStop;
using forms::rules::Key;
using forms::rules::KeyAnswer;
using forms::rules::KeyStroke;

// The focus order comes from the TabOrder values, not from the order the controls are listed in.
// First (0) comes first; then the panel (1) gives up its own buttons by their own TabOrder,
// InPanel1 before InPanel2; then Last (2). Labels, images and the panel itself take no place.
TEST(KeyboardRules, TheButtonsTakeTheFocusInTabOrderAPanelsWithinItsPlace) {
    const auto form = forms::layout::ReadLayout("TTestFocus", R"({
        "class": "TTestFocus", "Caption": "", "Left": 0, "Top": 0, "ClientWidth": 300, "ClientHeight": 200,
        "Controls": [
            {"class": "TLabel", "name": "Label1", "Left": 0, "Top": 0, "Width": 50, "Height": 13},
            {"class": "TButton", "name": "Last", "Left": 0, "Top": 20, "Width": 75, "Height": 25,
             "TabOrder": 2},
            {"class": "TPanel", "name": "Panel1", "Left": 100, "Top": 0, "Width": 150,
             "Height": 150, "TabOrder": 1, "Controls": [
                {"class": "TButton", "name": "InPanel2", "Left": 8, "Top": 40, "Width": 75,
                 "Height": 25, "TabOrder": 1},
                {"class": "TImage", "name": "Image1", "Left": 8, "Top": 80, "Width": 20,
                 "Height": 20},
                {"class": "TButton", "name": "InPanel1", "Left": 8, "Top": 8, "Width": 75,
                 "Height": 25, "TabOrder": 0}]},
            {"class": "TButton", "name": "First", "Left": 0, "Top": 60, "Width": 75, "Height": 25,
             "TabOrder": 0}]})");
    std::vector<std::string> names;
    for (const forms::layout::Control* c : forms::rules::FocusOrder(form))
        names.push_back(c->name);
    EXPECT_EQ(names, (std::vector<std::string>{"First", "InPanel1", "InPanel2", "Last"}));

    // A form whose only control is an empty panel has no stop at all, so its order comes back
    // empty.
    const auto none = forms::layout::ReadLayout(
        "TTestNoFocus",
        R"({"class": "TTestNoFocus", "Caption": "", "Left": 0, "Top": 0, "ClientWidth": 10, "ClientHeight": 10,
        "Controls": [{"class": "TPanel", "name": "Panel1", "Left": 0, "Top": 0, "Width": 5,
                      "Height": 5}]})");
    EXPECT_TRUE(forms::rules::FocusOrder(none).empty());
}

// A window's stops in tab order, one letter each: b an enabled button, d the enabled default
// one, x a disabled button, X the disabled default one, h a hidden button, H the hidden default
// one, c the enabled cancel one, C the disabled cancel one, e an edit field; a digit is a bit
// cell, in row 0 for 0 to 4 and row 1 for 5 to 9, its column the digit's place in its row
// (0 and 5 the leftmost), and '-' a hidden cell in row 1, column 4.
std::vector<FocusStop> stops(std::string_view letters) {
    using forms::rules::StopKind;
    // Each letter gives one stop. The aggregate's fields are, in order: enabled, visible, default,
    // cancel, the kind, and the cell's row and column. Buttons leave the kind and the place at
    // their defaults.
    std::vector<FocusStop> result;
    for (const char letter : letters) {
        if (letter == 'e') {
            result.push_back({true, true, false, false, StopKind::Edit});
        } else if ((letter >= '0' && letter <= '9') || letter == '-') {
            // '-' stands for 9, so it lands at row 9 / 5 = 1, column 9 % 5 = 4; '7' likewise gives
            // row 1, column 2. Only '-' makes a hidden cell, and every cell is enabled.
            const int cell = letter == '-' ? 9 : letter - '0';
            result.push_back(
                {true, letter != '-', false, false, StopKind::Cell, {cell / 5, cell % 5}});
        } else {
            // Any other letter is a button: enabled unless x, X or C; visible unless h or H;
            // default for d, X and H; cancel for c and C. So b, and any letter outside the legend,
            // gives a plain enabled, visible button.
            result.push_back(
                {letter != 'x' && letter != 'X' && letter != 'C', letter != 'h' && letter != 'H',
                 letter == 'd' || letter == 'X' || letter == 'H', letter == 'c' || letter == 'C'});
        }
    }
    return result;
}

// What the window does: press or focus a stop, spending the key; or leave it to the platform.
KeyAnswer press(std::size_t stop) {
    // The first field names the stop to press and the second the stop to focus. The rest keep
    // their defaults, the same as in an answer written {} in the rows, which presses and focuses
    // nothing.
    return {stop, std::nullopt};
}
KeyAnswer focus(std::size_t stop) {
    return {std::nullopt, stop};
}
// Only this answer sets the third field false, handing the key on to the platform. An answer
// written {} keeps that field at its default and so swallows the key while doing nothing.
constexpr KeyAnswer platforms{std::nullopt, std::nullopt, false};
// Sets the focused cell to 0 or 1.
// A digit sets the cell it was pressed on, named so that it is set even when the answer is
// followed after another key has moved the focus on.
KeyAnswer sets(std::size_t cell, bool one) {
    // The cell goes in the slot that focus() fills, and the bit to write comes after the third
    // field, which is set true here.
    return {std::nullopt, cell, true, one};
}

// One key in a window whose stops are as the letters say, the focus on one of them or none.
struct Row {
    const char* what;
    KeyStroke key;
    const char* stops;
    std::optional<std::size_t> focused;
    KeyAnswer answer;
};

// Each row builds its stops afresh from the letters and compares the whole answer, so a row fails
// when any field differs, the platform flag included.
void expectAnswers(std::span<const Row> rows) {
    for (const Row& row : rows)
        EXPECT_EQ(forms::rules::AnswerKey(row.key, stops(row.stops), row.focused), row.answer)
            << row.what;
}

// The modifiers follow the key in the order Shift, Ctrl, Alt, Meta, as the rows' braced strokes
// show; plain leaves all four false.
KeyStroke plain(Key key) {
    return {key};
}
KeyStroke shift(Key key) {
    return {key, true};
}

// The rows fix these rules. Enter presses the focused button if it is enabled, and otherwise
// nothing. Only with no focus does it press the first enabled, visible default, and a focus beyond
// the stops counts as none. Enter with any modifier is swallowed, and so is Space with no focus.
// Shift+Esc, a disabled or absent cancel button, and Space on a focused button all go to the
// platform.
TEST(KeyboardRules, EnterAndEscPressTheirButtonsOnlyWhenEnabledAndSpaceTheFocusedOne) {
    const Row rows[] = {
        {"the focused button", plain(Key::Enter), "bd", 0, press(0)},
        {"the focused default button", plain(Key::Enter), "bd", 1, press(1)},
        {"no focus: the default button", plain(Key::Enter), "bbd", std::nullopt, press(2)},
        {"no focus: the first default button", plain(Key::Enter), "dd", std::nullopt, press(0)},
        {"no focus, the default disabled", plain(Key::Enter), "bX", std::nullopt, {}},
        {"no focus and no default", plain(Key::Enter), "bb", std::nullopt, {}},
        {"the focused one disabled: not the default", plain(Key::Enter), "xd", 0, {}},
        {"a focus not among the stops", plain(Key::Enter), "bd", 5, press(1)},
        {"Shift", shift(Key::Enter), "bd", 0, {}},
        {"Ctrl", {Key::Enter, false, true}, "bd", 0, {}},
        {"Alt", {Key::Enter, false, false, true}, "bd", std::nullopt, {}},
        {"Meta", {Key::Enter, false, false, false, true}, "bd", 0, {}},
        {"Space on the focused button is its own", plain(Key::Space), "bd", 0, platforms},
        {"Esc: the cancel button", plain(Key::Escape), "bc", 0, press(1)},
        {"Esc: the first cancel button", plain(Key::Escape), "cc", std::nullopt, press(0)},
        {"Esc: the cancel button disabled", plain(Key::Escape), "bC", 0, platforms},
        {"Esc with no cancel button", plain(Key::Escape), "bd", 0, platforms},
        {"Shift+Esc", shift(Key::Escape), "bc", 0, platforms},
        {"Space with no focus presses no default", plain(Key::Space), "bd", std::nullopt, {}},
        {"another key", plain(Key::Other), "bd", 0, platforms},
    };
    expectAnswers(rows);
}

// Tab and Shift+Tab skip disabled and hidden stops and wrap round: from stop 0 of "bxhb",
// Shift+Tab wraps to 3. With no focus, Tab takes the first stop that can hold it and Shift+Tab the
// last. With no such stop the key is swallowed, while Ctrl and Alt leave it to the platform.
TEST(KeyboardRules, TabMovesToTheNextEnabledVisibleStopRoundTheEnd) {
    const Row rows[] = {
        {"Tab", plain(Key::Tab), "bbb", 0, focus(1)},
        {"Tab round the end", plain(Key::Tab), "bbb", 2, focus(0)},
        {"Shift+Tab", shift(Key::Tab), "bbb", 1, focus(0)},
        {"Shift+Tab round the start", shift(Key::Tab), "bbb", 0, focus(2)},
        {"past the disabled and the hidden", plain(Key::Tab), "bxhb", 0, focus(3)},
        {"back past them", shift(Key::Tab), "bxhb", 0, focus(3)},
        {"round the end past them", plain(Key::Tab), "xbh", 1, focus(1)},
        {"no focus: the first that can", plain(Key::Tab), "xbb", std::nullopt, focus(1)},
        {"no focus, backwards: the last that can", shift(Key::Tab), "bbx", std::nullopt, focus(1)},
        {"none can", plain(Key::Tab), "xh", std::nullopt, {}},
        {"no stops", plain(Key::Tab), "", std::nullopt, {}},
        {"Ctrl+Tab is the platform's", {Key::Tab, false, true}, "bb", 0, platforms},
        {"Alt+Tab is the platform's", {Key::Tab, false, false, true}, "bb", 0, platforms},
    };
    expectAnswers(rows);
}

// The window of "Проверь себя" in small: a field, two rows of cells, the buttons.
TEST(KeyboardRules, InAFieldOrOnACellEnterPressesTheDefaultButtonAndSpaceIsTheStopsOwn) {
    // In "e012bd" the cells sit at stops 1 to 3, and Tab from the cell at 1 goes straight to the
    // button at 4. The run of cells is thus one step of the tab order, entered at its first cell
    // by Tab and at its last by Shift+Tab. With no other stop, as in "01", Tab moves from cell to
    // cell. Enter in a field or on a cell presses the default button; a hidden default is passed
    // over for the next, and a disabled one presses nothing.
    const Row rows[] = {
        {"Enter in a field", plain(Key::Enter), "ebd", 0, press(2)},
        {"Enter on a cell", plain(Key::Enter), "012bd", 1, press(4)},
        {"Enter on a cell, no default", plain(Key::Enter), "012bb", 1, {}},
        {"Enter on a cell, the default hidden: the next", plain(Key::Enter), "0Hd", 0, press(2)},
        {"Enter on a cell, the default disabled", plain(Key::Enter), "0X", 0, {}},
        {"Enter on a button: that button", plain(Key::Enter), "0bd", 1, press(1)},
        {"Shift+Enter in a field", shift(Key::Enter), "ed", 0, {}},
        {"Space in a field: typed", plain(Key::Space), "ed", 0, platforms},
        {"Space on a cell: its press", plain(Key::Space), "01d", 1, platforms},
        {"Esc on a cell without a cancel button", plain(Key::Escape), "01d", 0, platforms},
        {"Tab from a field to the first cell", plain(Key::Tab), "e01d", 0, focus(1)},
        {"Tab from the first cell leaves the grid", plain(Key::Tab), "e012bd", 1, focus(4)},
        {"Tab from the last cell to a button", plain(Key::Tab), "e01d", 2, focus(3)},
        {"Shift+Tab from a cell leaves the grid", shift(Key::Tab), "e012d", 2, focus(0)},
        {"Shift+Tab from a button to the last cell", shift(Key::Tab), "e01d", 3, focus(2)},
        {"Tab from a cell round the end", plain(Key::Tab), "be01", 3, focus(0)},
        {"Tab in a window of cells alone", plain(Key::Tab), "01", 0, focus(1)},
    };
    expectAnswers(rows);
}

TEST(KeyboardRules, OnACellTheArrowsMoveAlongTheGridAndTheDigitsSetIt) {
    // In "01256d" the cells sit at (0,0), (0,1), (0,2), (1,0) and (1,1), stops 0 to 4. Down from
    // stop 1, (0,1), finds (1,1) at stop 4; from stop 2 there is no (1,2), so the key is
    // swallowed. Arrows move by grid place, not tab order: in "50d", Down from (0,0) at stop 1
    // goes to stop 0. The digits 0 and 1 set only a focused cell, and only with no modifier.
    const Row rows[] = {
        {"Right", plain(Key::Right), "01256d", 0, focus(1)},
        {"Left", plain(Key::Left), "01256d", 1, focus(0)},
        {"Down, the same column", plain(Key::Down), "01256d", 1, focus(4)},
        {"Up, the same column", plain(Key::Up), "01256d", 3, focus(0)},
        {"Right at the row's end: nothing", plain(Key::Right), "01256d", 2, {}},
        {"Left at the row's start: nothing", plain(Key::Left), "01256d", 3, {}},
        {"Up from the top row: nothing", plain(Key::Up), "01256d", 0, {}},
        {"Down into a column with no cell: nothing", plain(Key::Down), "01256d", 2, {}},
        {"Right onto a hidden cell: nothing", plain(Key::Right), "08-d", 1, {}},
        {"the grid's place, not the tab order", plain(Key::Down), "50d", 1, focus(0)},
        {"Ctrl+Right is the platform's", {Key::Right, false, true}, "01d", 0, platforms},
        {"Shift+Down is the platform's", shift(Key::Down), "05d", 0, platforms},
        {"the arrows in a field are its own", plain(Key::Left), "e0d", 0, platforms},
        {"an arrow on a button: nothing", plain(Key::Up), "0bd", 1, {}},
        {"an arrow with no focus: nothing", plain(Key::Down), "05d", std::nullopt, {}},
        {"1 sets a cell", plain(Key::Digit1), "01d", 1, sets(1, true)},
        {"0 sets a cell", plain(Key::Digit0), "01d", 0, sets(0, false)},
        {"a digit in a field is typed", plain(Key::Digit1), "e0d", 0, platforms},
        {"a digit on a button is the platform's", plain(Key::Digit0), "0bd", 1, platforms},
        {"a digit with no focus is the platform's", plain(Key::Digit0), "0d", std::nullopt,
         platforms},
        {"Shift+1 is another character", shift(Key::Digit1), "01d", 0, platforms},
        {"Alt+0 is the platform's", {Key::Digit0, false, false, true}, "01d", 0, platforms},
    };
    expectAnswers(rows);
}

// The stop that held the focus gets it back only while it is enabled and visible. Otherwise, or if
// it names no stop, the first stop that can take it does. When no stop can, the answer is no stop
// at all.
TEST(KeyboardRules, ActivatedAgainTheFocusGoesBackToTheButtonThatHeldItWhileItCanTakeIt) {
    using forms::rules::FocusOnActivation;
    const struct {
        const char* what;
        const char* stops;
        std::optional<std::size_t> held;
        std::optional<std::size_t> focus;
    } rows[] = {
        {"the button that held it", "bbb", 1, 1},
        {"held by none: the first", "bbb", std::nullopt, 0},
        {"held by none: the first enabled", "xbb", std::nullopt, 1},
        {"the holder disabled since", "bxb", 1, 0},
        {"the holder hidden since", "bhb", 1, 0},
        {"none can take it: the window", "xh", 0, std::nullopt},
        {"the main window's finished scan", "x", 0, std::nullopt},
        {"no stops", "", std::nullopt, std::nullopt},
        {"a holder not among the stops", "bb", 4, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FocusOnActivation(stops(row.stops), row.held), row.focus) << row.what;
}

// EnterButton gives the button that carries the default frame: the focused button, else the first
// visible default. Unlike AnswerKey, it frames a disabled default: "bX" gives 1, though Enter
// presses nothing there. A focused cell or field leaves the frame on the default.
TEST(KeyboardRules, TheDefaultFrameIsOnTheButtonEnterIsFor) {
    using forms::rules::EnterButton;
    EXPECT_EQ(EnterButton(stops("bd"), 0), 0u);
    EXPECT_EQ(EnterButton(stops("bd"), std::nullopt), 1u);
    EXPECT_EQ(EnterButton(stops("bX"), std::nullopt), 1u); // framed, if not pressed
    EXPECT_EQ(EnterButton(stops("bb"), std::nullopt), std::nullopt);
    EXPECT_EQ(EnterButton(stops("e0d"), 0), 2u);           // a field's: the default button
    EXPECT_EQ(EnterButton(stops("e0d"), 1), 2u);           // a cell's too
    EXPECT_EQ(EnterButton(stops("Hdb"), 2), 2u);           // a focused button: itself
    EXPECT_EQ(EnterButton(stops("Hd"), std::nullopt), 1u); // a hidden default passed over
    EXPECT_EQ(EnterButton(stops("H0"), 1), std::nullopt);
}

// What a window shows as it is first shown, before the program has disabled anything: the page
// draws its main window so before the program runs.
TEST(KeyboardRules, AWindowFirstShownHasTheFocusAndTheFrameOnItsFirstButtonInTabOrder) {
    // Each row's controls sit in a form of 200 by 100. The rows expect both the focus and the
    // frame on the first button in tab order, even when another button is the default, and neither
    // when there is no button.
    const struct {
        const char* what;
        const char* controls;
        const char* focused;
        const char* framed;
    } rows[] = {
        {"the default button second: the frame goes with the focus",
         R"({"class": "TButton", "name": "Go", "Left": 0, "Top": 0, "Width": 75, "Height": 25},
            {"class": "TButton", "name": "OK", "Left": 0, "Top": 30, "Width": 75, "Height": 25,
             "Default": true})",
         "Go", "Go"},
        {"the tab order's first, not the layout's",
         R"({"class": "TButton", "name": "Go", "Left": 0, "Top": 0, "Width": 75, "Height": 25,
             "TabOrder": 1},
            {"class": "TButton", "name": "Cancel", "Left": 0, "Top": 30, "Width": 75,
             "Height": 25, "Cancel": true, "TabOrder": 0})",
         "Cancel", "Cancel"},
        {"no buttons: the window itself",
         R"({"class": "TLabel", "name": "Label1", "Left": 0, "Top": 0, "Width": 50, "Height": 13})",
         "", ""},
    };
    for (const auto& row : rows) {
        // The form's opening and the row's controls are joined into one JSON text, so each row's
        // controls must be a comma-separated list of objects.
        const auto form = forms::layout::ReadLayout(
            "TTestFirst", std::string(R"({"class": "TTestFirst", "Caption": "", "Left": 0,)"
                                      R"( "Top": 0, "ClientWidth": 200, "ClientHeight": 100,)"
                                      R"( "Controls": [)") +
                              row.controls + "]}");
        const auto order = forms::rules::FocusOrder(form);
        const auto first = forms::rules::FirstShown(form);
        // Turns a stop index into its control's name through the focus order. at() throws on an
        // index outside it, which fails the test, and no stop gives an empty name to compare with
        // "".
        const auto name = [&order](std::optional<std::size_t> stop) {
            return stop ? order.at(*stop)->name : std::string();
        };
        EXPECT_EQ(name(first.focused), row.focused) << row.what;
        EXPECT_EQ(name(first.framed), row.framed) << row.what;
    }
}

// On a page, which has no window manager, which window takes the activation as the active one
// hides: the windows in the order they were last activated, each shown (s) or hidden (h),
// enabled or disabled (x, shown but disabled).
TEST(WindowRules, AsTheActiveWindowHidesTheOneActiveBeforeItThatCanTakeItTakesIt) {
    // The windows are listed in the order they were last activated, the hiding one last. In "ssh"
    // the hiding window is at 2, and the one before it, 1, takes the activation. Hidden and
    // disabled windows are skipped going back, and when none can take it the answer is no window.
    const struct {
        const char* what;
        const char* windows;
        std::optional<std::size_t> next;
    } rows[] = {
        {"the one active before", "ssh", 1},    {"past a hidden one", "shh", 0},
        {"past a disabled one", "sxh", 0},      {"none can take it", "xhh", std::nullopt},
        {"no other window", "h", std::nullopt}, {"none at all", "", std::nullopt},
    };
    for (const auto& row : rows) {
        std::vector<forms::rules::Activatable> windows;
        for (const char w : std::string_view(row.windows))
            windows.push_back({w != 'h', w == 's'});
        // NextActive is given only the list, so its answer is an index into it.
        EXPECT_EQ(forms::rules::NextActive(windows), row.next) << row.what;
    }
}

// A machine with these faces, each with the letters it has.
struct Face {
    std::string_view name;
    std::string_view letters;
};

TEST(Faces, ALayoutsFaceIsTakenWhereItHasEveryLetterElseTheFirstStandInThatHas) {
    const struct {
        const char* what;
        std::vector<Face> machine;
        const char* face;
        const char* text;
        const char* chosen;
    } rows[] = {
        {"the layout's own", {{"MS Sans Serif", "Go"}}, "MS Sans Serif", "Go", "MS Sans Serif"},
        {"a letter it lacks",
         {{"MS Sans Serif", "Go"}, {"Liberation Sans", "GoЯ"}},
         "MS Sans Serif",
         "GoЯ",
         "Liberation Sans"},
        {"the first stand-in that has them all",
         {{"Arial", "GoЯ"}, {"Microsoft Sans Serif", "GoЯ"}, {"Liberation Sans", "GoЯ"}},
         "MS Sans Serif",
         "Я",
         "Microsoft Sans Serif"},
        {"a stand-in without the letter passed over",
         {{"Microsoft Sans Serif", "Go"}, {"Arimo", "GoЯ"}},
         "Comic Sans MS",
         "Я",
         "Arimo"},
        {"none has them: the platform's own", {{"Arial", "Go"}}, "MS Sans Serif", "Я", ""},
        {"no face named: the stand-ins", {{"Arial", "Go"}}, "", "Go", "Arial"},
    };
    for (const auto& row : rows) {
        // Acts as the platform's look-up. A face not on the machine covers nothing, and a face
        // covers the text only if each of the text's letters is among its own.
        const auto covers = [&row](std::string_view face, std::string_view text) {
            for (const Face& f : row.machine)
                if (f.name == face) {
                    // Whole letters: the Cyrillic one is two bytes.
                    for (std::size_t at = 0; at < text.size();) {
                        // A byte with its top bit set starts a two-byte letter, as Я is in UTF-8;
                        // every other byte is a letter by itself. For "GoЯ" the steps are 1, 1 and
                        // 2 bytes.
                        const std::size_t length = (text[at] & 0x80) ? 2 : 1;
                        if (f.letters.find(text.substr(at, length)) == std::string_view::npos)
                            return false;
                        at += length;
                    }
                    return true;
                }
            return false;
        };
        // Each row compares the chosen face's name with the expected one, "" meaning no face.
        EXPECT_EQ(forms::rules::FaceFor(row.face, row.text, covers), row.chosen) << row.what;
    }
}

} // namespace
