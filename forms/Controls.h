#pragma once

// The controls a form's code can reach once the form is built: it sets what changes at run
// time, while everything else (place, size, font, looks) comes from the form's layout.

#include "Backend.h"
#include "Colour.h"

#include <string>
#include <string_view>

namespace forms {

class TControl {
public:
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return m_name; }

protected:
    explicit TControl(const layout::Control& layout)
        : m_name(layout.name) {}

private:
    std::string m_name;
};

// A control that shows a caption. The window hears of a new caption only when it differs: the
// scan writes every label on every step, most of them with what they already show.
template <class Peer> class TCaptionedControl : public TControl {
protected:
    TCaptionedControl(const layout::Control& layout, Peer& peer)
        : TControl(layout)
        , m_peer(peer)
        , m_caption(layout.caption) {}

    Peer& peer() const { return m_peer; }
    void setCaption(std::string_view text) {
        if (text == m_caption)
            return;
        m_caption = text;
        m_peer.SetCaption(text);
    }

private:
    Peer& m_peer; // owned by the form's window
    std::string m_caption;
};

// Text that sizes itself to its caption, keeping its left and top edges.
class TLabel : public TCaptionedControl<LabelPeer> {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Label;
    TLabel(const layout::Control& layout, LabelPeer& peer)
        : TCaptionedControl(layout, peer)
        , m_fontColour(layout.font.colour) {}

    void SetCaption(std::string_view text) { setCaption(text); }
    void SetFontColor(zorvik::TColor colour) {
        if (colour == m_fontColour)
            return;
        m_fontColour = colour;
        peer().SetFontColor(colour);
    }

private:
    zorvik::TColor m_fontColour;
};

class TButton : public TCaptionedControl<ButtonPeer> {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Button;
    TButton(const layout::Control& layout, ButtonPeer& peer)
        : TCaptionedControl(layout, peer) {}

    void SetCaption(std::string_view text) { setCaption(text); }
    // A disabled button that had the keyboard focus hands it to its window.
    void SetEnabled(bool enabled) { peer().SetEnabled(enabled); }
};

// A bevelled panel that holds other controls.
class TPanel : public TControl {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Panel;
    explicit TPanel(const layout::Control& layout)
        : TControl(layout) {}
};

// A built-in picture, drawn at its size or stretched to the control's bounds.
class TImage : public TControl {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Image;
    explicit TImage(const layout::Control& layout)
        : TControl(layout) {}
};

} // namespace forms
