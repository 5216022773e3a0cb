#pragma once

// The controls a form's code can reach once the form is built: it sets what changes at run
// time, while everything else (place, size, font, looks) comes from the form's layout.

#include "Colour.h"
#include "KeyRouter.h"
#include "Layout.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace forms {

class ControlPeer;
class LabelPeer;
class ButtonPeer;
class PanelPeer;
class EditPeer;
class CellPeer;
class WindowLayout;

class TControl {
public:
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    // The control as its layout has it, before anything changed at run time.
    const layout::Control& Layout() const { return m_layout; }

    // Shows or hides the control, with what it holds; one that holds the focus hands it to its
    // window as it hides.
    void SetVisible(bool visible);
    bool Visible() const { return m_visible; }
    // Visible, and so is every panel that holds it.
    bool Showing() const { return m_visible && (!m_parent || m_parent->Showing()); }

    // What every control is built with: its layout, its native control, its window's keys, and
    // the panel that holds it (null for the window's client area).
    struct Built {
        const layout::Control& layout;
        ControlPeer& peer;
        KeyRouter& keys;
        const TControl* parent;
    };

protected:
    explicit TControl(const Built& built);
    KeyRouter& keys() const { return m_keys; }

private:
    const layout::Control& m_layout; // the form's
    ControlPeer& m_peer;             // owned by the form's window
    KeyRouter& m_keys;               // the form's
    const TControl* m_parent;        // the form's
    bool m_visible;
};

// A control that shows a caption. The window hears of a new caption only when it differs: the
// scan writes every label on every step, most of them with what they already show.
class TCaptionedControl : public TControl {
protected:
    explicit TCaptionedControl(const Built& built)
        : TControl(built)
        , m_caption(built.layout.caption) {}

    // Whether the text differs from the caption shown, which it then is.
    bool takesCaption(std::string_view text);
    const std::string& caption() const { return m_caption; }

private:
    std::string m_caption;
};

// Text that takes its caption's size, keeping its left and top edges, as its window is laid out.
// A live one's new captions are heard by screen readers as they come.
class TLabel : public TCaptionedControl {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Label;
    // Laid out in its window's slot.
    TLabel(const Built& built, LabelPeer& peer, WindowLayout& placement, std::size_t slot);

    void SetCaption(std::string_view text);
    void SetFontColour(zorvik::TColor colour);

private:
    LabelPeer& m_peer;         // owned by the form's window
    WindowLayout& m_placement; // the form's
    std::size_t m_slot;
    zorvik::TColor m_fontColour;
};

// A control that takes the keyboard's focus, as its window's key router moves it.
class TFocusControl : public TCaptionedControl, public KeyStop {
public:
    // Puts the focus on it where it is enabled and showing.
    void SetFocus();
    bool Showing() const override { return TControl::Showing(); }

protected:
    using TCaptionedControl::TCaptionedControl;
};

// A button; its window's default one (which Enter presses where no other button has the focus)
// is its layout's until the form says otherwise.
class TButton : public TFocusControl {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Button;
    TButton(const Built& built, ButtonPeer& peer);

    void SetCaption(std::string_view text);
    // A disabled button that had the keyboard focus hands it to its window.
    void SetEnabled(bool enabled);
    bool Enabled() const override { return m_enabled; }
    void SetDefault(bool isDefault);
    bool IsDefault() const override { return m_default; }

private:
    // The key router's alone.
    void TakeFocus() override;
    void ShowDefault(bool framed) override;

    ButtonPeer& m_peer; // owned by the form's window
    bool m_enabled = true;
    bool m_default;
};

// A field of one line of text; what the user types in it is its text at once.
class TEdit : public TFocusControl {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Edit;
    TEdit(const Built& built, EditPeer& peer);

    const std::string& Text() const { return caption(); }
    void SetText(std::string_view text);
    void SelectAll();
    bool Enabled() const override { return true; }

    // The user has changed its text (its window's events).
    void Edited(std::string_view text) { takesCaption(text); }

private:
    void TakeFocus() override;

    EditPeer& m_peer; // owned by the form's window
};

// What a user does to a bit cell: flips it (a click, Space), or sets it with the key 0 or 1.
enum class CellInput { Flip, Set0, Set1 };

// A focus stop that shows "0" or "1"; what its input does is the form's to say, in OnInput.
class TBitCell : public TFocusControl {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::BitCell;
    TBitCell(const Built& built, CellPeer& peer);

    void SetValue(bool one);
    void SetMarked(bool marked);
    // The whole of its name for screen readers, e.g. "Комплект 3: 1, неверно".
    void SetSpokenName(std::string_view name);
    void OnInput(std::function<void(CellInput)> handler) { m_input = std::move(handler); }
    bool Enabled() const override { return true; }

    // The user's input (its window's events); a cell without a handler ignores it.
    void Input(CellInput input) const {
        if (m_input)
            m_input(input);
    }

private:
    void TakeFocus() override;

    CellPeer& m_peer; // owned by the form's window
    bool m_marked = false;
    std::string m_spokenName;
    std::function<void(CellInput)> m_input;
};

// A bevelled panel that holds other controls. One that its layout has read as one line is read
// by screen readers as its hint, in place of what it holds.
class TPanel : public TControl {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Panel;
    TPanel(const Built& built, PanelPeer& peer);

    void SetHint(std::string_view hint);

private:
    PanelPeer& m_peer; // owned by the form's window
    std::string m_hint;
};

// A built-in picture, drawn at its size or stretched to the control's bounds.
class TImage : public TControl {
public:
    static constexpr layout::ControlClass Kind = layout::ControlClass::Image;
    explicit TImage(const Built& built)
        : TControl(built) {}
};

} // namespace forms
