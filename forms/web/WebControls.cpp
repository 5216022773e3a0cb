#include "WebBackend.h"

#include <cmath>

namespace forms::web {

namespace {

int rounded(double pixels) {
    return int(std::lround(pixels));
}

} // namespace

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
    style.set("width", val(CssPixels(size.width)));
    style.set("height", val(CssPixels(size.height)));
}

// Free to take its text's size, as wide as it wraps within where it wraps.
void WebLabel::release() {
    val style = m_element["style"];
    style.set("width", m_wordWrap ? val(CssPixels(m_width)) : val("auto"));
    style.set("height", val("auto"));
}

WebPanel::WebPanel(val spoken)
    : m_spoken(std::move(spoken)) {}

void WebPanel::SetHint(std::string_view hint) {
    if (!m_spoken.isNull())
        m_spoken.set("textContent", val(std::string(hint)));
}

WebButton::WebButton(val element, const layout::Control& layout, WebWindow& window)
    : m_element(std::move(element))
    , m_layout(layout)
    , m_window(window) {}

void WebButton::SetCaption(std::string_view text) {
    m_element.set("textContent", val(std::string(text)));
}

void WebButton::SetEnabled(bool enabled) {
    m_element.set("disabled", val(!enabled));
}

void WebButton::Focus() {
    m_window.PutFocus(m_element);
}

void WebButton::ShowDefault(bool framed) {
    m_element["classList"].call<void>("toggle", val("zv-default"), val(framed));
}

} // namespace forms::web
