#pragma once

// The picture formats forms can show, found by a picture's file extension, and the bitmap
// they decode to. The application registers its formats when it starts.

#include <cstdint>
#include <functional>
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

using PictureDecoder = Bitmap (*)(std::span<const std::uint8_t> data);

void RegisterPictureFormat(std::string_view extension, PictureDecoder decoder);

// Decodes a picture with the decoder registered for its file name's extension; throws
// forms::Error when none is, or when the decoder refuses the data.
Bitmap DecodePicture(std::string_view fileName, std::span<const std::uint8_t> data);

// The JPEG format, decoded by TJPEGImage.
Bitmap DecodeJpeg(std::span<const std::uint8_t> data);

} // namespace forms
