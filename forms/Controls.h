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
    TControl(std::string name, ControlPeer& peer)
        : m_name(std::move(name))
        , m_peer(peer) {}
    ControlPeer& peer() const { return m_peer; }

private:
    std::string m_name;
    ControlPeer& m_peer; // owned by the form's window
};

// Text that sizes itself to its caption, keeping its left and top edges.
class TLabel : public TControl {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Label;
    TLabel(std::string name, ControlPeer& peer)
        : TControl(std::move(name), peer) {}

    void SetCaption(std::string_view text) { peer().SetCaption(text); }
    void SetFontColor(zorvik::TColor colour) { peer().SetFontColor(colour); }
};

class TButton : public TControl {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Button;
    TButton(std::string name, ControlPeer& peer)
        : TControl(std::move(name), peer) {}

    void SetCaption(std::string_view text) { peer().SetCaption(text); }
    // A disabled button that had the keyboard focus hands it to its window.
    void SetEnabled(bool enabled) { peer().SetEnabled(enabled); }
};

// A bevelled panel that holds other controls.
class TPanel : public TControl {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Panel;
    TPanel(std::string name, ControlPeer& peer)
        : TControl(std::move(name), peer) {}
};

// A built-in picture, drawn at its size or stretched to the control's bounds.
class TImage : public TControl {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Image;
    TImage(std::string name, ControlPeer& peer)
        : TControl(std::move(name), peer) {}
};

} // namespace forms
