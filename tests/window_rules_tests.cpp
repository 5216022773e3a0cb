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
// one, x a disabled button, X the disabled default one, h a hidden button.
std::vector<FocusStop> stops(std::string_view letters) {
    std::vector<FocusStop> result;
    for (const char letter : letters)
        result.push_back(
            {letter != 'x' && letter != 'X', letter != 'h', letter == 'd' || letter == 'X'});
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

TEST(KeyboardRules, EnterPressesTheFocusedButtonElseTheDefaultOneAndOnlyWhenEnabled) {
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

TEST(KeyboardRules, TheDefaultFrameIsOnTheButtonEnterIsFor) {
    using forms::rules::EnterButton;
    EXPECT_EQ(EnterButton(stops("bd"), 0), 0u);
    EXPECT_EQ(EnterButton(stops("bd"), std::nullopt), 1u);
    EXPECT_EQ(EnterButton(stops("bX"), std::nullopt), 1u); // framed, if not pressed
    EXPECT_EQ(EnterButton(stops("bb"), std::nullopt), std::nullopt);
}

} // namespace
