#include "WindowRules.h"

#include <algorithm>

namespace forms::rules {

layout::Rect CentredFrame(const layout::Rect& screen, int width, int height) {
    return {screen.left + std::max(0, (screen.width - width) / 2),
            screen.top + std::max(0, (screen.height - height) / 2), width, height};
}

Size FittedLabel(bool wordWrap, int width, Size text) {
    return wordWrap ? Size{std::max(width, text.width), text.height} : text;
}

Gaps GapsOf(const layout::Rect& bounds, Size parent) {
    return {parent.width - (bounds.left + bounds.width),
            parent.height - (bounds.top + bounds.height)};
}

layout::Rect Anchored(const layout::Control& control, layout::Rect bounds, Gaps gaps, Size parent) {
    if (control.anchorRight)
        bounds.width = std::max(0, parent.width - gaps.right - bounds.left);
    if (control.anchorBottom)
        bounds.height = std::max(0, parent.height - gaps.bottom - bounds.top);
    return bounds;
}

bool RefitsWhenAnchored(const layout::Control& control) {
    return control.kind == layout::ControlClass::Label && !control.anchorBottom;
}

} // namespace forms::rules
