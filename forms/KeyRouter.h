#pragma once

// The keyboard in one window: which of its buttons holds the focus, where the focus goes as the
// window is shown or activated again, what a key does, and which button wears the default frame.
// Decided here by the window's rules, the same way on every platform. A backend only turns its
// key events into strokes, says when a button took the focus by the platform's own doing (a
// click on it), and moves the native focus and frame where it is told.

#include "Layout.h"
#include "WindowRules.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace forms {

class WindowPeer;

// A button as the router sees it: whether it takes presses, and the native control that takes
// the focus and wears the default frame where the router puts them.
class KeyStop {
public:
    virtual bool Enabled() const = 0;
    virtual void TakeFocus() = 0;
    virtual void ShowDefault(bool framed) = 0;

protected:
    ~KeyStop() = default;
};

class KeyRouter {
public:
    explicit KeyRouter(WindowPeer& window)
        : m_window(window) {}
    KeyRouter(const KeyRouter&) = delete;
    KeyRouter& operator=(const KeyRouter&) = delete;

    // One of the window's buttons: its layout, and the button itself.
    struct Stop {
        const layout::Control* layout;
        KeyStop* button;
    };
    // The window's buttons in the tab order, once they are built; the default frame goes on.
    void SetStops(std::vector<Stop> stops);
    // A hidden window's buttons take neither the focus nor keys.
    void SetShown(bool shown);

    // The window has been shown or has become active: the focus goes where the rules say.
    void Activated();
    // A button took the focus by the platform's doing.
    void Took(const layout::Control& button);
    // A button that holds the focus is about to be disabled: the window takes the focus from it.
    void Disabling(const KeyStop& button);
    // A button has been enabled or disabled: the default frame goes where it belongs now.
    void EnabledChanged();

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
