// Any bytes at all: the decoder either decodes them or says why not, and never crashes,
// leaks or prints.

#include "Error.h"
#include "JpegImage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto image = forms::TJPEGImage::Decode({data, size});
        if (image.Rgb().size() != std::size_t(image.Width()) * std::size_t(image.Height()) * 3)
            std::abort();
    } catch (const forms::Error&) {
    }
    return 0;
}
