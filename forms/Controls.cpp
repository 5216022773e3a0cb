#include "Controls.h"

#include "Backend.h"
#include "WindowLayout.h"

namespace forms {

bool TCaptionedControl::takesCaption(std::string_view text) {
    if (text == m_caption)
        return false;
    m_caption = text;
    return true;
}

TLabel::TLabel(const layout::Control& layout, LabelPeer& peer, WindowLayout& placement,
               std::size_t slot)
    : TCaptionedControl(layout)
    , m_peer(peer)
    , m_placement(placement)
    , m_slot(slot)
    , m_fontColour(layout.font.colour) {}

void TLabel::SetCaption(std::string_view text) {
    if (!takesCaption(text))
        return;
    m_peer.SetCaption(text);
    m_placement.TextChanged(m_slot);
}

void TLabel::SetFontColour(zorvik::TColor colour) {
    if (colour == m_fontColour)
        return;
    m_fontColour = colour;
    m_peer.SetFontColour(colour);
}

TButton::TButton(const layout::Control& layout, ButtonPeer& peer, KeyRouter& keys)
    : TCaptionedControl(layout)
    , m_peer(peer)
    , m_keys(keys) {}

void TButton::SetCaption(std::string_view text) {
    if (takesCaption(text))
        m_peer.SetCaption(text);
}

void TButton::SetEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    if (!enabled)
        m_keys.Disabling(*this);
    m_enabled = enabled;
    m_peer.SetEnabled(enabled);
    m_keys.EnabledChanged();
}

void TButton::TakeFocus() {
    m_peer.Focus();
}

void TButton::ShowDefault(bool framed) {
    m_peer.ShowDefault(framed);
}

TPanel::TPanel(const layout::Control& layout, PanelPeer& peer)
    : TControl(layout)
    , m_peer(peer) {}

void TPanel::SetHint(std::string_view hint) {
    if (hint == m_hint)
        return;
    m_hint = hint;
    m_peer.SetHint(hint);
}

} // namespace forms
