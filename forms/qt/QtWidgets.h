#pragma once

// The Qt widgets behind a form's window and controls. Private to the Qt backend.

#include "Backend.h"
#include "Layout.h"
#include "WindowRules.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPushButton>
#include <QWidget>
#include <map>

class QMenuBar;
class QVBoxLayout;

namespace forms::qt {

// A form's top-level window: an optional menu bar above a client area in which the controls
// sit where the core places them. It hands its closing, activation, keys, the focus its buttons
// take and its client area's new sizes to the form's events.
class QtWindowWidget : public QWidget {
public:
    explicit QtWindowWidget(WindowEvents& events);

    QWidget& client() const { return *m_client; }
    QMenuBar* menuBar() const { return m_menuBar; }
    void setMenuBar(QMenuBar* menuBar);
    // A focus stop of the layout's (a button, an edit field, a bit cell): its keys reach the
    // window's rules before it, and its taking the focus is reported.
    void watch(QWidget& stop, const layout::Control& layout);
    // Asks the window manager for the frame it will give the window, without waiting.
    void askFrame();
    // Shows the window, raised and active.
    void showRaised();
    // Places the window, frame included, where the form's placement puts it on the primary
    // screen, and shows it. The window manager frames a window only once it is shown: until
    // then its frame is the one the manager has promised, where it has, else taken to be like
    // that of `like`, if shown; either is corrected as the manager's promise comes, or the real
    // frame. A frame like another window's can be wrong (a window that can be resized may have
    // a grip along its bottom edge), so where the manager was asked and `like` is framed, its
    // promise is a moment away: the window is shown once it has come, or at a bound.
    void showPlaced(const QWidget* like);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    WindowEvents& m_events;
    QVBoxLayout* m_layout;
    QWidget* m_client;
    QMenuBar* m_menuBar = nullptr;
    std::map<const QObject*, const layout::Control*> m_stops;
    QMargins m_frameGuess;
    bool m_frameAsked = false; // the manager asked, which says it answers
    bool m_awaitingFrame = false;
    bool m_held = false; // to be shown once the manager's promise comes

    void place(const QMargins& frame);
    void showHeld();
};

// Lets screen readers tell a form's window for a window or a dialog, not a plain pane, and a
// picture for an image.
void installAccessibleForms();

// Where the core puts a control's widget, in its parent.
class QtPlaced : public ControlPeer {
public:
    explicit QtPlaced(QWidget& widget)
        : m_widget(widget) {}
    void Place(const layout::Rect& bounds) override;
    void SetVisible(bool visible) override { m_widget.setVisible(visible); }

private:
    QWidget& m_widget;
};

// A label's or a button's text in the layout's face, or the stand-in that has every character
// of the caption it shows.
class QtText {
protected:
    explicit QtText(const layout::Font& font)
        : m_font(font) {}
    void takeFace(QWidget& widget, const QString& caption);

private:
    const layout::Font& m_font;
    QString m_face;
};

// An opaque label, its text measured as it draws it: on one line, or broken between words.
// Every label, a live one too, tells screen readers of each new text as QLabel does itself: the
// event of a changed name (AT-SPI's object:property-change:accessible-name).
class QtLabel : public QLabel, public LabelPeer, public QtPlaced, private QtText {
public:
    QtLabel(QWidget& parent, const layout::Font& font);
    void SetCaption(std::string_view text) override;
    void SetFontColour(zorvik::TColor colour) override;
    rules::Size TextSize(int width) override;
};

class QtButton : public QPushButton, public ButtonPeer, public QtPlaced, private QtText {
public:
    QtButton(QWidget& parent, const layout::Font& font);
    void SetCaption(std::string_view text) override;
    void SetEnabled(bool enabled) override { setEnabled(enabled); }
    void Focus() override { setFocus(Qt::TabFocusReason); }
    void ShowDefault(bool framed) override { setDefault(framed); }
};

// A field of one line; the user's changes of its text are reported by the window.
class QtEdit : public QLineEdit, public EditPeer, public QtPlaced, private QtText {
public:
    QtEdit(QWidget& parent, const layout::Font& font, int maxLength);
    void SetText(std::string_view text) override;
    void SelectAll() override { selectAll(); }
    void Focus() override { setFocus(Qt::OtherFocusReason); }
};

// A bit cell: a flat button showing its caption, framed in the style's mid colour, or in red with
// its caption red where it is marked; with the focus, a dotted rectangle inside. Its accessible
// name is the spoken name the core gives it.
class QtCell : public QPushButton, public CellPeer, public QtPlaced, private QtText {
public:
    QtCell(QWidget& parent, const layout::Font& font);
    void SetCaption(std::string_view text) override;
    void SetMarked(bool marked) override;
    void SetSpokenName(std::string_view name) override;
    void Focus() override { setFocus(Qt::TabFocusReason); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    zorvik::TColor m_colour; // of its caption, unmarked
    bool m_marked = false;
};

// A panel filled with its colour inside two one-pixel bevels; one read as one line is its hint
// to screen readers, in place of what it holds.
class QtPanel : public QWidget, public PanelPeer, public QtPlaced {
public:
    enum class Bevel { None, Raised, Lowered };
    QtPanel(QWidget& parent, Bevel outer, Bevel inner, bool readsAsOneLine);
    void SetHint(std::string_view hint) override;
    bool readsAsOneLine() const { return m_readsAsOneLine; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel m_outer, m_inner;
    bool m_readsAsOneLine;
};

// Draws a picture at its own size or stretched to the bounds, without smoothing.
class QtImage : public QWidget, public QtPlaced {
public:
    QtImage(QWidget& parent, QImage picture, bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    bool m_stretch;
};

} // namespace forms::qt
