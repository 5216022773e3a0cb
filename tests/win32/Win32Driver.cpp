// The window suite's hands and eyes on the Win32 backend: the user's steps run on a thread of
// their own, sending real input (see User.h), while the program's thread runs its loops; what
// the native controls show is read back from them.

#include "Driver.h"
#include "User.h"

#include <algorithm>
#include <atomic>
#include <cwctype>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace suite {

namespace {

using forms::win32::Win32ControlWindow;
using forms::win32::Win32Window;

// The visible window of a form class.
HWND windowNamed(std::string_view form) {
    for (HWND hwnd : user::windowsOfTheProcess())
        if (const Win32Window* w = Win32Window::Of(hwnd);
            w && w->Layout().className == form && IsWindowVisible(hwnd))
            return hwnd;
    return nullptr;
}

const Win32Window& formWindow(std::string_view form) {
    const HWND hwnd = windowNamed(form);
    if (!hwnd)
        throw std::runtime_error("no window of the form class " + std::string(form));
    return *Win32Window::Of(hwnd);
}

const forms::win32::Win32Cell* cellNamed(std::string_view form, std::string_view control) {
    return dynamic_cast<const forms::win32::Win32Cell*>(formWindow(form).ControlWindow(control));
}

HWND controlNamed(std::string_view form, std::string_view control) {
    const Win32ControlWindow* c = formWindow(form).ControlWindow(control);
    if (!c)
        throw std::runtime_error(std::string(form) + " has no control " + std::string(control));
    return c->Handle();
}

// The window's pixels in the layout's, and back.
int scaled(const Win32Window& w, int pixels) {
    return w.Scale(pixels);
}
int unscaled(const Win32Window& w, int pixels) {
    return MulDiv(pixels, 96, w.Scale(96));
}

// The primary monitor's pixels in layout pixels, at the system's density.
int unscaledOnScreen(int pixels) {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return MulDiv(pixels, 96, dpi);
}

POINT middleOf(const RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A click at a point of the screen, made again while Wine drops it (as it does now and then on
// a window it has just shown), until the click has had its effect.
bool clickOnScreenUntil(POINT at, const std::function<bool()>& done) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        user::mouseAt(at, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
        if (user::eventually(done, 1500))
            return true;
    }
    return false;
}

// What the open clipboard holds in the format, its memory's characters of the size of Char up to
// the first zero; empty where it holds no such format.
template <class Char> std::basic_string<Char> held(UINT format) {
    const HANDLE data = GetClipboardData(format);
    const auto* chars = data ? static_cast<const Char*>(GlobalLock(data)) : nullptr;
    if (!chars)
        return {};
    std::basic_string<Char> text = chars;
    GlobalUnlock(data);
    return text;
}

// The text with every CR LF made LF.
std::string lineFeedsOf(const std::string& text) {
    std::string fed;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (text[at] != '\r' || at + 1 == text.size() || text[at + 1] != '\n')
            fed += text[at];
    return fed;
}

// The fragment of an "HTML Format", between the byte offsets its header gives, as a program that
// pastes it takes it; the whole where its header gives none.
std::string fragmentOf(const std::string& format) {
    const auto offset = [&format](std::string_view name) -> std::size_t {
        const std::size_t at = format.find(name);
        return at == std::string::npos ? at : std::stoul(format.substr(at + name.size()));
    };
    const std::size_t start = offset("StartFragment:");
    const std::size_t end = offset("EndFragment:");
    if (start == std::string::npos || end == std::string::npos || start > end ||
        end > format.size())
        return format;
    return format.substr(start, end - start);
}

// The letter after '&' in a caption, as the keyboard sends it.
wchar_t letterOf(const std::string& caption) {
    const std::wstring wide = forms::win32::Wide(caption);
    const std::size_t at = wide.find(L'&');
    return at + 1 < wide.size() ? wchar_t(std::towlower(wide[at + 1])) : L'\0';
}

// Where a menu item stands: its menu's place in the menu bar and its own in that menu.
struct MenuPlace {
    std::size_t menu;
    std::size_t item;
};
std::optional<MenuPlace> menuPlaceOf(const Win32Window& w, std::string_view item) {
    const auto& menus = w.Layout().menus;
    for (std::size_t m = 0; m < menus.size(); ++m)
        for (std::size_t i = 0; i < menus[m].items.size(); ++i)
            if (menus[m].items[i].name == item)
                return MenuPlace{m, i};
    return std::nullopt;
}

WORD virtualKey(Key key) {
    static constexpr std::pair<Key, WORD> keys[] = {
        {Key::Enter, VK_RETURN}, {Key::Space, VK_SPACE},    {Key::Escape, VK_ESCAPE},
        {Key::Tab, VK_TAB},      {Key::Left, VK_LEFT},      {Key::Right, VK_RIGHT},
        {Key::Up, VK_UP},        {Key::Down, VK_DOWN},      {Key::Digit0, '0'},
        {Key::Digit1, '1'},      {Key::Backspace, VK_BACK},
    };
    const auto* found = std::find_if(std::begin(keys), std::end(keys),
                                     [key](const auto& pair) { return pair.first == key; });
    if (found == std::end(keys))
        throw std::logic_error("a key the Win32 driver has no virtual key for");
    return found->second;
}

class Win32Driver final : public Driver {
public:
    forms::TApplication& App() override { return user::app(); }

    void AsUser(const std::function<void()>& steps) override { user::asUser(steps); }

    void InFront(std::string_view form) override {
        HWND hwnd = nullptr;
        ASSERT_TRUE(user::eventually([&] {
            hwnd = windowNamed(form);
            return hwnd && GetForegroundWindow() == hwnd && user::aboveTheOthers(hwnd);
        })) << form
            << " is not in front";
        user::restPointer();
    }
    // A click on the caption, as the system activates a window and brings it to the front; none
    // where it is in front already. A second click there soon after one before would be a double
    // click, which maximises the window: it waits until it is one click of its own.
    void Activate(std::string_view form) override {
        const HWND hwnd = windowNamed(form);
        ASSERT_NE(hwnd, nullptr) << form;
        const auto inFront = [hwnd] {
            return GetForegroundWindow() == hwnd && user::aboveTheOthers(hwnd);
        };
        if (!inFront()) {
            EXPECT_TRUE(user::eventually(
                [&] {
                    return hwnd != m_captionClicked.window ||
                           GetTickCount64() > m_captionClicked.at + GetDoubleClickTime();
                },
                GetDoubleClickTime() + 1000));
            EXPECT_TRUE(user::clickUntil(hwnd, user::captionOf(hwnd), inFront))
                << form << " did not come to the front";
            m_captionClicked = {hwnd, GetTickCount64()};
            // The click is taken whole, its release too, before anything more is sent: the loop
            // in which the system moves a window by its caption would take what follows for a
            // drag.
            user::settle();
        }
        InFront(form);
    }
    // Returns once what the click set going is done, the tasks it posted too: the program takes
    // them before any input sent after the click.
    void Click(std::string_view form, std::string_view control) override {
        const HWND hwnd = controlNamed(form, control);
        user::clickTaken(hwnd, user::centreOf(hwnd));
        user::settle();
    }
    void ClickBackground(std::string_view form, Point at) override {
        const Win32Window& w = formWindow(form);
        user::clickTaken(w.Handle(), {scaled(w, at.x), scaled(w, at.y)});
    }
    void Press(Key key, Modifiers modifiers) override {
        const WORD k = virtualKey(key);
        std::vector<WORD> held;
        if (modifiers.shift)
            held.push_back(VK_SHIFT);
        if (modifiers.control)
            held.push_back(VK_CONTROL);
        if (modifiers.alt)
            held.push_back(VK_MENU);
        user::key(k, held);
        user::settle();
    }
    void CloseBox(std::string_view form) override {
        const HWND hwnd = windowNamed(form);
        ASSERT_NE(hwnd, nullptr) << form;
        EXPECT_TRUE(user::clickUntil(hwnd, user::closeBoxOf(hwnd),
                                     [hwnd] { return !IsWindow(hwnd) || !IsWindowVisible(hwnd); }))
            << form << " stays";
        // Then, where the run goes on, once what the closing set going is done: another window
        // of the program's in front, the tasks the closing posted run.
        EXPECT_TRUE(user::eventually([this] {
            return (user::programInFront() && IsWindowVisible(GetForegroundWindow())) || m_ended;
        })) << "no window of the program is in front";
        if (!m_ended)
            user::settle();
    }
    // Alt and the menu's letter reach the window as the menu command the system makes of them
    // (the test's keyboard has no Cyrillic letters); the menu opens with its first item chosen,
    // the arrow keys go down to the item, and Enter takes it. Returns once the menu has gone.
    void Choose(std::string_view form, std::string_view item) override {
        InFront(form);
        const Win32Window& w = formWindow(form);
        const std::optional<MenuPlace> place = menuPlaceOf(w, item);
        ASSERT_TRUE(place) << "no menu item " << item;
        PostMessageW(w.Handle(), WM_SYSCOMMAND, SC_KEYMENU,
                     LPARAM(letterOf(w.Layout().menus[place->menu].caption)));
        const HMENU opened = GetSubMenu(GetMenu(w.Handle()), int(place->menu));
        ASSERT_TRUE(user::eventually([opened] {
            return user::visibleWindow(L"#32768") &&
                   (GetMenuState(opened, 0, MF_BYPOSITION) & MF_HILITE);
        })) << "the menu did not open";
        for (std::size_t down = 0; down < place->item; ++down)
            user::key(VK_DOWN);
        user::key(VK_RETURN);
        // Keys sent while the menu is open are the menu's: none until it has gone.
        EXPECT_TRUE(user::eventually([] { return !user::visibleWindow(L"#32768"); }))
            << "the menu stays open";
    }
    // A click on the menu's title in the menu bar, and once the menu shows, on the item.
    void ChooseWithMouse(std::string_view form, std::string_view item) override {
        InFront(form);
        const Win32Window& w = formWindow(form);
        const std::optional<MenuPlace> place = menuPlaceOf(w, item);
        ASSERT_TRUE(place) << "no menu item " << item;
        const HMENU bar = GetMenu(w.Handle());
        RECT title{};
        ASSERT_TRUE(GetMenuItemRect(w.Handle(), bar, UINT(place->menu), &title));
        ASSERT_TRUE(clickOnScreenUntil(middleOf(title), [] {
            return user::visibleWindow(L"#32768");
        })) << "the menu did not open";
        // The title's click is taken whole, its release too, before the pointer goes on to the
        // item: the menu, reading that release late, closes.
        user::settle();
        const HMENU opened = GetSubMenu(bar, int(place->menu));
        RECT entry{};
        ASSERT_TRUE(user::eventually([&] {
            return GetMenuItemRect(nullptr, opened, UINT(place->item), &entry) &&
                   entry.right > entry.left;
        })) << "the menu's items have no place";
        EXPECT_TRUE(clickOnScreenUntil(middleOf(entry), [] {
            return !user::visibleWindow(L"#32768");
        })) << "the menu stays open";
    }
    // As a drag of the caption ends: the system moves the frame there.
    void MoveTo(std::string_view form, Point at) override {
        const Win32Window& w = formWindow(form);
        SetWindowPos(w.Handle(), nullptr, scaled(w, at.x), scaled(w, at.y), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Bounds frame;
        EXPECT_TRUE(user::eventually([&] {
            frame = FrameOf(form);
            return frame.left == at.x && frame.top == at.y;
        })) << form
            << " stays at " << frame.left << ", " << frame.top;
    }
    // BN_CLICKED, as a button tells its parent of a click, sent to the parent's procedure past
    // the system's keeping input from a disabled window; returns once the program has taken it.
    void ReportPress(std::string_view form, std::string_view button) override {
        const HWND hwnd = controlNamed(form, button);
        SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED),
                     LPARAM(hwnd));
        user::settle();
    }
    // Posted to the focused control, or the window, as the system posts a key; the item's
    // command sent as its menu sends it.
    void ReportKey(std::string_view form, Key key) override {
        const Win32Window& w = formWindow(form);
        const WORD k = virtualKey(key);
        HWND target = w.Handle();
        for (HWND child = GetWindow(w.Handle(), GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT))
            if (SendMessageW(child, BM_GETSTATE, 0, 0) & BST_FOCUS)
                target = child;
        PostMessageW(target, WM_KEYDOWN, k, 1);
        PostMessageW(target, WM_KEYUP, k, LPARAM(0xC0000001));
        user::settle();
    }
    void ReportChoice(std::string_view form, std::string_view item) override {
        const Win32Window& w = formWindow(form);
        const std::optional<MenuPlace> place = menuPlaceOf(w, item);
        ASSERT_TRUE(place) << "no menu item " << item;
        const HMENU menu = GetSubMenu(GetMenu(w.Handle()), int(place->menu));
        SendMessageW(w.Handle(), WM_COMMAND, MAKEWPARAM(GetMenuItemID(menu, int(place->item)), 0),
                     0);
        user::settle();
    }
    void Grow(std::string_view form, int width, int height) override {
        const Win32Window& w = formWindow(form);
        RECT frame;
        GetWindowRect(w.Handle(), &frame);
        SetWindowPos(w.Handle(), nullptr, 0, 0, frame.right - frame.left + scaled(w, width),
                     frame.bottom - frame.top + scaled(w, height), SWP_NOMOVE | SWP_NOZORDER);
    }
    bool Clicks() const override { return true; }

    // Each character as the key that types it on the keyboard of the tests: a capital with
    // Shift, '+' and '-' from the numeric pad.
    void Type(std::string_view text) override {
        for (const char c : text) {
            std::vector<WORD> held;
            WORD k = 0;
            if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
                k = WORD(c);
                if (c >= 'A')
                    held.push_back(VK_SHIFT);
            } else if (c >= 'a' && c <= 'z') {
                k = WORD(c - 'a' + 'A');
            } else if (c == ' ') {
                k = VK_SPACE;
            } else if (c == '+') {
                k = VK_ADD;
            } else if (c == '-') {
                k = VK_SUBTRACT;
            } else {
                throw std::logic_error(std::string("the Win32 driver types no '") + c + "'");
            }
            user::key(k, held);
        }
        user::settle();
    }
    bool Shows(std::string_view form) override { return windowNamed(form) != nullptr; }
    // Visible with every window that holds it, up to its form's.
    bool Shows(std::string_view form, std::string_view control) override {
        return IsWindowVisible(controlNamed(form, control));
    }
    bool IsEnabled(std::string_view form) override {
        return IsWindowEnabled(formWindow(form).Handle());
    }
    // A cell's window text is its name for screen readers; it draws its caption itself.
    std::string Text(std::string_view form, std::string_view control) override {
        if (const auto* cell = cellNamed(form, control))
            return cell->Caption();
        return user::textOf(controlNamed(form, control));
    }
    // The window's text, which oleacc gives screen readers as its name.
    std::string Spoken(std::string_view form, std::string_view control) override {
        return user::textOf(controlNamed(form, control));
    }
    // A label's colours as its parent gives them to it; a cell's as it draws itself.
    zorvik::TColor TextColour(std::string_view form, std::string_view control) override {
        const HWND hwnd = controlNamed(form, control);
        if (cellNamed(form, control))
            return zorvik::TColor(user::drawnTextColour(hwnd));
        return zorvik::TColor(user::coloursOf(hwnd).text);
    }
    bool IsEnabled(std::string_view form, std::string_view control) override {
        return IsWindowEnabled(controlNamed(form, control));
    }
    Bounds BoundsOf(std::string_view form, std::string_view control) override {
        const Win32Window& w = formWindow(form);
        const HWND hwnd = controlNamed(form, control);
        RECT r;
        GetWindowRect(hwnd, &r);
        MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
        return {unscaled(w, r.left), unscaled(w, r.top), unscaled(w, r.right - r.left),
                unscaled(w, r.bottom - r.top)};
    }
    // Measured on a DC of the driver's own, in the font the control was given.
    int TextWidth(std::string_view form, std::string_view control) override {
        const HWND hwnd = controlNamed(form, control);
        const std::wstring text = user::wideTextOf(hwnd);
        const HDC dc = CreateCompatibleDC(nullptr);
        const HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
        SelectObject(dc, old);
        DeleteDC(dc);
        return unscaled(formWindow(form), int(size.cx));
    }
    std::string Focus(std::string_view form) override {
        const Win32Window& w = formWindow(form);
        const HWND focus = user::focused();
        if (focus == w.Handle())
            return "";
        if (const Win32ControlWindow* c = Win32ControlWindow::Of(focus); c && &c->Form() == &w)
            return c->Layout().name;
        return "(the focus is in no control of " + std::string(form) + ")";
    }
    // Once the program has done what the input sent before set going, the tasks it posted too.
    int WindowCount() override {
        user::settle();
        return int(user::windowsOfTheProcess().size());
    }
    Bounds FrameOf(std::string_view form) override {
        const Win32Window& w = formWindow(form);
        RECT r;
        GetWindowRect(w.Handle(), &r);
        return {unscaled(w, r.left), unscaled(w, r.top), unscaled(w, r.right - r.left),
                unscaled(w, r.bottom - r.top)};
    }
    Bounds ScreenArea() override {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& r = monitor.rcMonitor;
        return {unscaledOnScreen(r.left), unscaledOnScreen(r.top),
                unscaledOnScreen(r.right - r.left), unscaledOnScreen(r.bottom - r.top)};
    }

