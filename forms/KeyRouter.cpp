#include "KeyRouter.h"

#include "Backend.h"
#include "Controls.h"

#include <algorithm>

namespace forms {

void KeyRouter::SetStops(std::vector<TButton*> stops) {
    m_stops = std::move(stops);
    m_focus.reset();
    m_framed.reset();
    frame();
}

void KeyRouter::SetShown(bool shown) {
    m_shown = shown;
}

std::vector<rules::FocusStop> KeyRouter::stops() const {
    std::vector<rules::FocusStop> stops;
    stops.reserve(m_stops.size());
    for (const TButton* stop : m_stops)
        stops.push_back(rules::StopOf(stop->Layout(), stop->Enabled(), m_shown));
    return stops;
}

std::optional<std::size_t> KeyRouter::indexOf(const TButton& button) const {
    const auto at = std::find(m_stops.begin(), m_stops.end(), &button);
    if (at == m_stops.end())
        return std::nullopt;
    return std::size_t(at - m_stops.begin());
}

const TButton* KeyRouter::Focused() const {
    return m_focus ? m_stops[*m_focus] : nullptr;
}

void KeyRouter::focus(std::optional<std::size_t> stop) {
    m_focus = stop;
    if (stop)
        m_stops[*stop]->m_peer.Focus();
    else
        m_window.FocusWindow();
    frame();
}

void KeyRouter::frame() {
    const std::optional<std::size_t> framed = rules::EnterButton(stops(), m_focus);
    if (framed == m_framed)
        return;
    if (m_framed)
        m_stops[*m_framed]->m_peer.ShowDefault(false);
    m_framed = framed;
    if (m_framed)
        m_stops[*m_framed]->m_peer.ShowDefault(true);
}

void KeyRouter::Activated() {
    if (m_shown)
        focus(rules::FocusOnActivation(stops(), m_focus));
}

void KeyRouter::Took(const TButton& button) {
    if (const auto stop = indexOf(button); stop && stop != m_focus) {
        m_focus = stop;
        frame();
    }
}

void KeyRouter::Disabling(const TButton& button) {
    if (const auto stop = indexOf(button); stop && stop == m_focus)
        focus(std::nullopt);
}

void KeyRouter::EnabledChanged() {
    frame();
}

rules::KeyAnswer KeyRouter::Answer(const rules::KeyStroke& key) const {
    return rules::AnswerKey(key, stops(), m_focus);
}

TButton* KeyRouter::Follow(const rules::KeyAnswer& answer) {
    if (answer.focus && *answer.focus < m_stops.size())
        focus(answer.focus);
    return answer.press && *answer.press < m_stops.size() ? m_stops[*answer.press] : nullptr;
}

} // namespace forms
