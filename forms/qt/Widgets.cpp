/*
 * Supplies the Qt widgets of a form: a top-level window that lays an optional menu bar over a
 * client area, presses its default button on a plain Enter, and centres itself using a guessed
 * frame that moveEvent corrects once the window manager has framed it. Labels that size themselves
 * to their text, buttons that Enter presses, bevelled panels and unsmoothed pictures sit in the
 * client area. An Anchor watches the parent's resizes to keep a control at its gaps from the
 * parent's edges. installAccessibleForms gives screen readers roles for windows and pictures.
 */
#include "Widgets.h"

#include "WindowRules.h"
#include "X11Frame.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace forms::qt {

bool isPlainEnter(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // The keypad flag is masked off so that the numeric pad's Enter, which Qt reports with
    // KeypadModifier, counts as plain; any Shift, Ctrl, Alt or Meta makes it not plain.
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return enter && modifiers == Qt::NoModifier;
}

void installAccessibleForms() {
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        // A picture is an image to screen readers, not the filler that a plain widget is.
        if (auto* picture = dynamic_cast<PictureBox*>(object))
            return new QAccessibleWidget(picture, QAccessible::Graphic);
        auto* window = dynamic_cast<FormWindow*>(object);
        // Returning nullptr lets Qt build its usual interface for every other object.
        if (!window)
            return nullptr;
        // Masking keeps only the window type, so hint flags set beside Qt::Dialog do not hide that
        // it is a dialog.
        const bool dialog = (window->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog;
        return new QAccessibleWidget(window, dialog ? QAccessible::Dialog : QAccessible::Window);
    });
}

FormWindow::FormWindow(std::function<void()> onClose)
    : m_onClose(std::move(onClose))
    , m_layout(new QVBoxLayout(this))
    , m_client(new QWidget(this)) {
    // With no margins or spacing the client area starts right under the menu bar, or at the
    // window's corner, so controls keep their designed pixel positions.
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_client, 1);
    // A click beside a control must leave the focus where it is. The window still takes the
    // focus when given it, once no control can hold it.
    setFocusPolicy(Qt::NoFocus);
}

void FormWindow::setMenuBar(QMenuBar* menuBar) {
    m_menuBar = menuBar;
    m_layout->setMenuBar(menuBar);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // Keys reach the window when the focused control ignores them; a disabled default button lets
    // Enter go on to QWidget's handling.
    if (isPlainEnter(*event) && m_defaultButton && m_defaultButton->isEnabled()) {
        m_defaultButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Cleared so that a move arriving after the close re-centres nothing.
    m_awaitingFrame = false;
    m_onClose();
}

namespace {
// The frame the window manager has put around a window; none until it has.
QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // For example, a frame of (0,0)-(807,627) around a client area of (4,24)-(803,623) gives
    // margins 4, 24, 4, 4; an unframed window's two rectangles match and give all zeros.
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}
} // namespace

void FormWindow::centreOnScreen(const QWidget* like) {
    if (const auto promised = promisedFrame(*this))
        m_frameGuess = *promised;
    else
        m_frameGuess = like && like->isVisible() ? frameOf(*like) : QMargins();
    // Tells moveEvent to measure the real frame and correct this guess.
    m_awaitingFrame = true;
    centre(m_frameGuess);
}

void FormWindow::centre(const QMargins& frame) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // For example, 800x600 with margins 4, 24, 4, 4 grows to 808x628, the size that is centred.
    const QSize size = this->size().grownBy(frame);
    const layout::Rect placed = rules::CentredFrame(
        {screen.x(), screen.y(), screen.width(), screen.height()}, size.width(), size.height());
    // Places the client area inside the frame that is expected: Qt would take a move of a
    // window it has created but not shown for the client area's, of one it has not created
    // for the frame's.
    setGeometry(QRect(QPoint(placed.left + frame.left(), placed.top + frame.top()), this->size()));
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!m_awaitingFrame)
        return;
    const QMargins frame = frameOf(*this);
    // Moves before framing are skipped; the flag stays set until a real frame is seen.
    if (frame.isNull())
        return; // not framed yet
    // Cleared first, so the move that centre makes does not start another correction.
    m_awaitingFrame = false;
    if (frame != m_frameGuess)
        centre(frame);
}

