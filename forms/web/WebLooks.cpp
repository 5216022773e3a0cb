#include "WebLooks.h"

#include "Error.h"
#include "WindowRules.h"

namespace forms::web {

namespace {

std::string hex(zorvik::TColor rgb) {
    static const char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (std::uint8_t part : {zorvik::redOf(rgb), zorvik::greenOf(rgb), zorvik::blueOf(rgb)}) {
        text += digits[part >> 4];
        text += digits[part & 0xF];
    }
    return text;
}

// The classic desktop's colours: a page has no system palette of its own to take them from.
zorvik::TColor systemColour(std::uint8_t index) {
    switch (index) {
    case 8:  // window text
    case 18: // button text
        return 0x000000;
    case 13: // selection highlight
        return 0x6A240A;
    case 15: // button face
        return 0xC8D0D4;
    }
    throw Error("Unknown system colour " + std::to_string(index));
}

// A face's name in the quotes of a CSS font list, without what would end them.
std::string quotedFace(std::string_view face) {
    std::string quoted = "\"";
    for (char c : face)
        if (c != '"' && c != '\\')
            quoted += c;
    return quoted + "\"";
}

} // namespace

std::string CssPixels(int pixels) {
    return std::to_string(pixels) + "px";
}

std::string CssColour(zorvik::TColor colour) {
    return hex(zorvik::isSystemColour(colour) ? systemColour(zorvik::systemIndex(colour)) : colour);
}

std::string CssFaces(std::string_view face) {
    std::string faces;
    if (!face.empty())
        faces = quotedFace(face) + ", ";
    for (std::string_view standIn : rules::StandInFaces)
        if (standIn != face)
            faces += quotedFace(standIn) + ", ";
    return faces + "sans-serif";
}

Marked MarkedLetter(std::string_view caption) {
    Marked marked;
    std::string* part = &marked.before;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') {
            *part += '&';
            ++i;
        } else if (caption[i] == '&' && part == &marked.before && i + 1 < caption.size()) {
            // The letter is one character: its UTF-8 lead byte and what follows it.
            std::size_t end = i + 2;
            while (end < caption.size() && (caption[end] & 0xC0) == 0x80)
                ++end;
            marked.letter = caption.substr(i + 1, end - i - 1);
            part = &marked.after;
            i = end - 1;
        } else {
            *part += caption[i];
        }
    }
    return marked;
}

std::string KeyLetter(std::string letter) {
    if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z')
        return std::string(1, char(letter[0] - 'A' + 'a'));
    if (letter.size() != 2)
        return letter;
    const unsigned code = (unsigned(letter[0]) & 0x1F) << 6 | (unsigned(letter[1]) & 0x3F);
    unsigned small = code;
    if (code >= 0x400 && code <= 0x40F)
        small = code + 0x50; // Ѐ to Џ
    else if (code >= 0x410 && code <= 0x42F)
        small = code + 0x20; // А to Я
    if (small == code)
        return letter;
    return {char(0xC0 | small >> 6), char(0x80 | (small & 0x3F))};
}

} // namespace forms::web
