#pragma once

// Which colour a layout's desktop colour (clBackground) is drawn in. Windows 10 and 11 ship
// with a black desktop, on which texts in the window text colour vanish; so the system's
// colour is kept only where the texts drawn on it stay readable. Decided here, once, so that
// every backend shows the same.

#include "Colour.h"
#include "Layout.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace forms {

// The desktop colour the program has always shown where the system's cannot be used.
inline constexpr zorvik::TColor ClassicDesktop = 0x00808000; // red 0, green 128, blue 128

// The contrast ratio of two RGB colour values by their relative luminance, from 1 to 21.
double ContrastRatio(zorvik::TColor a, zorvik::TColor b);

// clBackground where the window text and the lime texts both keep a contrast of at least 3 to
// the system's desktop colour, ClassicDesktop otherwise. All three are RGB values.
zorvik::TColor ReadableDesktop(zorvik::TColor desktop, zorvik::TColor windowText,
                               zorvik::TColor lime = zorvik::clLime);

// A system colour as an RGB value, or nothing where the platform has none of its own.
using SystemColours = std::function<std::optional<zorvik::TColor>(std::uint8_t index)>;

// Puts the readable desktop colour wherever the layout names clBackground: ClassicDesktop where
// the platform has no desktop or window text colour of its own.
void ResolveDesktopColour(layout::Form& form, const SystemColours& systemColour);

} // namespace forms
