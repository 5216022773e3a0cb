// The icon as the Win32 backend has it: the icon group that windres made of the .ico file, and
// the native icons made from the group's images at each size a window asks for.

#include "User.h"
#include "Win32Backend.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& data) {
    return {data.begin(), data.end()};
}

std::string icoFile() {
    std::ifstream in(MAIN_ICON_FILE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::uint8_t> builtInIcon() {
    const auto key = forms::MakeBuiltInKey(forms::BuiltInKind::Icon, "MAINICON");
    const auto group = key ? forms::win32::BuiltInResource(*key) : std::nullopt;
    return bytesOf(group.value_or(""));
}

unsigned littleEndian(const std::string& data, std::size_t at, int bytes) {
    unsigned value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | std::uint8_t(data[at + std::size_t(i)]);
    return value;
}

// An icon's colour and mask pixels, as 32-bit rows.
std::vector<std::uint32_t> pixelsOf(HICON icon) {
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info))
        return {};
    std::vector<std::uint32_t> pixels;
    const HDC dc = CreateCompatibleDC(nullptr);
    for (const HBITMAP bitmap : {info.hbmColor, info.hbmMask}) {
        BITMAP size{};
        if (!bitmap || !GetObjectW(bitmap, sizeof(size), &size))
            continue;
        BITMAPINFO format = user::topDownPixels(size.bmWidth, size.bmHeight);
        std::vector<std::uint32_t> rows(std::size_t(size.bmWidth) * std::size_t(size.bmHeight));
        GetDIBits(dc, bitmap, 0, UINT(size.bmHeight), rows.data(), &format, DIB_RGB_COLORS);
        pixels.insert(pixels.end(), rows.begin(), rows.end());
        DeleteObject(bitmap);
    }
    DeleteDC(dc);
    return pixels;
}

// The group holds the file's six images as they are: its directory is the file's, each entry
// naming the RT_ICON that holds the image's bytes where the file gives their place.
TEST(Icon, TheBuiltInIconIsTheGroupOfTheIcoFileTheProgramWasBuiltWith) {
    const std::string file = icoFile();
    ASSERT_GE(file.size(), 6u + 16u * 6u);
    const auto built = builtInIcon();
    const std::string group(built.begin(), built.end());
    ASSERT_EQ(group.size(), 6u + 14u * 6u);
    EXPECT_EQ(group.substr(0, 6), std::string("\0\0\1\0\6\0", 6));
    EXPECT_EQ(group.substr(0, 6), file.substr(0, 6));
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        const std::size_t fileEntry = 6 + 16 * i;
        const std::size_t groupEntry = 6 + 14 * i;
        EXPECT_EQ(group.substr(groupEntry, 12), file.substr(fileEntry, 12));
        const auto image = forms::win32::Resource(
            MAKEINTRESOURCEW(littleEndian(group, groupEntry + 12, 2)), RT_ICON);
        ASSERT_TRUE(image);
        EXPECT_TRUE(*image == file.substr(littleEndian(file, fileEntry + 12, 4),
                                          littleEndian(file, fileEntry + 8, 4)));
    }
    const auto none = forms::MakeBuiltInKey(forms::BuiltInKind::Icon, "NOSUCHICON");
    ASSERT_TRUE(none);
    EXPECT_FALSE(forms::win32::BuiltInResource(*none));
}

// The same image as the system itself takes from the .ico file for that size.
TEST(Icon, IsMadeAtEachSizeAskedForFromTheFilesImages) {
    const auto group = builtInIcon();
    const std::wstring path = forms::win32::Wide(MAIN_ICON_FILE);
    for (int size : {16, 24, 32, 48, 64}) { // the file's own sizes and others, scaled
        SCOPED_TRACE(size);
        const HICON icon = forms::win32::IconOfSize(group, size, size);
        EXPECT_EQ(user::iconWidth(icon), size);
        const auto fromFile = static_cast<HICON>(
            LoadImageW(nullptr, path.c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE));
        ASSERT_NE(fromFile, nullptr);
        const auto made = pixelsOf(icon);
        EXPECT_FALSE(made.empty());
        EXPECT_TRUE(made == pixelsOf(fromFile));
        DestroyIcon(fromFile);
        DestroyIcon(icon);
    }
}

// Cut within its directory, or naming images the executable does not have.
TEST(Icon, AGroupCutShortOrNamingNoImageMakesNoIcon) {
    const auto group = builtInIcon();
    const std::size_t directory = 6 + 14 * 6;
    ASSERT_EQ(group.size(), directory);
    std::vector<std::vector<std::uint8_t>> broken;
    for (std::size_t length : {std::size_t(0), std::size_t(5), std::size_t(6 + 14), directory - 1})
        broken.emplace_back(group.begin(), group.begin() + std::ptrdiff_t(length));
    auto elsewhere = group;
    for (std::size_t entry = 6; entry < directory; entry += 14) {
        elsewhere[entry + 12] = 0xE7; // image 999
        elsewhere[entry + 13] = 0x03;
    }
    broken.push_back(elsewhere);
    for (const auto& bytes : broken) {
        SCOPED_TRACE(std::to_string(bytes.size()) + " bytes");
        const HICON icon = forms::win32::IconOfSize(bytes, 32, 32);
        EXPECT_EQ(icon, nullptr);
        if (icon)
            DestroyIcon(icon);
    }
}

} // namespace
