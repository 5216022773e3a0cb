#include "Error.h"

namespace forms {

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // Compared byte by byte: in UTF-8 every character beyond ASCII ends in a byte above '.', as
    // it sorts above it.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace forms
