#pragma once

// The keyboard in one window: which of its focus stops (buttons, edit fields, bit cells) holds
// the focus, where the focus goes as the window is shown or activated again, what a key does,
// and which button wears the default frame. Decided here by the window's rules, the same way on
// every platform. A backend only turns its key events into strokes, says when a stop took the
// focus by the platform's own doing (a click on it), and moves the native focus and frame where
// it is told.

#include "Layout.h"
#include "WindowRules.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace forms {

class WindowPeer;

// A focus stop as the router sees it: whether it takes the focus and presses, and the native
// control that takes the focus and, for a button, wears the default frame.
class KeyStop {
public:
    virtual bool Enabled() const = 0;
    // Shown, and so are the panels that hold it; the window's own showing aside.
    virtual bool Showing() const = 0;
    // A button that is the window's default one now.
    virtual bool IsDefault() const { return false; }
    virtual void TakeFocus() = 0;
    virtual void ShowDefault(bool /*framed*/) {}

protected:
    ~KeyStop() = default;
};

class KeyRouter {
public:
    explicit KeyRouter(WindowPeer& window)
        : m_window(window) {}
    KeyRouter(const KeyRouter&) = delete;
    KeyRouter& operator=(const KeyRouter&) = delete;

    // One of the window's focus stops: its layout, and the stop itself.
    struct Stop {
        const layout::Control* layout;
        KeyStop* button;
    };
    // The window's stops in the tab order, once they are built; the default frame goes on.
    void SetStops(std::vector<Stop> stops);
    // A hidden window's stops take neither the focus nor keys.
    void SetShown(bool shown);

    // The window has been shown or has become active: the focus goes where the rules say.
    void Activated();
    // A stop took the focus by the platform's doing.
    void Took(const layout::Control& stop);
    // The program puts the focus on the stop, where it is enabled and showing; in a window not
    // shown yet, the focus is there as it shows.
    void FocusOn(const KeyStop& stop);
    // A stop that holds the focus is about to be disabled: the window takes the focus from it.
    void Disabling(const KeyStop& button);
    // A control has been hidden, its native one not yet: where the stop holding the focus shows
    // no longer, the window takes the focus from it before the platform would move it.
    void Hiding();
    // A stop has been enabled or disabled, shown or hidden, made the default one or not: the
    // default frame goes where it belongs now.
    void StopsChanged();
    // The stop that holds the focus, if any.
    const layout::Control* Focused() const;

    // What the key does, decided without doing any of it.
    rules::KeyAnswer Answer(const rules::KeyStroke& key) const;
    // Moves the focus as the answer says; the button it presses, if any, is left to the caller.
    const layout::Control* Follow(const rules::KeyAnswer& answer);

private:
    std::vector<rules::FocusStop> stops() const;
    template <class Match> std::optional<std::size_t> indexWhere(Match match) const;
    void focus(std::optional<std::size_t> stop);
    void frame();

    WindowPeer& m_window;
    std::vector<Stop> m_stops;
    bool m_shown = false;
    std::optional<std::size_t> m_focus;  // the stop that holds the focus; none: the window
    std::optional<std::size_t> m_framed; // the stop that wears the default frame
};

} // namespace forms
