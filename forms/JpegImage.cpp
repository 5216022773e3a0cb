#include "JpegImage.h"

#include "Error.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <string>

namespace forms {

namespace {

// libjpeg's own handler prints and ends the process; this one keeps the first message and
// jumps back to the decoder, which turns it into an ordinary error.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
    bool warned;
};

void onError(j_common_ptr info) {
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    std::longjmp(trap->escape, 1);
}

// A warning means damaged data that libjpeg would quietly patch over; keep it to fail on.
void onMessage(j_common_ptr info, int level) {
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    if (level < 0 && !trap->warned) {
        trap->warned = true;
        (*info->err->format_message)(info, trap->message);
    }
}

void silently(j_common_ptr) {}

enum class Outcome { Decoded, Damaged, TooLarge };

// setjmp and longjmp skip destructors, so nothing here has one: the pixels go to the
// caller's buffer, and libjpeg's memory is freed on every way out, a failed allocation of the
// buffer included.
Outcome decode(const std::uint8_t* data, std::size_t size, ErrorTrap& trap, int& width, int& height,
               std::vector<std::uint8_t>& rgb) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = onError;
    trap.manager.emit_message = onMessage;
    trap.manager.output_message = silently;
    trap.warned = false;
    if (setjmp(trap.escape)) {
        jpeg_destroy_decompress(&info);
        return Outcome::Damaged;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = 64L * 1024 * 1024;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    width = int(info.image_width);
    height = int(info.image_height);
    if (width > TJPEGImage::MaxSide || height > TJPEGImage::MaxSide ||
        std::size_t(width) * std::size_t(height) > TJPEGImage::MaxPixels) {
        jpeg_destroy_decompress(&info);
        return Outcome::TooLarge;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t(info.output_width) * 3;
    try {
        rgb.resize(stride * info.output_height);
    } catch (...) {
        jpeg_destroy_decompress(&info);
        throw;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgb.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return trap.warned ? Outcome::Damaged : Outcome::Decoded;
}

} // namespace

TJPEGImage TJPEGImage::Decode(std::span<const std::uint8_t> data) {
    TJPEGImage image;
    ErrorTrap trap;
    switch (decode(data.data(), data.size(), trap, image.m_width, image.m_height, image.m_rgb)) {
    case Outcome::Decoded:
        return image;
    case Outcome::TooLarge:
        throw Error("The JPEG picture is too large: " + std::to_string(image.m_width) + " x " +
                    std::to_string(image.m_height) + " pixels");
    case Outcome::Damaged:
        break;
    }
    throw Error(std::string("The JPEG picture cannot be read: ") + trap.message);
}

} // namespace forms
