/*
 * Puts a form's window into the page from its markup and keeps a peer for each control, found by
 * its data-name, so the core can reach controls by name and kind. The constructor registers the
 * window with the platform for its id, inserts the markup hidden, and then build wires the menus,
 * the controls and the focus order before handing the element to the page's listeners. The page's
 * events come back through Handle as stop numbers and menu places, which are mapped to layouts and
 * passed to WindowEvents. The menu bar's state is replaced whole by the answers of the core's
 * rules. While a menu is open, PutFocus defers focus moves until showMenuBar closes it.
 */
#include "WebBackend.h"

#include <algorithm>
#include <cmath>
#include <emscripten/val.h>
#include <utility>

namespace forms::web {

namespace {

val document() {
    return val::global("document");
}

val listeners() {
    return val::module_property("zorvik");
}

// An event's field, as the page's protocol names it.
val field(const val& event, std::string_view name) {
    return event[std::string(name)];
}

void attribute(val& element, const char* name, const std::string& value) {
    element.call<void>("setAttribute", val(name), val(value));
}

// Each built-in icon is made a page address once, from the file the first window that shows it
// is handed, and shared by every window that shows it.
std::string iconAddress(const std::string& name, IconFile icon) {
    // An empty icon file gives an empty address, and the markup then shows no icon. The cache is
    // keyed by name alone, so a later window with the same name but other bytes still gets the
    // first address.
    if (icon.empty())
        return {};
    static std::map<std::string, std::string> made;
    if (const auto known = made.find(name); known != made.end())
        return known->second;
    val parts = val::array();
    // new Uint8Array copies the bytes out of the module's memory view, so the Blob does not depend
    // on icon's storage outliving this call.
    parts.call<void>("push",
                     val::global("Uint8Array")
                         .new_(val(emscripten::typed_memory_view(icon.size(), icon.data()))));
    val type = val::object();
    type.set("type", val("image/x-icon"));
    const std::string address = val::global("URL").call<std::string>(
        "createObjectURL", val::global("Blob").new_(parts, type));
    return made.emplace(name, address).first->second;
}

// The window's markup put into the page in one piece, as its last window.
val inserted(const val& desktop, const std::string& markup) {
    // "beforeend" appends the parsed markup after the desktop's existing children, so
    // lastElementChild is the root of the markup just added, provided the markup is a single
    // element.
    desktop.call<void>("insertAdjacentHTML", val("beforeend"), val(markup));
    return desktop["lastElementChild"];
}

// Stretched, the canvas holds the picture's own pixels and the page scales them up unsmoothed;
// otherwise it shows them at their own size, cut at the bounds.
void draw(val canvas, const layout::Control& c, const Bitmap& picture) {
    // Take a 16x16 picture in 64x48 bounds. Stretched, the canvas is 16x16 and the page scales it
    // up (the sheet sets pixelated). Otherwise the canvas is 64x48, the picture sits at its
    // top-left and the rest stays blank; a picture larger than the bounds is cut.
    canvas.set("width", val(c.stretch ? picture.width : c.bounds.width));
    canvas.set("height", val(c.stretch ? picture.height : c.bounds.height));
    // Packed RGB gets an opaque alpha byte added. A 2x1 picture has 6 source bytes and gives 8.
    // The loop is bounded by the output, so rgb must hold at least width*height*3 bytes.
    std::vector<std::uint8_t> rgba(std::size_t(picture.width) * std::size_t(picture.height) * 4);
    for (std::size_t from = 0, to = 0; to < rgba.size(); from += 3, to += 4) {
        std::copy_n(picture.rgb.data() + from, 3, rgba.data() + to);
        rgba[to + 3] = 0xFF;
    }
    val pixels = val::global("Uint8ClampedArray")
                     .new_(val(emscripten::typed_memory_view(rgba.size(), rgba.data())));
    val image = val::global("ImageData").new_(pixels, picture.width, picture.height);
    canvas.call<val>("getContext", val("2d")).call<void>("putImageData", image, 0, 0);
}

} // namespace

// The initialisers depend on each other. Add's id goes into the markup, and the client area is
// looked up inside the inserted element. The window is also in the platform's map before its
// element exists.
WebWindow::WebWindow(WebPlatform& platform, const layout::Form& form, const Pictures& pictures,
                     IconFile icon, WindowEvents& events)
    : m_platform(platform)
    , m_form(form)
    , m_events(events)
    , m_id(platform.Add(*this))
    , m_element(inserted(platform.Desktop(),
                         WindowMarkup(form, m_id, iconAddress(form.icon, icon), Opening::Hidden)))
    , m_client(m_element.call<val>("querySelector", val(".zv-client"))) {
    build(form, pictures);
}

WebWindow::~WebWindow() {
    // Remove also clears the platform's active pointer when it points here, so SetActive never
    // calls ShowActive on a freed window.
    m_platform.Remove(m_id);
    m_element.call<void>("remove");
}

val WebWindow::named(const std::string& name) const {
    // Yields the first match in the window, or a null val when no element has that name.
    return m_element.call<val>("querySelector", val("[data-name=\"" + name + "\"]"));
}

void WebWindow::build(const layout::Form& form, const Pictures& pictures) {
    // This relies on the markup's shape. The bar has one child per menu, in the form's order. Each
    // child has its title first and its popup last, and each popup has one child per item.
    if (!form.menus.empty()) {
        m_bar = named(form.menuBarName);
        const val menus = m_bar["children"];
        for (std::size_t m = 0; m < form.menus.size(); ++m) {
            const val menu = menus[m];
            m_titles.push_back(menu["firstElementChild"]);
            std::vector<val> items;
            const val popup = menu["lastElementChild"]["children"];
            for (std::size_t i = 0; i < form.menus[m].items.size(); ++i)
                items.push_back(popup[i]);
            m_items.push_back(std::move(items));
            rules::MenuLetters letters{KeyLetter(MarkedLetter(form.menus[m].caption).letter), {}};
            for (const layout::MenuItem& item : form.menus[m].items)
                letters.items.push_back(KeyLetter(MarkedLetter(item.caption).letter));
            m_letters.push_back(std::move(letters));
        }
    }
    controls(form.controls, pictures);
    // FocusOrder gives the tab order as layout controls; at() throws if one of them has no peer.
    for (const layout::Control* stop : rules::FocusOrder(form))
        m_focusOrder.push_back(m_controls.at(stop->name).get());
    // Records the client size the layout was made for; resized rewrites it as the page resizes the
    // window.
    attribute(m_client, "data-laid-out",
              std::to_string(form.clientWidth) + "x" + std::to_string(form.clientHeight));
    listeners().call<void>("window", m_element, m_client);
}

// The peers of the controls the markup made.
void WebWindow::controls(const std::vector<layout::Control>& controls, const Pictures& pictures) {
    // Children are walked depth first after their parent, so nested controls land in the same flat
    // maps keyed by name. With a duplicate name, emplace keeps the first peer.
    for (const layout::Control& c : controls) {
        val e = named(c.name);
        std::unique_ptr<WebControl> control;
        switch (c.kind) {
        case layout::ControlClass::Label: {
            auto label = std::make_unique<WebLabel>(e, c);
            m_labels.emplace(c.name, label.get());
            control = std::move(label);
            break;
        }
        case layout::ControlClass::Button: {
            auto button = std::make_unique<WebButton>(e, c, *this);
            m_buttons.emplace(c.name, button.get());
            control = std::move(button);
            break;
        }
        case layout::ControlClass::Edit: {
            auto edit = std::make_unique<WebEdit>(e, c, *this);
            m_edits.emplace(c.name, edit.get());
            control = std::move(edit);
            break;
        }
        case layout::ControlClass::BitCell: {
            auto cell = std::make_unique<WebCell>(e, c, *this);
            m_cells.emplace(c.name, cell.get());
            control = std::move(cell);
            break;
        }
        case layout::ControlClass::Image:
            // An image gets a plain peer and no typed map; with no picture of its name its canvas
            // stays undrawn.
            if (const auto picture = pictures.find(c.name); picture != pictures.end())
                draw(e, c, picture->second);
            control = std::make_unique<WebControl>(e, c);
            break;
        case layout::ControlClass::Panel: {
            auto panel = std::make_unique<WebPanel>(e, c);
            m_panels.emplace(c.name, panel.get());
            control = std::move(panel);
            break;
        }
        }
        // In the order of the markup's data-stop.
        if (c.kind == layout::ControlClass::Button || c.kind == layout::ControlClass::Edit ||
            c.kind == layout::ControlClass::BitCell)
            m_stops.push_back(control.get());
        // The stop index of each button, edit and cell is its place in m_stops, which stopAt turns
        // back into a control.
        m_controls.emplace(c.name, std::move(control));
        this->controls(c.controls, pictures);
    }
}

ControlPeer* WebWindow::Control(std::string_view name) {
    // Each lookup gives null for an unknown name. The typed ones also give null for a name of
    // another kind.
    const auto found = m_controls.find(name);
    return found == m_controls.end() ? nullptr : found->second.get();
}

LabelPeer* WebWindow::Label(std::string_view name) {
    const auto found = m_labels.find(name);
    return found == m_labels.end() ? nullptr : found->second;
}

ButtonPeer* WebWindow::Button(std::string_view name) {
    const auto found = m_buttons.find(name);
    return found == m_buttons.end() ? nullptr : found->second;
}

PanelPeer* WebWindow::Panel(std::string_view name) {
    const auto found = m_panels.find(name);
    return found == m_panels.end() ? nullptr : found->second;
}

EditPeer* WebWindow::Edit(std::string_view name) {
    const auto found = m_edits.find(name);
    return found == m_edits.end() ? nullptr : found->second;
}

CellPeer* WebWindow::Cell(std::string_view name) {
    const auto found = m_cells.find(name);
    return found == m_cells.end() ? nullptr : found->second;
}

// The page's viewport is its screen. A window placed on it stays there as the page scrolls; a
// designed one is part of the page.
void WebWindow::Show() {
    // visibility, not display, hides the window, so offsetWidth and offsetHeight are its laid-out
    // size here. They are read after zv-placed makes it fixed.
    val style = m_element["style"];
    if (m_form.position != layout::Position::Designed)
        m_element["classList"].call<void>("add", val("zv-placed"));
    const layout::Rect placed = m_events.Placement(
        {m_element["offsetWidth"].as<int>(), m_element["offsetHeight"].as<int>()}, Viewport());
    style.set("left", val(CssPixels(placed.left)));
    style.set("top", val(CssPixels(placed.top)));
    style.set("visibility", val("visible"));
    m_shown = true;
    // m_shown must be set first, since Activate does nothing for a window not shown.
    Activate();
}

// The core hands the activation on, where this window had it.
void WebWindow::Close() {
    // An empty answer closes an open menu and puts the focus back; with no menu open it changes
    // nothing.
    showMenuBar({});
    m_element["style"].set("visibility", val("hidden"));
    m_element.call<void>("removeAttribute", val("aria-modal"));
    m_shown = false;
    if (m_platform.Active() == this)
        m_platform.SetActive(nullptr);
    m_events.Closed();
}

layout::Rect WebWindow::Frame() const {
    // The box's edges may be fractional. lround rounds halves away from zero, so 10.5 becomes 11.
    const val box = m_element.call<val>("getBoundingClientRect");
    const auto pixels = [&box](const char* edge) {
        return int(std::lround(box[edge].as<double>()));
    };
    return {pixels("left"), pixels("top"), pixels("width"), pixels("height")};
}

bool WebWindow::IsEnabled() const {
    return !m_element.call<bool>("hasAttribute", val("inert"));
}

void WebWindow::SetEnabled(bool enabled) {
    // With force, inert is added when disabled and removed when enabled.
    m_element.call<void>("toggleAttribute", val("inert"), val(!enabled));
}

bool WebWindow::IsActive() const {
    return m_platform.Active() == this;
}

void WebWindow::ShowActive(bool active) {
    m_element["classList"].call<void>("toggle", val("zv-active"), val(active));
}

void WebWindow::Activate() {
    if (!m_shown)
        return;
    // Takes the z-index Front gives before becoming active, so the active window is drawn over the
    // others.
    m_element["style"].set("zIndex", val(m_platform.Front()));
    m_platform.SetActive(this);
    m_events.Activated();
}

void WebWindow::FocusWindow() {
    PutFocus(m_element);
}

void WebWindow::PutFocus(const val& element) {
    // While a menu is open, the focus is only remembered, and showMenuBar puts it there as the
    // menu closes. An inactive window never moves the page's focus.
    if (m_menuBar.menu)
        m_focusBeforeMenu = element;
    else if (IsActive())
        listeners().call<void>("focus", element);
}

void WebWindow::ShowModal(WindowPeer*) {
    m_element.call<void>("setAttribute", val("aria-modal"), val("true"));
    Show();
}

int WebWindow::AnswerKey(const rules::KeyStroke& key) {
    const rules::KeyAnswer answer = m_events.AnswerKey(key);
    // The answer's focus is an index into the tab order; an index past its end is ignored. The
    // packed answer goes straight back to the page, which is waiting on it.
    if (answer.focus && *answer.focus < m_focusOrder.size()) {
        const WebControl& to = *m_focusOrder[*answer.focus];
        PutFocus(to.Element());
        m_events.FocusTaken(to.Layout());
    }
    return page::Packed(answer);
}

void WebWindow::FocusTaken(int stop) {
    if (const WebControl* taken = stopAt(stop))
        m_events.FocusTaken(taken->Layout());
}

const WebControl* WebWindow::stopAt(int stop) const {
    // A negative stop or one past the end gives null, and the event is then dropped.
    return stop >= 0 && std::size_t(stop) < m_stops.size() ? m_stops[std::size_t(stop)] : nullptr;
}

void WebWindow::Handle(const val& event) {
    const std::string kind = field(event, page::field::Kind).as<std::string>();
    if (kind == page::Click.kind) {
        if (const WebControl* clicked = stopAt(field(event, page::field::Stop).as<int>()))
            m_events.Clicked(clicked->Layout());
    } else if (kind == page::Edit.kind) {
        if (const WebControl* edited = stopAt(field(event, page::field::Stop).as<int>()))
            m_events.TextEdited(edited->Layout(),
                                field(event, page::field::Text).as<std::string>());
    } else if (kind == page::Key.kind) {
        m_events.FollowKey(page::Unpacked(field(event, page::field::Answer).as<int>()));
    } else if (kind == page::Stroke.kind) {
        stroke(event);
    } else if (kind == page::Close.kind) {
        Close();
    } else if (kind == page::Menu.kind) {
        // A title's data-item is its menu's place, an item's its menu's and its own.
        const std::string item = field(event, page::field::Item).as<std::string>();
        // "2" names menu 2's title and "2.3" its item 3. With no dot, substr takes the whole text;
        // stoul throws on text that isn't a number.
        const std::size_t dot = item.find('.');
        const std::size_t menu = std::stoul(item.substr(0, dot));
        if (dot != std::string::npos)
            showMenuBar({{}, rules::MenuChoice{menu, std::stoul(item.substr(dot + 1))}});
        else
            showMenuBar({rules::ClickTitle(m_menuBar, menu, m_letters), std::nullopt});
    } else if (kind == page::MenuKey.kind) {
        showMenuBar(rules::AnswerMenuKey(
            m_menuBar, page::MenuKeyNamed(field(event, page::field::Key).as<std::string>()),
            m_letters));
    } else if (kind == page::MouseDown.kind) {
        // A press outside the menu closes it. A press in an inactive but enabled window activates
        // it.
        if (!field(event, page::field::InMenu).as<bool>())
            showMenuBar({});
        if (!IsActive() && IsEnabled())
            Activate();
    } else if (kind == page::Resize.kind) {
        resized();
    }
}

// The page held the stand-in's key back from the browser; where the core leaves it to the page,
// Space on the focused button is the press the page would have made, made now, in its turn. The
// stand-in is the main window's, which has buttons alone.
void WebWindow::stroke(const val& event) {
    const rules::KeyStroke stroke{
        page::KeyNumbered(field(event, page::field::Key).as<int>()),
        field(event, page::field::Shift).as<bool>(), field(event, page::field::Control).as<bool>(),
        field(event, page::field::Alt).as<bool>(), field(event, page::field::Meta).as<bool>()};
    if (m_events.Key(stroke) || stroke.key != rules::Key::Space)
        return;
    // Space clicks only a control of this window that carries a data-stop, the same number stopAt
    // reads for clicks.
    const val focused = document()["activeElement"];
    if (!m_element.call<bool>("contains", focused) || focused["dataset"]["stop"].isUndefined())
        return;
    if (const WebControl* pressed = stopAt(std::stoi(focused["dataset"]["stop"].as<std::string>())))
        m_events.Clicked(pressed->Layout());
}

void WebWindow::resized() {
    // clientWidth and clientHeight include the client area's padding but not its border.
    const rules::Size client{m_client["clientWidth"].as<int>(), m_client["clientHeight"].as<int>()};
    m_events.Resized(client);
    attribute(m_client, "data-laid-out",
              std::to_string(client.width) + "x" + std::to_string(client.height));
}

// The menu bar as the core's rule has left it: the open menu's title lit and its items shown,
// the focus on the lit title or the focused item, and, as it closes, back where it was before
// it opened, unless a click has put it elsewhere meanwhile.
void WebWindow::showMenuBar(const rules::MenuAnswer& answer) {
    const rules::MenuBar& bar = answer.bar;
    // With the bar closed and the answer keeping it closed, nothing in the page changes, and only
    // a chosen item is reported.
    const bool wasClosed = !m_menuBar.menu;
    if (!wasClosed || bar.menu) {
        if (wasClosed)
            m_focusBeforeMenu = document()["activeElement"];
        for (std::size_t m = 0; m < m_titles.size(); ++m) {
            const bool open = bar.open && bar.menu == m;
            m_titles[m].call<void>("setAttribute", val("aria-expanded"),
                                   val(open ? "true" : "false"));
            m_titles[m]["classList"].call<void>("toggle", val("zv-lit"), val(open));
            // Each popup must be the title's very next node, text included, for hidden to reach
            // it.
            m_titles[m]["nextSibling"].set("hidden", val(!open));
        }
        m_menuBar = bar;
        if (bar.menu) {
            (bar.open && bar.item ? m_items[*bar.menu][*bar.item] : m_titles[*bar.menu])
                .call<void>("focus");
        } else {
            const val back = std::exchange(m_focusBeforeMenu, val::null());
            // Focus returns only if it is still in the bar. A click that moved it elsewhere while
            // the menu was open keeps its place.
            if (m_bar.call<bool>("contains", document()["activeElement"]))
                PutFocus(back.isNull() ? m_element : back);
        }
    }
    // The choice is reported after the bar has closed and the focus is back, so the core's handler
    // sees the window settled.
    if (answer.chosen)
        m_events.MenuChosen(m_form.menus.at(answer.chosen->menu).items.at(answer.chosen->item));
}

} // namespace forms::web
