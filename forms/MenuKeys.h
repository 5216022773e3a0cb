#pragma once

// The menu bar from the keyboard, for a backend that draws the bar itself (the page): F10 lights
// the bar, Alt with a menu's letter opens that menu, the arrows move between the menus and their
// items, Enter and Space open or choose, a letter chooses, Esc and F10 leave. Decided here, the
// same for every such backend: it only says which key came and draws the bar as the answer has
// it. Qt's and Win32's menu bars are the system's own, which do all this themselves.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace forms::rules {

// The keys the menu bar answers; any key that gives a text is a Letter, by its text as the
// menus' marked letters are given (small).
enum class MenuKey { F10, Left, Right, Up, Down, Enter, Space, Escape, Letter, Other };
struct MenuStroke {
    MenuKey key = MenuKey::Other;
    std::string letter; // a Letter's text
};

// A menu of the bar as the keyboard reaches it: the letter its title's caption marks, and each of
// its items'; "" where a caption marks none.
struct MenuLetters {
    std::string title;
    std::vector<std::string> items;
};

// The bar as the keyboard has it: closed, with no menu; lit, the focus on the title of `menu`;
// or with `menu` open, the focus on its `item`, or on its title where it has no items.
struct MenuBar {
    std::optional<std::size_t> menu;
    bool open = false;
    std::optional<std::size_t> item;
    bool operator==(const MenuBar&) const = default;
};

struct MenuChoice {
    std::size_t menu = 0;
    std::size_t item = 0;
    bool operator==(const MenuChoice&) const = default;
};

// The bar after a key, and the item the key chose, which closes the bar.
struct MenuAnswer {
    MenuBar bar;
    std::optional<MenuChoice> chosen;
    bool operator==(const MenuAnswer&) const = default;
};

// F10 lights the first title of a closed bar and closes any other; Esc closes. A title's letter
// opens its menu, from the closed bar too (the backend gives it where Alt is held with it). On
// the lit bar Left and Right light the title beside, round the ends, and Enter, Space and Down
// open the lit menu. In an open menu Left and Right open the menu beside, Down and Up move the
// focus among its items round the ends (from none, to the first or the last), Enter and Space
// choose the focused item, and a letter chooses its item, else opens its menu. A menu opens with
// the focus on its first item. Any other key changes nothing.
MenuAnswer AnswerMenuKey(const MenuBar& bar, const MenuStroke& key,
                         std::span<const MenuLetters> menus);
// A click on a menu's title: the open menu's closes it, any other opens that menu.
MenuBar ClickTitle(const MenuBar& bar, std::size_t menu, std::span<const MenuLetters> menus);

} // namespace forms::rules
