// What only the Win32 backend's windows show: native controls and their styles, the texts'
// ink and glyphs, the desktop colour on the About panel, densities, the default frame, and the
// system's words for a failure. The window suite runs here too, through the Win32 driver; both
// drive the windows as a user does (see User.h).

#include "Breakdown.h"
#include "DesktopColour.h"
#include "Driver.h"
#include "EightPresses.h"
#include "Error.h"
#include "Exercise.h"
#include "MainWindow.h"
#include "Pictures.h"
#include "TestForm.h"
#include "User.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using forms::win32::Win32ControlWindow;
using forms::win32::Win32Window;
using testforms::TTestForm;
using zorvik::expected::EightPresses;
using namespace user;

namespace {

// The colour the About panel is to show: the one a run with other system colours names, else,
// on Wine's defaults, the system's desktop colour itself.
COLORREF desktopShown() {
    int r = 0, g = 0, b = 0;
    if (const char* named = std::getenv("ZORVIK_DESKTOP_SHOWN"))
        if (std::sscanf(named, "%d %d %d", &r, &g, &b) == 3)
            return RGB(r, g, b);
    return GetSysColor(COLOR_BACKGROUND);
}

// Whatever of the window's top-level window waits to be painted is painted before it is read:
// parents before their children, as the system paints them. Painting the child alone first
// would let a parent that paints later cover it.
void paintedNow(HWND hwnd) {
    RedrawWindow(GetAncestor(hwnd, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// What a window shows in its client area, as COLORREF values row by row.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> at;
    COLORREF operator()(int x, int y) const { return at[std::size_t(y) * width + x]; }
};

// A 32-bit bitmap of that size, its rows top to bottom.
BITMAPINFO topDownBitmap(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

Pixels pixelsOf(HWND hwnd) {
    paintedNow(hwnd);
    const RECT r = clientRect(hwnd);
    Pixels pixels{r.right, r.bottom, {}};
    BITMAPINFO info = topDownBitmap(r.right, r.bottom);
    void* bits = nullptr;
    const HDC window = GetDC(hwnd);
    const HDC memory = CreateCompatibleDC(window);
    const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, r.right, r.bottom, window, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* xrgb = static_cast<const std::uint32_t*>(bits);
    for (int i = 0; i < r.right * r.bottom; ++i)
        pixels.at.push_back(RGB((xrgb[i] >> 16) & 0xFF, (xrgb[i] >> 8) & 0xFF, xrgb[i] & 0xFF));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(hwnd, window);
    return pixels;
}

// Where a label's text, drawn whole, has ink: the columns and rows from its left and top edges
// up to the last that has any. Drawn by itself in the label's font, with the flags its style
// gives the static control, on a surface with room to spare.
SIZE inkOfWholeText(HWND label) {
    const std::wstring text = wideTextOf(label);
    const RECT room = clientRect(label);
    const bool wraps = (GetWindowLongW(label, GWL_STYLE) & SS_TYPEMASK) == SS_LEFT;
    const int width = wraps ? room.right : 4 * room.right + 400;
    const int height = 4 * room.bottom + 100;
    BITMAPINFO info = topDownBitmap(width, height);
    void* bits = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    const HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), int(text.size()), &all,
              DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX | (wraps ? DT_WORDBREAK : 0));
    GdiFlush();
    SIZE ink{0, 0};
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((pixels[std::size_t(y) * width + x] & 0xFFFFFF) != 0xFFFFFF) {
                ink.cx = std::max<LONG>(ink.cx, x + 1);
                ink.cy = std::max<LONG>(ink.cy, y + 1);
            }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return ink;
}

// Where the label, as it shows, has ink: whatever is not its background.
SIZE inkShown(HWND label) {
    const Pixels shown = pixelsOf(label);
    const COLORREF background = coloursOf(label).background;
    SIZE ink{0, 0};
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (shown(x, y) != background) {
                ink.cx = std::max<LONG>(ink.cx, x + 1);
                ink.cy = std::max<LONG>(ink.cy, y + 1);
            }
    return ink;
}

// Whether the control's font has a glyph of its own for every letter of its text.
bool everyLetterHasAGlyph(HWND control) {
    const std::wstring text = wideTextOf(control);
    std::vector<WORD> glyphs(text.size());
    const HDC dc = GetDC(control);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    const DWORD found = GetGlyphIndicesW(dc, text.c_str(), int(text.size()), glyphs.data(),
                                         GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return found == text.size() && std::count(glyphs.begin(), glyphs.end(), 0xFFFF) == 0;
}

// The window's visible labels, or its labels and buttons.
std::vector<HWND> textsOf(HWND window, bool buttons = false) {
    struct Search {
        bool buttons;
        std::vector<HWND> found;
    } search{buttons, {}};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM to) {
            auto& search = *reinterpret_cast<Search*>(to);
            wchar_t name[16];
            GetClassNameW(child, name, 16);
            const std::wstring_view kind(name);
            if ((kind == L"Static" || (search.buttons && kind == L"Button")) &&
                IsWindowVisible(child))
                search.found.push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    EXPECT_FALSE(search.found.empty());
    return search.found;
}

// The whole text of every label of the window shows: its ink inside the label and nothing of
// it cut away.
void expectLabelsHoldTheirText(HWND window) {
    for (HWND label : textsOf(window)) {
        SCOPED_TRACE(textOf(label));
        const RECT room = clientRect(label);
        const SIZE whole = inkOfWholeText(label);
        EXPECT_LE(whole.cx, room.right);
        EXPECT_LE(whole.cy, room.bottom);
        const SIZE shown = inkShown(label);
        EXPECT_EQ(shown.cx, whole.cx);
        EXPECT_EQ(shown.cy, whole.cy);
    }
}

// Every label and button draws its letters: the font it has holds a glyph for each.
void expectEveryLetterHasAGlyph(HWND window) {
    for (HWND control : textsOf(window, true)) {
        SCOPED_TRACE(textOf(control));
        EXPECT_TRUE(everyLetterHasAGlyph(control));
    }
}

// A fresh main window for every test, shown and active as after start-up.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        app().CreateForm(MainW);
        MainW->Show();
        window = windowOf(*MainW);
    }
    void TearDown() override {
        app().Release(*MainW);
        MainW = nullptr;
    }

    HWND control(const char* name) const { return controlOf(*MainW, name); }
    HWND state(int set) const { return control(("KomSt" + std::to_string(set)).c_str()); }
    HWND button() const { return control("NextButton"); }

    // The window in front, so that keys reach it.
    void inFront() const {
        ASSERT_TRUE(eventually([this] { return GetForegroundWindow() == window; }));
        restPointer();
    }

    // Waits until the group number shows the press's.
    void waitForGroup(const char* group) const {
        EXPECT_TRUE(eventually([&] { return textOf(control("ComNum")) == group; }))
            << "still " << textOf(control("ComNum")) << ", not " << group;
    }

    HWND window = nullptr;
};

TEST_F(MainWindowTest, IsBuiltAsLaidOut) {
    asUser([this] {
        inFront();
        EXPECT_EQ(textOf(window), "Зорвик");
        const Win32Window& form = dynamic_cast<Win32Window&>(forms::WindowOf(*MainW));
        RECT frame;
        GetWindowRect(window, &frame);
        EXPECT_EQ(frame.left, 262);
        EXPECT_EQ(frame.top, 162);
        const RECT client = clientRect(window);
        EXPECT_EQ(client.right, form.Scale(393));
        EXPECT_EQ(client.bottom, form.Scale(227));
        const LONG style = GetWindowLongW(window, GWL_STYLE);
        for (LONG bit : {WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX, WS_SYSMENU})
            EXPECT_TRUE(style & bit) << std::hex << bit;
        EXPECT_NE(SendMessageW(window, WM_GETICON, ICON_BIG, 0), 0);
        EXPECT_NE(SendMessageW(window, WM_GETICON, ICON_SMALL, 0), 0);

        // Native static controls, no '&' letters, opaque, each exactly as wide as its text.
        for (const char* name : {"Label1", "ComNum", "Label2", "Label4", "KomSt0", "KomSt7"}) {
            SCOPED_TRACE(name);
            const HWND label = control(name);
            RECT bounds;
            GetWindowRect(label, &bounds);
            wchar_t kind[16];
            GetClassNameW(label, kind, 16);
            EXPECT_EQ(std::wstring_view(kind), L"Static");
            EXPECT_TRUE(GetWindowLongW(label, GWL_STYLE) & SS_NOPREFIX);
            const HDC dc = GetDC(label);
            const HGDIOBJ old =
                SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
            SIZE text;
            const std::wstring wide = wideTextOf(label);
            GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &text);
            SelectObject(dc, old);
            ReleaseDC(label, dc);
            EXPECT_EQ(bounds.right - bounds.left, text.cx);
            EXPECT_EQ(coloursOf(label).background, GetSysColor(COLOR_BTNFACE));
        }
        EXPECT_EQ(coloursOf(control("Label1")).text, GetSysColor(COLOR_BTNTEXT));
        EXPECT_EQ(coloursOf(control("ComNum")).text, GetSysColor(COLOR_HIGHLIGHT));

        // The hand shows once the pointer comes over the button; a move that Wine drops is
        // made again.
        bool hand = false;
        for (int attempt = 0; attempt < 3 && !hand; ++attempt) {
            mouse(window, {20, 150}, {});
            mouse(button(), centreOf(button()), {});
            hand = eventually(
                [] {
                    CURSORINFO cursor{};
                    cursor.cbSize = sizeof(cursor);
                    return GetCursorInfo(&cursor) &&
                           cursor.hCursor == LoadCursorW(nullptr, IDC_HAND);
                },
                1500);
        }
        EXPECT_TRUE(hand);
    });
}

