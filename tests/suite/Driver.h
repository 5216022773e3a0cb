#pragma once

// What the window suite asks of a backend's windows: a user's hands and eyes. Each backend's
// tests implement it over their own windows: the recording backend (RecordingDriver.cpp), Qt
// (tests/qt/QtDriver.cpp), Win32 under Wine (tests/win32/Win32Driver.cpp) and the page in
// headless Chromium (tests/web/WebDriver.cpp). The suite itself is written once and runs on
// each: the main window, the About dialog, the error boxes, faulty layouts, how a run ends and
// the tests' own forms in WindowSuite.cpp, "Разбор группы" in BreakdownSuite.cpp, "Проверь
// себя" in ExerciseSuite.cpp.
//
// Windows are named by their form class; controls by their layout names. Every input returns
// once the program has taken it, and every read sees what the window shows by then.

#include "Application.h"
#include "Colour.h"
#include "Layout.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace suite {

enum class Input { Mouse, Enter, Space };
// Digit0 and Digit1 are the keys 0 and 1 of the main block.
enum class Key { Enter, Space, Escape, Tab, Left, Right, Up, Down, Digit0, Digit1, Backspace };

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

struct Point {
    int x = 0;
    int y = 0;
};

// A control's place in its parent and size, in the layout's pixels, as a layout gives them.
using Bounds = forms::layout::Rect;

// An error box as the user reads it, before answering it with OK.
struct Box {
    std::string title;
    std::string text;
};

// What the clipboard holds, as a program that pastes it takes it: its text, every line ended
// "\n" whatever the platform ends them with, and its HTML as it was put there, out of what the
// platform wraps it in for other programs (a charset named first, a page round it); empty where
// it holds neither.
struct Pasted {
    std::string text;
    std::string html;
};

class Driver {
public:
    virtual ~Driver() = default;

    virtual forms::TApplication& App() = 0;

    // Runs the steps as the user takes them, while the program handles its events; returns
    // once they are done. The calls below are made from inside, except Execute.
    virtual void AsUser(const std::function<void()>& steps) = 0;

    // Waits until the form's window is in front and its keys reach it.
    virtual void InFront(std::string_view form) = 0;
    // The user brings the form's window to the front, as a click on its caption does, and
    // waits until its keys reach it.
    virtual void Activate(std::string_view form) = 0;
    // A click on the control's middle, or on the window's own background at a point of its
    // client area.
    virtual void Click(std::string_view form, std::string_view control) = 0;
    virtual void ClickBackground(std::string_view form, Point at) = 0;
    // A key, pressed and let go while the modifiers are held, to the window in front.
    virtual void Press(Key key, Modifiers modifiers = {}) = 0;
    // Types the text (digits, Latin letters, spaces, '+' and '-') key by key, as a user does, to
    // the window in front.
    virtual void Type(std::string_view text) = 0;
    // The window's close box.
    virtual void CloseBox(std::string_view form) = 0;
    // A menu item of the window's menu bar, chosen from the keyboard by its letters.
    virtual void Choose(std::string_view form, std::string_view item) = 0;
    // The same item chosen with the mouse: a click on its menu's title, then on the item.
    virtual void ChooseWithMouse(std::string_view form, std::string_view item) = 0;
    // The window made wider and taller by so many layout pixels.
    virtual void Grow(std::string_view form, int width, int height) = 0;
    // The window's frame moved so that its top left corner is there on the screen.
    virtual void MoveTo(std::string_view form, Point at) = 0;
    // A press of the button as its window reports one to the program, sent past whatever keeps
    // a user's input from a window that takes none (the system's, the toolkit's, the page's):
    // what becomes of it is the forms core's to say.
    virtual void ReportPress(std::string_view form, std::string_view button) = 0;
    // A key, and the choice of a menu item, sent to the form's window in the same way.
    virtual void ReportKey(std::string_view form, Key key) = 0;
    virtual void ReportChoice(std::string_view form, std::string_view item) = 0;

    // Whether a click lands where a user's would, beside a control too, or only presses the
    // button it names.
    virtual bool Clicks() const = 0;

    // Whether a window of the form class shows; whether it takes input.
    virtual bool Shows(std::string_view form) = 0;
    virtual bool IsEnabled(std::string_view form) = 0;
    // Whether the control shows in its window (it, and every panel that holds it, visible).
    virtual bool Shows(std::string_view form, std::string_view control) = 0;
    // A label's, a button's or a bit cell's caption; an edit field's text.
    virtual std::string Text(std::string_view form, std::string_view control) = 0;
    // What a screen reader hears of a panel that it reads as one line, or of a bit cell (its
    // name), as the backend tells it.
    virtual std::string Spoken(std::string_view form, std::string_view control) = 0;
    // The colour the control's text is drawn in, as red, green and blue: a marked cell's red.
    virtual zorvik::TColor TextColour(std::string_view form, std::string_view control) = 0;
    virtual bool IsEnabled(std::string_view form, std::string_view control) = 0;
    virtual Bounds BoundsOf(std::string_view form, std::string_view control) = 0;
    // How wide the control's text is as it is drawn in the control's font, in layout pixels, on
    // one line: measured by the driver, apart from the control's own size.
    virtual int TextWidth(std::string_view form, std::string_view control) = 0;
    // The name of the control that has the keyboard focus, or "" while the window itself has
    // it.
    virtual std::string Focus(std::string_view form) = 0;
    // The process's top-level windows, shown or not.
    virtual int WindowCount() = 0;
    // Where the window's frame is on the screen, and the primary screen's area, in layout pixels.
    virtual Bounds FrameOf(std::string_view form) = 0;
    virtual Bounds ScreenArea() = 0;

    // Takes the program's events until the condition holds, as a user waits for what a window
    // says once the platform has answered (the clipboard's answer); false if it has not within
    // a bound.
    virtual bool Eventually(const std::function<bool()>& condition) = 0;
    // What the system's clipboard holds now: read back in the process, as the page itself reads
    // its own with the browser's leave.
    virtual Pasted Clipboard() = 0;
    // Whether the driver can press a button so that the platform refuses the copy it asks for
    // (PressRefused): a desktop's clipboard takes every copy it is given.
    virtual bool RefusesCopies() const = 0;
    // A press of the button whose copy the platform refuses, as a user meets a refusal: on the
    // recording backend the clipboard refuses it, with a reason of its own; in the page it is a
    // press the browser does not count as the user's (the page's own script makes it), for
    // which it gives no clipboard. Returns the platform's reason as the user reads it. Only
    // where RefusesCopies.
    virtual std::string PressRefused(std::string_view form, std::string_view button) = 0;

    // Chooses the menu item that opens a modal dialog, runs `inside` once the dialog is in
    // front, and returns when it has closed and its window is gone; `inside` closes it.
    virtual void WithDialog(std::string_view form, std::string_view item, std::string_view dialog,
                            const std::function<void()>& inside) = 0;
    // Takes the action, which brings up one error box (no action: the box is showing or about
    // to), reads the box and answers it with its OK button; the box is the system's, with the
    // stop icon and OK alone. Returns what it said, once it has gone.
    virtual Box AnswerBox(const std::function<void()>& action) = 0;
    // Runs the program: start-up, then its event loop until it ends, with the user's steps
    // meanwhile; returns its exit code.
    virtual int Execute(const std::function<void(forms::TApplication&)>& startUp,
                        const std::function<void()>& meanwhile) = 0;
};

// The driver of the backend the tests are built with.
Driver& driver();

} // namespace suite
