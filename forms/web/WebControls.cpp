#include "DesktopColour.h"
#include "Error.h"
#include "WebBackend.h"

#include <cmath>

namespace forms::web {

namespace {

std::string px(int pixels) {
    return std::to_string(pixels) + "px";
}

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
    case 1: // desktop
        return ClassicDesktop;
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

// Metrically close to the faces the layouts were drawn with, and with Cyrillic letters; the
// browser takes the first the machine has.
const char* const StandIns = "\"Liberation Sans\", Arimo, Arial, sans-serif";

int rounded(double pixels) {
    return int(std::lround(pixels));
}

} // namespace

std::string CssColour(zorvik::TColor colour) {
    return hex(zorvik::isSystemColour(colour) ? systemColour(zorvik::systemIndex(colour)) : colour);
}

std::string CssFaces(const std::string& face) {
    std::string quoted;
    for (char c : face)
        if (c != '"' && c != '\\')
            quoted += c;
    return quoted.empty() ? StandIns : "\"" + quoted + "\", " + StandIns;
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

WebLabel::WebLabel(val element, bool wordWrap, int width)
    : m_element(std::move(element))
    , m_wordWrap(wordWrap)
    , m_width(width) {}

void WebLabel::SetCaption(std::string_view text) {
    SetText(text);
    Resize(Fitted());
}

void WebLabel::SetFontColour(zorvik::TColor colour) {
    m_element["style"].set("color", val(CssColour(colour)));
}

void WebLabel::Fit() {
    release();
    Resize(Fitted());
}

void WebLabel::SetText(std::string_view text) {
    m_element.set("textContent", val(std::string(text)));
    release();
}

rules::Size WebLabel::Fitted() const {
    rules::Size text;
    if (m_wordWrap) {
        // A word wider than the label runs past it, which the scroll width shows.
        text = {m_element["scrollWidth"].as<int>(),
                rounded(m_element.call<val>("getBoundingClientRect")["height"].as<double>())};
    } else {
        const val box = m_element.call<val>("getBoundingClientRect");
        text = {rounded(box["width"].as<double>()), rounded(box["height"].as<double>())};
    }
    return rules::FittedLabel(m_wordWrap, m_width, text);
}

void WebLabel::Resize(rules::Size size) {
    val style = m_element["style"];
    style.set("width", val(px(size.width)));
    style.set("height", val(px(size.height)));
}

// Free to take its text's size, as wide as it wraps within where it wraps.
void WebLabel::release() {
    val style = m_element["style"];
    style.set("width", m_wordWrap ? val(px(m_width)) : val("auto"));
    style.set("height", val("auto"));
}

WebButton::WebButton(val element, val window)
    : m_element(std::move(element))
    , m_window(std::move(window)) {}

void WebButton::SetCaption(std::string_view text) {
    m_element.set("textContent", val(std::string(text)));
}

void WebButton::SetEnabled(bool enabled) {
    if (!enabled && m_element.equals(val::global("document")["activeElement"]))
        m_window.call<void>("focus");
    m_element.set("disabled", val(!enabled));
}

} // namespace forms::web
