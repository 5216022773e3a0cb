// The build's tool for the browser program's pages, run under node: writes what the pages have
// of the program before it runs.
//
//   zorvik_write_page listeners TEMPLATE OUT
//     The page's listeners, from their template with @PAGE_PROTOCOL@ where the page's protocol
//     (PageProtocol.h) goes.
//   zorvik_write_page stand-in LAYOUT PAGE ICON LISTENERS OUT
//     The site's page with the main window in it: the markup the program puts into the page,
//     shown until the program has started and shows its own, and the page's listeners, live from
//     the start, which keep what the user gives it meanwhile for the program. LAYOUT is the main
//     form's layout file, named for its class; PAGE the page, with <!--looks--> where the style
//     sheet goes, <!--listeners--> where the listeners' script goes and <!--stand-in--> where the
//     window goes; ICON the address of the window's icon in the page; LISTENERS the listeners.
//   zorvik_write_page protocol
//     The page's protocol as the listeners take it, on standard output.

#include "DesktopColour.h"
#include "Error.h"
#include "LayoutReader.h"
#include "PageProtocol.h"
#include "WebLooks.h"
#include "WebMarkup.h"
#include "WindowRules.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw forms::Error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush())
        throw forms::Error("cannot write " + path.string());
}

// The one place of the marker filled.
void putInto(std::string& page, const std::string& marker, const std::string& with) {
    const std::size_t at = page.find(marker);
    if (at == std::string::npos || page.find(marker, at + 1) != std::string::npos)
        throw forms::Error("the page has not one " + marker);
    page.replace(at, marker.size(), with);
}

// Where the stand-in stands, by the core's rule for a designed window on a page, which keeps it
// in view: its place on a page as wide as the frame reaches, and a media query for each width
// below at which the rule places it anew, so that it stands where the program will put it
// whatever the page's width. Until the program runs it shows the busy cursor but over its
// buttons, menus and close box, whose clicks the program takes; its client area takes no
// pointer, so that its corner resizes nothing the program could not take over.
std::string standInStyle(const forms::layout::Form& form) {
    const forms::rules::Size frame = forms::web::FrameSize(form);
    const forms::layout::Rect designed{form.left, form.top, frame.width, frame.height};
    const auto placed = [&designed](int width) {
        return forms::rules::DesignedInView({0, 0, width, designed.top + designed.height},
                                            designed);
    };
    const auto rule = [](const forms::layout::Rect& at) {
        return ".zv-stand-in > .zv-window { left: " + forms::web::CssPixels(at.left) +
               "; top: " + forms::web::CssPixels(at.top) + "; }";
    };
    forms::layout::Rect wider = placed(designed.left + designed.width);
    std::string style = rule(wider);
    for (int width = designed.left + designed.width - 1; width > 0; --width) {
        const forms::layout::Rect at = placed(width);
        if (at.left != wider.left || at.top != wider.top)
            style +=
                "\n@media (width < " + forms::web::CssPixels(width + 1) + ") { " + rule(at) + " }";
        wider = at;
    }
    return style + R"css(
.zv-stand-in .zv-window { cursor: progress; }
.zv-stand-in .zv-client { pointer-events: none; }
.zv-stand-in .zv-client button { pointer-events: auto; })css";
}

void listeners(const std::string& from, const std::string& to) {
    std::string script = fileText(from);
    putInto(script, "@PAGE_PROTOCOL@", forms::web::page::Script());
    write(to, script);
}

void standIn(const std::filesystem::path& layout, const std::string& pagePath,
             const std::string& icon, const std::string& listenersPath, const std::string& to) {
    forms::layout::Form form = forms::layout::ReadLayout(layout.stem().string(), fileText(layout));
    // As the program's core resolves it on a page, which has no system colours.
    forms::ResolveDesktopColour(
        form, [](std::uint8_t) -> std::optional<zorvik::TColor> { return std::nullopt; });
    std::string page = fileText(pagePath);
    putInto(page, "<!--looks-->",
            "<style id=\"zv-style\">" + forms::web::StyleSheet() + "</style>\n<style>" +
                standInStyle(form) + "\n</style>");
    putInto(page, "<!--listeners-->", "<script>\n" + fileText(listenersPath) + "</script>");
    // The first window the program makes, as it will have it; screen readers meet only the
    // program's own.
    putInto(page, "<!--stand-in-->",
            "<div class=\"zv-desktop zv-stand-in\" aria-hidden=\"true\">" +
                forms::web::WindowMarkup(form, 1, icon, forms::web::Opening::Shown) + "</div>");
    write(to, page);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "listeners") {
            listeners(argv[2], argv[3]);
        } else if (args.size() == 6 && args[0] == "stand-in") {
            standIn(argv[2], argv[3], argv[4], argv[5], argv[6]);
        } else if (args.size() == 1 && args[0] == "protocol") {
            std::printf("%s\n", forms::web::page::Script().c_str());
        } else {
            std::fprintf(stderr,
                         "usage: %s listeners TEMPLATE OUT\n"
                         "       %s stand-in LAYOUT PAGE ICON LISTENERS OUT\n"
                         "       %s protocol\n",
                         argv[0], argv[0], argv[0]);
            return 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
