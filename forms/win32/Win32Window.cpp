/*
 * Builds a top-level window for a layout form and connects it to the core through WindowEvents.
 * The constructor chooses styles and a window class, either the plain one or one registered per
 * icon and density through Win32Icons. It creates the window with `this` as the creation
 * parameter, sizes the client area to the layout and adds child controls recursively into one flat
 * list. Messages pass from proc to handle, which first offers control notifications to
 * HandleChildMessage. Scale and Unscaled convert between 96-dpi layout units and pixels at m_dpi,
 * which rescale changes when the window moves to another density.
 */
#include "Error.h"
#include "Win32Backend.h"
#include "WindowRules.h"

#include <utility>

namespace forms::win32 {

namespace {

// The base class name: Of accepts it alone or followed by a space, the form ClassFor gives to icon
// classes.
const wchar_t FormClass[] = L"ZorvikForm";

bool pressed(int key) {
    // GetKeyState returns a negative value when the key is down, as of the message being
    // processed.
    return GetKeyState(key) < 0;
}

} // namespace

void Win32Window::RegisterClasses(HINSTANCE instance) {
    // Only the plain class is registered here; windowClass registers icon classes on demand.
    RegisterWindowClass(instance, &Win32Window::proc, FormClass);
}

void Win32Window::UnregisterClasses(HINSTANCE instance) {
    // Removes the icon classes ClassFor made, then the plain one; the platform calls this after
    // every window is gone.
    Win32Icons::UnregisterClasses(instance);
    UnregisterWindowClass(instance, FormClass);
}

Win32Window* Win32Window::Of(HWND hwnd) {
    wchar_t name[256];
    // GetClassNameW returns 0 on failure, which is treated as a window of another class.
    if (!hwnd || !GetClassNameW(hwnd, name, int(std::size(name))))
        return nullptr;
    const std::wstring_view found(name);
    const std::wstring_view ours(FormClass);
    // A name that continues past FormClass with anything but a space, such as a longer unrelated
    // name, is rejected.
    if (!found.starts_with(ours) || (found.size() > ours.size() && found[ours.size()] != L' '))
        return nullptr;
    // Null before WM_NCCREATE and after WM_NCDESTROY, when proc clears the pointer.
    return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// Without an icon every form shares FormClass; with one, each pair of icon name and density gets
// its own class, registered once and reused, e.g. icon "app" at 144 dpi gives "ZorvikForm app
// 144".
std::wstring Win32Window::windowClass(int dpi) const {
    if (m_icon.empty())
        return FormClass;
    return Win32Icons::ClassFor(GetModuleHandleW(nullptr), &Win32Window::proc, FormClass,
                                m_layout.icon, m_icon, dpi);
}

Win32Window::Win32Window(const layout::Form& form, const Pictures& pictures, IconFile icon,
                         WindowEvents& events)
    : m_layout(form)
    , m_events(events)
    , m_icon(icon.begin(), icon.end())
    , m_fonts(form.className, m_scratch) {
    const bool dialog = form.borderStyle == layout::BorderStyle::Dialog;
    // A dialog is a popup without a sizing frame; any other form is overlapped and resizable.
    DWORD style =
        WS_CAPTION | WS_CLIPCHILDREN | (dialog ? WS_POPUP : WS_OVERLAPPED | WS_THICKFRAME);
    if (form.systemMenu)
        style |= WS_SYSMENU;
    if (form.minimizeBox)
        style |= WS_MINIMIZEBOX;
    if (form.maximizeBox)
        style |= WS_MAXIMIZEBOX;
    // Made where the screen's density is, as a window almost always is.
    const int dpi = ScreenDpi();
    const std::wstring windowClass = this->windowClass(dpi);
    // Null when the layout has no menus, so the window gets no menu bar.
    const HMENU menu = makeMenu();
    // The result is not kept: proc stores the handle in m_hwnd at WM_NCCREATE, so a failed
    // creation leaves m_hwnd null. Width and height are 0 because setClientSize sizes the window
    // afterwards.
    CreateWindowExW(dialog ? WS_EX_DLGMODALFRAME : 0, windowClass.c_str(),
                    Wide(form.caption).c_str(), style, form.left, form.top, 0, 0, nullptr, menu,
                    GetModuleHandleW(nullptr), this);
    if (!m_hwnd) {
        // Built before DestroyMenu so that the error text comes from the failed creation. No
        // window took the menu, so it is destroyed here.
        const std::string failed = CannotBeCreated("The window of " + form.className);
        if (menu)
            DestroyMenu(menu);
        throw Error(failed);
    }
    // The system may place the window on a monitor of another density; the class's icons were made
    // at the screen's, so they are remade only when the two differ.
    m_dpi = DpiOf(m_hwnd);
    // A constructor that throws runs no destructor, so the window and any controls already made
    // are destroyed here before rethrowing.
    try {
        if (m_dpi != dpi)
            setIcons();
        setClientSize();
        addControls(form.controls, m_hwnd, pictures);
    } catch (...) {
        destroy();
        throw;
    }
}

Win32Window::~Win32Window() {
    destroy();
}

// The controls' windows go first, each before its parent, then the fonts and brushes they
// were drawn with.
void Win32Window::destroy() {
    // Popped from the end: addControls pushes a child after its parent, so every child goes before
    // its parent.
    while (!m_controls.empty())
        m_controls.pop_back();
    if (m_hwnd)
        DestroyWindow(m_hwnd);
    for (const auto& [colour, brush] : m_brushes)
        DeleteObject(brush);
    m_brushes.clear();
}

// Item ids are 1-based positions in m_menuItems across all menus: menus of 3 and 2 items give ids
// 1 to 3, then 4 and 5. handle maps an id back at index id - 1. The pointers point into m_layout's
// menus, which must not change while the window lives.
HMENU Win32Window::makeMenu() {
    if (m_layout.menus.empty())
        return nullptr;
    const HMENU bar = CreateMenu();
    for (const layout::Menu& menu : m_layout.menus) {
        const HMENU popup = CreatePopupMenu();
        for (const layout::MenuItem& item : menu.items) {
            m_menuItems.push_back(&item);
            AppendMenuW(popup, MF_STRING, m_menuItems.size(), Wide(item.caption).c_str());
        }
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Wide(menu.caption).c_str());
    }
    return bar;
}

void Win32Window::setIcons() {
    if (m_icon.empty())
        return;
    // The icons shown before go once the window has the new ones.
    Win32Icons made(m_icon, m_dpi);
    SendMessageW(m_hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(made.Big()));
    SendMessageW(m_hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(made.Small()));
    // The move assignment destroys the previous pair, which the window no longer uses.
    m_icons = std::move(made);
}

// The frame is made as large as the layout's client area needs, below the menu bar.
void Win32Window::setClientSize() {
    // E.g. a client width of 400 units at 144 dpi becomes 600 pixels.
    const int width = Scale(m_layout.clientWidth);
    const int height = Scale(m_layout.clientHeight);
    RECT outer{0, 0, width, height};
    AdjustFrame(outer, DWORD(GetWindowLongPtrW(m_hwnd, GWL_STYLE)), GetMenu(m_hwnd) != nullptr,
                DWORD(GetWindowLongPtrW(m_hwnd, GWL_EXSTYLE)), m_dpi);
    const UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(m_hwnd, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top, flags);
    // A menu bar too long for one row takes more room than the calculation above allows.
    RECT client;
    GetClientRect(m_hwnd, &client);
    // The second pass adds the shortfall: a client that comes out 600 by 380 instead of 600 by 400
    // makes the frame 20 pixels taller.
    if (client.right != width || client.bottom != height)
        SetWindowPos(m_hwnd, nullptr, 0, 0, outer.right - outer.left + width - client.right,
                     outer.bottom - outer.top + height - client.bottom, flags);
}

// Moved to a monitor of another density: everything is built again at the new one, in the
// place the system suggests, and the core lays the window out in its new fonts and pixels.
void Win32Window::rescale(int dpi, const RECT& suggested) {
    // Zero or the current density changes nothing.
    if (dpi == m_dpi || dpi <= 0)
        return;
    // Set first, since Scale, Font, setIcons and setClientSize all read m_dpi.
    m_dpi = dpi;
    for (const auto& c : m_controls)
        c->Rescaled();
    m_fonts.KeepOnly(dpi);
    setIcons();
    // The suggested rectangle gives the place; setClientSize then corrects the size to the layout
    // at the new density.
    SetWindowPos(m_hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    setClientSize();
    m_events.FontsChanged();
    RedrawWindow(m_hwnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Win32Window::resized(int width, int height) {
    // Client pixels become layout units, e.g. 600 pixels at 144 dpi give 400.
    const layout::Rect client = Unscaled({0, 0, width, height});
    m_events.Resized({client.width, client.height});
}

namespace {

// Edges are exclusive: a at left 0 with width 10 and b at left 10 do not overlap, since 10 < 10 is
// false.
bool overlap(const layout::Rect& a, const layout::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

} // namespace

// A control later in its parent's list lies over the earlier ones that it overlaps, as the
// layout draws them (a cell over its row's panel). The system puts each new child window below
// its siblings, so it is lifted to just above the highest of those; the rest keep the order of
// the list, in which screen readers go through them.
void Win32Window::addControls(const std::vector<layout::Control>& controls, HWND parent,
                              const Pictures& pictures) {
    for (const layout::Control& c : controls) {
        m_controls.push_back(makeControl(c, parent, pictures));
        const HWND made = m_controls.back()->Handle();
        // Walks the siblings from the top of the z-order down to the new window, which the system
        // put at the bottom; the first overlapping one found is the highest such sibling.
        for (HWND sibling = GetWindow(parent, GW_CHILD); sibling && sibling != made;
             sibling = GetWindow(sibling, GW_HWNDNEXT))
            if (const Win32ControlWindow* under = Win32ControlWindow::Of(sibling);
                under && overlap(under->Layout().bounds, c.bounds)) {
                const HWND above = GetWindow(sibling, GW_HWNDPREV);
                // Inserted after the window just above that sibling, that is directly above it;
                // HWND_TOP when the sibling is topmost.
                SetWindowPos(made, above ? above : HWND_TOP, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
                break;
            }
        // Children are added after the lift, so their own ordering is among themselves only.
        addControls(c.controls, made, pictures);
    }
}

std::unique_ptr<Win32ControlWindow> Win32Window::makeControl(const layout::Control& c, HWND parent,
                                                             const Pictures& pictures) {
    switch (c.kind) {
    case layout::ControlClass::Label:
        return std::make_unique<Win32Label>(*this, c, parent);
    case layout::ControlClass::Button:
        return std::make_unique<Win32Button>(*this, c, parent);
    case layout::ControlClass::Panel:
        return std::make_unique<Win32Panel>(*this, c, parent);
    case layout::ControlClass::Edit:
        return std::make_unique<Win32Edit>(*this, c, parent);
    case layout::ControlClass::BitCell:
        return std::make_unique<Win32Cell>(*this, c, parent);
    case layout::ControlClass::Image:
        break;
    }
    // An image falls out of the switch to here; a name missing from pictures gives it a null
    // picture.
    const auto picture = pictures.find(c.name);
    return std::make_unique<Win32Image>(*this, c, parent,
                                        picture == pictures.end() ? nullptr : &picture->second);
}

int Win32Window::Scale(int pixels) const {
    // MulDiv rounds to nearest: 13 units at 120 dpi is 16.25 pixels, giving 16.
    return MulDiv(pixels, m_dpi, 96);
}

layout::Rect Win32Window::Unscaled(const RECT& r) const {
    // Position and size are each rounded to nearest, so the width is computed from the difference
    // rather than from rounded edges.
    const auto unscaled = [this](LONG pixels) { return MulDiv(pixels, 96, m_dpi); };
    return {unscaled(r.left), unscaled(r.top), unscaled(r.right - r.left),
            unscaled(r.bottom - r.top)};
}

int Win32Window::Holding(int pixels) const {
    // Rounds up to the layout units that hold the pixels: 17 pixels at 144 dpi give (1632 + 143) /
    // 144 = 12, and 12 units are 18 pixels.
    return (pixels * 96 + m_dpi - 1) / m_dpi;
}

HFONT Win32Window::Font(const layout::Font& font, std::wstring_view text) {
    return m_fonts.For(font, text, m_dpi);
}

HBRUSH Win32Window::Brush(zorvik::TColor colour) {
    // The system keeps brushes of its own colours.
    if (zorvik::isSystemColour(colour))
        return GetSysColorBrush(zorvik::systemIndex(colour));
    // Other colours are cached in a linear list owned by the window, one brush per RGB value, and
    // deleted in destroy; system brushes are neither cached nor deleted.
    const COLORREF rgb = ToColourRef(colour);
    for (const auto& [known, brush] : m_brushes)
        if (known == rgb)
            return brush;
    const HBRUSH brush = CreateSolidBrush(rgb);
    m_brushes.emplace_back(rgb, brush);
    return brush;
}

void Win32Window::Fill(HWND hwnd, HDC dc, zorvik::TColor colour) {
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, Brush(colour));
}

Win32ControlWindow* Win32Window::ControlWindow(std::string_view name) const {
    // Nested controls are in the same flat list, so this finds them too. The first match wins
    // among duplicate names, and null means none; the typed lookups below also give null when the
    // kind differs.
    for (const auto& c : m_controls)
        if (c->Layout().name == name)
            return c.get();
    return nullptr;
}

ControlPeer* Win32Window::Control(std::string_view name) {
    return ControlWindow(name);
}

LabelPeer* Win32Window::Label(std::string_view name) {
    return dynamic_cast<Win32Label*>(ControlWindow(name));
}

ButtonPeer* Win32Window::Button(std::string_view name) {
    return dynamic_cast<Win32Button*>(ControlWindow(name));
}

PanelPeer* Win32Window::Panel(std::string_view name) {
    return dynamic_cast<Win32Panel*>(ControlWindow(name));
}

EditPeer* Win32Window::Edit(std::string_view name) {
    return dynamic_cast<Win32Edit*>(ControlWindow(name));
}

CellPeer* Win32Window::Cell(std::string_view name) {
    return dynamic_cast<Win32Cell*>(ControlWindow(name));
}

layout::Rect Win32Window::Frame() const {
    RECT frame;
    GetWindowRect(m_hwnd, &frame);
    return Unscaled(frame);
}

void Win32Window::place() {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    // The monitor holding the point (0, 0), or failing that the primary one.
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const layout::Rect frame = Frame();
    // The core gets the frame size and the monitor in layout units; only the position it returns
    // is applied.
    const layout::Rect placed =
        m_events.Placement({frame.width, frame.height}, Unscaled(monitor.rcMonitor));
    SetWindowPos(m_hwnd, nullptr, Scale(placed.left), Scale(placed.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::Show() {
    if (m_layout.position != layout::Position::Designed)
        place();
    // A window of its own shows as the launcher asked (maximised, minimised); a dialog plainly.
    ShowWindow(m_hwnd, GetWindow(m_hwnd, GW_OWNER) ? SW_SHOW : SW_SHOWDEFAULT);
    SetForegroundWindow(m_hwnd);
}

void Win32Window::Close() {
    closed();
}

// The window is hidden, not destroyed: its form frees it. A modal window enables its owner
// first, as the dialog manager does, so that the system activates the owner as the modal one
// goes, and no other program's window meanwhile.
void Win32Window::closed() {
    // std::exchange clears the flag, so the owner is enabled at most once even if closing repeats.
    if (std::exchange(m_modal, false))
        if (const HWND owner = GetWindow(m_hwnd, GW_OWNER))
            EnableWindow(owner, TRUE);
    ShowWindow(m_hwnd, SW_HIDE);
    m_events.Closed();
}

bool Win32Window::IsEnabled() const {
    return IsWindowEnabled(m_hwnd);
}

void Win32Window::SetEnabled(bool enabled) {
    EnableWindow(m_hwnd, enabled);
}

bool Win32Window::IsActive() const {
    return GetActiveWindow() == m_hwnd;
}

void Win32Window::Activate() {
    BringWindowToTop(m_hwnd);
    SetForegroundWindow(m_hwnd);
}

// Taking the focus would make an inactive window active; the core focuses it again as it is
// activated.
void Win32Window::FocusWindow() {
    if (IsActive())
        SetFocus(m_hwnd);
}

// Owned from its modal showing on: it stays above its owner, and shows as a dialog does.
void Win32Window::ShowModal(WindowPeer* owner) {
    // The owner must be a Win32Window: dynamic_cast to a reference throws std::bad_cast otherwise.
    // Setting GWLP_HWNDPARENT on a top-level window changes its owner.
    const HWND ownerWindow = owner ? dynamic_cast<Win32Window&>(*owner).m_hwnd : nullptr;
    SetWindowLongPtrW(m_hwnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(ownerWindow));
    Show();
    // Set after Show, so that closed later enables the owner again.
    m_modal = true;
}

// Called from HandleMessage for key-down messages whose root is this window. A true result means
// the core took the key, and the message is neither translated nor dispatched. Unlisted keys reach
// the core as Other with their modifiers.
bool Win32Window::HandleKey(WPARAM key) {
    rules::Key which = rules::Key::Other;
    switch (key) {
    case VK_RETURN:
        which = rules::Key::Enter;
        break;
    case VK_SPACE:
        which = rules::Key::Space;
        break;
    case VK_TAB:
        which = rules::Key::Tab;
        break;
    case VK_ESCAPE:
        which = rules::Key::Escape;
        break;
    case VK_LEFT:
        which = rules::Key::Left;
        break;
    case VK_RIGHT:
        which = rules::Key::Right;
        break;
    case VK_UP:
        which = rules::Key::Up;
        break;
    case VK_DOWN:
        which = rules::Key::Down;
        break;
    case '0':
    case VK_NUMPAD0:
        which = rules::Key::Digit0;
        break;
    case '1':
    case VK_NUMPAD1:
        which = rules::Key::Digit1;
        break;
    }
    return m_events.Key({which, pressed(VK_SHIFT), pressed(VK_CONTROL), pressed(VK_MENU),
                         pressed(VK_LWIN) || pressed(VK_RWIN)});
}

// Children send these notifications to their parent with their own handle in lParam, or in
// DRAWITEMSTRUCT; a child of another class yields false and falls through to handle.
bool Win32Window::HandleChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_CTLCOLORSTATIC:
        if (const auto* label = dynamic_cast<const Win32Label*>(
                Win32ControlWindow::Of(reinterpret_cast<HWND>(lParam)))) {
            result = reinterpret_cast<LRESULT>(label->Colour(reinterpret_cast<HDC>(wParam)));
            return true;
        }
        break;
    case WM_CTLCOLORBTN:
        // What shows around a button's rounded corners.
        if (const auto* button = dynamic_cast<const Win32Button*>(
                Win32ControlWindow::Of(reinterpret_cast<HWND>(lParam)))) {
            result = reinterpret_cast<LRESULT>(Brush(button->Layout().colour));
            return true;
        }
        break;
    case WM_CTLCOLOREDIT:
        if (const auto* edit = dynamic_cast<const Win32Edit*>(
                Win32ControlWindow::Of(reinterpret_cast<HWND>(lParam)))) {
            result = reinterpret_cast<LRESULT>(edit->Colour(reinterpret_cast<HDC>(wParam)));
            return true;
        }
        break;
    case WM_DRAWITEM:
        if (const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            item.CtlType == ODT_BUTTON)
            if (const auto* cell =
                    dynamic_cast<const Win32Cell*>(Win32ControlWindow::Of(item.hwndItem))) {
                cell->Draw(item);
                result = TRUE;
                return true;
            }
        break;
    case WM_COMMAND: {
        // Null for a menu command, whose lParam is 0; dynamic_cast of null gives null, so such
        // commands reach handle's WM_COMMAND case.
        Win32ControlWindow* from = Win32ControlWindow::Of(reinterpret_cast<HWND>(lParam));
        if (HIWORD(wParam) == BN_CLICKED &&
            (dynamic_cast<const Win32Button*>(from) || dynamic_cast<const Win32Cell*>(from))) {
            m_events.Clicked(from->Layout());
            result = 0;
            return true;
        }
        if (auto* edit = dynamic_cast<Win32Edit*>(from); edit && HIWORD(wParam) == EN_CHANGE) {
            edit->Changed();
            result = 0;
            return true;
        }
        break;
    }
    }
    return false;
}

LRESULT CALLBACK Win32Window::proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that come before WM_NCCREATE find no pointer and go to DefWindowProcW.
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_hwnd = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // Cleared so that later messages and Of find nothing, and destroy sees no window left.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->m_hwnd = nullptr;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return self->handle(message, wParam, lParam);
}

LRESULT Win32Window::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleChildMessage(message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_GETICON:
        // The class's icon where the window has none of its own, as the shell takes it.
        if (const LRESULT own = DefWindowProcW(m_hwnd, message, wParam, lParam))
            return own;
        // Zero for the plain class, which has no icon.
        return LRESULT(GetClassLongPtrW(m_hwnd, wParam == ICON_BIG ? GCLP_HICON : GCLP_HICONSM));
    case WM_COMMAND:
        // A menu command has notification code 0 and no control; the range check skips ids not
        // made by makeMenu.
        if (HIWORD(wParam) == 0 && lParam == 0 && LOWORD(wParam) >= 1 &&
            LOWORD(wParam) <= m_menuItems.size()) {
            m_events.MenuChosen(*m_menuItems[LOWORD(wParam) - 1]);
            return 0;
        }
        break;
    case WM_CLOSE:
        closed();
        return 0;
    case WM_DPICHANGED:
        // The low word holds the new horizontal density; lParam points to the suggested window
        // rectangle.
        rescale(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SIZE:
        // A minimised window keeps its client area, which shows again as it was.
        if (wParam != SIZE_MINIMIZED)
            resized(LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_ACTIVATE:
        // The system gives the window the focus first; where it goes from there is the core's.
        result = DefWindowProcW(m_hwnd, message, wParam, lParam);
        if (LOWORD(wParam) != WA_INACTIVE)
            m_events.Activated();
        return result;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT)
            if (const Win32ControlWindow* c =
                    Win32ControlWindow::Of(reinterpret_cast<HWND>(wParam));
                c && c->Layout().cursor == layout::Cursor::HandPoint) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            }
        break;
    case WM_ERASEBKGND:
        // Fills the whole client area with the form's colour; returning 1 tells the system the
        // background is erased.
        Fill(m_hwnd, reinterpret_cast<HDC>(wParam), m_layout.colour);
        return 1;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

} // namespace forms::win32
