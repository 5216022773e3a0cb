#pragma once

// The browser backend of forms, compiled to WebAssembly with emscripten: every window and
// control is a real element of the page, put in from its markup (WebMarkup.h) and reached
// through embind. Private to the backend; with events.js the only code of forms that knows the
// page.
//
// [X] Platform: the program's name from the build, built-in files compiled into the program
//     (EmbeddedFiles.h), the page's own event loop as the program's (listeners queue events and
//     hand them to the program as soon as they are done, zorvik_take), tasks posted as timers,
//     Quit, which tells the page the exit code (Module.zorvikEnded) once the event is done; the
//     error box (a modal dialog, plain text, OK and the stop icon); the main window the site's
//     page shows until the program runs (tools/WritePage.cpp), taken away as the program's loop
//     starts, what the user gave it taken before that as given to the program's own; a start-up
//     error as one line on the console.
// [X] Windows: a frame in the page with the icon, the caption and a close box; where the form's
//     placement puts the frame in the page's viewport, which is the page's screen and keeps
//     windows in view, in CSS pixels, which are layout pixels; the layout's client size in CSS
//     pixels below the menu bar; the background colour; a menu bar (menubar, menuitem, the '&'
//     letters underlined) opened by the mouse, F10 and Alt with a letter, its keys answered by
//     the core's rule for them (MenuKeys.h); inert while disabled; a region or, for dialogs, a
//     dialog with aria-modal while modal; a sizeable window's client can be resized by its
//     corner; activated by a click in it, which the core hears of, and brought to the front of
//     the others as it is activated. The page has no window manager: as one would, the core
//     hands the activation on when the active window hides.
// [ ] Minimise and maximise boxes: a page has nowhere to minimise a window to.
// [X] Layout: each control's element where the core lays it out, in CSS pixels, which are
//     layout pixels, or hidden (the element's hidden) with what it holds; the client area's new
//     sizes reported (a ResizeObserver).
// [X] Labels: opaque, in their font colour, no '&' letters; their texts measured as the page
//     lays them out, on one line or broken between words, for the core to lay them out.
// [X] Buttons: <button>s, the hand cursor; the focus and the default frame where the core puts
//     them, the focus kept by clicks beside them and a click's focus told to the core; keys
//     answered by the core's key router as the page's listener must answer them, at once, and
//     followed from the queue; Space left to the button; a key the stand-in had answered as it
//     is taken, and Space that the core leaves to the page pressing the focused button then.
// [X] Edit fields: <input type="text">s, maxlength the layout's, in the layout's font and
//     colours inside a sunken frame; each change of their text told to the core (the input
//     event), the focus a click gives them too; keys answered by the core's key router first as
//     a button's, those it leaves to the page typed; their text selected where the core says.
// [X] Bit cells: <button>s, flat in a grey frame, their caption the bit; marked, their text red
//     in a red frame one pixel wide (the zv-marked class); a click and Space reported as a
//     button's press, the arrows and the keys 0 and 1 answered by the core's key router.
// [X] Live labels: a polite live region (role status) from the start, so that screen readers
//     hear each new caption as it comes.
// [X] Panels: filled with their colour inside their two bevels; one that its layout reads as one
//     line is its hint to screen readers, with what it holds hidden from them.
// [X] Images: the decoded picture on a canvas, stretched without smoothing or at its own size.
// [X] Screen readers: a window is a region, a dialog a dialog (aria-modal while modal), a
//     picture an image named by the layout's hint, a panel read as one line its hint, with what
//     it holds hidden; a bit cell a button named by its spoken name (aria-label); a live label
//     a status; the stand-in hidden from them.
// [X] Fonts and colours: the layout's face, then the core's stand-ins, each glyph from the
//     first the browser has it in; pixel heights; the system colours as the classic desktop's.
// [X] Font colours of buttons: the layout's while the button is enabled, greyed while disabled.
// [ ] Character sets: every text is Unicode; the layout's character set is not needed.
// [X] Density: CSS pixels, canvases pixelated at any devicePixelRatio.
// [X] Clipboard: text and HTML at once, from the handler of the user's press, while the browser
//     counts the press as the user's: the copy event's data, from a page opened from the disk,
//     served or offline; where the browser refuses that, the asynchronous clipboard, whose
//     refusal brings the browser's reason. The answer comes as an event of the page's.
// [ ] The program's identity (version, desktop name): the page's title and the site's manifest
//     carry it, written by the build.
//
// The page's protocol, what the listeners (events.js.in) and the program say to each other, is
// PageProtocol.h. Besides it, the markup's attributes the listeners read (WebMarkup.cpp):
// data-id (a window's number), data-stop (a focus stop's place among its window's buttons, edit
// fields and bit cells),
// data-item, data-letter (a menu's marked letter as its key gives it), data-close, the roles
// menubar and menuitem, and the class zv-stand-in around the stand-in (tools/WritePage.cpp);
// and Module.zorvik, what the program calls of the listeners: take(), run(), soon(),
// window(element, client), box(ok), focus(element), copy(asked, text, html).