TEST_F(MainWindowTest, MenuIsNativeWithItsLetters) {
    const HMENU bar = GetMenu(window);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    auto caption = [](HMENU menu, int index) {
        wchar_t text[64];
        const int length = GetMenuStringW(menu, UINT(index), text, 64, MF_BYPOSITION);
        return forms::win32::Utf8({text, std::size_t(length)});
    };
    EXPECT_EQ(caption(bar, 0), "&Файл");
    EXPECT_EQ(caption(bar, 1), "&Помощь");
    EXPECT_EQ(caption(GetSubMenu(bar, 0), 0), "В&ыход");
    EXPECT_EQ(caption(GetSubMenu(bar, 1), 0), "&Разбор группы");
    EXPECT_EQ(caption(GetSubMenu(bar, 1), 1), "&Проверь себя...");
    EXPECT_EQ(caption(GetSubMenu(bar, 1), 2), "&О программе...");
}

// What each text shows, checked on opening and after each press.
class TextsTest : public MainWindowTest,
                  public ::testing::WithParamInterface<std::pair<const char*, void (*)(HWND)>> {};

TEST_P(TextsTest, AfterEachPress) {
    const auto expect = GetParam().second;
    asUser([&] {
        inFront();
        expect(window);
        for (std::size_t i = 0; i < EightPresses.size(); ++i) {
            SCOPED_TRACE("press " + std::to_string(i + 1));
            key(VK_SPACE);
            waitForGroup(EightPresses[i].groupNumber);
            expect(window);
        }
    });
}

