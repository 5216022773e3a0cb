// The menu bar's keys where a backend draws the bar itself: which menu F10, Alt with a letter, the
// arrows, Enter, Space and Esc light, open or close, and which item they choose.

#include "MenuKeys.h"

#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using forms::rules::MenuAnswer;
using forms::rules::MenuBar;
using forms::rules::MenuChoice;
using forms::rules::MenuKey;
using forms::rules::MenuLetters;
using forms::rules::MenuStroke;

// The main window's bar: "&Файл" with "В&ыход", "&Помощь" with "&Разбор группы" and
// "&О программе...".
const std::vector<MenuLetters> mainBar{{"ф", {"ы"}}, {"п", {"р", "о"}}};
// A bar whose second menu has no items, the third marks no letter on its title, and whose first
// item's letter is also the second title's.
const std::vector<MenuLetters> oddBar{{"a", {"b", ""}}, {"b", {}}, {"", {"c"}}};

// A bar with no title lit and no menu open.
MenuBar closed() {
    return {};
}
// The title is highlighted but its menu is not open, and no item has the focus.
MenuBar lit(std::size_t menu) {
    return {menu, false, std::nullopt};
}
// The menu is open, with the given item focused, or with no item focused when item is nullopt.
MenuBar open(std::size_t menu, std::optional<std::size_t> item) {
    return {menu, true, item};
}
// An answer that only changes the bar and chooses nothing.
MenuAnswer now(MenuBar bar) {
    return {bar, std::nullopt};
}
// Choosing an item always leaves the bar closed.
MenuAnswer chosen(std::size_t menu, std::size_t item) {
    return {closed(), MenuChoice{menu, item}};
}
// A stroke that is not a letter carries empty text.
MenuStroke key(MenuKey key) {
    return {key, ""};
}
MenuStroke letter(const char* text) {
    return {MenuKey::Letter, text};
}

// One case for AnswerMenuKey: the bar's letters, the state before, the key and the expected
// answer; `what` names the case when it fails.
struct Row {
    const char* what;
    const std::vector<MenuLetters>& menus;
    MenuBar before;
    MenuStroke key;
    MenuAnswer after;
};

// Calls AnswerMenuKey with each row's state, stroke and letters, and compares the result with the
// row's expected answer.
void expectAnswers(std::span<const Row> rows) {
    for (const Row& row : rows) {
        const MenuAnswer answer = forms::rules::AnswerMenuKey(row.before, row.key, row.menus);
        EXPECT_EQ(answer, row.after) << row.what;
    }
}

// F10 toggles between the closed bar and the first lit title, and closes the bar from any state;
// Esc always closes. With no menus, F10 has nothing to light.
TEST(MenuKeys, F10LightsTheFirstTitleAndF10OrEscLeaveFromAnywhere) {
    const Row rows[] = {
        {"F10 on the closed bar", mainBar, closed(), key(MenuKey::F10), now(lit(0))},
        {"F10 again", mainBar, lit(1), key(MenuKey::F10), now(closed())},
        {"F10 in an open menu", mainBar, open(1, 1), key(MenuKey::F10), now(closed())},
        {"Esc on the lit bar", mainBar, lit(0), key(MenuKey::Escape), now(closed())},
        {"Esc in an open menu", mainBar, open(0, 0), key(MenuKey::Escape), now(closed())},
        {"Esc on the closed bar", mainBar, closed(), key(MenuKey::Escape), now(closed())},
        {"a window without menus", {}, closed(), key(MenuKey::F10), now(closed())},
    };
    expectAnswers(rows);
}

// With two menus, Right from title 1 wraps to title 0 and Left from title 0 wraps to title 1.
// Opening a menu focuses its first item, or no item when the menu is empty. Only title letters
// count here.
TEST(MenuKeys, OnTheLitBarTheArrowsMoveRoundTheEndsAndEnterSpaceOrDownOpen) {
    const Row rows[] = {
        {"Right", mainBar, lit(0), key(MenuKey::Right), now(lit(1))},
        {"Right round the end", mainBar, lit(1), key(MenuKey::Right), now(lit(0))},
        {"Left round the start", mainBar, lit(0), key(MenuKey::Left), now(lit(1))},
        {"Enter", mainBar, lit(1), key(MenuKey::Enter), now(open(1, 0))},
        {"Space", mainBar, lit(0), key(MenuKey::Space), now(open(0, 0))},
        {"Down", mainBar, lit(1), key(MenuKey::Down), now(open(1, 0))},
        {"Up changes nothing", mainBar, lit(1), key(MenuKey::Up), now(lit(1))},
        {"a menu with no items opens at its title", oddBar, lit(1), key(MenuKey::Down),
         now(open(1, std::nullopt))},
        {"a title's letter opens its menu", mainBar, lit(0), letter("п"), now(open(1, 0))},
        {"an item's letter does not reach a closed menu", mainBar, lit(1), letter("р"),
         now(lit(1))},
        {"another key", mainBar, lit(0), key(MenuKey::Other), now(lit(0))},
    };
    expectAnswers(rows);
}

