#pragma once

// The pictures forms can show, and the bitmap they decode to: JPEG, the one format the program's
// pictures come in.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// Rows top to bottom, three bytes (red, green, blue) a pixel.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// Decoded pictures of a form's image controls, by control name.
using Pictures = std::map<std::string, Bitmap, std::less<>>;

// Decodes a picture, known as JPEG by its file name's extension; throws forms::Error for a file
// of another kind, or when the decoder refuses the data.
Bitmap DecodePicture(std::string_view fileName, std::span<const std::uint8_t> data);

} // namespace forms
