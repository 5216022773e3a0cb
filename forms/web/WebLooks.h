#pragma once

// How a layout's sizes, colours, faces and marked letters read in the page: CSS pixels, CSS
// colours, CSS font lists, and a caption's '&' letter with the key that gives it. Knows nothing
// of the running page, so that the build can write markup with it too.

#include "Colour.h"

#include <string>
#include <string_view>

namespace forms::web {

std::string CssPixels(int pixels);
// A colour value, or one of the few system colours a layout names; the core has put a colour of
// its own in place of the desktop's.
std::string CssColour(zorvik::TColor colour);
// The layout's face, then the core's stand-ins in their order, then the page's generic sans
// serif: the browser takes, glyph by glyph, the first of them the machine has with that glyph.
// An empty face leaves the stand-ins alone.
std::string CssFaces(std::string_view face);

// The letters of a caption with its '&' marks taken out, and the letter marked.
struct Marked {
    std::string before;
    std::string letter;
    std::string after;
};
Marked MarkedLetter(std::string_view caption);
// A marked letter as a key gives it: Latin and Cyrillic capitals made small, as the page's keys
// come without Shift.
std::string KeyLetter(std::string letter);

} // namespace forms::web