const std::pair<const char*, void (*)(HWND)> TextChecks[] = {
    {"EveryLabelHoldsItsWholeText", &expectLabelsHoldTheirText},
    {"EveryTextHasItsLetters", &expectEveryLetterHasAGlyph},
};

INSTANTIATE_TEST_SUITE_P(OfTheMainWindow, TextsTest, ::testing::ValuesIn(TextChecks),
                         [](const auto& info) { return std::string(info.param.first); });

const wchar_t AboutCaption[] = L"О программе...";

HWND aboutBox() {
    for (HWND hwnd : windowsOfTheProcess())
        if (Win32Window::Of(hwnd) && IsWindowVisible(hwnd) && wideTextOf(hwnd) == AboutCaption)
            return hwnd;
    return nullptr;
}

class AboutBoxTest : public MainWindowTest {
protected:
    // Opens the dialog from the Help menu by its letter and the keyboard, and waits until it
    // is in front. Alt+П reaches the window as the menu command the system makes of it (the
    // test's keyboard has no Cyrillic letters); the menu opens with its first item chosen,
    // the down arrow twice goes to the third, "О программе...", and Enter takes it.
    HWND open() const {
        PostMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, L'п');
        const HMENU help = GetSubMenu(GetMenu(window), 1);
        EXPECT_TRUE(eventually([help] {
            return visibleWindow(L"#32768") && (GetMenuState(help, 0, MF_BYPOSITION) & MF_HILITE);
        })) << "the Help menu did not open";
        key(VK_DOWN);
        key(VK_DOWN);
        key(VK_RETURN);
        HWND box = nullptr;
        EXPECT_TRUE(eventually([&] {
            box = aboutBox();
            return box && GetForegroundWindow() == box;
        })) << "the About dialog did not open";
        settle(); // the dialog has taken what was sent before it opened, Enter's release too
        return box;
    }
    static HWND controlOf(HWND box, const char* name) {
        return Win32Window::Of(box)->ControlWindow(name)->Handle();
    }
    // Closed and freed: a fresh dialog each time, its window gone afterwards.
    static void closed(HWND box) {
        EXPECT_TRUE(eventually([box] { return !IsWindow(box); })) << "the About dialog stays";
    }
    // Back in the main window as it was: enabled, in front, the button focused.
    void backInTheMainWindow() const {
        EXPECT_TRUE(eventually([this] { return GetForegroundWindow() == window; }));
        EXPECT_TRUE(IsWindowEnabled(window));
        EXPECT_TRUE(eventually([this] { return focused() == button(); }));
    }
};

