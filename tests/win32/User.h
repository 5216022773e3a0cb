#pragma once

// What a user of the Win32 windows does and sees, for the window tests: real key presses and
// mouse clicks through SendInput, and what the native controls show read back from them. The
// program's event loop runs on the main thread; a test's steps run on a second thread, the
// user's, who waits for what the windows show.

#include "Application.h"
#include "Win32Backend.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace user {

// The running application, whose thread is this one; its queue is watched from here on.
void Start(forms::TApplication& application);
forms::TApplication& app();

// Waits for a condition, within a bound, while the program works.
bool eventually(const std::function<bool()>& condition, ULONGLONG milliseconds = 5000);

// Runs the steps on a thread of the user's while this thread runs the program: `program`, if
// given, then the program's loop until the steps are done.
void asUser(const std::function<void()>& steps, const std::function<void()>& program = {});

// A key pressed and let go while the modifiers are held.
void key(WORD k, const std::vector<WORD>& modifiers = {});
// Returns once the program has taken all the input sent before; on the program's own thread,
// which takes nothing while it waits here, at once.
void settle();

RECT clientRect(HWND hwnd);
// The format of a bitmap of 32-bit pixels, its rows from the top.
BITMAPINFO topDownPixels(int width, int height);
POINT centreOf(HWND hwnd);

// The pointer moved to a point of the screen, once the window beneath has taken the move; the
// move, for buttons to be pressed there.
INPUT movePointer(POINT at);
// The mouse moved to a point of the screen, or of a window's client area, then its buttons
// pressed there.
void mouseAt(POINT screen, std::initializer_list<DWORD> buttons);
void mouse(HWND hwnd, POINT at, std::initializer_list<DWORD> buttons);
// A left click at a point of a window's client area, or at its middle.
void click(HWND hwnd, POINT at);
void click(HWND hwnd);
// A left click that the program has taken, made again where Wine dropped it (as it now and
// then does on a window it has just shown); on a disabled window, one click.
void clickTaken(HWND hwnd, POINT at);
// The pointer put away from every window. Wine may still take a click where the pointer was
// a moment before; from here such a click lands on no control.
void restPointer();
// Clicks until the click has had its effect.
bool clickUntil(HWND hwnd, POINT at, const std::function<bool()>& done);

std::wstring wideTextOf(HWND hwnd);
std::string textOf(HWND hwnd);
// The program thread's focus.
HWND focused();

// The colours a label draws with, as its parent gives them to it.
struct Colours {
    COLORREF text;
    COLORREF background;
};
Colours coloursOf(HWND label);
COLORREF rgb(zorvik::TColor colour);
// The colour of the ink that a control drawing itself (an owner-drawn button) puts inside its
// edges: of the pixels there that are not its background (the commonest), the commonest; the
// background where it draws nothing else.
COLORREF drawnTextColour(HWND control);

// Where the window's close box is, along its caption from the right; in client coordinates.
POINT closeBoxOf(HWND window);
// A point of the window's caption, nearest its middle, where nothing covers it and a click
// lands on the caption itself; in client coordinates.
POINT captionOf(HWND window);

// The width of an icon's image, or 0 without one.
int iconWidth(HICON icon);

std::vector<HWND> windowsOfTheProcess();

// What the system says of an error, as FormatMessageW gives it, without the line break.
std::string systemSays(DWORD error);
// Whether a window of the process is in front.
bool programInFront();
// Whether no other visible window of the process lies over any part of the window. One beside
// it may be above it in the order of windows: Wine leaves that order as it is when a click
// activates a window that nothing covers.
bool aboveTheOthers(HWND window);
// The visible top-level window of the process with this class and caption.
HWND visibleWindow(const wchar_t* windowClass, const wchar_t* caption = nullptr);
HWND controlOf(const forms::TForm& form, const char* name);
HWND windowOf(const forms::TForm& form);

// An error box as the user sees it.
struct Box {
    std::string caption;
    std::string text;
    bool stopIcon = false;
    std::vector<std::string> buttons;
};
// Waits for the error box, reads it and clicks its OK button.
Box answerBox();

} // namespace user
