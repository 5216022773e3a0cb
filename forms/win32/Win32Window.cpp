#include "Error.h"
#include "Win32Backend.h"
#include "WindowRules.h"

#include <algorithm>
#include <functional>

namespace forms::win32 {

namespace {

const wchar_t FormClass[] = L"ZorvikForm";

// Calls of Windows 10 1607 and later, looked up once; older systems scale by the screen's
// density.
struct DpiCalls {
    using ForWindow = UINT(WINAPI*)(HWND);
    using AdjustRect = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    using Metrics = int(WINAPI*)(int, UINT);
    using Parameters = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
    ForWindow forWindow;
    AdjustRect adjustRect;
    Metrics metrics;
    Parameters parameters;

    static const DpiCalls& get() {
        static const DpiCalls calls = [] {
            const HMODULE user32 = GetModuleHandleW(L"user32.dll");
            auto find = [user32]<class Call>(Call, const char* name) {
                return reinterpret_cast<Call>(
                    reinterpret_cast<void*>(GetProcAddress(user32, name)));
            };
            return DpiCalls{find(ForWindow{}, "GetDpiForWindow"),
                            find(AdjustRect{}, "AdjustWindowRectExForDpi"),
                            find(Metrics{}, "GetSystemMetricsForDpi"),
                            find(Parameters{}, "SystemParametersInfoForDpi")};
        }();
        return calls;
    }
};

int screenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int dpiOf(HWND hwnd) {
    if (const auto forWindow = DpiCalls::get().forWindow)
        return int(forWindow(hwnd));
    return screenDpi();
}

int metric(int index, int dpi) {
    if (const auto metrics = DpiCalls::get().metrics)
        return metrics(index, UINT(dpi));
    return GetSystemMetrics(index);
}

// The system's message font at a density; its height there when the layout gives none.
LOGFONTW messageFont(int dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (const auto parameters = DpiCalls::get().parameters)
        parameters(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, UINT(dpi));
    else
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    return metrics.lfMessageFont;
}

// Whether the font has a glyph of its own for every character of the text.
bool covers(HDC dc, HFONT font, std::wstring_view text) {
    if (text.empty())
        return true;
    std::vector<WORD> glyphs(text.size());
    const HGDIOBJ old = SelectObject(dc, font);
    const DWORD found = GetGlyphIndicesW(dc, text.data(), int(text.size()), glyphs.data(),
                                         GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, old);
    return found != GDI_ERROR && std::find(glyphs.begin(), glyphs.end(), 0xFFFF) == glyphs.end();
}

bool pressed(int key) {
    return GetKeyState(key) < 0;
}

} // namespace

// A class for each icon and density, with the icon made at it: the system takes a class's icon
// as it makes the window, where an icon set afterwards would be taken again (under Wine, made
// into the X window's icon once more). Kept until the platform ends.
struct IconClass {
    std::string icon;
    int dpi;
    std::wstring name;
    HICON big;
    HICON small;
};

std::vector<IconClass>& iconClasses() {
    static std::vector<IconClass> classes;
    return classes;
}

void FormWindow::RegisterClasses(HINSTANCE instance) {
    RegisterWindowClass(instance, &FormWindow::proc, FormClass);
}

void FormWindow::UnregisterClasses(HINSTANCE instance) {
    for (const IconClass& c : iconClasses()) {
        UnregisterWindowClass(instance, c.name.c_str());
        for (const HICON icon : {c.big, c.small})
            if (icon)
                DestroyIcon(icon);
    }
    iconClasses().clear();
    UnregisterWindowClass(instance, FormClass);
}

FormWindow* FormWindow::Of(HWND hwnd) {
    wchar_t name[256];
    if (!hwnd || !GetClassNameW(hwnd, name, int(std::size(name))))
        return nullptr;
    const std::wstring_view found(name);
    const std::wstring_view ours(FormClass);
    if (!found.starts_with(ours) || (found.size() > ours.size() && found[ours.size()] != L' '))
        return nullptr;
    return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

std::wstring FormWindow::windowClass(int dpi) const {
    if (m_icon.empty())
        return FormClass;
    auto& classes = iconClasses();
    for (const IconClass& c : classes)
        if (c.icon == m_layout.icon && c.dpi == dpi)
            return c.name;
    IconClass made{m_layout.icon, dpi,
                   std::wstring(FormClass) + L" " + Wide(m_layout.icon) + L" " +
                       std::to_wstring(dpi),
                   IconOfSize(m_icon, metric(SM_CXICON, dpi), metric(SM_CYICON, dpi)),
                   IconOfSize(m_icon, metric(SM_CXSMICON, dpi), metric(SM_CYSMICON, dpi))};
    try {
        RegisterWindowClass(GetModuleHandleW(nullptr), &FormWindow::proc, made.name.c_str(),
                            made.big, made.small);
    } catch (...) {
        for (const HICON icon : {made.big, made.small})
            if (icon)
                DestroyIcon(icon);
        throw;
    }
    classes.push_back(made);
    return made.name;
}

FormWindow::FormWindow(const layout::Form& form, const Pictures& pictures, IconFile icon,
                       WindowEvents& events)
    : m_layout(form)
    , m_events(events)
    , m_icon(icon.begin(), icon.end()) {
    const bool dialog = form.borderStyle == layout::BorderStyle::Dialog;
    DWORD style =
        WS_CAPTION | WS_CLIPCHILDREN | (dialog ? WS_POPUP : WS_OVERLAPPED | WS_THICKFRAME);
    if (form.systemMenu)
        style |= WS_SYSMENU;
    if (form.minimizeBox)
        style |= WS_MINIMIZEBOX;
    if (form.maximizeBox)
        style |= WS_MAXIMIZEBOX;
    // Made where the screen's density is, as a window almost always is.
    const int dpi = screenDpi();
    const std::wstring windowClass = this->windowClass(dpi);
    const HMENU menu = makeMenu();
    CreateWindowExW(dialog ? WS_EX_DLGMODALFRAME : 0, windowClass.c_str(),
                    Wide(form.caption).c_str(), style, form.left, form.top, 0, 0, nullptr, menu,
                    GetModuleHandleW(nullptr), this);
    if (!m_hwnd) {
        const std::string failed = CannotBeCreated("The window of " + form.className);
        if (menu)
            DestroyMenu(menu);
        throw Error(failed);
    }
    m_dpi = dpiOf(m_hwnd);
    try {
        if (m_dpi != dpi)
            setIcons();
        setClientSize();
        addControls(form.controls, m_hwnd, pictures);
        for (const layout::Control* c : rules::FocusOrder(form))
            m_stops.push_back(dynamic_cast<win32::Button*>(Control(c->name)));
    } catch (...) {
        destroy();
        throw;
    }
    if (!m_stops.empty())
        m_focus = m_stops.front()->Handle();
}

FormWindow::~FormWindow() {
    destroy();
}

void FormWindow::destroy() {
    // The controls' windows go first, each before its parent; the focus leaving them finds no
    // stops to mark.
    m_stops.clear();
    while (!m_controls.empty())
        m_controls.pop_back();
    if (m_hwnd)
        DestroyWindow(m_hwnd);
    for (const auto& [key, font] : m_fonts)
        DeleteObject(font);
    for (const auto& [colour, brush] : m_brushes)
        DeleteObject(brush);
    for (const HICON icon : {m_bigIcon, m_smallIcon})
        if (icon)
            DestroyIcon(icon);
}

HMENU FormWindow::makeMenu() {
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

void FormWindow::setIcons() {
    if (m_icon.empty())
        return;
    auto load = [&](int width, int height) {
        return IconOfSize(m_icon, metric(width, m_dpi), metric(height, m_dpi));
    };
    m_bigIcon = load(SM_CXICON, SM_CYICON);
    m_smallIcon = load(SM_CXSMICON, SM_CYSMICON);
    SendMessageW(m_hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_bigIcon));
    SendMessageW(m_hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon));
}

// The frame is made as large as the layout's client area needs, below the menu bar.
void FormWindow::setClientSize() {
    const int width = Scale(m_layout.clientWidth);
    const int height = Scale(m_layout.clientHeight);
    RECT outer{0, 0, width, height};
    const DWORD style = DWORD(GetWindowLongPtrW(m_hwnd, GWL_STYLE));
    const DWORD exStyle = DWORD(GetWindowLongPtrW(m_hwnd, GWL_EXSTYLE));
    const BOOL menu = GetMenu(m_hwnd) != nullptr;
    if (const auto adjust = DpiCalls::get().adjustRect)
        adjust(&outer, style, menu, exStyle, UINT(m_dpi));
    else
        AdjustWindowRectEx(&outer, style, menu, exStyle);
    const UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(m_hwnd, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top, flags);
    // A menu bar too long for one row takes more room than the calculation above allows.
    RECT client;
    GetClientRect(m_hwnd, &client);
    if (client.right != width || client.bottom != height)
        SetWindowPos(m_hwnd, nullptr, 0, 0, outer.right - outer.left + width - client.right,
                     outer.bottom - outer.top + height - client.bottom, flags);
}

// Moved to a monitor of another density: everything is built again at the new one, in the
// place the system suggests.
void FormWindow::rescale(int dpi, const RECT& suggested) {
    if (dpi == m_dpi || dpi <= 0)
        return;
    const int old = m_dpi;
    m_dpi = dpi;
    std::vector<std::pair<FontKey, HFONT>> oldFonts;
    oldFonts.swap(m_fonts);
    for (const auto& c : m_controls)
        c->Rescale(old, dpi);
    for (const auto& [key, font] : oldFonts)
        DeleteObject(font);
    for (HICON& icon : {std::ref(m_bigIcon), std::ref(m_smallIcon)})
        if (icon) {
            DestroyIcon(icon);
            icon = nullptr;
        }
    setIcons();
    SetWindowPos(m_hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    setClientSize();
    RedrawWindow(m_hwnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void FormWindow::addControls(const std::vector<layout::Control>& controls, HWND parent,
                             const Pictures& pictures) {
    for (const layout::Control& c : controls) {
        m_controls.push_back(makeControl(c, parent, pictures));
        addControls(c.controls, m_controls.back()->Handle(), pictures);
    }
}

std::unique_ptr<ControlWindow> FormWindow::makeControl(const layout::Control& c, HWND parent,
                                                       const Pictures& pictures) {
    switch (c.kind) {
    case layout::ControlClass::Label:
        return std::make_unique<win32::Label>(*this, c, parent);
    case layout::ControlClass::Button:
        return std::make_unique<win32::Button>(*this, c, parent);
    case layout::ControlClass::Panel:
        return std::make_unique<win32::Panel>(*this, c, parent);
    case layout::ControlClass::Image:
        break;
    }
    const auto picture = pictures.find(c.name);
    return std::make_unique<win32::Image>(*this, c, parent,
                                          picture == pictures.end() ? nullptr : &picture->second);
}

int FormWindow::Scale(int pixels) const {
    return MulDiv(pixels, m_dpi, 96);
}

// A bitmap face has no glyphs but its own, and Windows takes none from another font for it:
// "MS Sans Serif" of a system whose locale is not Cyrillic draws Russian as boxes. So the
// layout's face is taken where it has every character of the text; else "Microsoft Sans
// Serif", TrueType with Cyrillic on every Windows; else the system's message font; each at the
// layout's height and weight.
HFONT FormWindow::Font(const layout::Font& font, std::wstring_view text) {
    const HFONT wanted = made(font);
    if (covers(m_scratch.Dc(), wanted, text))
        return wanted;
    layout::Font fallback = font;
    for (const char* face : {"Microsoft Sans Serif", ""}) {
        fallback.name = face; // none: the message font's
        const HFONT handle = made(fallback);
        if (covers(m_scratch.Dc(), handle, text))
            return handle;
    }
    return wanted;
}

HFONT FormWindow::made(const layout::Font& font) {
    FontKey key{font.name, font.height, font.charset};
    for (const auto& [known, handle] : m_fonts)
        if (known == key)
            return handle;
    LOGFONTW logical = messageFont(m_dpi);
    if (font.height != 0)
        logical.lfHeight = -Scale(font.height); // the characters' height, without the leading
    logical.lfWeight = FW_NORMAL;
    logical.lfItalic = FALSE;
    logical.lfCharSet =
        font.charset == layout::Charset::Russian ? RUSSIAN_CHARSET : DEFAULT_CHARSET;
    if (!font.name.empty()) {
        const std::wstring name = Wide(font.name);
        lstrcpynW(logical.lfFaceName, name.c_str(), LF_FACESIZE);
    }
    const HFONT handle = CreateFontIndirectW(&logical);
    if (!handle)
        throw Error(CannotBeCreated("Layout of " + m_layout.className + ": the font \"" +
                                    font.name + "\""));
    m_fonts.emplace_back(std::move(key), handle);
    return handle;
}

HBRUSH FormWindow::Brush(zorvik::TColor colour) {
    // The system keeps brushes of its own colours.
    if (zorvik::isSystemColour(colour))
        return GetSysColorBrush(zorvik::systemIndex(colour));
    const COLORREF rgb = ToColourRef(colour);
    for (const auto& [known, brush] : m_brushes)
        if (known == rgb)
            return brush;
    const HBRUSH brush = CreateSolidBrush(rgb);
    m_brushes.emplace_back(rgb, brush);
    return brush;
}

void FormWindow::Fill(HWND hwnd, HDC dc, zorvik::TColor colour) {
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, Brush(colour));
}

ControlWindow* FormWindow::Control(std::string_view name) const {
    for (const auto& c : m_controls)
        if (c->Layout().name == name)
            return c.get();
    return nullptr;
}

LabelPeer* FormWindow::Label(std::string_view name) {
    return dynamic_cast<win32::Label*>(Control(name));
}

ButtonPeer* FormWindow::Button(std::string_view name) {
    return dynamic_cast<win32::Button*>(Control(name));
}

void FormWindow::centre() {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcMonitor;
    RECT frame;
    GetWindowRect(m_hwnd, &frame);
    const layout::Rect placed = rules::CentredFrame(
        {screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top},
        frame.right - frame.left, frame.bottom - frame.top);
    SetWindowPos(m_hwnd, nullptr, placed.left, placed.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::Show() {
    if (m_layout.position == layout::Position::ScreenCenter)
        centre();
    // A window of its own shows as the launcher asked (maximised, minimised); a dialog plainly.
    ShowWindow(m_hwnd, GetWindow(m_hwnd, GW_OWNER) ? SW_SHOW : SW_SHOWDEFAULT);
    SetForegroundWindow(m_hwnd);
}

void FormWindow::Close() {
    closed();
}

// The window is hidden, not destroyed: its form frees it. A modal window enables its owner
// first, as the dialog manager does, so that the system activates the owner as the modal one
// goes, and no other program's window meanwhile.
void FormWindow::closed() {
    if (m_modal)
        if (const HWND owner = GetWindow(m_hwnd, GW_OWNER))
            EnableWindow(owner, TRUE);
    ShowWindow(m_hwnd, SW_HIDE);
    m_events.Closed();
}

bool FormWindow::IsEnabled() const {
    return IsWindowEnabled(m_hwnd);
}

void FormWindow::SetEnabled(bool enabled) {
    // Disabling takes the focus away; the window gives it back once enabled and active.
    if (!enabled)
        saveFocus();
    EnableWindow(m_hwnd, enabled);
}

bool FormWindow::IsActive() const {
    return GetActiveWindow() == m_hwnd;
}

void FormWindow::Activate() {
    SetForegroundWindow(m_hwnd);
}

// Owned from its modal showing on: it stays above its owner, and shows as a dialog does.
void FormWindow::ShowModal(WindowPeer* owner) {
    const HWND ownerWindow = owner ? dynamic_cast<FormWindow&>(*owner).m_hwnd : nullptr;
    SetWindowLongPtrW(m_hwnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(ownerWindow));
    Show();
    m_modal = true;
    MSG message;
    while (m_modal) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            // The run is ending: the outer loop gets its turn.
            PostQuitMessage(int(message.wParam));
            m_modal = false;
            break;
        }
        HandleMessage(message);
    }
}

void FormWindow::EndModal() {
    m_modal = false;
}

void FormWindow::saveFocus() {
    const HWND focus = GetFocus();
    if (focus == m_hwnd || IsChild(m_hwnd, focus))
        m_focus = focus;
}

void FormWindow::FocusWindow() {
    m_focus = m_hwnd;
    SetFocus(m_hwnd);
}

std::vector<rules::FocusStop> FormWindow::focusStops() const {
    std::vector<rules::FocusStop> stops;
    for (const win32::Button* stop : m_stops)
        stops.push_back({IsWindowEnabled(stop->Handle()) != FALSE,
                         IsWindowVisible(stop->Handle()) != FALSE, stop->Layout().isDefault});
    return stops;
}

std::optional<std::size_t> FormWindow::stopAt(HWND hwnd) const {
    const auto at = std::find_if(m_stops.begin(), m_stops.end(), [hwnd](const win32::Button* stop) {
        return stop->Handle() == hwnd;
    });
    if (at == m_stops.end())
        return std::nullopt;
    return std::size_t(at - m_stops.begin());
}

bool FormWindow::HandleKey(WPARAM key) {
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
    }
    const rules::KeyStroke stroke{which, pressed(VK_SHIFT), pressed(VK_CONTROL), pressed(VK_MENU),
                                  pressed(VK_LWIN) || pressed(VK_RWIN)};
    const rules::KeyAnswer answer = rules::AnswerKey(stroke, focusStops(), stopAt(GetFocus()));
    if (answer.press)
        m_events.Clicked(m_stops[*answer.press]->Layout());
    if (answer.focus)
        SetFocus(m_stops[*answer.focus]->Handle());
    return answer.spent;
}

void FormWindow::MarkDefault(HWND focused) {
    const auto framed = rules::EnterButton(focusStops(), stopAt(focused));
    for (std::size_t i = 0; i < m_stops.size(); ++i) {
        const HWND stop = m_stops[i]->Handle();
        const LONG type = framed == i ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        if ((GetWindowLongW(stop, GWL_STYLE) & BS_TYPEMASK) != type)
            SendMessageW(stop, BM_SETSTYLE, WPARAM(type), TRUE);
    }
}

bool FormWindow::HandleChildMessage(HWND parent, UINT message, WPARAM wParam, LPARAM lParam,
                                    LRESULT& result) {
    switch (message) {
    case WM_CTLCOLORSTATIC:
        if (const auto* label = dynamic_cast<const win32::Label*>(
                ControlWindow::Of(reinterpret_cast<HWND>(lParam)))) {
            result = reinterpret_cast<LRESULT>(label->Colour(reinterpret_cast<HDC>(wParam)));
            return true;
        }
        break;
    case WM_CTLCOLORBTN:
        // What shows around a button's rounded corners.
        if (const auto* button = dynamic_cast<const win32::Button*>(
                ControlWindow::Of(reinterpret_cast<HWND>(lParam)))) {
            result = reinterpret_cast<LRESULT>(Brush(button->Layout().colour));
            return true;
        }
        break;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && lParam != 0)
            if (const auto* button = dynamic_cast<const win32::Button*>(
                    ControlWindow::Of(reinterpret_cast<HWND>(lParam)))) {
                m_events.Clicked(button->Layout());
                result = 0;
                return true;
            }
        break;
    case WM_SIZE:
        for (const auto& c : m_controls)
            if (GetParent(c->Handle()) == parent)
                c->FollowParent(LOWORD(lParam), HIWORD(lParam));
        break;
    }
    return false;
}

LRESULT CALLBACK FormWindow::proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_hwnd = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->m_hwnd = nullptr;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return self->handle(message, wParam, lParam);
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleChildMessage(m_hwnd, message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_GETICON:
        // The class's icon where the window has none of its own, as the shell takes it.
        if (const LRESULT own = DefWindowProcW(m_hwnd, message, wParam, lParam))
            return own;
        return LRESULT(GetClassLongPtrW(m_hwnd, wParam == ICON_BIG ? GCLP_HICON : GCLP_HICONSM));
    case WM_COMMAND:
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
        rescale(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_ACTIVATE:
        // Whatever had the focus gets it back when the window is active again.
        if (LOWORD(wParam) == WA_INACTIVE)
            saveFocus();
        else
            m_events.Activated();
        break;
    case WM_SETFOCUS:
        if (m_focus && m_focus != m_hwnd && IsWindowEnabled(m_focus) && IsWindowVisible(m_focus))
            SetFocus(m_focus);
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT)
            if (const ControlWindow* c = ControlWindow::Of(reinterpret_cast<HWND>(wParam));
                c && c->Layout().cursor == layout::Cursor::HandPoint) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            }
        break;
    case WM_ERASEBKGND:
        Fill(m_hwnd, reinterpret_cast<HDC>(wParam), m_layout.colour);
        return 1;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

} // namespace forms::win32
