// Writes the site's page with the main window in it: the markup the program puts into the page,
// shown, inert, until the program has started and shows its own. Run by the build under node.
//
//   zorvik_stand_in LAYOUT PAGE ICON OUT
//
// LAYOUT is the main form's layout file, named for its class; PAGE the page, with
// <!--looks--> where the style sheet goes and <!--stand-in--> where the window goes; ICON the
// address of the window's icon in the site.

#include "DesktopColour.h"
#include "Error.h"
#include "LayoutReader.h"
#include "WebMarkup.h"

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

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s LAYOUT PAGE ICON OUT\n", argv[0]);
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
                "<style id=\"zv-style\">" + forms::web::StyleSheet() + "</style>");
        // The first window the program makes, as it will have it.
        putInto(page, "<!--stand-in-->",
                "<div class=\"zv-desktop zv-stand-in\" inert aria-hidden=\"true\">" +
                    forms::web::WindowMarkup(form, 1, argv[3], forms::web::Opening::Shown) +
                    "</div>");
        std::ofstream out(argv[4], std::ios::binary);
        out << page;
        if (!out.flush())
            throw forms::Error(std::string("cannot write ") + argv[4]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
