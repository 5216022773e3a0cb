// What a user of the Win32 windows does and sees, for the window tests: see User.h.

#include "User.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>

namespace user {

using forms::win32::Win32Window;

namespace {

forms::TApplication* application = nullptr;
DWORD programThread = 0;

// Counts the marker keys and the left button's releases that the program's thread has taken
// on one window from its queue, in whatever loop.
std::atomic<int> markersTaken = 0;
std::atomic<HWND> clicked = nullptr;
std::atomic<int> releasesTaken = 0; // on the clicked window or one it lies in
constexpr WORD Marker = VK_F24;     // a key no control answers

LRESULT CALLBACK watchQueue(int code, WPARAM wParam, LPARAM lParam) {
    const auto& message = *reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        markersTaken += message.message == WM_KEYUP && message.wParam == Marker;
        // A label lets its clicks through to the window beneath.
        releasesTaken += message.message == WM_LBUTTONUP &&
                         (message.hwnd == clicked || IsChild(message.hwnd, clicked));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

forms::TApplication& app() {
    return *application;
}

bool eventually(const std::function<bool()>& condition, ULONGLONG milliseconds) {
    const ULONGLONG until = GetTickCount64() + milliseconds;
    while (!condition()) {
        if (GetTickCount64() > until)
            return false;
        Sleep(1);
    }
    return true;
}

void asUser(const std::function<void()>& steps, const std::function<void()>& program) {
    const HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread user([&] {
        steps();
        // Whatever a test sent is taken while its windows are there, never by the next test's;
        // once none of them is in front (the run has ended), nothing sent can reach the program.
        const int before = markersTaken;
        key(Marker);
        EXPECT_TRUE(eventually([&] { return markersTaken > before || !programInFront(); }))
            << "the input was not taken";
        SetEvent(done);
    });
    if (program)
        program();
    // Waits for messages already queued too, such as those that came while `program` ran.
    MSG message;
    while (MsgWaitForMultipleObjectsEx(1, &done, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) !=
           WAIT_OBJECT_0)
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            forms::win32::HandleMessage(message);
    user.join();
    CloseHandle(done);
}

namespace {

INPUT keyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void send(const std::vector<INPUT>& inputs) {
    SendInput(UINT(inputs.size()), const_cast<INPUT*>(inputs.data()), sizeof(INPUT));
}

} // namespace

void key(WORD k, const std::vector<WORD>& modifiers) {
    std::vector<INPUT> inputs;
    for (WORD m : modifiers)
        inputs.push_back(keyInput(m, false));
    inputs.push_back(keyInput(k, false));
    inputs.push_back(keyInput(k, true));
    for (auto m = std::rbegin(modifiers); m != std::rend(modifiers); ++m)
        inputs.push_back(keyInput(*m, true));
    send(inputs);
}

// The marker is a fence behind what was sent before: the program has taken that once it takes
// the marker. A marker sent while no window is active (one window handing the activation on to
// another, as a modal box opens) reaches no one and is sent again once one of ours is active.
void settle() {
    if (GetCurrentThreadId() == programThread)
        return;
    const int before = markersTaken;
    const ULONGLONG until = GetTickCount64() + 5000;
    while (markersTaken == before && GetTickCount64() < until) {
        key(Marker);
        eventually([&] { return markersTaken > before || !programInFront(); }, 1000);
        eventually([&] { return markersTaken > before || programInFront(); },
                   until - std::min(until, GetTickCount64()));
    }
    ASSERT_GT(markersTaken, before)
        << "the input was not taken; in front: " << textOf(GetForegroundWindow())
        << ", the focus on: " << textOf(focused());
}

RECT clientRect(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return r;
}

POINT centreOf(HWND hwnd) {
    const RECT r = clientRect(hwnd);
    return {r.right / 2, r.bottom / 2};
}

INPUT movePointer(POINT at) {
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    move.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    // Wine drops a move now and then; the user moves the mouse again until the pointer is there.
    int tries = 0;
    EXPECT_TRUE(eventually([&] {
        if (tries++ % 50 == 0)
            send({move});
        POINT cursor;
        return GetCursorPos(&cursor) && cursor.x == at.x && cursor.y == at.y;
    })) << "the pointer did not arrive";
    // The window has taken the move before any button goes down, so that it goes down here and
    // not where the pointer was.
    settle();
    return move;
}

void mouse(HWND hwnd, POINT at, std::initializer_list<DWORD> buttons) {
    ClientToScreen(hwnd, &at);
    mouseAt(at, buttons);
}

void mouseAt(POINT at, std::initializer_list<DWORD> buttons) {
    const INPUT move = movePointer(at);
    std::vector<INPUT> presses;
    for (DWORD button : buttons) {
        // Each button carries the place too: on a busy machine Wine can take a late motion from
        // the X server after the move, and a button without a place goes down where that left
        // the pointer, beside the control, or nowhere.
        INPUT press = move;
        press.mi.dwFlags = button | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        presses.push_back(press);
    }
    send(presses);
}

void click(HWND hwnd, POINT at) {
    mouse(hwnd, at, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

void click(HWND hwnd) {
    click(hwnd, centreOf(hwnd));
}

void clickTaken(HWND hwnd, POINT at) {
    HWND top = GetAncestor(hwnd, GA_ROOT);
    if (!IsWindowEnabled(top)) { // the system takes the click away from a disabled window
        click(hwnd, at);
        settle();
        return;
    }
    clicked = hwnd;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int before = releasesTaken;
        click(hwnd, at);
        // Taken and so handled before the program reads any other message of ours.
        if (eventually([&] { return releasesTaken > before; }, 1500))
            return;
    }
    ADD_FAILURE() << "three clicks, none taken";
}

void restPointer() {
    movePointer({0, 0});
}

bool clickUntil(HWND hwnd, POINT at, const std::function<bool()>& done) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        click(hwnd, at);
        if (eventually(done, 1500))
            return true;
    }
    return false;
}

std::wstring wideTextOf(HWND hwnd) {
    std::wstring text(std::size_t(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(hwnd, text.data(), int(text.size()))));
    return text;
}

std::string textOf(HWND hwnd) {
    return forms::win32::Utf8(wideTextOf(hwnd));
}

GUITHREADINFO threadInfo() {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(programThread, &info);
    return info;
}

HWND focused() {
    return threadInfo().hwndFocus;
}

Colours coloursOf(HWND label) {
    const HDC dc = CreateCompatibleDC(nullptr);
    SendMessageW(GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(label));
    const Colours colours{GetTextColor(dc), GetBkColor(dc)};
    DeleteDC(dc);
    return colours;
}

BITMAPINFO topDownPixels(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

COLORREF drawnTextColour(HWND control) {
    const RECT client = clientRect(control);
    const BITMAPINFO info = topDownPixels(client.right, client.bottom);
    void* bits = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP surface = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    EXPECT_NE(surface, nullptr) << "no surface to draw the control on";
    if (!surface) {
        DeleteDC(dc);
        return 0;
    }
    const HGDIOBJ old = SelectObject(dc, surface);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    GdiFlush();
    // Inside its edges, its frame and the focus rectangle: three pixels in, at any density.
    const int inset = 3 * MulDiv(GetDeviceCaps(dc, LOGPIXELSX), 1, 96);
    std::vector<std::pair<std::uint32_t, int>> counts;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int y = inset; y < client.bottom - inset; ++y)
        for (int x = inset; x < client.right - inset; ++x) {
            const std::uint32_t pixel = pixels[std::size_t(y) * client.right + x] & 0xFFFFFFu;
            const auto seen = std::find_if(counts.begin(), counts.end(),
                                           [pixel](const auto& c) { return c.first == pixel; });
            if (seen == counts.end())
                counts.emplace_back(pixel, 1);
            else
                ++seen->second;
        }
    SelectObject(dc, old);
    DeleteObject(surface);
    DeleteDC(dc);
    std::sort(counts.begin(), counts.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    EXPECT_FALSE(counts.empty()) << "the control has no inside to draw in";
    if (counts.empty())
        return 0;
    const std::uint32_t xrgb = counts[counts.size() > 1 ? 1 : 0].first;
    return RGB((xrgb >> 16) & 0xFF, (xrgb >> 8) & 0xFF, xrgb & 0xFF);
}

COLORREF rgb(zorvik::TColor colour) {
    return RGB(zorvik::redOf(colour), zorvik::greenOf(colour), zorvik::blueOf(colour));
}

std::vector<HWND> windowsOfTheProcess() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND hwnd, LPARAM found) {
            DWORD process = 0;
            GetWindowThreadProcessId(hwnd, &process);
            if (process == GetCurrentProcessId())
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::string systemSays(DWORD error) {
    wchar_t text[512];
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, text, 512, nullptr);
    while (length > 0 && (text[length - 1] == L'\n' || text[length - 1] == L'\r'))
        --length;
    return forms::win32::Utf8({text, length});
}

bool programInFront() {
    DWORD process = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &process);
    return process == GetCurrentProcessId();
}

bool aboveTheOthers(HWND window) {
    RECT own{};
    GetWindowRect(window, &own);
    for (HWND above = GetWindow(window, GW_HWNDPREV); above;
         above = GetWindow(above, GW_HWNDPREV)) {
        DWORD process = 0;
        GetWindowThreadProcessId(above, &process);
        RECT theirs{}, both{};
        if (process == GetCurrentProcessId() && IsWindowVisible(above) &&
            GetWindowRect(above, &theirs) && IntersectRect(&both, &own, &theirs))
            return false;
    }
    return true;
}

HWND visibleWindow(const wchar_t* windowClass, const wchar_t* caption) {
    for (HWND hwnd : windowsOfTheProcess()) {
        wchar_t name[64];
        GetClassNameW(hwnd, name, 64);
        if (std::wstring_view(name) == windowClass && IsWindowVisible(hwnd) &&
            (!caption || wideTextOf(hwnd) == caption))
            return hwnd;
    }
    return nullptr;
}

HWND controlOf(const forms::TForm& form, const char* name) {
    return dynamic_cast<Win32Window&>(forms::WindowOf(form)).ControlWindow(name)->Handle();
}

HWND windowOf(const forms::TForm& form) {
    return dynamic_cast<Win32Window&>(forms::WindowOf(form)).Handle();
}

Box answerBox() {
    HWND box = nullptr;
    // In front and ready for input: its button has the focus.
    EXPECT_TRUE(eventually([&] {
        box = visibleWindow(L"#32770");
        return box && GetForegroundWindow() == box && IsChild(box, focused());
    })) << "no message box";
    if (!box)
        return {};
    Box seen{textOf(box), "", false, {}};
    HWND ok = nullptr;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32];
        GetClassNameW(child, name, 32);
        const std::wstring_view kind(name);
        if (kind == L"Button") {
            seen.buttons.push_back(textOf(child));
            ok = child;
        } else if (kind == L"Static" &&
                   (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            seen.stopIcon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) ==
                            LoadIconW(nullptr, IDI_HAND);
        } else if (kind == L"Static") {
            seen.text = textOf(child);
        }
    }
    // Clicked again only where Wine dropped the click or took it beside the button: the box
    // hides as the program takes a click on it. One more click made while the box goes would
    // land beneath it.
    for (int attempt = 0; ok && attempt < 3 && IsWindowVisible(box); ++attempt) {
        clicked = ok;
        const int before = releasesTaken;
        click(ok);
        if (eventually([&] { return releasesTaken > before; }))
            eventually([&] { return !IsWindowVisible(box); });
    }
    EXPECT_TRUE(eventually([&] { return !IsWindow(box); })) << "the message box stays";
    return seen;
}

