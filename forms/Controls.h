#pragma once

// The controls a form's code can reach once the form is built: it sets what changes at run
// time, while everything else (place, size, font, looks) comes from the form's layout.

#include "Colour.h"
#include "KeyRouter.h"
#include "Layout.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace forms {

class LabelPeer;
class ButtonPeer;
class PanelPeer;
class WindowLayout;

class TControl {
public:
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    // The control as its layout has it, before anything changed at run time.
    const layout::Control& Layout() const { return m_layout; }

protected:
    explicit TControl(const layout::Control& layout)
        : m_layout(layout) {}

private:
    const layout::Control& m_layout; // the form's
};

// A control that shows a caption. The window hears of a new caption only when it differs: the
// scan writes every label on every step, most of them with what they already show.
class TCaptionedControl : public TControl {
protected:
    explicit TCaptionedControl(const layout::Control& layout)
        : TControl(layout)
        , m_caption(layout.caption) {}

    // Whether the text differs from the caption shown, which it then is.
    bool takesCaption(std::string_view text);

private:
    std::string m_caption;
};

// Text that takes its caption's size, keeping its left and top edges, as its window is laid out.
class TLabel : public TCaptionedControl {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Label;
    // Laid out in its window's slot.
    TLabel(const layout::Control& layout, LabelPeer& peer, WindowLayout& placement,
           std::size_t slot);

    void SetCaption(std::string_view text);
    void SetFontColour(zorvik::TColor colour);

private:
    LabelPeer& m_peer;         // owned by the form's window
    WindowLayout& m_placement; // the form's
    std::size_t m_slot;
    zorvik::TColor m_fontColour;
};

// A button takes the keyboard's focus, as its window's key router moves it.
class TButton : public TCaptionedControl, public KeyStop {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Button;
    TButton(const layout::Control& layout, ButtonPeer& peer, KeyRouter& keys);

    void SetCaption(std::string_view text);
    // A disabled button that had the keyboard focus hands it to its window.
    void SetEnabled(bool enabled);
    bool Enabled() const override { return m_enabled; }

private:
    // The key router's alone.
    void TakeFocus() override;
    void ShowDefault(bool framed) override;

    ButtonPeer& m_peer; // owned by the form's window
    KeyRouter& m_keys;  // the form's
    bool m_enabled = true;
};

// A bevelled panel that holds other controls. One that its layout has read as one line is read
// by screen readers as its hint, in place of what it holds.
class TPanel : public TControl {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Panel;
    TPanel(const layout::Control& layout, PanelPeer& peer);

    void SetHint(std::string_view hint);

private:
    PanelPeer& m_peer; // owned by the form's window
    std::string m_hint;
};

// A built-in picture, drawn at its size or stretched to the control's bounds.
class TImage : public TControl {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Image;
    explicit TImage(const layout::Control& layout)
        : TControl(layout) {}
};

} // namespace forms
