#pragma once

// How windows behave, the same on every platform: a backend measures text and frames and moves
// native things, and these rules say where they go.

#include "Layout.h"

namespace forms::rules {

// A frame of the given size centred on the screen, never beyond the screen's top left corner:
// one larger than the screen hangs off its right and bottom edges.
layout::Rect CentredFrame(const layout::Rect& screen, int width, int height);

// A label's size once fitted to its text as measured: on one line, or broken within the label's
// width where it wraps its words. A wrapping label keeps its width unless a word is wider.
struct Size {
    int width = 0;
    int height = 0;
};
Size FittedLabel(bool wordWrap, int width, Size text);

// A control's bounds once its parent has a new size: left and top stay, and an edge anchored to
// the parent's keeps the gap it had to it as laid out.
struct Gaps {
    int right = 0;
    int bottom = 0;
};
Gaps GapsOf(const layout::Rect& bounds, Size parent);
layout::Rect Anchored(const layout::Control& control, layout::Rect bounds, Gaps gaps, Size parent);
// Whether a label fits its text again after that: unless its height is anchored, as its new
// width may break its lines anew.
bool RefitsWhenAnchored(const layout::Control& control);

} // namespace forms::rules