void Start(forms::TApplication& running) {
    application = &running;
    programThread = GetCurrentThreadId();
    SetWindowsHookExW(WH_GETMESSAGE, &watchQueue, nullptr, programThread);
}

namespace {

// The window's frame on the screen, and the height on it of the middle of its caption.
struct CaptionLine {
    RECT frame;
    int y;
};
CaptionLine captionLineOf(HWND window) {
    CaptionLine line{};
    GetWindowRect(window, &line.frame);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    const int border = client.x - line.frame.left;
    line.y = line.frame.top + border + GetSystemMetrics(SM_CYCAPTION) / 2;
    return line;
}

} // namespace

POINT closeBoxOf(HWND window) {
    const auto [frame, y] = captionLineOf(window);
    POINT at{frame.right - 1, y};
    while (at.x > frame.left &&
           SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y)) != HTCLOSE)
        --at.x;
    EXPECT_GT(at.x, frame.left) << "no close box";
    ScreenToClient(window, &at);
    return at;
}

POINT captionOf(HWND window) {
    const auto [frame, y] = captionLineOf(window);
    const int middle = (frame.left + frame.right) / 2;
    const auto onCaption = [&](int x) {
        const POINT at{x, y};
        return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCAPTION &&
               GetAncestor(WindowFromPoint(at), GA_ROOT) == window;
    };
    for (int offset = 0; offset < (frame.right - frame.left) / 2; ++offset)
        for (const int x : {middle - offset, middle + offset})
            if (onCaption(x)) {
                POINT at{x, y};
                ScreenToClient(window, &at);
                return at;
            }
    ADD_FAILURE() << "no part of the caption shows";
    return {0, 0};
}

int iconWidth(HICON icon) {
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info))
        return 0;
    BITMAP bitmap{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

} // namespace user
