#pragma once

// The colour value of the scan and the forms layer alike: a 32-bit value that either holds
// red, green and blue in its three low bytes or, with the top bit set, names a system colour
// by the index in its lowest byte. Turning a system colour into pixels is left to the display.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvik {

using TColor = std::uint32_t;

inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clGreen = 0x00008000;
inline constexpr TColor clLime = 0x0000FF00;
inline constexpr TColor clGray = 0x00808080;
// Carries no system index; text drawing ignores the high byte, so it shows as black.
inline constexpr TColor clDefault = 0x20000000;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clBtnText = 0x80000012;
inline constexpr TColor clHighlight = 0x8000000D;
inline constexpr TColor clBackground = 0x80000001;
inline constexpr TColor clWindowText = 0x80000008;

constexpr bool isSystemColour(TColor c) {
    return (c & 0x80000000u) != 0;
}
constexpr std::uint8_t systemIndex(TColor c) {
    return c & 0xFFu;
}
constexpr std::uint8_t redOf(TColor c) {
    return c & 0xFFu;
}
constexpr std::uint8_t greenOf(TColor c) {
    return (c >> 8) & 0xFFu;
}
constexpr std::uint8_t blueOf(TColor c) {
    return (c >> 16) & 0xFFu;
}

struct NamedColour {
    std::string_view name;
    TColor value;
};

inline constexpr std::array<NamedColour, 11> NamedColours{{
    {"clRed", clRed},
    {"clBlue", clBlue},
    {"clGreen", clGreen},
    {"clLime", clLime},
    {"clGray", clGray},
    {"clDefault", clDefault},
    {"clBtnFace", clBtnFace},
    {"clBtnText", clBtnText},
    {"clHighlight", clHighlight},
    {"clBackground", clBackground},
    {"clWindowText", clWindowText},
}};

constexpr std::optional<TColor> colourNamed(std::string_view name) {
    for (const auto& c : NamedColours)
        if (c.name == name)
            return c.value;
    return std::nullopt;
}

} // namespace zorvik