// Only Alt with a title's letter opens a menu from the closed bar; an empty stroke matches no
// title, even one that marks no letter. A bar that points at menu 5 of two is treated as closed,
// so F10 lights menu 0.
TEST(MenuKeys, OnTheClosedBarOnlyATitlesLetterOpens) {
    const Row rows[] = {
        {"Alt with File's letter", mainBar, closed(), letter("ф"), now(open(0, 0))},
        {"Alt with Help's letter", mainBar, closed(), letter("п"), now(open(1, 0))},
        {"a letter no title marks", mainBar, closed(), letter("x"), now(closed())},
        {"a title that marks none is not opened by \"\"", oddBar, closed(), letter(""),
         now(closed())},
        {"Enter", mainBar, closed(), key(MenuKey::Enter), now(closed())},
        {"Down", mainBar, closed(), key(MenuKey::Down), now(closed())},
        {"Right", mainBar, closed(), key(MenuKey::Right), now(closed())},
        {"a bar at a menu it has not is closed: F10 lights it", mainBar, open(5, 0),
         key(MenuKey::F10), now(lit(0))},
    };
    expectAnswers(rows);
}

// The focus moves with wrap-around inside the open menu, and with no item focused, Down goes to
// the first item and Up to the last. In oddBar, "b" is both the letter of menu 0's first item and
// the letter of menu 1's title; inside menu 0, the item's letter wins. A focus of 7 in a two-item
// menu counts as no focus, so Down goes to item 0.
TEST(MenuKeys, InAnOpenMenuTheArrowsMoveAndEnterSpaceOrALetterChoose) {
    const Row rows[] = {
        {"Down", mainBar, open(1, 0), key(MenuKey::Down), now(open(1, 1))},
        {"Down round the end", mainBar, open(1, 1), key(MenuKey::Down), now(open(1, 0))},
        {"Up round the start", mainBar, open(1, 0), key(MenuKey::Up), now(open(1, 1))},
        {"Down in a menu of one item", mainBar, open(0, 0), key(MenuKey::Down), now(open(0, 0))},
        {"Down from no item: the first", mainBar, open(1, std::nullopt), key(MenuKey::Down),
         now(open(1, 0))},
        {"Up from no item: the last", mainBar, open(1, std::nullopt), key(MenuKey::Up),
         now(open(1, 1))},
        {"Down in a menu with no items", oddBar, open(1, std::nullopt), key(MenuKey::Down),
         now(open(1, std::nullopt))},
        {"Right opens the next menu at its first item", mainBar, open(0, 0), key(MenuKey::Right),
         now(open(1, 0))},
        {"Left round the start", mainBar, open(0, 0), key(MenuKey::Left), now(open(1, 0))},
        {"Right into a menu with no items", oddBar, open(0, 1), key(MenuKey::Right),
         now(open(1, std::nullopt))},
        {"Enter chooses the focused item", mainBar, open(1, 1), key(MenuKey::Enter), chosen(1, 1)},
        {"Space chooses it too", mainBar, open(0, 0), key(MenuKey::Space), chosen(0, 0)},
        {"Enter with no item focused", oddBar, open(1, std::nullopt), key(MenuKey::Enter),
         now(open(1, std::nullopt))},
        {"an item's letter chooses it", mainBar, open(1, 0), letter("о"), chosen(1, 1)},
        {"another menu's title letter opens that menu", mainBar, open(1, 1), letter("ф"),
         now(open(0, 0))},
        {"an item's letter before a title's", oddBar, open(0, 0), letter("b"), chosen(0, 0)},
        {"another menu's item letter does nothing", mainBar, open(0, 0), letter("р"),
         now(open(0, 0))},
        {"an item that marks none is not chosen by \"\"", oddBar, open(0, 0), letter(""),
         now(open(0, 0))},
        {"another key", mainBar, open(1, 1), key(MenuKey::Other), now(open(1, 1))},
        {"a focus beyond the items is none", mainBar, open(1, 7), key(MenuKey::Down),
         now(open(1, 0))},
    };
    expectAnswers(rows);
}

// Clicking the title of the open menu closes it; clicking any other title opens that menu at its
// first item; clicking a title the bar does not have changes nothing.
TEST(MenuKeys, AClickOnATitleClosesItsOpenMenuAndOpensAnyOther) {
    using forms::rules::ClickTitle;
    const struct {
        const char* what;
        MenuBar before;
        std::size_t title;
        MenuBar after;
    } rows[] = {
        {"on the closed bar", closed(), 1, open(1, 0)},
        {"on the open menu's title", open(1, 1), 1, closed()},
        {"on another title", open(1, 1), 0, open(0, 0)},
        {"on the lit title", lit(0), 0, open(0, 0)},
        {"on a title the bar has not", open(1, 0), 2, open(1, 0)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ClickTitle(row.before, row.title, mainBar), row.after) << row.what;
}

} // namespace
