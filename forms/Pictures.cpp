/*
 * Decodes a picture only where its file name ends in .jpg or .jpeg, in any case, by handing the
 * bytes to TJPEGImage and copying its size and RGB bytes into a Bitmap.
 */
#include "Pictures.h"

#include "Error.h"
#include "JpegImage.h"

#include <algorithm>
#include <cctype>

namespace forms {

namespace {

bool isJpeg(std::string_view fileName) {
    const auto dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    std::string extension(fileName.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // The extension is case-folded first, so "PHOTO.JPEG" passes, while a bare "jpg" with no dot
    // does not.
    return extension == "jpg" || extension == "jpeg";
}

} // namespace

Bitmap DecodePicture(std::string_view fileName, std::span<const std::uint8_t> data) {
    if (!isJpeg(fileName))
        throw Error("No picture format is known for " + std::string(fileName));
    const TJPEGImage jpeg = TJPEGImage::Decode(data);
    return {jpeg.Width(), jpeg.Height(), jpeg.Rgb()};
}

} // namespace forms
