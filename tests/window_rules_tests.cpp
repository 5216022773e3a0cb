// The keyboard's rules of every window, whatever the backend: which control has the focus when
// the window opens, what Enter and Space press, where Tab and Shift+Tab move the focus.

#include "LayoutReader.h"
#include "WindowRules.h"

#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using forms::rules::FocusStop;
using forms::rules::Key;
using forms::rules::KeyAnswer;
using forms::rules::KeyStroke;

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

    const auto none = forms::layout::ReadLayout(
        "TTestNoFocus",
        R"({"class": "TTestNoFocus", "Caption": "", "Left": 0, "Top": 0, "ClientWidth": 10, "ClientHeight": 10,
        "Controls": [{"class": "TPanel", "name": "Panel1", "Left": 0, "Top": 0, "Width": 5,
                      "Height": 5}]})");
    EXPECT_TRUE(forms::rules::FocusOrder(none).empty());
}

// A window's stops in tab order, one letter each: b an enabled button, d the enabled default
// one, x a disabled button, X the disabled default one, h a hidden button, c the enabled cancel
// one, C the disabled cancel one.
std::vector<FocusStop> stops(std::string_view letters) {
    std::vector<FocusStop> result;
    for (const char letter : letters)
        result.push_back({letter != 'x' && letter != 'X' && letter != 'C', letter != 'h',
                          letter == 'd' || letter == 'X', letter == 'c' || letter == 'C'});
    return result;
}

// What the window does: press or focus a stop, spending the key; or leave it to the platform.
KeyAnswer press(std::size_t stop) {
    return {stop, std::nullopt};
}
KeyAnswer focus(std::size_t stop) {
    return {std::nullopt, stop};
}
constexpr KeyAnswer platforms{std::nullopt, std::nullopt, false};

// One key in a window whose stops are as the letters say, the focus on one of them or none.
struct Row {
    const char* what;
    KeyStroke key;
    const char* stops;
    std::optional<std::size_t> focused;
    KeyAnswer answer;
};

void expectAnswers(std::span<const Row> rows) {
    for (const Row& row : rows)
        EXPECT_EQ(forms::rules::AnswerKey(row.key, stops(row.stops), row.focused), row.answer)
            << row.what;
}

KeyStroke plain(Key key) {
    return {key};
}
KeyStroke shift(Key key) {
    return {key, true};
}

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

TEST(KeyboardRules, TheDefaultFrameIsOnTheButtonEnterIsFor) {
    using forms::rules::EnterButton;
    EXPECT_EQ(EnterButton(stops("bd"), 0), 0u);
    EXPECT_EQ(EnterButton(stops("bd"), std::nullopt), 1u);
    EXPECT_EQ(EnterButton(stops("bX"), std::nullopt), 1u); // framed, if not pressed
    EXPECT_EQ(EnterButton(stops("bb"), std::nullopt), std::nullopt);
}

// What a window shows as it is first shown, before the program has disabled anything: the page
// draws its main window so before the program runs.
TEST(KeyboardRules, AWindowFirstShownHasTheFocusAndTheFrameOnItsFirstButtonInTabOrder) {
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
        const auto form = forms::layout::ReadLayout(
            "TTestFirst", std::string(R"({"class": "TTestFirst", "Caption": "", "Left": 0,)"
                                      R"( "Top": 0, "ClientWidth": 200, "ClientHeight": 100,)"
                                      R"( "Controls": [)") +
                              row.controls + "]}");
        const auto order = forms::rules::FocusOrder(form);
        const auto first = forms::rules::FirstShown(form);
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
        const auto covers = [&row](std::string_view face, std::string_view text) {
            for (const Face& f : row.machine)
                if (f.name == face) {
                    // Whole letters: the Cyrillic one is two bytes.
                    for (std::size_t at = 0; at < text.size();) {
                        const std::size_t length = (text[at] & 0x80) ? 2 : 1;
                        if (f.letters.find(text.substr(at, length)) == std::string_view::npos)
                            return false;
                        at += length;
                    }
                    return true;
                }
            return false;
        };
        EXPECT_EQ(forms::rules::FaceFor(row.face, row.text, covers), row.chosen) << row.what;
    }
}

} // namespace