#include "Backend.h"
#include "MenuKeys.h"
#include "PageProtocol.h"
#include "WebLooks.h"
#include "WebMarkup.h"
#include "WindowRules.h"

#include <array>
#include <deque>
#include <emscripten/val.h>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forms::web {

using emscripten::val;

// The page's viewport, the screen its windows are placed on, in CSS pixels.
layout::Rect Viewport();

class WebWindow;

class WebPlatform : public Platform {
public:
    WebPlatform();
    ~WebPlatform() override;

    // The one platform of the running program.
    static WebPlatform& Current();

    // The page's loop is the program's: this hands the page's events over, and returns.
    void Run(std::function<void(int code)> ended) override;
    void Quit(int code) override;
    std::optional<std::string> BuiltInFile(const BuiltInKey& key) const override;
    // A modal box of the page's own, centred in it; the core makes the windows inert meanwhile.
    void ShowError(const std::string& title, const std::string& text, WindowPeer*,
                   std::function<void()> closed) override;
    // Answered by the page's "copied" event; unanswered as the platform ends, dropped.
    void Copy(const ClipboardContent& content, std::function<void(CopyOutcome)> answer) override;
    // Its element is in the page, hidden, from the start: labels measure their texts in it.
    std::unique_ptr<WindowPeer> CreateWindow(const layout::Form& form, const Pictures& pictures,
                                             IconFile icon, WindowEvents& events) override;

    // Runs the task as a timer would, once the page has had its turn.
    void Post(std::function<void()> task) override;
    // A page shows what lies beyond its right edge only when scrolled to.
    bool KeepsWindowsInView() const override { return true; }
    // The page has no window manager: the core hands the activation on as a window hides.
    bool HandsOnActivation() const override { return false; }
    // From now on the page hands the program its events as they come, those queued so far
    // first, and the stand-in goes.
    void Start();
    // Takes the events queued and the tasks due, as the page calls it.
    void TakeEvents();
    // The run's end, where Quit has ended it: for the page's call to run last.
    std::function<void()> TakeEnd();

    // The window that has the keyboard, or null.
    WebWindow* Active() const { return m_active; }
    void SetActive(WebWindow* window);
    // A stacking order in front of every window's so far.
    int Front() { return ++m_front; }
    // The page's element that holds the windows.
    const val& Desktop() const { return m_desktop; }

    int Add(WebWindow& window);
    void Remove(int id);
    WebWindow* WindowById(int id) const;

private:
    void dispatch(const val& event);
    void dropStandIn();

    val m_desktop;
    val m_standIn;
    std::map<int, WebWindow*> m_windows;
    int m_lastId = 0;
    WebWindow* m_active = nullptr;
    int m_front = 0; // the stacking order of the window in front
    std::deque<std::function<void()>> m_tasks;
    bool m_quit = false;
    int m_code = 0;
    std::function<void(int)> m_ended; // the run's end, while it runs
    // The error boxes showing, the latest last, and what follows each one's OK.
    std::vector<std::pair<val, std::function<void()>>> m_boxes;
    std::map<int, std::function<void(CopyOutcome)>> m_copies; // by the number they were asked by
    int m_lastCopy = 0;
};

// A control's element, placed where the core lays it out: the sides of its style that differ
// from what it has are written.
class WebControl : public ControlPeer {
public:
    // At its place in the markup, which gives every control but a label its layout's size.
    WebControl(val element, const layout::Control& layout);
    virtual ~WebControl() = default;
    void Place(const layout::Rect& bounds) override;
    // Hidden, its element is not laid out, and neither is what it holds.
    void SetVisible(bool visible) override;
    const layout::Control& Layout() const { return m_layout; }
    const val& Element() const { return m_element; }

protected:
    // Its size left to the page: its height, and its width where that is "auto".
    void releaseSize(const std::string& width);

    val m_element;

private:
    const layout::Control& m_layout;
    layout::Rect m_placed; // a side of -1 is the page's
};

// A label's element, free to take its text's size while it is measured: as wide as its text, or
// as the width it breaks its lines in, and as high. The core measures every label of a pass
// before it places any, so that those released together are read with one layout of the page.
class WebLabel final : public WebControl, public LabelPeer {
public:
    // Free to take its text's size, as the markup writes it.
    WebLabel(val element, const layout::Control& layout);
    void SetCaption(std::string_view text) override;
    void SetFontColour(zorvik::TColor colour) override;
    rules::Size TextSize(int width) override;
    void Place(const layout::Rect& bounds) override;

private:
    void release(int width);

    bool m_wordWrap;
    int m_width;            // the width it breaks its lines in, where it wraps its words
    bool m_released = true; // free to take its text's size, at that width
};

// A panel whose hint screen readers read in place of what it holds: the text of an element of its
// own, which the page does not show.
class WebPanel final : public WebControl, public PanelPeer {
public:
    WebPanel(val element, const layout::Control& layout);
    void SetHint(std::string_view hint) override;

private:
    val m_spoken; // null for a panel not read as one line: it reads what it holds
};