TEST_F(AboutBoxTest, IsBuiltAsLaidOut) {
    asUser([this] {
        inFront();
        const HWND box = open();
        ASSERT_NE(box, nullptr);
        const Win32Window& form = *Win32Window::Of(box);
        const RECT client = clientRect(box);
        EXPECT_EQ(client.right, form.Scale(298));
        EXPECT_EQ(client.bottom, form.Scale(213));
        const LONG style = GetWindowLongW(box, GWL_STYLE);
        EXPECT_TRUE(style & WS_SYSMENU);
        for (LONG bit : {WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX})
            EXPECT_FALSE(style & bit) << std::hex << bit;
        EXPECT_TRUE(GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
        EXPECT_NE(SendMessageW(box, WM_GETICON, ICON_BIG, 0), 0);
        EXPECT_NE(SendMessageW(box, WM_GETICON, ICON_SMALL, 0), 0);
        // Modal: the main window is disabled beneath its own dialog.
        EXPECT_EQ(GetWindow(box, GW_OWNER), window);
        EXPECT_FALSE(IsWindowEnabled(window));
        // Centred with its frame on the primary monitor.
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
        RECT frame;
        GetWindowRect(box, &frame);
        EXPECT_LE(std::abs(frame.left + frame.right - monitor.rcMonitor.right), 1);
        EXPECT_LE(std::abs(frame.top + frame.bottom - monitor.rcMonitor.bottom), 1);
        EXPECT_GE(frame.left, 0);
        EXPECT_GE(frame.top, 0);

        const HWND ok = controlOf(box, "OKButton");
        EXPECT_EQ(focused(), ok);
        EXPECT_EQ(textOf(ok), "OK");
        EXPECT_EQ(GetWindowLongW(ok, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        const HWND panel = controlOf(box, "Panel1");
        for (const char* name :
             {"ProductName", "Label1", "Version", "Author", "Comments", "Label2"}) {
            SCOPED_TRACE(name);
            const HWND label = controlOf(box, name);
            EXPECT_EQ(GetParent(label), panel);
            EXPECT_EQ(coloursOf(label).background, desktopShown());
        }
        EXPECT_EQ(textOf(controlOf(box, "Version")), "Version: alpha version 00051");
        for (const char* lime : {"Label1", "Label2"})
            EXPECT_EQ(coloursOf(controlOf(box, lime)).text, rgb(zorvik::clLime));
        EXPECT_EQ(coloursOf(controlOf(box, "ProductName")).text, GetSysColor(COLOR_WINDOWTEXT));
        // The wrapped text keeps its width and stays inside the bevels.
        RECT wrapped;
        GetWindowRect(controlOf(box, "Label2"), &wrapped);
        MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&wrapped), 2);
        EXPECT_EQ(wrapped.right - wrapped.left, form.Scale(211));
        EXPECT_LE(wrapped.bottom, clientRect(panel).bottom - 2);
        key(VK_SPACE); // presses the focused OK
        closed(box);
        backInTheMainWindow();
    });
}

// The picture as GDI stretches it without smoothing (nearest neighbour), the reference the
// drawn one is held against, as XRGB pixels top to bottom.
std::vector<std::uint32_t> stretchedWithoutSmoothing(const forms::Bitmap& picture, int width,
                                                     int height) {
    BITMAPINFO source = topDownBitmap(picture.width, picture.height);
    std::vector<std::uint32_t> pixels;
    for (std::size_t i = 0; i < picture.rgb.size(); i += 3)
        pixels.push_back(RGB(picture.rgb[i + 2], picture.rgb[i + 1], picture.rgb[i]));
    BITMAPINFO target = source;
    target.bmiHeader.biWidth = width;
    target.bmiHeader.biHeight = -height;
    void* bits = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(dc, &target, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, 0, 0, width, height, 0, 0, picture.width, picture.height, pixels.data(),
                  &source, DIB_RGB_COLORS, SRCCOPY);
    GdiFlush();
    const auto* from = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> stretched(from, from + std::size_t(width) * height);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return stretched;
}

TEST_F(AboutBoxTest, PictureIsStretchedWithoutSmoothing) {
    const auto jpeg = forms::win32::BuiltInResource(
        *forms::MakeBuiltInKey(forms::BuiltInKind::Picture, "about.jpg"));
    ASSERT_TRUE(jpeg);
    const forms::Bitmap picture = forms::DecodePicture(
        "about.jpg", {reinterpret_cast<const std::uint8_t*>(jpeg->data()), jpeg->size()});
    ASSERT_EQ(picture.width, 200);
    ASSERT_EQ(picture.height, 150);
    asUser([&] {
        inFront();
        const HWND box = open();
        ASSERT_NE(box, nullptr);
        const HWND image = controlOf(box, "ProgramIcon");
        const RECT size = clientRect(image);
        EXPECT_EQ(size.right, Win32Window::Of(box)->Scale(113));
        EXPECT_EQ(size.bottom, Win32Window::Of(box)->Scale(89));
        const auto nearest = stretchedWithoutSmoothing(picture, size.right, size.bottom);
        paintedNow(image);
        const HDC dc = GetDC(image);
        int differing = 0;
        for (int y = 0; y < size.bottom; ++y)
            for (int x = 0; x < size.right; ++x) {
                const COLORREF drawn = GetPixel(dc, x, y);
                const std::uint32_t want = nearest[std::size_t(y) * size.right + x]; // XRGB
                differing += std::abs(GetRValue(drawn) - int((want >> 16) & 0xFF)) +
                                 std::abs(GetGValue(drawn) - int((want >> 8) & 0xFF)) +
                                 std::abs(GetBValue(drawn) - int(want & 0xFF)) >
                             12;
            }
        ReleaseDC(image, dc);
        EXPECT_LT(differing, size.right * size.bottom / 50);
        key(VK_RETURN);
        closed(box);
    });
}

// On every desktop colour each text of the panel is drawn, and stands out from what is around
// it: the panel shows the desktop colour only where its texts can be read on it.
TEST_F(AboutBoxTest, ItsTextsCanBeReadOnThePanel) {
    asUser([this] {
        inFront();
        const HWND box = open();
        ASSERT_NE(box, nullptr);
        const HWND panel = controlOf(box, "Panel1");
        const Pixels shown = pixelsOf(panel);
        // Inside the bevels, below the picture and beside the texts.
        EXPECT_EQ(shown(shown.width - 6, shown.height - 6), desktopShown());
        for (const char* name :
             {"ProductName", "Label1", "Version", "Author", "Comments", "Label2"}) {
            SCOPED_TRACE(name);
            const HWND label = controlOf(box, name);
            RECT bounds;
            GetWindowRect(label, &bounds);
            MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&bounds), 2);
            const COLORREF ink = coloursOf(label).text;
            int inked = 0;
            int background = 0;
            for (int y = bounds.top; y < bounds.bottom; ++y)
                for (int x = bounds.left; x < bounds.right; ++x) {
                    inked += shown(x, y) == ink && ink != desktopShown();
                    background += shown(x, y) == desktopShown();
                }
            EXPECT_GE(inked, 20) << "the text is not drawn in its colour";
            EXPECT_GE(background, (bounds.right - bounds.left) * (bounds.bottom - bounds.top) / 2);
            EXPECT_GE(forms::ContrastRatio(ink, desktopShown()), 3.0) << std::hex << ink;
        }
        key(VK_RETURN);
        closed(box);
    });
}

