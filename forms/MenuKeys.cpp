/*
 * Turns one key on the menu bar into the bar's next state and any item the key chose, working only
 * from the bar, the key and the menus' marked letters. ClickTitle does the same for a click on a
 * title. The caller keeps the MenuBar between keys and passes it back each time. A chosen item
 * comes back with a closed bar.
 */
#include "MenuKeys.h"

namespace forms::rules {

namespace {

// A menu with items opens with the focus on item 0; one with none leaves the focus on its title.
// Every caller passes an index already in range.
MenuBar opened(std::size_t menu, std::span<const MenuLetters> menus) {
    return {menu, true, menus[menu].items.empty() ? std::nullopt : std::optional<std::size_t>(0)};
}

// The first of the letters that the key gives, or none.
std::optional<std::size_t> letterOf(const MenuStroke& key, std::span<const std::string> letters) {
    // An empty key text never matches, so a caption that marks no letter ("") can't be reached by
    // a key.
    if (key.key != MenuKey::Letter || key.letter.empty())
        return std::nullopt;
    // The first match wins, so where two entries mark the same letter the later one is never
    // reached by that letter.
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (letters[i] == key.letter)
            return i;
    return std::nullopt;
}

std::optional<std::size_t> titleOf(const MenuStroke& key, std::span<const MenuLetters> menus) {
    std::vector<std::string> titles;
    for (const MenuLetters& menu : menus)
        titles.push_back(menu.title);
    return letterOf(key, titles);
}

MenuAnswer to(const MenuBar& bar) {
    return {bar, std::nullopt};
}

MenuAnswer choosing(std::size_t menu, std::size_t item) {
    return {{}, MenuChoice{menu, item}};
}

// The one after (or, Left, before) the index, round the ends of count.
std::size_t beside(std::size_t at, std::size_t count, bool before) {
    // Adding count - 1 is one step back modulo count: at 0 of 3, before gives (0 + 2) % 3 = 2, and
    // after gives 1.
    return (at + (before ? count - 1 : 1)) % count;
}

} // namespace

MenuAnswer AnswerMenuKey(const MenuBar& bar, const MenuStroke& key,
                         std::span<const MenuLetters> menus) {
    if (menus.empty())
        return to(bar);
    const std::size_t count = menus.size();
    // A bar at a menu it does not have is closed.
    const std::optional<std::size_t> at = bar.menu && *bar.menu < count ? bar.menu : std::nullopt;
    const bool sideways = key.key == MenuKey::Left || key.key == MenuKey::Right;
    const bool before = key.key == MenuKey::Left;
    // Esc closes from any state; F10 closes only a bar that is already at a menu, whether lit or
    // open.
    if (key.key == MenuKey::Escape || (key.key == MenuKey::F10 && at))
        return {};
    if (key.key == MenuKey::F10)
        return to({0, false, std::nullopt});
    // A title's letter is tried before anything else here, so it opens its menu from a closed bar
    // as well as a lit one.
    if (!at || !bar.open) {
        if (const auto title = titleOf(key, menus))
            return to(opened(*title, menus));
        if (!at)
            return to(bar);
        if (key.key == MenuKey::Enter || key.key == MenuKey::Space || key.key == MenuKey::Down)
            return to(opened(*at, menus));
        if (sideways)
            return to({beside(*at, count, before), false, std::nullopt});
        return to(bar);
    }
    // From here the menu at `at` is open.
    const std::vector<std::string>& items = menus[*at].items;
    const std::size_t n = items.size();
    const std::optional<std::size_t> item = bar.item && *bar.item < n ? bar.item : std::nullopt;
    switch (key.key) {
    case MenuKey::Left:
    case MenuKey::Right:
        return to(opened(beside(*at, count, before), menus));
    case MenuKey::Up:
    case MenuKey::Down: {
        if (n == 0)
            return to(bar);
        const bool up = key.key == MenuKey::Up;
        // With no focused item, Down goes to 0 and Up to n - 1; otherwise the focus wraps, so Down
        // from item 2 of 3 gives 0.
        return to({at, true, item ? beside(*item, n, up) : up ? n - 1 : 0});
    }
    case MenuKey::Enter:
    case MenuKey::Space:
        if (item)
            return choosing(*at, *item);
        return to(bar);
    default:
        break;
    }
    // A letter first chooses among the open menu's items, and only where none marks it opens the
    // menu whose title does.
    if (const auto chosen = letterOf(key, items))
        return choosing(*at, *chosen);
    if (const auto title = titleOf(key, menus))
        return to(opened(*title, menus));
    return to(bar);
}

// A click on the open menu's title closes the bar, while a click on a lit but unopened title, or
// on another menu, opens that menu. An index past the menus leaves the bar as it was.
MenuBar ClickTitle(const MenuBar& bar, std::size_t menu, std::span<const MenuLetters> menus) {
    if (menu >= menus.size())
        return bar;
    if (bar.open && bar.menu == menu)
        return {};
    return opened(menu, menus);
}

} // namespace forms::rules
