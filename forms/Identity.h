#pragma once

#include <string_view>

namespace forms {

// Who the program is to the desktop; empty fields leave the platform's defaults.
struct Identity {
    std::string_view version;
};

} // namespace forms