// What each text of the dialog shows.
class AboutTextsTest
    : public AboutBoxTest,
      public ::testing::WithParamInterface<std::pair<const char*, void (*)(HWND)>> {};

TEST_P(AboutTextsTest, InTheDialog) {
    const auto expect = GetParam().second;
    asUser([&] {
        inFront();
        const HWND box = open();
        ASSERT_NE(box, nullptr);
        expect(box);
        key(VK_RETURN);
        closed(box);
    });
}

INSTANTIATE_TEST_SUITE_P(OfTheAboutDialog, AboutTextsTest, ::testing::ValuesIn(TextChecks),
                         [](const auto& info) { return std::string(info.param.first); });

// Another program's window on the desktop, which counts the times it is made active.
class Bystander {
public:
    Bystander() {
        WNDCLASSEXW c{};
        c.cbSize = sizeof(c);
        c.lpfnWndProc = &proc;
        c.hInstance = GetModuleHandleW(nullptr);
        c.lpszClassName = L"ZorvikTestBystander";
        RegisterClassExW(&c);
        m_hwnd = CreateWindowExW(0, c.lpszClassName, L"Bystander", WS_OVERLAPPEDWINDOW, 600, 400,
                                 200, 150, nullptr, nullptr, c.hInstance, nullptr);
        ShowWindow(m_hwnd, SW_SHOWNOACTIVATE);
        activations = 0;
    }
    ~Bystander() { DestroyWindow(m_hwnd); }
    HWND Handle() const { return m_hwnd; }
    Bystander(const Bystander&) = delete;
    Bystander& operator=(const Bystander&) = delete;

    static inline std::atomic<int> activations = 0;

private:
    static LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE)
            ++activations;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    HWND m_hwnd = nullptr;
};

// The main window is given back before the dialog goes, so the system never makes another
// window active meanwhile.
TEST_F(AboutBoxTest, ClosingItActivatesNoOtherWindow) {
    enum class Closing { OK, Enter, CloseBox };
    const std::pair<const char*, Closing> closings[] = {{"the OK button", Closing::OK},
                                                        {"Enter", Closing::Enter},
                                                        {"the close box", Closing::CloseBox}};
    const Bystander bystander;
    SetForegroundWindow(window);
    asUser([&] {
        inFront();
        for (const auto& [how, closing] : closings) {
            SCOPED_TRACE(how);
            const HWND box = open();
            ASSERT_NE(box, nullptr);
            Bystander::activations = 0;
            switch (closing) {
            case Closing::OK: {
                const HWND ok = controlOf(box, "OKButton");
                EXPECT_TRUE(clickUntil(ok, centreOf(ok), [box] { return !IsWindow(box); }));
                break;
            }
            case Closing::Enter:
                key(VK_RETURN);
                break;
            case Closing::CloseBox:
                EXPECT_TRUE(clickUntil(box, closeBoxOf(box), [box] { return !IsWindow(box); }));
                break;
            }
            closed(box);
            backInTheMainWindow();
            settle();
            EXPECT_EQ(Bystander::activations, 0);
        }
    });
}

