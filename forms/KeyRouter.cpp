/*
 * The window's stops are kept as indices into m_stops: m_focus for the focus, m_framed for the
 * default frame. Each decision comes from the rules over a fresh snapshot from stops(); focus()
 * and frame() then carry it to the native buttons and the window.
 */
#include "KeyRouter.h"

#include "Backend.h"

#include <algorithm>

namespace forms {

// Old indices would point into the new list, so both are cleared before the frame is chosen
// afresh.
void KeyRouter::SetStops(std::vector<Stop> stops) {
    m_stops = std::move(stops);
    m_focus.reset();
    m_framed.reset();
    frame();
}

void KeyRouter::SetShown(bool shown) {
    m_shown = shown;
}

// A stop counts as showing only while the window is shown, so in a hidden window the rules see
// none showing.
std::vector<rules::FocusStop> KeyRouter::stops() const {
    std::vector<rules::FocusStop> stops;
    stops.reserve(m_stops.size());
    for (const Stop& stop : m_stops)
        stops.push_back(rules::StopOf(*stop.layout, stop.button->Enabled(),
                                      m_shown && stop.button->Showing(), stop.button->IsDefault()));
    return stops;
}

template <class Match> std::optional<std::size_t> KeyRouter::indexWhere(Match match) const {
    const auto at = std::find_if(m_stops.begin(), m_stops.end(), match);
    if (at == m_stops.end())
        return std::nullopt;
    return std::size_t(at - m_stops.begin());
}

void KeyRouter::focus(std::optional<std::size_t> stop) {
    m_focus = stop;
    if (stop)
        m_stops[*stop].button->TakeFocus();
    else
        m_window.FocusWindow();
    frame();
}

// Native buttons are touched only when the choice changes, the old frame taken off before the new
// one goes on.
void KeyRouter::frame() {
    const std::optional<std::size_t> framed = rules::EnterButton(stops(), m_focus);
    if (framed == m_framed)
        return;
    if (m_framed)
        m_stops[*m_framed].button->ShowDefault(false);
    m_framed = framed;
    if (m_framed)
        m_stops[*m_framed].button->ShowDefault(true);
}

void KeyRouter::Activated() {
    if (m_shown)
        focus(rules::FocusOnActivation(stops(), m_focus));
}

void KeyRouter::Took(const layout::Control& stop) {
    const auto at = indexWhere([&stop](const Stop& s) { return s.layout == &stop; });
    // The native focus has already moved, so only the index and the frame follow; a control that
    // is not among the stops is ignored.
    if (at && at != m_focus) {
        m_focus = at;
        frame();
    }
}

void KeyRouter::FocusOn(const KeyStop& stop) {
    const auto at = indexWhere([&stop](const Stop& s) { return s.button == &stop; });
    if (!at || !stop.Enabled() || !stop.Showing())
        return;
    if (m_shown) {
        focus(at);
        return;
    }
    // Recorded without moving the native focus, so that Activated later hands it to the rules as
    // the current focus.
    m_focus = at;
    frame();
}

void KeyRouter::Disabling(const KeyStop& button) {
    const auto stop = indexWhere([&button](const Stop& s) { return s.button == &button; });
    if (stop && stop == m_focus)
        focus(std::nullopt);
}

void KeyRouter::Hiding() {
    if (m_focus && !m_stops[*m_focus].button->Showing()) {
        if (m_shown)
            focus(std::nullopt);
        else
            m_focus.reset();
    }
}

void KeyRouter::StopsChanged() {
    frame();
}

const layout::Control* KeyRouter::Focused() const {
    return m_focus ? m_stops[*m_focus].layout : nullptr;
}

rules::KeyAnswer KeyRouter::Answer(const rules::KeyStroke& key) const {
    return rules::AnswerKey(key, stops(), m_focus);
}

const layout::Control* KeyRouter::Follow(const rules::KeyAnswer& answer) {
    // Indices beyond the stops are ignored; the press is checked apart from the focus, so an
    // answer may do either one or both.
    if (answer.focus && *answer.focus < m_stops.size())
        focus(answer.focus);
    return answer.press && *answer.press < m_stops.size() ? m_stops[*answer.press].layout : nullptr;
}

} // namespace forms
