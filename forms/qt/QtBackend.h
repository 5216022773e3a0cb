#pragma once

// The Qt 6 Widgets backend of forms, the Linux program's. Private to the backend; with its
// other headers (QtWidgets.h, QtLooks.h, X11Frame.h) the only code of forms that includes Qt.
//
// [X] Platform: the executable's name (/proc/self/exe), Qt's event loop and Quit, the error box
//     (QMessageBox, plain text, OK and the stop icon), built-in files from Qt's resources
//     (":/" and the key's path); X11 wherever there is an X server, Wayland natively when it is
//     alone; one line on standard error and exit code 1 without a display.
// [X] Windows: a sizeable frame, or a fixed dialog frame with a close box only; at the designed
//     place or where the form's placement puts the frame on the primary screen, by the frame
//     the window manager promises (asked for as the window is built; waited for, half a second
//     at most, only by a window shown for a framed owner) or, until it has, by a guess corrected
//     as it comes; the layout's client size below the menu bar, its
//     new sizes reported; the icon; the background colour; a menu bar with its '&' letters;
//     modal showing, transient for its owner, in the one event loop.
// [X] Minimise and maximise boxes: the layout's, as the window's hints.
// [X] Layout: each control's widget where the core lays it out, in Qt's device-independent
//     pixels, which are layout pixels.
// [X] Labels: opaque, in their font colour, no '&' letters; their texts measured as drawn, on
//     one line or broken between words (QFontMetrics), for the core to lay them out.
// [X] Buttons: the hand cursor, the focus and the default frame where the core puts them, the
//     focus kept by clicks beside them; keys handed to the core's key router before the button
//     sees them, Space left to the button.
// [X] Panels: filled with their colour inside their two bevels.
// [X] Images: the decoded picture, stretched without smoothing or at its own size.
// [X] Screen readers: a window is a window or a dialog, a picture a graphic named by the
//     layout's hint, a panel with a hint one line of static text, its hint, with nothing in it
//     (an accessibility factory of the backend's own).
// [X] Fonts and colours: the face the core chooses among those this machine has with every
//     glyph of a caption (QRawFont); pixel heights; system colours from the style's palette.
// [X] Font colours of buttons: the layout's while the button is enabled, the style's disabled
//     look otherwise.
// [ ] Character sets: every text is Unicode; the layout's character set is not needed.
// [X] Density: Qt's own device-independent pixels (QT_SCALE_FACTOR, the screen's ratio).
// [X] Clipboard: text/plain and text/html at once (QMimeData), the HTML naming its encoding;
//     refused where the window system does not give the clipboard to the program.
// [X] The program's identity: the application's name and version, and the desktop entry its
//     windows belong to.

#include "Backend.h"
#include "QtWidgets.h"

#include <QApplication>
#include <QPointer>
#include <map>
#include <memory>
#include <string>

namespace forms::qt {

// A form's window: its widget and the controls' widgets, built from the form's layout; the
// controls are their own peers.
class QtWindow : public WindowPeer {
public:
    QtWindow(const layout::Form& form, const Pictures& pictures, IconFile icon,
             WindowEvents& events);
    ~QtWindow() override;

    // What the widget does as it is.
    void Close() override { m_window->close(); }
    bool IsEnabled() const override { return m_window->isEnabled(); }
    void SetEnabled(bool enabled) override { m_window->setEnabled(enabled); }
    bool IsActive() const override { return m_window->isActiveWindow(); }
    void Activate() override { m_window->activateWindow(); }
    void FocusWindow() override { m_window->setFocus(Qt::OtherFocusReason); }
    layout::Rect Frame() const override;

    ControlPeer* Control(std::string_view name) override;
    LabelPeer* Label(std::string_view name) override;
    ButtonPeer* Button(std::string_view name) override;
    PanelPeer* Panel(std::string_view name) override;
    EditPeer* Edit(std::string_view name) override;
    CellPeer* Cell(std::string_view name) override;
    void Show() override;
    void ShowModal(WindowPeer* owner) override;

private:
    void build(const layout::Form& form, const Pictures& pictures);
    void show(const QtWindowWidget* owner);
    void menu(const layout::Form& form);
    void controls(const std::vector<layout::Control>& controls, QWidget& parent,
                  const Pictures& pictures);
    QWidget& widget(const layout::Control& c, QWidget& parent, const Pictures& pictures);

    WindowEvents& m_events;
    bool m_placed = false; // by the form's placement, not at its designed place
    std::unique_ptr<QtWindowWidget> m_window;
    // The widgets' parents own them.
    std::map<std::string, QtPlaced*, std::less<>> m_controls; // of every kind
    std::map<std::string, QtLabel*, std::less<>> m_labels;
    std::map<std::string, QtButton*, std::less<>> m_buttons;
    std::map<std::string, QtPanel*, std::less<>> m_panels;
    std::map<std::string, QtEdit*, std::less<>> m_edits;
    std::map<std::string, QtCell*, std::less<>> m_cells;
};

class QtPlatform : public Platform {
public:
    explicit QtPlatform(const Identity& identity);
    ~QtPlatform() override;

    std::optional<std::string> BuiltInFile(const BuiltInKey& key) const override;
    std::unique_ptr<WindowPeer> CreateWindow(const layout::Form& form, const Pictures& pictures,
                                             IconFile icon, WindowEvents& events) override;
    void Run(std::function<void(int code)> ended) override;
    void Quit(int code) override;
    void Post(std::function<void()> task) override;
    void ShowError(const std::string& title, const std::string& text, WindowPeer*,
                   std::function<void()> closed) override;
    void Copy(const ClipboardContent& content, std::function<void(CopyOutcome)> answer) override;

private:
    std::unique_ptr<QApplication> m_qt;
};

} // namespace forms::qt
