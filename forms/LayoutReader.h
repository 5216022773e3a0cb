#pragma once

// Reads a form's built-in layout (JSON) into plain data, checking every key and value; each
// complaint is a forms::Error that names the form and the place in the layout.

#include "Layout.h"

#include <string_view>

namespace forms::layout {

// The text is the layout built in for the class; it must name that class.
Form ReadLayout(std::string_view className, std::string_view text);

} // namespace forms::layout
