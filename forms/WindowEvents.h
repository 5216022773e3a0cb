#pragma once

#include "Layout.h"

namespace forms {

// What a window reports back to its form.
class WindowEvents {
public:
    // A button was pressed: by the mouse, Enter or Space.
    virtual void Clicked(const layout::Control& button) = 0;
    virtual void MenuChosen(const layout::MenuItem& item) = 0;
    // The window has closed, by Close() or by its close box.
    virtual void Closed() = 0;
    // The window has become the active one, by the user's doing or the system's.
    virtual void Activated() = 0;

protected:
    ~WindowEvents() = default;
};

} // namespace forms