int childCount(HWND parent) {
    int count = 0;
    EnumChildWindows(
        parent, [](HWND, LPARAM n) { return ++*reinterpret_cast<int*>(n), TRUE; },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// A control that fails after its window exists takes the window with it; what cannot be made
// says why, in the system's words.
TEST(Failures, AControlThatCannotBeBuiltLeavesNothingAndSaysWhy) {
    TTestForm* form = nullptr;
    app().CreateForm(form, "TTestGood");
    Win32Window& peer = dynamic_cast<Win32Window&>(forms::WindowOf(*form));
    forms::layout::Control image;
    image.kind = forms::layout::ControlClass::Image;
    image.name = "Broken";
    image.where = "Layout of TTestGood, control \"Broken\"";
    image.bounds = {8, 40, 50, 50};
    image.stretch = true;
    const forms::Bitmap short_{4, 4, std::vector<std::uint8_t>(5)};
    const int children = childCount(peer.Handle());
    try {
        forms::win32::Win32Image control(peer, image, peer.Handle(), &short_);
        ADD_FAILURE() << "a picture of 5 bytes for 4 by 4 pixels was taken";
    } catch (const forms::Error& error) {
        EXPECT_NE(std::string(error.what()).find("control \"Broken\": its picture cannot be made"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(childCount(peer.Handle()), children);

    const HWND gone =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    try {
        forms::win32::Win32Image control(peer, image, gone, nullptr);
        ADD_FAILURE() << "a control was made in a window that is gone";
    } catch (const forms::Error& error) {
        EXPECT_EQ(std::string(error.what()), image.where + ": its window cannot be created: " +
                                                 systemSays(ERROR_INVALID_WINDOW_HANDLE))
            << error.what();
    }
    app().Release(*form);
}

TEST(Failures, AWindowClassThatCannotBeRegisteredSaysWhy) {
    try {
        forms::win32::RegisterWindowClass(GetModuleHandleW(nullptr), &DefWindowProcW,
                                          L"ZorvikForm");
        ADD_FAILURE() << "the form class was registered twice";
    } catch (const forms::Error& error) {
        EXPECT_EQ(std::string(error.what()), "The window class ZorvikForm cannot be registered: " +
                                                 systemSays(ERROR_CLASS_ALREADY_EXISTS));
    }
}

// As the layout gives them at 96 dpi: a window's client size, a control's place in its parent
// (left, top, width, height) and a label's font height.
struct Geometry {
    SIZE client;
    RECT bounds;
    int fontHeight;
};

RECT boundsIn(HWND control, HWND parent) {
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Moved to monitors of 150 % and 200 % and back: the window takes the suggested place, its
// client area, controls, fonts and icon are those of the new density, and no text is cut.
void expectRebuiltAtEachDensity(HWND window, const Geometry& g, HWND control, HWND label) {
    using MetricsForDpi = int(WINAPI*)(int, UINT);
    const auto metricsForDpi = reinterpret_cast<MetricsForDpi>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
    int dpi = 96;
    for (int next : {144, 192, 96}) {
        SCOPED_TRACE(std::to_string(next) + " dpi");
        RECT frame;
        GetWindowRect(window, &frame);
        RECT suggested{frame.left + 10, frame.top + 10,
                       frame.left + 10 + MulDiv(frame.right - frame.left, next, dpi),
                       frame.top + 10 + MulDiv(frame.bottom - frame.top, next, dpi)};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(next, next),
                     reinterpret_cast<LPARAM>(&suggested));
        dpi = next;
        GetWindowRect(window, &frame);
        EXPECT_EQ(frame.left, suggested.left);
        EXPECT_EQ(frame.top, suggested.top);
        const RECT client = clientRect(window);
        EXPECT_EQ(client.right, MulDiv(int(g.client.cx), dpi, 96));
        EXPECT_EQ(client.bottom, MulDiv(int(g.client.cy), dpi, 96));
        const RECT bounds = boundsIn(control, GetParent(control));
        EXPECT_EQ(bounds.left, MulDiv(g.bounds.left, dpi, 96));
        EXPECT_EQ(bounds.top, MulDiv(g.bounds.top, dpi, 96));
        EXPECT_EQ(bounds.right - bounds.left, MulDiv(g.bounds.right, dpi, 96));
        EXPECT_EQ(bounds.bottom - bounds.top, MulDiv(g.bounds.bottom, dpi, 96));
        EXPECT_LE(boundsIn(control, window).bottom, client.bottom);
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)), sizeof(font),
                   &font);
        EXPECT_EQ(font.lfHeight, -MulDiv(g.fontHeight, dpi, 96));
        if (metricsForDpi) {
            EXPECT_EQ(
                iconWidth(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0))),
                metricsForDpi(SM_CXICON, UINT(dpi)));
        }
        expectLabelsHoldTheirText(window);
    }
}

TEST_F(MainWindowTest, IsBuiltAgainAtEachNewDensity) {
    asUser([this] {
        inFront();
        key(VK_SPACE); // texts of a scan, not only blanks
        waitForGroup("0");
        expectRebuiltAtEachDensity(window, {{393, 227}, {64, 192, 250, 25}, 11}, button(),
                                   state(0));
    });
}

TEST_F(AboutBoxTest, IsBuiltAgainAtEachNewDensity) {
    asUser([this] {
        inFront();
        const HWND box = open();
        ASSERT_NE(box, nullptr);
        expectRebuiltAtEachDensity(box, {{298, 213}, {111, 180, 75, 25}, 12},
                                   controlOf(box, "OKButton"), controlOf(box, "Label1"));
        key(VK_RETURN);
        closed(box);
    });
}

// "Разбор группы" opened from the Help menu of a fresh main window, as a user opens it.
class BreakdownTest : public MainWindowTest {
protected:
    void TearDown() override {
        if (BreakdownW)
            app().Release(*BreakdownW);
        MainWindowTest::TearDown();
    }
    static HWND open() {
        suite::driver().Choose("TMainW", "Breakdown1");
        suite::driver().InFront("TBreakdownW");
        return windowOf(*BreakdownW);
    }
    static HWND control(const char* name) { return controlOf(*BreakdownW, name); }
};

