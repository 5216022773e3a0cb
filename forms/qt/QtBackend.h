#pragma once

// The Qt 6 Widgets backend of forms, the Linux program's. Private to the backend; with its
// other files (Widgets.h, Looks.h) the only code of forms that includes Qt.
//
// [X] Platform: the executable's name (/proc/self/exe), Qt's event loop and Quit, the error box
//     (QMessageBox, plain text, OK and the stop icon), built-in files from Qt's resources
//     (":/" and the key's path); X11 wherever there is an X server, Wayland natively when it is
//     alone; one line on standard error and exit code 1 without a display.
// [X] Windows: a sizeable frame with the layout's minimise and maximise boxes, or a fixed dialog
//     frame with a close box only; at the designed place or centred with the frame on the
//     primary screen; the layout's client size below the menu bar; the icon; the background
//     colour; a menu bar with its '&' letters; modal showing in a nested loop; the window
//     classes and roles screen readers expect.
// [X] Labels: opaque, in their font colour, no '&' letters, sized to their text (word-wrapped
//     ones keep their width and fit their height); anchors to the right and bottom edges.
// [X] Buttons: the default button, the hand cursor, the layout's tab order; the first one
//     focused when the window opens and kept by clicks beside it, handed to the window when it
//     is disabled; Enter presses the focused button or else the default one, Space the focused
//     one, Esc does nothing; a layout's font colour for the enabled states only.
// [X] Panels: filled with their colour inside their two bevels.
// [X] Images: the decoded picture, stretched without smoothing or at its own size; the layout's
//     hint as its accessible name.
// [X] Fonts and colours: the layout's faces where this machine has them with Cyrillic,
//     otherwise a metric stand-in; pixel heights; system colours from the style's palette, the
//     desktop's as the classic teal.
// [X] Density: Qt's own device-independent pixels (QT_SCALE_FACTOR, the screen's ratio).
// [ ] Character sets: every text is Unicode; the layout's character set is not needed.

#include "Backend.h"
#include "Widgets.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <map>
#include <memory>
#include <string>

namespace forms::qt {

class QtPlatform : public Platform {
public:
    explicit QtPlatform(const Identity& identity);
    ~QtPlatform() override;

    std::string ExecutableName() const override { return m_name; }
    std::optional<std::string> BuiltInFile(const BuiltInKey& key) const override;
    std::unique_ptr<WindowPeer> CreateWindow(const layout::Form& form, const Pictures& pictures,
                                             WindowEvents& events) override;
    int Run() override;
    void Quit(int code) override;
    void ShowError(const std::string& title, const std::string& text) override;

private:
    std::string m_name;
    std::unique_ptr<QApplication> m_qt;
};

// A label's and a button's peers: what the core changes of their widgets.
class QtLabelPeer : public LabelPeer {
public:
    explicit QtLabelPeer(qt::Label& label);
    void SetCaption(std::string_view text) override;
    void SetFontColour(zorvik::TColor colour) override;

private:
    qt::Label& m_label;
};

class QtButtonPeer : public ButtonPeer {
public:
    explicit QtButtonPeer(qt::Button& button);
    void SetCaption(std::string_view text) override;
    void SetEnabled(bool enabled) override;

private:
    qt::Button& m_button;
};

// A form's window: the window and its controls built from the form's layout, and the peers
// through which the core changes them.
class QtWindow : public WindowPeer {
public:
    QtWindow(const layout::Form& form, const Pictures& pictures, WindowEvents& events);
    ~QtWindow() override;

    LabelPeer* Label(std::string_view name) override;
    ButtonPeer* Button(std::string_view name) override;
    void Show() override;
    void Close() override;
    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;
    bool IsActive() const override;
    void Activate() override;
    void ShowModal() override;
    void EndModal() override;

private:
    void build(const layout::Form& form, const Pictures& pictures);
    void menu(const layout::Form& form);
    void controls(const std::vector<layout::Control>& controls, QWidget& parent,
                  const Pictures& pictures);
    QWidget& widget(const layout::Control& c, QWidget& parent, const Pictures& pictures);
    void tabOrder(const layout::Form& form);

    WindowEvents& m_events;
    bool m_centred = false;
    std::unique_ptr<FormWindow> m_window;
    std::map<std::string, std::unique_ptr<QtLabelPeer>, std::less<>> m_labels;
    std::map<std::string, std::unique_ptr<QtButtonPeer>, std::less<>> m_buttons;
    std::map<const layout::Control*, QWidget*> m_widgets;
    QPointer<QEventLoop> m_modalLoop;
};

} // namespace forms::qt
