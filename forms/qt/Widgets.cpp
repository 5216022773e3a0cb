#include "Widgets.h"

#include "Looks.h"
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
#include <optional>

namespace forms::qt {

namespace {

rules::KeyStroke strokeOf(const QKeyEvent& event) {
    rules::Key key = rules::Key::Other;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = rules::Key::Enter;
        break;
    case Qt::Key_Space:
        key = rules::Key::Space;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: // Shift+Tab, with Shift among the modifiers
        key = rules::Key::Tab;
        break;
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return {key, modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier), modifiers.testFlag(Qt::MetaModifier)};
}

} // namespace

void installAccessibleForms() {
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        // A picture is an image to screen readers, not the filler that a plain widget is.
        if (auto* picture = dynamic_cast<Image*>(object))
            return new QAccessibleWidget(picture, QAccessible::Graphic);
        auto* window = dynamic_cast<FormWidget*>(object);
        if (!window)
            return nullptr;
        const bool dialog = (window->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog;
        return new QAccessibleWidget(window, dialog ? QAccessible::Dialog : QAccessible::Window);
    });
}

FormWidget::FormWidget(std::function<void()> onClose, std::function<void()> onActivated)
    : m_onClose(std::move(onClose))
    , m_onActivated(std::move(onActivated))
    , m_layout(new QVBoxLayout(this))
    , m_client(new QWidget(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_client, 1);
    // A click beside a control must leave the focus where it is. The window still takes the
    // focus when given it, once no control can hold it.
    setFocusPolicy(Qt::NoFocus);
}

void FormWidget::setMenuBar(QMenuBar* menuBar) {
    m_menuBar = menuBar;
    m_layout->setMenuBar(menuBar);
}

void FormWidget::addFocusStop(QPushButton& button, bool isDefault) {
    m_stops.push_back({&button, isDefault});
    button.installEventFilter(this);
}

bool FormWidget::answer(const QKeyEvent& event) {
    std::vector<rules::FocusStop> stops;
    std::optional<std::size_t> focused;
    for (const FocusStop& stop : m_stops) {
        if (stop.button == focusWidget())
            focused = stops.size();
        stops.push_back({stop.button->isEnabled(), stop.button->isVisible(), stop.isDefault});
    }
    const rules::KeyStroke stroke = strokeOf(event);
    const rules::KeyAnswer answer = rules::AnswerKey(stroke, stops, focused);
    if (answer.press)
        m_stops[*answer.press].button->click();
    if (answer.focus)
        m_stops[*answer.focus].button->setFocus(stroke.shift ? Qt::BacktabFocusReason
                                                             : Qt::TabFocusReason);
    return answer.spent;
}

// Keys come to the window when the focus is on no button, or when the button lets them go on.
bool FormWidget::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && answer(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::event(event);
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        return answer(*static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

void FormWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_onActivated();
}

void FormWidget::closeEvent(QCloseEvent* event) {
    event->accept();
    m_awaitingFrame = false;
    m_onClose();
}

namespace {
// The frame the window manager has put around a window; none until it has.
QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}
} // namespace

void FormWidget::centreOnScreen(const QWidget* like) {
    if (const auto promised = promisedFrame(*this))
        m_frameGuess = *promised;
    else
        m_frameGuess = like && like->isVisible() ? frameOf(*like) : QMargins();
    m_awaitingFrame = true;
    centre(m_frameGuess);
}

void FormWidget::centre(const QMargins& frame) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize size = this->size().grownBy(frame);
    const layout::Rect placed = rules::CentredFrame(
        {screen.x(), screen.y(), screen.width(), screen.height()}, size.width(), size.height());
    // Places the client area inside the frame that is expected: Qt would take a move of a
    // window it has created but not shown for the client area's, of one it has not created
    // for the frame's.
    setGeometry(QRect(QPoint(placed.left + frame.left(), placed.top + frame.top()), this->size()));
}

void FormWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!m_awaitingFrame)
        return;
    const QMargins frame = frameOf(*this);
    if (frame.isNull())
        return; // not framed yet
    m_awaitingFrame = false;
    if (frame != m_frameGuess)
        centre(frame);
}

Label::Label(QWidget& parent)
    : QLabel(&parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setMargin(0);
    setIndent(0);
}

void Label::SetCaption(std::string_view text) {
    setText(toQString(text));
    fitToText();
}

void Label::SetFontColour(zorvik::TColor colour) {
    setFontColour(*this, colour);
}

void Label::fitToText() {
    const QFontMetrics metrics(font());
    const QSize text =
        wordWrap()
            ? metrics.boundingRect(QRect(0, 0, width(), INT_MAX), Qt::TextWordWrap, this->text())
                  .size()
            : QSize(metrics.horizontalAdvance(this->text()), metrics.height());
    const rules::Size fitted =
        rules::FittedLabel(wordWrap(), width(), {text.width(), text.height()});
    resize(fitted.width, fitted.height);
}

Button::Button(QWidget& parent)
    : QPushButton(&parent) {
    setAutoDefault(false);
}

void Button::SetCaption(std::string_view text) {
    setText(toQString(text));
}

void Button::SetEnabled(bool enabled) {
    // Disabled, the button could not keep the focus; the window takes it rather than nobody.
    if (!enabled && hasFocus())
        window()->setFocus(Qt::OtherFocusReason);
    setEnabled(enabled);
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

Image::Image(QWidget& parent, QImage picture, bool stretch)
    : QWidget(&parent)
    , m_picture(std::move(picture))
    , m_stretch(stretch) {}

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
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
    return false;
}

} // namespace forms::qt
