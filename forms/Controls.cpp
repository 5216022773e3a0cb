/*
 * Connects each control a form's code holds to its native peer, its window's key router and its
 * window's layout. Every setter compares the new value with the one held and returns early when
 * nothing changed, so the peer and the router hear only of real changes. Captioned controls keep
 * the caption last shown in TCaptionedControl, and takesCaption both tests and stores it. Changes
 * that can move or remove a focus stop (visibility, enabling, default) end with StopsChanged, so
 * the router can look at its stops again.
 */
#include "Controls.h"

#include "Backend.h"
#include "WindowLayout.h"

namespace forms {

TControl::TControl(const Built& built)
    : m_layout(built.layout)
    , m_peer(built.peer)
    , m_keys(built.keys)
    , m_parent(built.parent)
    , m_visible(built.layout.visible) {}

void TControl::SetVisible(bool visible) {
    if (visible == m_visible)
        return;
    // m_visible changes before the router hears, so Showing() already answers false by the time
    // Hiding runs.
    m_visible = visible;
    if (!visible)
        m_keys.Hiding();
    m_peer.SetVisible(visible);
    m_keys.StopsChanged();
}

bool TCaptionedControl::takesCaption(std::string_view text) {
    if (text == m_caption)
        return false;
    m_caption = text;
    return true;
}

TLabel::TLabel(const Built& built, LabelPeer& peer, WindowLayout& placement, std::size_t slot)
    : TCaptionedControl(built)
    , m_peer(peer)
    , m_placement(placement)
    , m_slot(slot)
    , m_fontColour(built.layout.font.colour) {}

// The window layout is told which slot changed, because a label's size follows its caption.
void TLabel::SetCaption(std::string_view text) {
    if (!takesCaption(text))
        return;
    m_peer.SetCaption(text);
    m_placement.TextChanged(m_slot);
}

// m_fontColour starts as the layout's font colour, so setting that same colour first does nothing.
void TLabel::SetFontColour(zorvik::TColor colour) {
    if (colour == m_fontColour)
        return;
    m_fontColour = colour;
    m_peer.SetFontColour(colour);
}

void TFocusControl::SetFocus() {
    keys().FocusOn(*this);
}

TButton::TButton(const Built& built, ButtonPeer& peer)
    : TFocusControl(built)
    , m_peer(peer)
    , m_default(built.layout.isDefault) {}

void TButton::SetCaption(std::string_view text) {
    if (takesCaption(text))
        m_peer.SetCaption(text);
}

void TButton::SetEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    // Unlike SetVisible, Disabling runs while Enabled() still answers true; m_enabled changes only
    // afterwards.
    if (!enabled)
        keys().Disabling(*this);
    m_enabled = enabled;
    m_peer.SetEnabled(enabled);
    keys().StopsChanged();
}

// Only the router hears of the change; the button's frame is redrawn through ShowDefault, which
// the header leaves to the key router.
void TButton::SetDefault(bool isDefault) {
    if (isDefault == m_default)
        return;
    m_default = isDefault;
    keys().StopsChanged();
}

void TButton::TakeFocus() {
    m_peer.Focus();
}

void TButton::ShowDefault(bool framed) {
    m_peer.ShowDefault(framed);
}

TEdit::TEdit(const Built& built, EditPeer& peer)
    : TFocusControl(built)
    , m_peer(peer) {}

void TEdit::SetText(std::string_view text) {
    if (takesCaption(text))
        m_peer.SetText(text);
}

void TEdit::SelectAll() {
    m_peer.SelectAll();
}

void TEdit::TakeFocus() {
    m_peer.Focus();
}

TBitCell::TBitCell(const Built& built, CellPeer& peer)
    : TFocusControl(built)
    , m_peer(peer) {}

// The caption holds "1" or "0", so a repeated value is filtered out by takesCaption, like any
// other unchanged caption.
void TBitCell::SetValue(bool one) {
    if (takesCaption(one ? "1" : "0"))
        m_peer.SetCaption(caption());
}

void TBitCell::SetMarked(bool marked) {
    if (marked == m_marked)
        return;
    m_marked = marked;
    m_peer.SetMarked(marked);
}

void TBitCell::SetSpokenName(std::string_view name) {
    if (name == m_spokenName)
        return;
    m_spokenName = name;
    m_peer.SetSpokenName(name);
}

void TBitCell::TakeFocus() {
    m_peer.Focus();
}

TPanel::TPanel(const Built& built, PanelPeer& peer)
    : TControl(built)
    , m_peer(peer) {}

void TPanel::SetHint(std::string_view hint) {
    if (hint == m_hint)
        return;
    m_hint = hint;
    m_peer.SetHint(hint);
}

} // namespace forms
