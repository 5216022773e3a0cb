// Writes the site's page with the main window in it: the markup the program puts into the page,
// shown until the program has started and shows its own, and the page's listeners, live from
// the start, which keep what the user gives it meanwhile for the program. Run by the build under
// node.
//
//   zorvik_stand_in LAYOUT PAGE ICON LISTENERS OUT
//
// LAYOUT is the main form's layout file, named for its class; PAGE the page, with
// <!--looks--> where the style sheet goes, <!--listeners--> where the listeners' script goes
// and <!--stand-in--> where the window goes; ICON the address of the window's icon in the site;
// LISTENERS the listeners' script.

#include "DesktopColour.h"
#include "Error.h"
#include "LayoutReader.h"
#include "WebLooks.h"
#include "WebMarkup.h"
#include "WindowRules.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw forms::Error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void putInto(std::string& page, const std::string& marker, const std::string& with) {
    const std::size_t at = page.find(marker);
    if (at == std::string::npos)
        throw forms::Error("the page has no " + marker);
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

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s LAYOUT PAGE ICON LISTENERS OUT\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path layout = argv[1];
        forms::layout::Form form =
            forms::layout::ReadLayout(layout.stem().string(), fileText(layout));
        // As the program's core resolves it on a page, which has no system colours.
        forms::ResolveDesktopColour(
            form, [](std::uint8_t) -> std::optional<zorvik::TColor> { return std::nullopt; });
        std::string page = fileText(argv[2]);
        putInto(page, "<!--looks-->",
                "<style id=\"zv-style\">" + forms::web::StyleSheet() + "</style>\n<style>" +
                    standInStyle(form) + "\n</style>");
        putInto(page, "<!--listeners-->", "<script>\n" + fileText(argv[4]) + "</script>");
        // The first window the program makes, as it will have it; screen readers meet only the
        // program's own.
        putInto(page, "<!--stand-in-->",
                "<div class=\"zv-desktop zv-stand-in\" aria-hidden=\"true\">" +
                    forms::web::WindowMarkup(form, 1, argv[3], forms::web::Opening::Shown) +
                    "</div>");
        std::ofstream out(argv[5], std::ios::binary);
        out << page;
        if (!out.flush())
            throw forms::Error(std::string("cannot write ") + argv[5]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
