#pragma once

// What the window shows after each of the eight presses of a scan with the built-in tables, as
// the program's documentation tables it: the texts as the user reads them, the colours as they
// are drawn. Nothing here comes from the program itself.

#include "Colour.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::expected {

// A colour as it is drawn, from its red, green and blue.
constexpr TColor drawn(int red, int green, int blue) {
    return TColor(red | green << 8 | blue << 16);
}

inline constexpr TColor Black = drawn(0, 0, 0);
inline constexpr TColor Red = drawn(255, 0, 0);
inline constexpr TColor Blue = drawn(0, 0, 255);
inline constexpr TColor Green = drawn(0, 128, 0);

struct SetState {
    std::string text;
    TColor colour = Black;
    bool operator==(const SetState&) const = default;
};

struct Mark {
    int set;
    std::string_view message;
    TColor colour;
};

struct Press {
    const char* groupNumber;
    std::string_view caption;
    bool enabled;
    std::vector<Mark> marks; // every other set shows "Изменений не происходило" in black
};

inline const std::vector<Press> EightPresses = {
    {"0", "Состояние следующей группы комплектов", true, {{1, "Зафиксирован вызов", Blue}}},
    {"1",
     "Состояние следующей группы комплектов",
     true,
     {{2, "Комплект неисправен", Red}, {7, "Зафиксирован отбой", Green}}},
    {"2", "Состояние следующей группы комплектов", true, {}},
    {"3",
     "Состояние следующей группы комплектов",
     true,
     {{4, "Комплект неисправен", Red}, {5, "Комплект неисправен", Red}}},
    {"4", "Состояние следующей группы комплектов", true, {}},
    {"5", "Состояние следующей группы комплектов", true, {{4, "Комплект неисправен", Red}}},
    {"6", "Состояние следующей группы комплектов", true, {{0, "Зафиксирован отбой", Green}}},
    {"7", "Сканирование завершено", false, {}},
};

// The eight sets of the group, 0 to 7.
inline std::array<SetState, 8> setsAfter(const Press& press) {
    std::array<SetState, 8> sets;
    sets.fill({"Изменений не происходило", Black});
    for (const auto& m : press.marks)
        sets[std::size_t(m.set)] = {std::string(m.message), m.colour};
    return sets;
}

} // namespace zorvik::expected
