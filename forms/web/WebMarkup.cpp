#include "WebMarkup.h"

#include "DesktopColour.h"
#include "Error.h"
#include "WindowRules.h"

#include <algorithm>

namespace forms::web {

const char* const StyleSheet = R"css(
.zv-desktop { position: relative; }
.zv-window { position: absolute; box-sizing: border-box; padding: 3px; background: #d4d0c8;
  border: 1px solid; border-color: #d4d0c8 #404040 #404040 #d4d0c8;
  box-shadow: inset 1px 1px #fff, inset -1px -1px #808080; outline: none; }
.zv-window.zv-centred { position: fixed; }
.zv-title { display: flex; align-items: center; height: 18px; padding: 0 2px; gap: 3px;
  background: linear-gradient(to right, #808080, #b5b5b5); color: #d4d0c8;
  font: bold 11px "Liberation Sans", Arimo, Arial, sans-serif; white-space: pre; }
.zv-active > .zv-title { background: linear-gradient(to right, #0a246a, #a6caf0); color: #fff; }
.zv-title img { width: 16px; height: 16px; }
.zv-title span { flex: 1; overflow: hidden; }
.zv-close { width: 16px; height: 14px; padding: 0; border: 1px solid;
  border-color: #fff #404040 #404040 #fff; background: #d4d0c8 url("data:image/svg+xml,\
%3Csvg xmlns='http://www.w3.org/2000/svg' width='8' height='7'%3E%3Cpath d='M0 0L8 7M8 0L0 7' \
stroke='black' stroke-width='1.6'/%3E%3C/svg%3E") center no-repeat; }
.zv-menubar { display: flex; height: 18px; font: 12px "Liberation Sans", Arimo, Arial, sans-serif;
  user-select: none; }
.zv-menu { position: relative; }
.zv-menu > [role="menuitem"] { padding: 2px 6px; cursor: default; outline: none; }
.zv-popup { position: absolute; left: 0; top: 18px; z-index: 1; min-width: 120px; padding: 2px;
  background: #d4d0c8; border: 1px solid; border-color: #fff #404040 #404040 #fff; }
.zv-popup[hidden] { display: none; }
.zv-popup > [role="menuitem"] { padding: 3px 16px; white-space: pre; outline: none; }
.zv-menu [role="menuitem"]:focus, .zv-lit { background: #0a246a; color: #fff; }
.zv-client { position: relative; overflow: hidden; }
.zv-resizable { resize: both; }
.zv-client * { box-sizing: border-box; }
.zv-label, .zv-client button, .zv-panel, .zv-client canvas { position: absolute; margin: 0; }
.zv-label { line-height: normal; white-space: pre; overflow: visible; }
.zv-label.zv-wrap { white-space: pre-wrap; }
.zv-client button { padding: 0; color: var(--zv-text, #000); background: #d4d0c8; border: 1px solid;
  border-color: #fff #404040 #404040 #fff; box-shadow: inset -1px -1px #808080; }
.zv-client button:active:not(:disabled) { border-color: #404040 #fff #fff #404040;
  box-shadow: inset 1px 1px #808080; }
.zv-client button:focus-visible, .zv-client button:focus, .zv-client button.zv-focus {
  outline: 1px dotted #000;
  outline-offset: -4px; }
.zv-client button:disabled { color: #808080; text-shadow: 1px 1px #fff; }
.zv-default { box-shadow: inset -1px -1px #808080, 0 0 0 1px #000; }
.zv-client canvas { image-rendering: pixelated; }
.zv-box-text { margin: 0; padding: 12px 16px 8px 60px; min-height: 32px; white-space: pre-wrap;
  font: 12px "Liberation Sans", Arimo, Arial, sans-serif; min-width: 120px; max-width: 420px; }
.zv-box { padding-bottom: 0; }
.zv-stop { position: absolute; left: 16px; top: 32px; width: 32px; height: 32px;
  border-radius: 50%; background: #d00000; }
.zv-stop::before, .zv-stop::after { content: ""; position: absolute; left: 7px; top: 14px;
  width: 18px; height: 4px; background: #fff; transform: rotate(45deg); }
.zv-stop::after { transform: rotate(-45deg); }
.zv-box-buttons { text-align: center; padding: 4px 0 8px; }
.zv-box-buttons button { position: static; width: 75px; height: 23px; }
)css";

namespace {

std::string hex(zorvik::TColor rgb) {
    static const char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (std::uint8_t part : {zorvik::redOf(rgb), zorvik::greenOf(rgb), zorvik::blueOf(rgb)}) {
        text += digits[part >> 4];
        text += digits[part & 0xF];
    }
    return text;
}

// The classic desktop's colours: a page has no system palette of its own to take them from.
zorvik::TColor systemColour(std::uint8_t index) {
    switch (index) {
    case 1: // desktop
        return ClassicDesktop;
    case 8:  // window text
    case 18: // button text
        return 0x000000;
    case 13: // selection highlight
        return 0x6A240A;
    case 15: // button face
        return 0xC8D0D4;
    }
    throw Error("Unknown system colour " + std::to_string(index));
}

// Metrically close to the faces the layouts were drawn with, and with Cyrillic letters; the
// browser takes the first the machine has.
const char* const StandIns = "\"Liberation Sans\", Arimo, Arial, sans-serif";

// A marked letter as a key gives it: Latin and Cyrillic capitals made small, as the page's
// keys come without Shift.
std::string lowerCase(std::string letter) {
    if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z')
        return std::string(1, char(letter[0] - 'A' + 'a'));
    if (letter.size() != 2)
        return letter;
    const unsigned code = (unsigned(letter[0]) & 0x1F) << 6 | (unsigned(letter[1]) & 0x3F);
    unsigned small = code;
    if (code >= 0x400 && code <= 0x40F)
        small = code + 0x50; // Ѐ to Џ
    else if (code >= 0x410 && code <= 0x42F)
        small = code + 0x20; // А to Я
    if (small == code)
        return letter;
    return {char(0xC0 | small >> 6), char(0x80 | (small & 0x3F))};
}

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
        tag("data-letter", lowerCase(m.letter));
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

void controls(std::string& out, const std::vector<layout::Control>& controls,
              const layout::Control* focused) {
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
            Tag(out, "div")("class", c.wordWrap ? "zv-label zv-wrap"
                                                : "zv-label")("data-name", c.name)("style", style)
                .close();
            out += Escaped(c.caption) + "</div>";
            break;
        case layout::ControlClass::Button: {
            // The caption's colour holds while the button is enabled; disabled, it is greyed.
            style += size + " --zv-text: " + CssColour(c.font.colour) + ";";
            if (c.cursor == layout::Cursor::HandPoint)
                style += " cursor: pointer;";
            std::string classes = c.isDefault ? "zv-default" : "";
            if (&c == focused)
                classes += classes.empty() ? "zv-focus" : " zv-focus";
            Tag(out, "button")("class", classes)("type", "button")("data-name", c.name)("style",
                                                                                        style)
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
            web::controls(out, c.controls, focused);
            out += "</div>";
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

std::string CssPixels(int pixels) {
    return std::to_string(pixels) + "px";
}

std::string CssColour(zorvik::TColor colour) {
    return hex(zorvik::isSystemColour(colour) ? systemColour(zorvik::systemIndex(colour)) : colour);
}

std::string CssFaces(const std::string& face) {
    std::string quoted;
    for (char c : face)
        if (c != '"' && c != '\\')
            quoted += c;
    return quoted.empty() ? StandIns : "\"" + quoted + "\", " + StandIns;
}

Marked MarkedLetter(std::string_view caption) {
    Marked marked;
    std::string* part = &marked.before;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') {
            *part += '&';
            ++i;
        } else if (caption[i] == '&' && part == &marked.before && i + 1 < caption.size()) {
            // The letter is one character: its UTF-8 lead byte and what follows it.
            std::size_t end = i + 2;
            while (end < caption.size() && (caption[end] & 0xC0) == 0x80)
                ++end;
            marked.letter = caption.substr(i + 1, end - i - 1);
            part = &marked.after;
            i = end - 1;
        } else {
            *part += caption[i];
        }
    }
    return marked;
}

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
    if (shown && form.position == layout::Position::ScreenCenter)
        throw Error("Layout of " + form.className +
                    ": a centred window is placed only once the page is laid out");
    const bool dialog = form.borderStyle == layout::BorderStyle::Dialog;
    const std::string captionId = "zv-caption-" + std::to_string(id);
    std::string out;
    Tag(out, "div")("class", shown ? "zv-window zv-active" : "zv-window")(
        "data-id", std::to_string(id))("data-form", form.className)("tabindex", "-1")(
        "role", dialog ? "dialog" : "region")("aria-labelledby", captionId)(
        "style", shown ? "left: " + CssPixels(form.left) + "; top: " + CssPixels(form.top) + ";"
                       : std::string("visibility: hidden;"))
        .close();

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
    const auto stops = rules::FocusOrder(form);
    controls(out, form.controls, shown && !stops.empty() ? stops.front() : nullptr);
    out += "</div></div>";
    return out;
}

} // namespace forms::web