// A fixed frame with a close box only, owned by no window, the main window in use beside it.
TEST_F(BreakdownTest, IsAFixedFrameBesideTheMainWindowInUse) {
    asUser([this] {
        inFront();
        const HWND box = open();
        const RECT client = clientRect(box);
        EXPECT_EQ(client.right, Win32Window::Of(box)->Scale(392));
        EXPECT_EQ(client.bottom, Win32Window::Of(box)->Scale(233));
        const LONG style = GetWindowLongW(box, GWL_STYLE);
        EXPECT_TRUE(style & WS_SYSMENU);
        for (LONG bit : {WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX})
            EXPECT_FALSE(style & bit) << std::hex << bit;
        EXPECT_TRUE(GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
        EXPECT_EQ(GetMenu(box), nullptr);
        EXPECT_NE(SendMessageW(box, WM_GETICON, ICON_BIG, 0), 0);
        EXPECT_NE(SendMessageW(box, WM_GETICON, ICON_SMALL, 0), 0);
        EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
        EXPECT_TRUE(IsWindowEnabled(window));
        const HWND close = control("CloseButton");
        EXPECT_EQ(focused(), close);
        EXPECT_EQ(GetWindowLongW(close, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    });
}

// Where a window shows ink of a colour, or ink of any colour but its background: the columns
// from the first to the last, in screen coordinates; none where it shows none.
struct Columns {
    LONG left = 0;
    LONG right = 0; // past the last
    bool any() const { return right > left; }
};
Columns inkOf(HWND hwnd, const std::function<bool(COLORREF)>& ink) {
    const Pixels shown = pixelsOf(hwnd);
    Columns found{shown.width, 0};
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (ink(shown(x, y))) {
                found.left = std::min<LONG>(found.left, x);
                found.right = std::max<LONG>(found.right, x + 1);
            }
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    return found.any() ? Columns{found.left + origin.x, found.right + origin.x} : Columns{};
}

// After two presses the group is 1: set 2 is faulty and set 7 hung up. The red 0 stands in the
// service row under the set number 2, the green 1 in the hang-ups row under the 7, and no other
// row shows either colour.
TEST_F(BreakdownTest, TheRedAndGreenBitsStandUnderTheirSetNumbers) {
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF green = RGB(0, 128, 0);
    asUser([this, red, green] {
        inFront();
        key(VK_RETURN);
        key(VK_RETURN);
        waitForGroup("1");
        open();
        const auto head = [](const char* name) {
            const HWND label = control(name);
            const COLORREF background = coloursOf(label).background;
            return inkOf(label, [background](COLORREF c) { return c != background; });
        };
        const struct {
            const char* row;
            COLORREF colour;
            const char* under; // the set number's label, or none
        } rows[] = {
            {"ServiceRow", red, "Set2Head"}, {"HangUpsRow", green, "Set7Head"},
            {"ServiceRow", green, nullptr},  {"HangUpsRow", red, nullptr},
            {"CurrentRow", red, nullptr},    {"CurrentRow", green, nullptr},
            {"PreviousRow", red, nullptr},   {"PreviousRow", green, nullptr},
            {"ChangesRow", red, nullptr},    {"ChangesRow", green, nullptr},
            {"CountedRow", red, nullptr},    {"CountedRow", green, nullptr},
            {"CallsRow", red, nullptr},      {"CallsRow", green, nullptr},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.row) + (row.colour == red ? ", red" : ", green"));
            const Columns ink =
                inkOf(control(row.row), [&row](COLORREF c) { return c == row.colour; });
            if (!row.under) {
                EXPECT_FALSE(ink.any()) << ink.left << " to " << ink.right;
                continue;
            }
            const Columns number = head(row.under);
            ASSERT_TRUE(ink.any());
            ASSERT_TRUE(number.any());
            EXPECT_GE(ink.left, number.left - 1);
            EXPECT_LE(ink.right, number.right + 1);
        }
    });
}

TEST_F(BreakdownTest, IsBuiltAgainAtEachNewDensity) {
    asUser([this] {
        inFront();
        key(VK_RETURN); // bits and codes, not only blanks
        waitForGroup("0");
        const HWND box = open();
        // Twice as large, the window from where it stands would reach past the screen's edge.
        suite::driver().MoveTo("TBreakdownW", {0, 0});
        expectRebuiltAtEachDensity(box, {{392, 233}, {117, 200, 75, 25}, 11},
                                   control("CloseButton"), control("ServiceBit2"));
    });
}

// "Проверь себя" opened from the Help menu of a fresh main window, as a user opens it.
class ExerciseTest : public MainWindowTest {
protected:
    void TearDown() override {
        if (ExerciseW)
            app().Release(*ExerciseW);
        MainWindowTest::TearDown();
    }
    static void open() {
        suite::driver().Choose("TMainW", "Exercise1");
        suite::driver().InFront("TExerciseW");
    }
    // Opens it on variant 0, its first group with every cell 0.
    static void start() {
        open();
        suite::driver().Press(suite::Key::Enter);
    }
    static HWND control(const char* name) { return controlOf(*ExerciseW, name); }
};

// The field is a native edit of one line that scrolls along its text, taking three characters,
// its "0" selected and focused as the window opens; a cell is a button its parent draws.
TEST_F(ExerciseTest, TheFieldIsAnEditOfOneLineAndACellAButtonDrawnByItsParent) {
    asUser([this] {
        inFront();
        open();
        const HWND edit = control("VariantEdit");
        wchar_t name[16];
        GetClassNameW(edit, name, 16);
        EXPECT_EQ(std::wstring_view(name), L"Edit");
        const LONG style = GetWindowLongW(edit, GWL_STYLE);
        EXPECT_TRUE(style & ES_AUTOHSCROLL);
        EXPECT_FALSE(style & ES_MULTILINE);
        EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 3);
        DWORD from = 9, to = 9;
        SendMessageW(edit, EM_GETSEL, WPARAM(&from), LPARAM(&to));
        EXPECT_EQ(from, 0u);
        EXPECT_EQ(to, 1u);
        EXPECT_EQ(focused(), edit);
        suite::driver().Press(suite::Key::Enter);
        const HWND cell = control("ChangesCell7");
        GetClassNameW(cell, name, 16);
        EXPECT_EQ(std::wstring_view(name), L"Button");
        EXPECT_EQ(GetWindowLongW(cell, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
        EXPECT_EQ(focused(), cell);
    });
}

// A wrong cell, once checked, draws its text red inside a red frame one pixel wide; a right one
// shows no red at all. Variant 0's first group wants set 1 in the changes: all zeros are wrong
// there.
TEST_F(ExerciseTest, AMarkIsRedTextInARedFrameOnePixelWide) {
    const COLORREF red = RGB(255, 0, 0);
    asUser([this] {
        inFront();
        start();
        suite::driver().Press(suite::Key::Enter);
    });
    const Pixels marked = pixelsOf(control("ChangesCell1"));
    const int w = marked.width;
    const int h = marked.height;
    ASSERT_GT(w, 4);
    ASSERT_GT(h, 4);
    int framed = 0;
    int inside = 0;
    for (int x = 0; x < w; ++x)
        framed += (marked(x, 0) == red) + (marked(x, h - 1) == red);
    for (int y = 0; y < h; ++y)
        framed += (marked(0, y) == red) + (marked(w - 1, y) == red);
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x)
            inside += marked(x, y) == red;
    EXPECT_EQ(framed, 2 * w + 2 * h) << "the frame is not red all round";
    EXPECT_NE(marked(1, h / 2), red) << "the frame is wider than a pixel";
    EXPECT_NE(marked(w / 2, 1), red) << "the frame is wider than a pixel";
    EXPECT_GT(inside, 0) << "no red text";
    const Pixels right = pixelsOf(control("ChangesCell7"));
    EXPECT_EQ(std::count(right.at.begin(), right.at.end(), red), 0);
}

// A second click soon after the first is a press of its own, which flips the cell back, not a
// double click that the button would take for no press. The system's time for a double click
// is made long, so that the two clicks are one even on a busy machine.
TEST_F(ExerciseTest, ACellClickedTwiceQuicklyIsFlippedTwice) {
    const UINT doubleClick = GetDoubleClickTime();
    SetDoubleClickTime(10000);
    asUser([this] {
        inFront();
        start();
        suite::driver().Click("TExerciseW", "ChangesCell3");
        EXPECT_EQ(suite::driver().Text("TExerciseW", "ChangesCell3"), "1");
        suite::driver().Click("TExerciseW", "ChangesCell3");
        EXPECT_EQ(suite::driver().Text("TExerciseW", "ChangesCell3"), "0");
    });
    SetDoubleClickTime(doubleClick);
}

// The 0 and 1 of the numeric pad set the focused cell as those of the main block do.
TEST_F(ExerciseTest, TheNumericPadsDigitsSetTheFocusedCell) {
    asUser([this] {
        inFront();
        start();
        ASSERT_EQ(focused(), control("ChangesCell7"));
        key(VK_NUMPAD1);
        settle();
        EXPECT_EQ(suite::driver().Text("TExerciseW", "ChangesCell7"), "1");
        EXPECT_EQ(suite::driver().Spoken("TExerciseW", "ChangesCell7"), "Комплект 7: 1");
        key(VK_NUMPAD0);
        settle();
        EXPECT_EQ(suite::driver().Text("TExerciseW", "ChangesCell7"), "0");
    });
}

LONG buttonType(HWND button) {
    return GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK;
}

// The button that Enter would press wears the default frame: the focused one, and the form's
// default button while the focus is on none. A click on a button gives it both; another
// window's activation takes neither away, as the window is activated again by a click beside
// its buttons.
TEST(Layout, TheDefaultFrameIsOnTheButtonThatEnterPresses) {
    std::atomic<int> clicks = 0;
    TTestForm* form = nullptr;
    app().CreateForm(form, "TTestTwoButtons", [&clicks] { ++clicks; });
    form->Show();
    const HWND window = windowOf(*form);
    const HWND first = controlOf(*form, "Button1");
    const HWND second = controlOf(*form, "Button2");
    const Bystander bystander;
    asUser([&] {
        ASSERT_TRUE(eventually([&] { return GetForegroundWindow() == window; }));
        const auto away = [&] {
            clickTaken(bystander.Handle(), {100, 50});
            EXPECT_TRUE(eventually([&] { return GetForegroundWindow() == bystander.Handle(); }));
            clickTaken(window, {150, 80});
            EXPECT_TRUE(eventually([&] { return GetForegroundWindow() == window; }));
        };
        struct Step {
            const char* after;
            std::function<void()> input;
            HWND framed;
        };
        const Step steps[] = {
            {"opening", [] {}, first},
            {"Tab", [] { key(VK_TAB); }, second},
            {"another window and back", away, second},
            {"Tab round the end", [] { key(VK_TAB); }, first},
            {"Shift+Tab", [] { key(VK_TAB, {VK_SHIFT}); }, second},
            {"a click on the first",
             [&] {
                 // Wine takes a click now and then where the pointer was before.
                 EXPECT_TRUE(clickUntil(first, centreOf(first), [&] { return clicks > 0; }));
             },
             first},
            {"another window and back again", away, first},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.after);
            step.input();
            settle();
            EXPECT_EQ(focused(), step.framed);
            EXPECT_EQ(buttonType(first), step.framed == first ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            EXPECT_EQ(buttonType(second), step.framed == second ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        }
    });
    app().Release(*form);
}

TEST_F(MainWindowTest, TheButtonWearsTheDefaultFrameUntilTheScanIsFinished) {
    asUser([this] {
        inFront();
        EXPECT_EQ(buttonType(button()), BS_DEFPUSHBUTTON);
        for (std::size_t i = 0; i < EightPresses.size(); ++i)
            key(VK_SPACE);
        waitForGroup(EightPresses.back().groupNumber);
        settle();
        EXPECT_EQ(focused(), window);
        EXPECT_EQ(buttonType(button()), BS_PUSHBUTTON);
    });
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    forms::TApplication running;
    user::Start(running);
    return RUN_ALL_TESTS();
}
