/*
 * Keeps one table, shared by the whole process, from a lower-cased file extension to a decoder
 * function. RegisterPictureFormat fills the table, and DecodePicture looks up a file name's
 * extension in it and runs that decoder. DecodeJpeg is one decoder ready to register.
 */
#include "PictureFormats.h"

#include "Error.h"
#include "JpegImage.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace forms {

namespace {

std::string lowered(std::string_view s) {
    std::string result(s);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return result;
}

// A function-local static, so the table exists on its first use.
std::map<std::string, PictureDecoder, std::less<>>& formats() {
    static std::map<std::string, PictureDecoder, std::less<>> registered;
    return registered;
}

} // namespace

void RegisterPictureFormat(std::string_view extension, PictureDecoder decoder) {
    // Case is folded here and again at lookup, so "JPG" and "jpg" share one entry. Registering an
    // extension again replaces its decoder.
    formats()[lowered(extension)] = decoder;
}

Bitmap DecodePicture(std::string_view fileName, std::span<const std::uint8_t> data) {
    const auto dot = fileName.rfind('.');
    // A name with no dot looks up the empty extension; "a.b.jpg" looks up "jpg", the text after
    // the last dot.
    const std::string extension =
        dot == std::string_view::npos ? std::string() : lowered(fileName.substr(dot + 1));
    const auto format = formats().find(extension);
    if (format == formats().end())
        throw Error("No picture format is registered for " + std::string(fileName));
    return format->second(data);
}

Bitmap DecodeJpeg(std::span<const std::uint8_t> data) {
    const TJPEGImage jpeg = TJPEGImage::Decode(data);
    return {jpeg.Width(), jpeg.Height(), jpeg.Rgb()};
}

} // namespace forms
