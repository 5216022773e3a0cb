#pragma once

// The page's markup of a form's window, written from its layout, and the looks of every window:
// what the program puts into the page, and what the site's page shows of the main window before
// the program has started. Knows nothing of the running page, so that the build can write it
// too.

#include "Layout.h"
#include "WindowRules.h"

#include <string>
#include <string_view>

namespace forms::web {

// The looks of every window, put into the page once (WebStyle.cpp).
const std::string& StyleSheet();
// The size of the form's frame as the looks draw it, its client area at the layout's size.
rules::Size FrameSize(const layout::Form& form);

// Text as it reads in an element or in an attribute's quotes.
std::string Escaped(std::string_view text);

enum class Opening {
    Hidden, // for the program to show it
    // Active, with the focus and the default frame where the window's rules put them as the
    // program shows it; the page's style places it.
    Shown,
};

// The window's frame, caption, menu bar and client area with its controls, its labels free to
// take their texts' sizes. iconAddress may be empty.
std::string WindowMarkup(const layout::Form& form, int id, const std::string& iconAddress,
                         Opening opening);

} // namespace forms::web
