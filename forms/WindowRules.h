#pragma once

// How windows behave, the same on every platform: a backend measures text and frames and moves
// native things, and these rules say where they go.

#include "Layout.h"

namespace forms::rules {

// A frame of the given size centred on the screen, never beyond the screen's top left corner:
// one larger than the screen hangs off its right and bottom edges.
layout::Rect CentredFrame(const layout::Rect& screen, int width, int height);

} // namespace forms::rules
