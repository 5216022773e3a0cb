// The icon as the Win32 backend has it: the .ico file made again from the executable's
// resources, and the native icons made from that file at each size a window asks for.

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

std::string builtInIcon() {
    const auto key = forms::MakeBuiltInKey(forms::BuiltInKind::Icon, "MAINICON");
    const auto file = key ? forms::win32::BuiltInResource(*key) : std::nullopt;
    return file.value_or("");
}

TEST(Icon, TheBuiltInIconIsTheIcoFileTheProgramWasBuiltWith) {
    std::ifstream in(MAIN_ICON_FILE, std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(builtInIcon() == file);
    const auto none = forms::MakeBuiltInKey(forms::BuiltInKind::Icon, "NOSUCHICON");
    ASSERT_TRUE(none);
    EXPECT_FALSE(forms::win32::BuiltInResource(*none));
}

TEST(Icon, IsMadeAtEachSizeAskedForFromTheFilesImages) {
    const auto ico = bytesOf(builtInIcon());
    for (int size : {16, 24, 32, 48, 64}) { // the file's own sizes and others, scaled
        const HICON icon = forms::win32::IconOfSize(ico, size, size);
        EXPECT_EQ(user::iconWidth(icon), size) << size;
        DestroyIcon(icon);
    }
}

// Cut within its directory, or before its images.
TEST(Icon, AFileCutShortMakesNoIcon) {
    const auto ico = bytesOf(builtInIcon());
    const std::size_t directory = 6 + 16 * 6;
    ASSERT_GT(ico.size(), directory);
    for (std::size_t length : {std::size_t(0), std::size_t(5), std::size_t(6 + 16), directory}) {
        const std::vector<std::uint8_t> cut(ico.begin(), ico.begin() + std::ptrdiff_t(length));
        const HICON icon = forms::win32::IconOfSize(cut, 32, 32);
        EXPECT_EQ(icon, nullptr) << length << " bytes";
        if (icon)
            DestroyIcon(icon);
    }
}

} // namespace
