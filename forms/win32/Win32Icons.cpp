#include "Win32Backend.h"

#include <cstddef>

namespace forms::win32 {

// An .ico file's directory and a resource's icon group differ only in the ends of their
// entries: the file's 16 bytes end with the image's place in the file, the group's 14 with the
// number of the image's own RT_ICON resource. The 12 bytes before are the same.
namespace {

constexpr std::size_t Head = 6; // reserved, kind (1: an icon), the number of images
constexpr std::size_t FileEntry = 16;
constexpr std::size_t GroupEntry = 14;
// Width, height, colours, reserved, planes, bits a pixel, the image's size in bytes.
constexpr std::size_t SharedFields = 12;

std::uint32_t readLittleEndian(const std::uint8_t* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}

template <class Bytes> void appendLittleEndian(Bytes& to, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        to.push_back(typename Bytes::value_type(value >> (8 * i) & 0xFF));
}

const std::uint8_t* bytesOf(const std::string& data) {
    return reinterpret_cast<const std::uint8_t*>(data.data());
}

} // namespace

std::optional<std::string> IconFileResource(const std::wstring& name) {
    const auto group = Resource(name.c_str(), RT_GROUP_ICON);
    if (!group || group->size() < Head)
        return std::nullopt;
    const std::size_t count = readLittleEndian(bytesOf(*group) + 4, 2);
    if (group->size() < Head + count * GroupEntry)
        return std::nullopt;
    std::string file = group->substr(0, Head);
    std::string images;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = Head + i * GroupEntry;
        const auto number = readLittleEndian(bytesOf(*group) + entry + SharedFields, 2);
        const auto image = Resource(MAKEINTRESOURCEW(number), RT_ICON);
        if (!image)
            return std::nullopt;
        file += group->substr(entry, SharedFields);
        appendLittleEndian(file, std::uint32_t(Head + count * FileEntry + images.size()), 4);
        images += *image;
    }
    return file + images;
}

// The system chooses among a group's images; so the file's directory is made a group's, whose
// images are numbered from 1 in the file's order.
HICON IconOfSize(const std::vector<std::uint8_t>& ico, int width, int height) {
    if (ico.size() < Head)
        return nullptr;
    const std::size_t count = readLittleEndian(ico.data() + 4, 2);
    if (ico.size() < Head + count * FileEntry)
        return nullptr;
    std::vector<std::uint8_t> group(ico.begin(), ico.begin() + Head);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = ico.data() + Head + i * FileEntry;
        group.insert(group.end(), entry, entry + SharedFields);
        appendLittleEndian(group, std::uint32_t(i + 1), 2);
    }
    const int number =
        LookupIconIdFromDirectoryEx(group.data(), TRUE, width, height, LR_DEFAULTCOLOR);
    if (number < 1 || std::size_t(number) > count)
        return nullptr;
    const std::uint8_t* entry = ico.data() + Head + std::size_t(number - 1) * FileEntry;
    const std::size_t size = readLittleEndian(entry + SharedFields - 4, 4);
    const std::size_t at = readLittleEndian(entry + SharedFields, 4);
    if (at > ico.size() || size > ico.size() - at)
        return nullptr;
    // The call reads the image and writes nothing, but takes it unqualified.
    return CreateIconFromResourceEx(const_cast<std::uint8_t*>(ico.data() + at), DWORD(size), TRUE,
                                    0x00030000, width, height, LR_DEFAULTCOLOR);
}

} // namespace forms::win32
