/*
 * Decides which colour stands in for the layout's desktop colour, using the contrast ratio of
 * relative luminances. ResolveDesktopColour asks the platform for the desktop and window text
 * colours. If the desktop keeps enough contrast, clBackground stays in the layout. Otherwise every
 * clBackground in the form, its font and its nested controls is replaced by ClassicDesktop.
 */
#include "DesktopColour.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace forms {

namespace {

constexpr std::uint8_t DesktopIndex = zorvik::systemIndex(zorvik::clBackground);
constexpr std::uint8_t WindowTextIndex = zorvik::systemIndex(zorvik::clWindowText);
// Enough for text of this size to be read (the threshold of WCAG 2 for large text).
constexpr double ReadableContrast = 3.0;

// Converts an sRGB channel from 0 to 255 to linear light from 0 to 1: a straight segment near
// black, the power curve above it.
double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(zorvik::TColor c) {
    return 0.2126 * linear(zorvik::redOf(c)) + 0.7152 * linear(zorvik::greenOf(c)) +
           0.0722 * linear(zorvik::blueOf(c));
}

void resolve(zorvik::TColor& colour, zorvik::TColor desktop) {
    if (colour == zorvik::clBackground)
        colour = desktop;
}

void resolve(std::vector<layout::Control>& controls, zorvik::TColor desktop) {
    for (layout::Control& c : controls) {
        resolve(c.colour, desktop);
        resolve(c.font.colour, desktop);
        resolve(c.controls, desktop);
    }
}

} // namespace

// The 0.05 added to each side keeps the ratio finite and bounds it: black on white gives (1 +
// 0.05) / (0 + 0.05) = 21, and equal colours give 1.
double ContrastRatio(zorvik::TColor a, zorvik::TColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

zorvik::TColor ReadableDesktop(zorvik::TColor desktop, zorvik::TColor windowText,
                               zorvik::TColor lime) {
    // A black desktop (luminance 0) under black window text gives a ratio of 1, below 3, so
    // ClassicDesktop is chosen.
    const bool readable = ContrastRatio(desktop, windowText) >= ReadableContrast &&
                          ContrastRatio(desktop, lime) >= ReadableContrast;
    return readable ? zorvik::clBackground : ClassicDesktop;
}

void ResolveDesktopColour(layout::Form& form, const SystemColours& systemColour) {
    const auto desktop = systemColour(DesktopIndex);
    const auto windowText = systemColour(WindowTextIndex);
    const zorvik::TColor shown =
        desktop && windowText ? ReadableDesktop(*desktop, *windowText) : ClassicDesktop;
    // Keeping clBackground leaves the layout untouched, so the backend draws the system's own
    // colour.
    if (shown == zorvik::clBackground)
        return;
    resolve(form.colour, shown);
    resolve(form.font.colour, shown);
    resolve(form.controls, shown);
}

} // namespace forms
