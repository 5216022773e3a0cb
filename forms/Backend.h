#pragma once

// What the forms layer needs of a window system, and all it needs: a backend implements these
// few peers, and the core (layouts, binding, the application's logic, modal showing, the rules of
// how windows behave and what their keys do) does the rest the same way on every platform. A
// backend draws, measures and moves native things; it decides no rule. For backends only: the
// program's own code sees the forms through Application.h, Form.h and Controls.h.
//
// Backends: forms/qt/ (Qt 6 Widgets, the Linux program's), forms/win32/ (native Win32, the
// Windows program's) and forms/web/ (the page's own elements, the browser program's); the tests
// have a recording one of their own (tests/FakePlatform.h). Each defines the free functions at
// the end; a program links exactly one.

#include "BuiltIn.h"
#include "Clipboard.h"
#include "Colour.h"
#include "Identity.h"
#include "Layout.h"
#include "Pictures.h"
#include "WindowEvents.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace forms {

class TForm;

// Every control of a built window, whatever its kind: the core lays the window out, and says
// where each control goes, in layout pixels, within its parent (the window's client area, or the
// panel that holds it). The window owns them.
class ControlPeer {
public:
    virtual void Place(const layout::Rect& bounds) = 0;
    // Shows the control or hides it, with what it holds. Built shown; the core hides those that
    // its layout has hidden before the window first shows. A hidden control is neither drawn nor
    // reached by the mouse; the core keeps the focus off it.
    virtual void SetVisible(bool visible) = 0;

protected:
    ~ControlPeer() = default;
};

// Each kind of control with only what changes of it at run time; images change nothing.
class CaptionPeer {
public:
    virtual void SetCaption(std::string_view text) = 0;

protected:
    ~CaptionPeer() = default;
};

// One whose layout is live (layout::Control::live) has each new caption heard by screen readers
// as it comes: the page's polite live region, the system's event for a changed name elsewhere.
class LabelPeer : public CaptionPeer {
public:
    virtual void SetFontColour(zorvik::TColor colour) = 0;
    // The size of the caption it shows as it draws it, in the face it takes for that caption, in
    // layout pixels: on one line, or broken within `width` where it wraps its words. The core
    // asks it of every label it measures in a pass before it places any.
    virtual rules::Size TextSize(int width) = 0;

protected:
    ~LabelPeer() = default;
};

// Built enabled and without the default frame; the core says where the focus and the frame go.
class ButtonPeer : public CaptionPeer {
public:
    virtual void SetEnabled(bool enabled) = 0;
    // Takes the keyboard focus: at once while its window is active, else as it is activated.
    virtual void Focus() = 0;
    // Wears the default frame, or not, where the platform draws one.
    virtual void ShowDefault(bool framed) = 0;

protected:
    ~ButtonPeer() = default;
};

// A field of one line of text, holding its layout's text as built and taking at most its
// maxLength characters (any number where that is 0). It reports each change of its text by the
// user (WindowEvents::TextEdited), and a click that takes the focus into it (FocusTaken); the
// keys reach the window's rules first, as a button's do, and those left to the platform edit.
class EditPeer {
public:
    // Its text, as the program sets it; not reported back.
    virtual void SetText(std::string_view text) = 0;
    // Selects all of its text, the caret at its end.
    virtual void SelectAll() = 0;
    // Takes the keyboard focus: at once while its window is active, else as it is activated.
    virtual void Focus() = 0;

protected:
    ~EditPeer() = default;
};

// A bit cell: a flat push button showing its caption ("0" or "1"), a focus stop of its own. A
// click and Space (the platform's press, as a button's) are reported as Clicked on it, and a click
// that takes the focus as FocusTaken; every other key reaches the window's rules first. What a
// screen reader hears of it is the spoken name alone, as a button's name.
class CellPeer : public CaptionPeer {
public:
    // Marked: its text red (255, 0, 0) inside a red frame one pixel wide; else in its font's
    // colour on its parent's background, without a frame of that colour.
    virtual void SetMarked(bool marked) = 0;
    // Its name for screen readers, the whole of it ("Комплект 3: 1, неверно"), built by the form.
    virtual void SetSpokenName(std::string_view name) = 0;
    virtual void Focus() = 0;

protected:
    ~CellPeer() = default;
};

// A panel whose hint names it for screen readers: it is read as one line, its hint, in place of
// what it holds.
class PanelPeer {
public:
    virtual void SetHint(std::string_view hint) = 0;

protected:
    ~PanelPeer() = default;
};

// A form's top-level window, built with all its controls from the form's layout.
class WindowPeer {
public:
    virtual ~WindowPeer() = default;

