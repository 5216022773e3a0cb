/*
 * Tests the JPEG decoder against the picture read from ABOUT_PICTURE. One test decodes it whole
 * and checks its size, a colour and that nothing reaches stderr. The other builds broken variants
 * from it (cut short, frame marker altered, dimensions enlarged), adds text and empty input, and
 * expects each to throw forms::Error with a known message, silently. frameMarker finds the offset
 * that the altered variants patch from.
 */
#include "Error.h"
#include "JpegImage.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

using forms::TJPEGImage;

namespace {

std::vector<std::uint8_t> aboutPicture() {
    std::ifstream in(ABOUT_PICTURE, std::ios::binary);
    // A missing or unreadable file gives an empty vector, which the tests assert against before
    // using it.
    return {std::istreambuf_iterator<char>(in), {}};
}

// Where the baseline frame marker (SOF0) starts; its height and width follow five bytes on.
std::size_t frameMarker(const std::vector<std::uint8_t>& jpeg) {
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0)
            return i;
    // Zero means not found; a JPEG begins with its own start marker, so SOF0 never sits at offset
    // zero.
    return 0;
}

TEST(Jpeg, DecodesTheAboutPictureAtFullSize) {
    const auto data = aboutPicture();
    ASSERT_FALSE(data.empty());
    testing::internal::CaptureStderr();
    const TJPEGImage image = TJPEGImage::Decode(data);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(image.Width(), 200);
    EXPECT_EQ(image.Height(), 150);
    // Three bytes a pixel, so indices 0 and 2 below are the first pixel's red and blue.
    ASSERT_EQ(image.Rgb().size(), 200u * 150u * 3u);
    // The sky at the top left is dark blue.
    EXPECT_GT(image.Rgb()[2], image.Rgb()[0] + 30);
}

TEST(Jpeg, RefusesBadPicturesWithAClearMessageAndSilently) {
    const auto good = aboutPicture();
    const std::size_t frame = frameMarker(good);
    ASSERT_NE(frame, 0u);
    auto truncated = good;
    truncated.resize(good.size() / 2);
    auto corruptMarker = good;
    corruptMarker[frame + 1] = 0x01; // SOF0 becomes an unknown marker
    auto huge = good;
    for (std::size_t i : {frame + 5, frame + 7}) {
        // Height at frame+5 and width at frame+7 are big-endian 16-bit fields, so 0xEA, 0x60 makes
        // each 60000.
        huge[i] = 0xEA; // 60000 pixels high and wide
        huge[i + 1] = 0x60;
    }
    const std::string text = "GIF89a, or anything else that is not a JPEG picture";
    struct Row {
        const char* name;
        std::vector<std::uint8_t> data;
        const char* says;
    };
    // For empty input only the prefix is checked, so any reason after it passes.
    const Row rows[] = {
        {"truncated", truncated, "cannot be read: Premature end of JPEG file"},
        {"corrupt marker", corruptMarker, "cannot be read: Invalid JPEG file structure"},
        {"not a JPEG", {text.begin(), text.end()}, "cannot be read: Not a JPEG file"},
        {"huge", huge, "too large: 60000 x 60000 pixels"},
        {"empty", {}, "cannot be read: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testing::internal::CaptureStderr();
        try {
            TJPEGImage::Decode(row.data);
            // Reached only when Decode returns instead of throwing.
            ADD_FAILURE() << "decoded";
        } catch (const forms::Error& error) {
            EXPECT_NE(std::string(error.what()).find(row.says), std::string::npos) << error.what();
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

} // namespace
