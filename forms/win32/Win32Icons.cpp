// The icons: an icon group's images, as windres keeps them in the executable, made at the sizes
// a window shows at its density.

#include "Win32Backend.h"

#include <cstddef>
#include <utility>

namespace forms::win32 {

namespace {

// A group's directory: reserved, kind (1: an icon), the number of images; then an entry of 14
// bytes for each image, ending in the number of the image's own RT_ICON resource.
constexpr std::size_t Head = 6;
constexpr std::size_t Entry = 14;

std::size_t imageCount(IconFile group) {
    return std::size_t(group[4]) | std::size_t(group[5]) << 8;
}

} // namespace

// The system chooses among a group's images; the one it names is made that size.
HICON IconOfSize(IconFile group, int width, int height) {
    if (group.size() < Head || group.size() < Head + imageCount(group) * Entry)
        return nullptr;
    // The call reads the directory and writes nothing, but takes it unqualified.
    const int number = LookupIconIdFromDirectoryEx(const_cast<std::uint8_t*>(group.data()), TRUE,
                                                   width, height, LR_DEFAULTCOLOR);
    if (number < 1)
        return nullptr;
    const auto image = Resource(MAKEINTRESOURCEW(number), RT_ICON);
    if (!image)
        return nullptr;
    return CreateIconFromResourceEx(reinterpret_cast<BYTE*>(const_cast<char*>(image->data())),
                                    DWORD(image->size()), TRUE, 0x00030000, width, height,
                                    LR_DEFAULTCOLOR);
}

Win32Icons::Win32Icons(IconFile group, int dpi)
    : m_big(IconOfSize(group, SystemMetric(SM_CXICON, dpi), SystemMetric(SM_CYICON, dpi)))
    , m_small(IconOfSize(group, SystemMetric(SM_CXSMICON, dpi), SystemMetric(SM_CYSMICON, dpi))) {}

Win32Icons::~Win32Icons() {
    destroy();
}

Win32Icons::Win32Icons(Win32Icons&& other) noexcept
    : m_big(std::exchange(other.m_big, nullptr))
    , m_small(std::exchange(other.m_small, nullptr)) {}

Win32Icons& Win32Icons::operator=(Win32Icons&& other) noexcept {
    if (this != &other) {
        destroy();
        m_big = std::exchange(other.m_big, nullptr);
        m_small = std::exchange(other.m_small, nullptr);
    }
    return *this;
}

void Win32Icons::destroy() {
    for (const HICON icon : {m_big, m_small})
        if (icon)
            DestroyIcon(icon);
    m_big = m_small = nullptr;
}

namespace {

struct IconClass {
    std::string icon;
    int dpi;
    std::wstring name;
    Win32Icons icons;
};

std::vector<IconClass>& iconClasses() {
    static std::vector<IconClass> classes;
    return classes;
}

} // namespace

std::wstring Win32Icons::ClassFor(HINSTANCE instance, WNDPROC proc, std::wstring_view base,
                                  const std::string& icon, IconFile group, int dpi) {
    auto& classes = iconClasses();
    for (const IconClass& c : classes)
        if (c.icon == icon && c.dpi == dpi)
            return c.name;
    IconClass made{icon, dpi, std::wstring(base) + L" " + Wide(icon) + L" " + std::to_wstring(dpi),
                   Win32Icons(group, dpi)};
    RegisterWindowClass(instance, proc, made.name.c_str(), made.icons.Big(), made.icons.Small());
    classes.push_back(std::move(made));
    return classes.back().name;
}

void Win32Icons::UnregisterClasses(HINSTANCE instance) {
    for (const IconClass& c : iconClasses())
        UnregisterWindowClass(instance, c.name.c_str());
    iconClasses().clear();
}

} // namespace forms::win32