class WebButton final : public WebControl, public ButtonPeer {
public:
    WebButton(val element, const layout::Control& layout, WebWindow& window);
    void SetCaption(std::string_view text) override;
    void SetEnabled(bool enabled) override;
    void Focus() override;
    // The frame is the zv-default class.
    void ShowDefault(bool framed) override;

private:
    WebWindow& m_window;
};

// An <input type="text">: what the user types there the page's listeners tell the program.
class WebEdit final : public WebControl, public EditPeer {
public:
    WebEdit(val element, const layout::Control& layout, WebWindow& window);
    void SetText(std::string_view text) override;
    // Kept while the field has no focus: the page gives it back as the field takes the focus.
    void SelectAll() override;
    void Focus() override;

private:
    WebWindow& m_window;
};

// A <button> of its own looks; screen readers hear its aria-label.
class WebCell final : public WebControl, public CellPeer {
public:
    WebCell(val element, const layout::Control& layout, WebWindow& window);
    void SetCaption(std::string_view text) override;
    // The mark is the zv-marked class.
    void SetMarked(bool marked) override;
    void SetSpokenName(std::string_view name) override;
    void Focus() override;

private:
    WebWindow& m_window;
};

// A form's window: a frame in the page holding its menu bar and client area, the controls
// built in it from the form's layout, and the peers through which the core changes them.
class WebWindow : public WindowPeer {
public:
    WebWindow(WebPlatform& platform, const layout::Form& form, const Pictures& pictures,
              IconFile icon, WindowEvents& events);
    ~WebWindow() override;

    ControlPeer* Control(std::string_view name) override;
    LabelPeer* Label(std::string_view name) override;
    ButtonPeer* Button(std::string_view name) override;
    PanelPeer* Panel(std::string_view name) override;
    EditPeer* Edit(std::string_view name) override;
    CellPeer* Cell(std::string_view name) override;

    // What the listeners must know at once, by the core: a key's answer, packed as the page's
    // protocol has it, and a focus stop (its data-stop) the page has given the focus. A key
    // that moves the focus moves it at once, the core told as of a click's, so that the keys
    // after it, answered before the program follows this one, are for the stop it went to.
    int AnswerKey(const rules::KeyStroke& key);
    void FocusTaken(int stop);

    // Visible or hidden in the page; a hidden window's element stays, as a hidden window does.
    void Show() override;
    void Close() override;
    bool IsShown() const { return m_shown; }
    // Its element's box in the page's viewport: the frame's on the page's screen.
    layout::Rect Frame() const override;
    // An event from the page's queue for this window.
    void Handle(const val& event);

    // Disabled, the window is inert: no click, key or focus reaches it.
    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;
    // Active, the window holds the page's focus, is drawn so and stands in front of the others;
    // the core hears of it and puts the focus.
    bool IsActive() const override;
    void Activate() override;
    void ShowActive(bool active);
    void FocusWindow() override;
    // Puts the page's focus on one of the window's elements while the window is active; while
    // a menu is open, where the focus goes back to as it closes.
    void PutFocus(const val& element);

    // The page has one modality, the core's: the owner needs nothing of its own here.
    void ShowModal(WindowPeer* owner) override;

private:
    void build(const layout::Form& form, const Pictures& pictures);
    void controls(const std::vector<layout::Control>& controls, const Pictures& pictures);
    // The element of the control, menu bar or menu the layout names so.
    val named(const std::string& name) const;
    // The focus stop of that data-stop, or null.
    const WebControl* stopAt(int stop) const;
    void resized();
    void stroke(const val& event);
    // Draws the menu bar as the core's rule has it now, and has its choice, if any, chosen.
    void showMenuBar(const rules::MenuAnswer& answer);

    WebPlatform& m_platform;
    const layout::Form& m_form;
    WindowEvents& m_events;
    int m_id;
    val m_element;
    val m_client;
    val m_bar = val::null();
    std::vector<val> m_titles;                 // the menu bar's menus
    std::vector<std::vector<val>> m_items;     // and their items
    std::vector<rules::MenuLetters> m_letters; // and the letters their captions mark
    rules::MenuBar m_menuBar;                  // as the keys and clicks have left it
    val m_focusBeforeMenu = val::null();
    std::map<std::string, std::unique_ptr<WebControl>, std::less<>> m_controls; // of every kind
    std::map<std::string, WebLabel*, std::less<>> m_labels;
    std::map<std::string, WebButton*, std::less<>> m_buttons;
    std::map<std::string, WebPanel*, std::less<>> m_panels;
    std::map<std::string, WebEdit*, std::less<>> m_edits;
    std::map<std::string, WebCell*, std::less<>> m_cells;
    std::vector<const WebControl*> m_stops;      // the buttons, edits and cells by their data-stop
    std::vector<const WebControl*> m_focusOrder; // and in the core's tab order
    bool m_shown = false;
};

} // namespace forms::web
