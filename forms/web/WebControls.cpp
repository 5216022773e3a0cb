/*
 * Writes each change the core makes straight into the control's page element through embind:
 * placement into the inline style, captions into textContent, the mark and default frame into
 * classes, and the focus through the owning window's PutFocus. WebControl remembers the box it
 * last wrote, so Place touches only the sides that changed, with -1 standing for a side the page
 * sizes. Labels alternate between released, where the page fits them to their text for TextSize to
 * read, and placed, once Place writes the core's size.
 */
#include "WebBackend.h"

#include <cmath>

namespace forms::web {

namespace {

int rounded(double pixels) {
    return int(std::lround(pixels));
}

// Where the markup puts a control; a label's size is its text's there, not the layout's.
layout::Rect inTheMarkup(const layout::Control& c) {
    // The markup leaves a label's height, and an unwrapped label's width, to the page, so both
    // start at -1 and the first Place writes them.
    if (c.kind == layout::ControlClass::Label)
        return {c.bounds.left, c.bounds.top, -1, -1};
    return c.bounds;
}

} // namespace

WebControl::WebControl(val element, const layout::Control& layout)
    : m_element(std::move(element))
    , m_layout(layout)
    , m_placed(inTheMarkup(layout)) {}

void WebControl::SetVisible(bool visible) {
    m_element.set("hidden", val(!visible));
}

void WebControl::Place(const layout::Rect& bounds) {
    val style = m_element["style"];
    // Only changed sides are written: moving a control from left 10 to 12 at the same size writes
    // left alone.
    const auto side = [&style](const char* name, int now, int was) {
        if (now != was)
            style.set(name, val(CssPixels(now)));
    };
    side("left", bounds.left, m_placed.left);
    side("top", bounds.top, m_placed.top);
    side("width", bounds.width, m_placed.width);
    side("height", bounds.height, m_placed.height);
    m_placed = bounds;
}

void WebControl::releaseSize(const std::string& width) {
    val style = m_element["style"];
    style.set("width", val(width));
    style.set("height", val("auto"));
    // Set to -1 so that the next Place writes width and height again, even where they equal the
    // earlier placement.
    m_placed.width = m_placed.height = -1;
}

WebLabel::WebLabel(val element, const layout::Control& layout)
    : WebControl(std::move(element), layout)
    , m_wordWrap(layout.wordWrap)
    , m_width(layout.bounds.width) {}

// Released, so that the core can measure it in the same pass; the page lays it out only once the
// pass has placed it.
void WebLabel::SetCaption(std::string_view text) {
    m_element.set("textContent", val(std::string(text)));
    release(m_width);
}

void WebLabel::SetFontColour(zorvik::TColor colour) {
    m_element["style"].set("color", val(CssColour(colour)));
}

rules::Size WebLabel::TextSize(int width) {
    release(width);
    rules::Size text;
    // A wrapped label's width comes from the whole-pixel scrollWidth, and its height from the
    // bounding box, rounded.
    if (m_wordWrap) {
        // A word wider than the label runs past it, which the scroll width shows.
        text = {m_element["scrollWidth"].as<int>(),
                rounded(m_element.call<val>("getBoundingClientRect")["height"].as<double>())};
    } else {
        const val box = m_element.call<val>("getBoundingClientRect");
        text = {rounded(box["width"].as<double>()), rounded(box["height"].as<double>())};
    }
    return text;
}

void WebLabel::Place(const layout::Rect& bounds) {
    WebControl::Place(bounds);
    // Placed, the label holds the core's size, so a later caption or TextSize must release it
    // again.
    m_released = false;
}

// Free to take its text's size, as wide as it wraps within where it wraps.
void WebLabel::release(int width) {
    // Skipped when already released and either unwrapped, where the width plays no part, or
    // wrapped at the same width; a wrapped label released at 120 and asked again at 120 keeps its
    // style, while one asked at 90 gets width 90px.
    if (m_released && (!m_wordWrap || width == m_width))
        return;
    m_width = width;
    m_released = true;
    releaseSize(m_wordWrap ? CssPixels(width) : "auto");
}

WebPanel::WebPanel(val element, const layout::Control& layout)
    : WebControl(element, layout)
    , m_spoken(element.call<val>("querySelector", val(":scope > .zv-spoken"))) {}

void WebPanel::SetHint(std::string_view hint) {
    if (!m_spoken.isNull())
        m_spoken.set("textContent", val(std::string(hint)));
}

WebButton::WebButton(val element, const layout::Control& layout, WebWindow& window)
    : WebControl(std::move(element), layout)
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

WebEdit::WebEdit(val element, const layout::Control& layout, WebWindow& window)
    : WebControl(std::move(element), layout)
    , m_window(window) {}

void WebEdit::SetText(std::string_view text) {
    m_element.set("value", val(std::string(text)));
}

void WebEdit::SelectAll() {
    // Selects from 0 to the current text's length, with the caret at the end.
    m_element.call<void>("setSelectionRange", val(0), m_element["value"]["length"], val("forward"));
}

void WebEdit::Focus() {
    m_window.PutFocus(m_element);
}

WebCell::WebCell(val element, const layout::Control& layout, WebWindow& window)
    : WebControl(std::move(element), layout)
    , m_window(window) {}

void WebCell::SetCaption(std::string_view text) {
    m_element.set("textContent", val(std::string(text)));
}

void WebCell::SetMarked(bool marked) {
    m_element["classList"].call<void>("toggle", val("zv-marked"), val(marked));
}

void WebCell::SetSpokenName(std::string_view name) {
    m_element.call<void>("setAttribute", val("aria-label"), val(std::string(name)));
}

void WebCell::Focus() {
    m_window.PutFocus(m_element);
}

} // namespace forms::web
