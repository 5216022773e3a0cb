/*
 * Converts between the page's key names and the core's keys, packs a key answer into one int and
 * back, and writes the protocol's tables as the JSON object the listeners read. Packed and
 * Unpacked invert each other for stop indices up to 16382.
 */
#include "PageProtocol.h"

#include <algorithm>

namespace forms::web::page {

namespace {

// Where the key answer's fields lie in its int.
constexpr int SetShift = 1;
constexpr int PressShift = 3;
// Press takes bits 3 to 16 and focus bits 17 to 30, so the packed int stays below the sign bit.
constexpr int FocusShift = 17;
constexpr int StopBits = 0x3FFF; // 14 bits: more stops than any window has

// The protocol's names are plain: only the quotes and the backslash would need escaping.
std::string quoted(std::string_view text) {
    // For example, a"b becomes "a\"b".
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// Whether the text is one character of UTF-8: a lead byte and the bytes that continue it.
bool oneCharacter(std::string_view text) {
    // "é" (C3 A9) is one character; "ab" is not, since 'b' is not a continuation byte.
    return !text.empty() && (text[0] & 0xC0) != 0x80 &&
           std::all_of(text.begin() + 1, text.end(), [](char c) { return (c & 0xC0) == 0x80; });
}

} // namespace

rules::Key KeyNumbered(int number) {
    // Negative or too large numbers give Key::Other.
    return number >= 0 && std::size_t(number) < Keys.size() ? Keys[std::size_t(number)].second
                                                            : rules::Key::Other;
}

rules::MenuStroke MenuKeyNamed(std::string_view name) {
    // Named keys are matched first, so " " is Space, not a letter.
    for (const auto& [known, key] : MenuKeys)
        if (known == name)
            return {key, ""};
    if (oneCharacter(name))
        return {rules::MenuKey::Letter, std::string(name)};
    return {};
}

int Packed(const rules::KeyAnswer& answer) {
    const auto stop = [](std::optional<std::size_t> at) {
        // A stop index n is written as n + 1, leaving 0 for none.
        return at ? int(*at + 1) & StopBits : 0;
    };
    // For example, spent, set to true, stop 0 pressed and none focused gives 1 | 2 << 1 | 1 << 3 =
    // 13.
    return (answer.spent ? 1 : 0) | (answer.set ? (*answer.set ? 2 : 1) << SetShift : 0) |
           stop(answer.press) << PressShift | stop(answer.focus) << FocusShift;
}

rules::KeyAnswer Unpacked(int answer) {
    const auto stop = [answer](int shift) {
        const int plusOne = answer >> shift & StopBits;
        return plusOne > 0 ? std::optional<std::size_t>(plusOne - 1) : std::nullopt;
    };
    // Unpacking 13 gives 13 >> 1 & 3 = 2, a cell set to true, and 13 >> 3 & 0x3FFF = 1, stop 0
    // pressed.
    const int set = answer >> SetShift & 3;
    return {stop(PressShift), stop(FocusShift), (answer & 1) != 0,
            set ? std::optional<bool>(set == 2) : std::nullopt};
}

std::string Script() {
    std::string events;
    for (const Event& event : Events) {
        std::string fields;
        for (const std::string_view field : event.fields)
            if (!field.empty())
                fields += (fields.empty() ? "" : ", ") + quoted(field);
        events += (events.empty() ? "" : ", ") + quoted(event.kind) + ": [" + fields + "]";
    }
    std::string keys;
    for (const auto& [name, key] : Keys)
        keys += (keys.empty() ? "" : ", ") + quoted(name);
    // F10 is in MenuKeys, so bar always points at an entry.
    const auto bar = std::find_if(MenuKeys.begin(), MenuKeys.end(), [](const auto& named) {
        return named.second == rules::MenuKey::F10;
    });
    return "{\"kind\": " + quoted(field::Kind) + ", \"events\": {" + events + "}, \"keys\": [" +
           keys + "], \"spent\": " + std::to_string(Packed({std::nullopt, std::nullopt, true})) +
           ", \"barKey\": " + quoted(bar->first) + "}";
}

} // namespace forms::web::page
