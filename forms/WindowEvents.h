#pragma once

#include "Layout.h"
#include "WindowRules.h"

#include <string_view>

namespace forms {

// What a window reports back to its form.
class WindowEvents {
public:
    // A button or a bit cell was pressed: by the mouse, Enter or Space.
    virtual void Clicked(const layout::Control& button) = 0;
    // The user has changed the text of an edit field: each change, with the whole text now.
    virtual void TextEdited(const layout::Control& edit, std::string_view text) = 0;
    virtual void MenuChosen(const layout::MenuItem& item) = 0;
    // The window has closed, by Close() or by its close box.
    virtual void Closed() = 0;
    // The window has become the active one, by the user's doing or the system's; the core then
    // puts the focus where it belongs.
    virtual void Activated() = 0;
    // A focus stop (a button, an edit field, a bit cell) took the keyboard focus by the
    // platform's own doing: a click on it.
    virtual void FocusTaken(const layout::Control& stop) = 0;
    // The client area has a new size, in layout pixels, by the user's doing or the system's; the
    // core lays the window out anew.
    virtual void Resized(rules::Size client) = 0;
    // The fonts the window draws its texts in have changed, as at a new density: the core
    // measures every label and places every control anew.
    virtual void FontsChanged() = 0;
    // Where the window's frame goes as it is shown, by its layout's position: the frame's size
    // and the screen's area, all in layout pixels.
    virtual layout::Rect Placement(rules::Size frame, const layout::Rect& screen) const = 0;

    // A key as it reaches the window, before its focused control sees it: what the window's
    // rules make of it, decided without doing anything (for a listener that must say at once
    // whether the key is spent), and then done.
    virtual rules::KeyAnswer AnswerKey(const rules::KeyStroke& key) const = 0;
    virtual void FollowKey(const rules::KeyAnswer& answer) = 0;
    // Both at once: whether the key is spent, else it goes on as the platform has it.
    bool Key(const rules::KeyStroke& key) {
        const rules::KeyAnswer answer = AnswerKey(key);
        FollowKey(answer);
        return answer.spent;
    }

protected:
    ~WindowEvents() = default;
};

} // namespace forms
