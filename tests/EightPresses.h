#pragma once

// What the window shows after each of the eight presses of a scan with the built-in tables.

#include "ScanSequencer.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::expected {

struct SetState {
    std::string text;
    TColor colour = clDefault;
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
    std::vector<Mark> marks; // every other set shows "no change"
};

inline const std::vector<Press> EightPresses = {
    {"0", messages::NextGroup, true, {{1, messages::CallRegistered, clBlue}}},
    {"1",
     messages::NextGroup,
     true,
     {{2, messages::SetFaulty, clRed}, {7, messages::HangUpRegistered, clGreen}}},
    {"2", messages::NextGroup, true, {}},
    {"3",
     messages::NextGroup,
     true,
     {{4, messages::SetFaulty, clRed}, {5, messages::SetFaulty, clRed}}},
    {"4", messages::NextGroup, true, {}},
    {"5", messages::NextGroup, true, {{4, messages::SetFaulty, clRed}}},
    {"6", messages::NextGroup, true, {{0, messages::HangUpRegistered, clGreen}}},
    {"7", messages::ScanFinished, false, {}},
};

inline std::array<SetState, SetsPerGroup> setsAfter(const Press& press) {
    std::array<SetState, SetsPerGroup> sets;
    sets.fill({std::string(messages::NoChange), clDefault});
    for (const auto& m : press.marks)
        sets[std::size_t(m.set)] = {std::string(m.message), m.colour};
    return sets;
}

} // namespace zorvik::expected
