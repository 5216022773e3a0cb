#pragma once

// The page's markup of a form's window, written from its layout: what the program puts into
// the page in one piece, and what the site's page shows of the main window before the program
// has started. Knows nothing of the running page, so that the build can write it too.

#include "Layout.h"

#include <string>
#include <string_view>

namespace forms::web {

// The looks of every window, put into the page once.
extern const char* const StyleSheet;

// How layouts' sizes, colours and fonts read in CSS.
std::string CssPixels(int pixels);
std::string CssColour(zorvik::TColor colour);
std::string CssFaces(const std::string& face);

// The letters of a caption with its '&' marks taken out, and the letter marked.
struct Marked {
    std::string before;
    std::string letter;
    std::string after;
};
Marked MarkedLetter(std::string_view caption);

// Text as it reads in an element or in an attribute's quotes.
std::string Escaped(std::string_view text);

enum class Opening {
    Hidden, // for the program to show it
    Shown,  // in its place, active, its first button focused, as the program will show it
};

// The window's frame, caption, menu bar and client area with its controls, its labels free to
// take their texts' sizes. iconAddress may be empty.
std::string WindowMarkup(const layout::Form& form, int id, const std::string& iconAddress,
                         Opening opening);

} // namespace forms::web