    // The peer of the layout's control of that name, of every kind, where the core places it;
    // and of its label, button or panel of that name, for what changes of it. Null where the
    // layout has none.
    virtual ControlPeer* Control(std::string_view name) = 0;
    virtual LabelPeer* Label(std::string_view name) = 0;
    virtual ButtonPeer* Button(std::string_view name) = 0;
    virtual PanelPeer* Panel(std::string_view name) = 0;
    virtual EditPeer* Edit(std::string_view name) = 0;
    virtual CellPeer* Cell(std::string_view name) = 0;

    // Shows the window and activates it: at the layout's designed place, or, for any other
    // position, where the form's Placement puts its frame on the primary screen.
    virtual void Show() = 0;
    // Hides the window; Closed follows.
    virtual void Close() = 0;

    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsActive() const = 0;
    virtual void Activate() = 0;
    // The window itself takes the keyboard focus, as when none of its controls can hold it.
    virtual void FocusWindow() = 0;
    // The window's frame on the screen, in layout pixels: the platform's own scaled back to 96
    // dots per inch.
    virtual layout::Rect Frame() const = 0;

    // Shows the window as Show() does, kept above its owner (the window that was active, or
    // null), and returns at once: its closing is reported as any window's is, by Closed. The
    // modality is the core's alone: it disables the other forms' windows while it shows, and
    // activates the owner again as it closes.
    virtual void ShowModal(WindowPeer* owner) = 0;
};

// A window's icon: its built-in file, which is its .ico file or, where the platform keeps icons of
// its own, what finds them there; empty where the layout names none. Like the pictures, only
// lent while the window is built.
using IconFile = std::span<const std::uint8_t>;

class Platform {
public:
    virtual ~Platform() = default;

    // The contents of a built-in file, or nothing when the program has no such file; an icon's
    // as IconFile says.
    virtual std::optional<std::string> BuiltInFile(const BuiltInKey& key) const = 0;

    // The layout and the events outlive the window; the pictures and the icon are the window's
    // to copy or decode.
    virtual std::unique_ptr<WindowPeer> CreateWindow(const layout::Form& form,
                                                     const Pictures& pictures, IconFile icon,
                                                     WindowEvents& events) = 0;

    // The one event loop; the core nests none in it. Handles events, waiting while there are
    // none, until Quit, then gives Quit's code to `ended` (also where Quit came first) and
    // returns. Where the loop is the system's own, which calls into the program for each event
    // as a page's does, it returns at once instead, the program living on in those calls, and
    // `ended` runs once the event that quit is done, from nothing of the platform's, so that it
    // may free the platform.
    virtual void Run(std::function<void(int code)> ended) = 0;
    virtual void Quit(int code) = 0;
    // Runs the task from the event loop once the event being handled is done; a task still
    // waiting when the platform ends is dropped.
    virtual void Post(std::function<void()> task) = 0;

    // Whether its screen shows windows whole where it can, as a page does, and so moves a window
    // at a designed place that would be cut off at its right edge into view.
    virtual bool KeepsWindowsInView() const { return false; }

    // Whether a window manager of its own hands the activation on as the active window hides. A
    // page has none: there the core hands it on, as one would (rules::NextActive).
    virtual bool HandsOnActivation() const { return true; }

    // A system colour's red, green and blue as a colour value; nothing where the platform has
    // no colour of its own for it.
    virtual std::optional<zorvik::TColor> SystemColour(std::uint8_t) const { return std::nullopt; }

    // The error box: the text exactly as given, an OK button and the stop icon, kept above its
    // owner (the window that was active, or null). It returns at once, and `closed` runs once,
    // from the event loop, when the user has closed the box; where the box is the system's own,
    // whose loop is the system's, it may run before this returns. Which windows take input
    // meanwhile is the core's to say, as for a modal form.
    virtual void ShowError(const std::string& title, const std::string& text, WindowPeer* owner,
                           std::function<void()> closed) = 0;

    // Puts the content on the system's clipboard, both its forms at once, its text's lines
    // already ended as LineEnd() says, and answers once, at once or later: nothing refused where
    // it is there, else the platform's reason. The core hands the answer on to the form that
    // asked.
    virtual void Copy(const ClipboardContent& content, std::function<void(CopyOutcome)> answer) = 0;
    // How a line of text ends on the platform's clipboard.
    virtual std::string_view LineEnd() const { return "\n"; }
};

// A built form's window, for a backend's own tests.
WindowPeer& WindowOf(const TForm& form);

// The executable's file name without its extension.
std::string ExecutableName();

// Opens the window system; throws forms::Error, saying why, where it cannot (no display).
std::unique_ptr<Platform> CreatePlatform(const Identity& identity);

// The error box of a start-up whose window system could not be opened: the system's own box
// where it has one without it, else one line on standard error.
void ShowStartUpError(const std::string& title, const std::string& text);

} // namespace forms
