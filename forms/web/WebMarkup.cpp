#include "WebMarkup.h"

#include "Error.h"
#include "WebLooks.h"
#include "WindowRules.h"

#include <utility>
#include <vector>

namespace forms::web {

namespace {

const char* bevelShadow(layout::Bevel bevel, int ring) {
    static const char* const shadows[2][2] = {
        {"inset 1px 1px #fff, inset -1px -1px #808080",
         "inset 1px 1px #808080, inset -1px -1px #fff"},
        {"inset 2px 2px #fff, inset -2px -2px #808080",
         "inset 2px 2px #808080, inset -2px -2px #fff"},
    };
    return shadows[ring][bevel == layout::Bevel::Raised ? 0 : 1];
}

// An element's attributes, written as they are added.
class Tag {
public:
    Tag(std::string& out, const char* name)
        : m_out(out) {
        m_out += '<';
        m_out += name;
    }
    Tag& operator()(const char* name, std::string_view value) {
        m_out += ' ';
        m_out += name;
        m_out += "=\"";
        m_out += Escaped(value);
        m_out += '"';
        return *this;
    }
    void close() { m_out += '>'; }

private:
    std::string& m_out;
};

std::string fontStyle(const layout::Font& font) {
    std::string style = "font-family: " + CssFaces(font.name) + ";";
    if (font.height > 0)
        style += " font-size: " + CssPixels(font.height) + ";";
    return style;
}

// A caption with its '&' letter underlined, as menus show it; the letter, as a key gives it,
// in data-letter.
void menuItem(std::string& out, std::string_view caption, const std::string& item,
              const std::string& name, bool title) {
    const Marked m = MarkedLetter(caption);
    Tag tag(out, "div");
    tag("role", "menuitem")("tabindex", "-1");
    if (title)
        tag("aria-haspopup", "menu")("aria-expanded", "false");
    tag("data-item", item)("data-name", name);
    if (!m.letter.empty())
        tag("data-letter", KeyLetter(m.letter));
    tag.close();
    out += Escaped(m.before);
    if (!m.letter.empty())
        out += "<u>" + Escaped(m.letter) + "</u>" + Escaped(m.after);
    out += "</div>";
}

void menuBar(std::string& out, const layout::Form& form) {
    Tag(out, "div")("class", "zv-menubar")("role", "menubar")("data-name", form.menuBarName)
        .close();
    for (std::size_t m = 0; m < form.menus.size(); ++m) {
        const layout::Menu& menu = form.menus[m];
        out += "<div class=\"zv-menu\">";
        menuItem(out, menu.caption, std::to_string(m), menu.name, true);
        out += "<div class=\"zv-popup\" role=\"menu\" hidden>";
        for (std::size_t i = 0; i < menu.items.size(); ++i)
            menuItem(out, menu.items[i].caption, std::to_string(m) + "." + std::to_string(i),
                     menu.items[i].name, false);
        out += "</div></div>";
    }
    out += "</div>";
}

// The focus stop that holds the focus and the button that wears the default frame as the window
// is shown; none while it is hidden.
struct Shown {
    const layout::Control* focused = nullptr;
    const layout::Control* framed = nullptr;
};

// Where the window's rules put them as it is first shown.
Shown shownStops(const layout::Form& form) {
    const std::vector<const layout::Control*> order = rules::FocusOrder(form);
    const rules::FirstStops first = rules::FirstShown(form);
    return {first.focused ? order[*first.focused] : nullptr,
            first.framed ? order[*first.framed] : nullptr};
}

// The classes of a focus stop that holds the focus or wears the default frame as the window shows.
std::string stopClasses(std::string classes, const layout::Control& c, Shown shown) {
    for (const auto& [has, name] :
         {std::pair{&c == shown.framed, "zv-default"}, std::pair{&c == shown.focused, "zv-focus"}})
        if (has)
            classes += (classes.empty() ? "" : " ") + std::string(name);
    return classes;
}

// Each focus stop (a button, an edit field, a bit cell) is numbered by its place among the
// window's stops, in the layout's order, depth first: its data-stop, by which the page's
// listeners name it.
void controls(std::string& out, const std::vector<layout::Control>& controls, Shown shown,
              int& stops) {
    for (const layout::Control& c : controls) {
        const layout::Rect& b = c.bounds;
        std::string style = "left: " + CssPixels(b.left) + "; top: " + CssPixels(b.top) + "; " +
                            fontStyle(c.font) + " background: " + CssColour(c.colour) + ";";
        // Every control but a label keeps the layout's size.
        const std::string size =
            " width: " + CssPixels(b.width) + "; height: " + CssPixels(b.height) + ";";
        switch (c.kind) {
        case layout::ControlClass::Label:
            // A word-wrapped label breaks its lines within its width; its height, and any
            // other label's size, is its text's.
            style += " color: " + CssColour(c.font.colour) +
                     "; width: " + (c.wordWrap ? CssPixels(b.width) : "auto") + "; height: auto;";
            {
                Tag tag(out, "div");
                tag("class", c.wordWrap ? "zv-label zv-wrap" : "zv-label")("data-name", c.name);
                // Live from the start: a region that appears with its text is not announced.
                if (c.live)
                    tag("role", "status")("aria-live", "polite");
                tag("style", style).close();
            }
            out += Escaped(c.caption) + "</div>";
            break;
        case layout::ControlClass::Button: {
            // The caption's colour holds while the button is enabled; disabled, it is greyed.
            style += size + " --zv-text: " + CssColour(c.font.colour) + ";";
            if (c.cursor == layout::Cursor::HandPoint)
                style += " cursor: pointer;";
            const std::string classes = stopClasses("", c, shown);
            Tag tag(out, "button");
            if (!classes.empty())
                tag("class", classes);
            tag("type", "button")("data-name", c.name)("data-stop",
                                                       std::to_string(stops++))("style", style)
                .close();
            out += Escaped(c.caption) + "</button>";
            break;
        }
        case layout::ControlClass::Edit: {
            style += size + " --zv-text: " + CssColour(c.font.colour) + ";";
            Tag tag(out, "input");
            tag("class", stopClasses("zv-edit", c, shown))("type", "text")("data-name", c.name)(
                "data-stop", std::to_string(stops++));
            if (c.maxLength > 0)
                tag("maxlength", std::to_string(c.maxLength));
            tag("value", c.caption)("spellcheck", "false")("autocomplete", "off")("style", style)
                .close();
            break;
        }
        case layout::ControlClass::BitCell: {
            // Its name for screen readers is the program's to give (aria-label); the mark is
            // the zv-marked class.
            style += size + " --zv-text: " + CssColour(c.font.colour) + ";";
            Tag(out, "button")("class", stopClasses("zv-cell", c, shown))("type", "button")(
                "data-name", c.name)("data-stop", std::to_string(stops++))("style", style)
                .close();
            out += Escaped(c.caption) + "</button>";
            break;
        }
        case layout::ControlClass::Panel: {
            std::string shadow;
            int ring = 0;
            for (layout::Bevel bevel : {c.bevelOuter, c.bevelInner}) {
                if (bevel == layout::Bevel::None)
                    continue;
                shadow += (shadow.empty() ? "" : ", ") + std::string(bevelShadow(bevel, ring++));
            }
            style += size;
            if (!shadow.empty())
                style += " box-shadow: " + shadow + ";";
            Tag(out, "div")("class", "zv-panel")("data-name", c.name)("style", style).close();
            // Read as one line, the hint the program gives it, in place of what it holds.
            if (c.readAsOneLine)
                out += "<span class=\"zv-spoken\"></span><div aria-hidden=\"true\">";
            web::controls(out, c.controls, shown, stops);
            out += c.readAsOneLine ? "</div></div>" : "</div>";
            break;
        }
        case layout::ControlClass::Image:
            // The program draws the picture once it has the canvas.
            style += size;
            Tag(out, "canvas")("role", "img")("aria-label", c.hint.empty() ? c.name : c.hint)(
                "data-name", c.name)("style", style)
                .close();
            out += "</canvas>";
            break;
        }
    }
}

} // namespace

std::string Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string WindowMarkup(const layout::Form& form, int id, const std::string& iconAddress,
                         Opening opening) {
    const bool shown = opening == Opening::Shown;
    if (shown && form.position != layout::Position::Designed)
        throw Error("Layout of " + form.className +
                    ": a window placed on the screen is placed only once the page is laid out");
    const bool dialog = form.borderStyle == layout::BorderStyle::Dialog;
    const std::string captionId = "zv-caption-" + std::to_string(id);
    std::string out;
    Tag window(out, "div");
    window("class", shown ? "zv-window zv-active" : "zv-window")("data-id", std::to_string(id))(
        "data-form", form.className)("tabindex", "-1")("role", dialog ? "dialog" : "region")(
        "aria-labelledby", captionId);
    // Shown, it stands where the page's own style places it.
    if (!shown)
        window("style", "visibility: hidden;");
    window.close();

    out += "<div class=\"zv-title\">";
    if (!iconAddress.empty())
        Tag(out, "img")("alt", "")("src", iconAddress).close();
    Tag(out, "span")("id", captionId).close();
    out += Escaped(form.caption) + "</span>";
    if (form.systemMenu)
        out += "<button class=\"zv-close\" tabindex=\"-1\" data-close aria-label=\"Закрыть\">"
               "</button>";
    out += "</div>";

    if (!form.menus.empty())
        menuBar(out, form);

    std::string client = "zv-client";
    if (form.borderStyle == layout::BorderStyle::Sizeable)
        client += " zv-resizable";
    Tag(out, "div")("class", client)("style", "width: " + CssPixels(form.clientWidth) +
                                                  "; height: " + CssPixels(form.clientHeight) +
                                                  "; background: " + CssColour(form.colour) +
                                                  "; color: " + CssColour(form.font.colour) + "; " +
                                                  fontStyle(form.font))
        .close();
    int stops = 0;
    controls(out, form.controls, shown ? shownStops(form) : Shown{}, stops);
    out += "</div></div>";
    return out;
}

} // namespace forms::web