    bool Eventually(const std::function<bool()>& condition) override {
        return user::eventually(condition, 20000);
    }
    // Opened once no other program holds it open, as Wine's bridge to X does for a moment after
    // a copy; the text's lines ended CR LF, the HTML the fragment of the "HTML Format".
    Pasted Clipboard() override {
        Pasted pasted;
        EXPECT_TRUE(user::eventually([&pasted] {
            if (!OpenClipboard(nullptr))
                return false;
            pasted = {lineFeedsOf(forms::win32::Utf8(held<wchar_t>(CF_UNICODETEXT))),
                      fragmentOf(held<char>(RegisterClipboardFormatW(L"HTML Format")))};
            CloseClipboard();
            return true;
        })) << "the clipboard stays held open by another program";
        return pasted;
    }
    bool RefusesCopies() const override { return false; }
    std::string PressRefused(std::string_view, std::string_view) override {
        throw std::logic_error("the system's clipboard takes every copy the driver can ask for");
    }

    void WithDialog(std::string_view form, std::string_view item, std::string_view dialog,
                    const std::function<void()>& inside) override {
        Choose(form, item);
        HWND box = nullptr;
        ASSERT_TRUE(user::eventually([&] {
            box = windowNamed(dialog);
            return box && GetForegroundWindow() == box;
        })) << "the dialog did not open";
        user::settle(); // the dialog has taken what was sent before it opened, Enter's release too
        inside();
        // Closed and freed: its window is gone.
        EXPECT_TRUE(user::eventually([box] { return !IsWindow(box); })) << "the dialog stays";
    }

    Box AnswerBox(const std::function<void()>& action) override {
        if (action)
            action();
        const user::Box box = user::answerBox();
        EXPECT_TRUE(box.stopIcon);
        EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
        return {box.caption, box.text};
    }

    int Execute(const std::function<void(forms::TApplication&)>& startUp,
                const std::function<void()>& meanwhile) override {
        int code = -1;
        m_ended = false;
        user::asUser(meanwhile, [&] {
            code = user::app().Execute(startUp);
            m_ended = true;
        });
        m_ended = false;
        return code;
    }

private:
    struct {
        HWND window = nullptr;
        ULONGLONG at = 0;
    } m_captionClicked;                // the last click on a caption
    std::atomic<bool> m_ended = false; // the run that Execute started has ended
};

} // namespace

Driver& driver() {
    static Win32Driver win32;
    return win32;
}

} // namespace suite
