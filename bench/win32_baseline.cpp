// What the Windows program's start-up is measured against: a plain Win32 window with the same
// controls, fonts, menu and icon (the program's own resources, manifest included), built in
// code, and nothing else.

#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>
#include <string>

namespace {

// A negative lfHeight asks for a character height rather than a cell height, so 11 and 19 below
// are character heights in logical units.
HFONT font(const wchar_t* face, int height) {
    LOGFONTW logical{};
    logical.lfHeight = -height;
    logical.lfWeight = FW_NORMAL;
    logical.lfCharSet = DEFAULT_CHARSET;
    // Copies at most LF_FACESIZE characters, the terminator included.
    lstrcpynW(logical.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectW(&logical);
}

// Created at zero size, then sized to its text measured on one line in the label's own font,
// keeping its position.
void label(HWND parent, const std::wstring& text, int left, int top, HFONT font) {
    const HWND hwnd = CreateWindowExW(0, L"STATIC", text.c_str(),
                                      WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX, left,
                                      top, 0, 0, parent, nullptr, nullptr, nullptr);
    // FALSE skips the redraw; the parent is not shown yet.
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    RECT size{};
    const HDC dc = GetDC(hwnd);
    // Without this the DC's default font would be measured, not the label's.
    SelectObject(dc, font);
    DrawTextW(dc, text.c_str(), int(text.size()), &size, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    ReleaseDC(hwnd, dc);
    SetWindowPos(hwnd, nullptr, 0, 0, size.right, size.bottom, SWP_NOMOVE | SWP_NOZORDER);
}

// Only WM_DESTROY is handled, posting the WM_QUIT that ends the loop in wWinMain; everything else
// goes to DefWindowProcW.
LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // Registers the common-controls versions of the standard classes the button and labels use.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW c{};
    c.cbSize = sizeof(c);
    c.lpfnWndProc = proc;
    c.hInstance = instance;
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    // Loads the MAINICON resource from the executable itself.
    c.hIcon = LoadIconW(instance, L"MAINICON");
    c.lpszClassName = L"Baseline";
    RegisterClassExW(&c);

    const HMENU bar = CreateMenu();
    const HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, 1, L"В&ыход");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&Файл");
    const HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING, 2, L"&О программе...");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"&Помощь");

    // The wanted client area is 393 by 227; AdjustWindowRectEx grows it by the frame, the caption
    // and, with TRUE, the menu bar, so the outer size passed on keeps exactly that client area.
    RECT frame{0, 0, 393, 227};
    // WS_CLIPCHILDREN keeps the parent's background painting off its child controls.
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    const HWND window =
        CreateWindowExW(0, c.lpszClassName, L"Зорвик", style, 262, 162, frame.right - frame.left,
                        frame.bottom - frame.top, nullptr, bar, instance, nullptr);
    const HFONT small = font(L"MS Sans Serif", 11);
    const HFONT large = font(L"Comic Sans MS", 19);
    label(window, L"Группа абонентских комплектов №", 8, 8, large);
    label(window, L"   ", 344, 8, large);
    // The same rows as the Qt baseline: 16 pixels apart from y 56, the blank label at x 208.
    for (int set = 0; set < 8; ++set) {
        label(window, L"Состояние комплекта № " + std::to_wstring(set) + L" : ", 56, 56 + 16 * set,
              small);
        label(window, std::wstring(41, L' '), 208, 56 + 16 * set, small);
    }
    const HWND button = CreateWindowExW(0, L"BUTTON", L"Начать сканирование",
                                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 64,
                                        192, 250, 25, window, nullptr, instance, nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(small), FALSE);
    ShowWindow(window, show);
    // After ShowWindow, so the focus lands on the default push button of a visible window.
    SetFocus(button);

    MSG message;
    // GetMessageW returns 0 on WM_QUIT and -1 on error; the test against 0 ends the loop on both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The wParam of the WM_QUIT that PostQuitMessage posted, 0 here.
    return int(message.wParam);
}
