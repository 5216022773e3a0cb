#pragma once

// A JPEG picture, decoded once at its full size into 8-bit RGB. Knows nothing of drawing.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace forms {

class TJPEGImage {
public:
    // Pictures beyond these are refused before any pixel memory is taken.
    static constexpr int MaxSide = 8192;
    static constexpr std::size_t MaxPixels = std::size_t(4096) * 4096;

    // Throws forms::Error, saying what is wrong, for anything that is not a whole, sound JPEG
    // picture; prints nothing.
    static TJPEGImage Decode(std::span<const std::uint8_t> data);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Rows top to bottom, three bytes a pixel.
    const std::vector<std::uint8_t>& Rgb() const { return m_rgb; }

private:
    TJPEGImage() = default;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_rgb;
};

} // namespace forms