Label::Label(QWidget& parent)
    : QLabel(&parent) {
    // Plain text shows captions that contain markup characters as they are.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setMargin(0);
    setIndent(0);
}

void Label::setCaption(const QString& text) {
    setText(text);
    fitToText();
}

void Label::fitToText() {
    const QFontMetrics metrics(font());
    // A wrapping label is measured at its current width with unbounded height; a single line by
    // its advance and one line's height.
    const QSize text =
        wordWrap()
            ? metrics.boundingRect(QRect(0, 0, width(), INT_MAX), Qt::TextWordWrap, this->text())
                  .size()
            : QSize(metrics.horizontalAdvance(this->text()), metrics.height());
    const rules::Size fitted =
        rules::FittedLabel(wordWrap(), width(), {text.width(), text.height()});
    // resize keeps the left and top edges, since it does not move the label.
    resize(fitted.width, fitted.height);
}

Button::Button(QWidget& parent)
    : QPushButton(&parent) {
    // Enter is handled by keyPressEvent here and by the window's default button, not by
    // QPushButton's auto-default.
    setAutoDefault(false);
}

void Button::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QPushButton::keyPressEvent(event);
    } else if (isPlainEnter(*event)) {
        click();
    } else {
        // An ignored key goes on to the parent, where FormWindow's plain-Enter check rejects it
        // too.
        event->ignore(); // Shift+Enter and the like press nothing
    }
}

Panel::Panel(QWidget& parent, Bevel outer, Bevel inner)
    : QWidget(&parent)
    , m_outer(outer)
    , m_inner(inner) {
    setAutoFillBackground(true);
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect edge = rect();
    // The outer bevel lies on the widget's edge and the inner one a pixel inside it; a None bevel
    // skips the shrink, so a lone inner bevel is drawn on the edge.
    for (Bevel bevel : {m_outer, m_inner}) {
        if (bevel == Bevel::None)
            continue;
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        const QColor& topLeft = bevel == Bevel::Raised ? light : dark;
        const QColor& bottomRight = bevel == Bevel::Raised ? dark : light;
        painter.setPen(topLeft);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
        edge.adjust(1, 1, -1, -1);
    }
}

PictureBox::PictureBox(QWidget& parent, QImage picture, bool stretch)
    : QWidget(&parent)
    , m_picture(std::move(picture))
    , m_stretch(stretch) {}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Without smoothing, a stretched picture shows hard pixel edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (m_stretch)
        painter.drawImage(rect(), m_picture);
    else
        painter.drawImage(QPoint(0, 0), m_picture);
}

namespace {
layout::Rect boundsOf(const QWidget& w) {
    return {w.x(), w.y(), w.width(), w.height()};
}
rules::Size sizeOf(const QWidget& w) {
    return {w.width(), w.height()};
}
} // namespace

Anchor::Anchor(QWidget& control, const layout::Control& layout)
    : QObject(&control)
    , m_control(control)
    , m_layout(layout)
    , m_gaps(rules::GapsOf(boundsOf(control), sizeOf(*control.parentWidget()))) {
    control.parentWidget()->installEventFilter(this);
}

bool Anchor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == m_control.parentWidget()) {
        const layout::Rect b = rules::Anchored(m_layout, boundsOf(m_control), m_gaps,
                                               sizeOf(*m_control.parentWidget()));
        m_control.setGeometry(b.left, b.top, b.width, b.height);
        if (auto* label = dynamic_cast<Label*>(&m_control);
            label && rules::RefitsWhenAnchored(m_layout))
            label->fitToText();
    }
    // Returning false lets the parent handle its resize as usual.
    return false;
}

} // namespace forms::qt
