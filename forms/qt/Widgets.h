#pragma once

// The Qt widgets behind a form's window and controls. Private to the Qt backend.

#include "Layout.h"
#include "WindowRules.h"

#include <QImage>
#include <QLabel>
#include <QMargins>
#include <QPushButton>
#include <QWidget>
#include <functional>

class QMenuBar;
class QVBoxLayout;

namespace forms::qt {

// A form's top-level window: an optional menu bar above a client area in which the controls
// sit at their designed pixel positions.
class FormWindow : public QWidget {
public:
    // onClose runs when the window has closed, by close() or by its close box.
    explicit FormWindow(std::function<void()> onClose);

    QWidget& client() const { return *m_client; }
    QMenuBar* menuBar() const { return m_menuBar; }
    void setMenuBar(QMenuBar* menuBar);
    // Pressed by Enter (without Shift, Ctrl or Alt) wherever the focus is.
    void setDefaultButton(QPushButton* button) { m_defaultButton = button; }
    // Centres the window, frame included, on the primary screen, never beyond its top left
    // corner. The window manager frames a window only once it is shown: until then its frame
    // is the one the manager promises where it says, else taken to be like that of `like`, if
    // shown; either is corrected once the real one is known. A frame like another window's can
    // be wrong: a window that can be resized may have a grip along its bottom edge.
    void centreOnScreen(const QWidget* like);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    std::function<void()> m_onClose;
    QVBoxLayout* m_layout;
    QWidget* m_client;
    QMenuBar* m_menuBar = nullptr;
    QPushButton* m_defaultButton = nullptr;
    QMargins m_frameGuess;
    bool m_awaitingFrame = false;

    void centre(const QMargins& frame);
};

// Lets screen readers tell a form's window for a window or a dialog, not a plain pane, and a
// picture for an image.
void installAccessibleForms();

// An opaque label that sizes itself to its text, keeping its left and top edges; a label
// that wraps its words keeps its width, unless a word is wider, and fits its height.
class Label : public QLabel {
public:
    explicit Label(QWidget& parent);
    void setCaption(const QString& text);
    void fitToText();
};

// A push button that Enter presses as well as Space.
class Button : public QPushButton {
public:
    explicit Button(QWidget& parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A panel filled with its colour inside two one-pixel bevels.
class Panel : public QWidget {
public:
    enum class Bevel { None, Raised, Lowered };
    Panel(QWidget& parent, Bevel outer, Bevel inner);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel m_outer, m_inner;
};

// Draws a picture at its own size or stretched to the bounds, without smoothing.
class PictureBox : public QWidget {
public:
    PictureBox(QWidget& parent, QImage picture, bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    bool m_stretch;
};

// Keeps a control's right or bottom edge at its distance from its parent's when the parent
// is resized; left and top stay as they are anyway.
class Anchor : public QObject {
public:
    Anchor(QWidget& control, const layout::Control& layout);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_control;
    const layout::Control& m_layout;
    rules::Gaps m_gaps;
};

// Enter or Return with no modifier but the keypad's.
bool isPlainEnter(const QKeyEvent& event);

} // namespace forms::qt
