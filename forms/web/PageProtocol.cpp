#include "PageProtocol.h"

#include <algorithm>

namespace forms::web::page {

namespace {

// The protocol's names are plain: only the quotes and the backslash would need escaping.
std::string quoted(std::string_view text) {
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
    return !text.empty() && (text[0] & 0xC0) != 0x80 &&
           std::all_of(text.begin() + 1, text.end(), [](char c) { return (c & 0xC0) == 0x80; });
}

} // namespace

rules::Key KeyNumbered(int number) {
    return number >= 0 && std::size_t(number) < Keys.size() ? Keys[std::size_t(number)].second
                                                            : rules::Key::Other;
}

rules::MenuStroke MenuKeyNamed(std::string_view name) {
    for (const auto& [known, key] : MenuKeys)
        if (known == name)
            return {key, ""};
    if (oneCharacter(name))
        return {rules::MenuKey::Letter, std::string(name)};
    return {};
}

int Packed(const rules::KeyAnswer& answer) {
    return (answer.spent ? 1 : 0) | (answer.press ? int(*answer.press + 1) << 1 : 0) |
           (answer.focus ? int(*answer.focus + 1) << 16 : 0);
}

rules::KeyAnswer Unpacked(int answer) {
    const auto stop = [](int plusOne) {
        return plusOne > 0 ? std::optional<std::size_t>(plusOne - 1) : std::nullopt;
    };
    return {stop(answer >> 1 & 0x7FFF), stop(answer >> 16), (answer & 1) != 0};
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
    const auto bar = std::find_if(MenuKeys.begin(), MenuKeys.end(), [](const auto& named) {
        return named.second == rules::MenuKey::F10;
    });
    return "{\"kind\": " + quoted(field::Kind) + ", \"events\": {" + events + "}, \"keys\": [" +
           keys + "], \"spent\": " + std::to_string(Packed({std::nullopt, std::nullopt, true})) +
           ", \"barKey\": " + quoted(bar->first) + "}";
}

} // namespace forms::web::page
