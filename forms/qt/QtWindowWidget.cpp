#include "QtWidgets.h"
#include "WindowRules.h"
#include "X11Frame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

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
    case Qt::Key_Escape:
        key = rules::Key::Escape;
        break;
    case Qt::Key_Left:
        key = rules::Key::Left;
        break;
    case Qt::Key_Right:
        key = rules::Key::Right;
        break;
    case Qt::Key_Up:
        key = rules::Key::Up;
        break;
    case Qt::Key_Down:
        key = rules::Key::Down;
        break;
    // Of the main block or the numeric pad.
    case Qt::Key_0:
        key = rules::Key::Digit0;
        break;
    case Qt::Key_1:
        key = rules::Key::Digit1;
        break;
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return {key, modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier), modifiers.testFlag(Qt::MetaModifier)};
}

// The frame the window manager has put around a window; none until it has.
QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

QtWindowWidget::QtWindowWidget(WindowEvents& events)
    : m_events(events)
    , m_layout(new QVBoxLayout(this))
    , m_client(new QWidget(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_client, 1);
    m_client->installEventFilter(this);
    // A click beside a control must leave the focus where it is. The window still takes the
    // focus when given it, once no control can hold it.
    setFocusPolicy(Qt::NoFocus);
}

void QtWindowWidget::setMenuBar(QMenuBar* menuBar) {
    m_menuBar = menuBar;
    m_layout->setMenuBar(menuBar);
}

void QtWindowWidget::watch(QWidget& stop, const layout::Control& layout) {
    m_stops.emplace(&stop, &layout);
    stop.installEventFilter(this);
}

// Keys come to the window when the focus is on no stop, or when the stop lets them go on.
bool QtWindowWidget::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        m_events.Key(strokeOf(*static_cast<QKeyEvent*>(event))))
        return true;
    return QWidget::event(event);
}

bool QtWindowWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        m_events.Resized({size.width(), size.height()});
    }
    if (const auto stop = m_stops.find(watched); stop != m_stops.end()) {
        if (event->type() == QEvent::KeyPress)
            return m_events.Key(strokeOf(*static_cast<QKeyEvent*>(event)));
        if (event->type() == QEvent::FocusIn)
            m_events.FocusTaken(*stop->second);
    }
    return QWidget::eventFilter(watched, event);
}

void QtWindowWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_events.Activated();
}

void QtWindowWidget::closeEvent(QCloseEvent* event) {
    event->accept();
    m_awaitingFrame = false;
    m_held = false;
    m_events.Closed();
}

void QtWindowWidget::askFrame() {
    m_frameAsked = askForFrame(*this);
}

void QtWindowWidget::showRaised() {
    show();
    raise();
    activateWindow();
}

void QtWindowWidget::showPlaced(const QWidget* like) {
    const bool likeFramed = like && like->isVisible() && !frameOf(*like).isNull();
    const auto promised = promisedFrame(*this);
    m_frameGuess = promised ? *promised : likeFramed ? frameOf(*like) : QMargins();
    m_awaitingFrame = true;
    place(m_frameGuess);
    if (promised || !m_frameAsked || !likeFramed) {
        showRaised();
        return;
    }
    // A manager that is slow or busy must not keep the window from the user for long.
    constexpr int promiseWaitMs = 500;
    m_held = true;
    QTimer::singleShot(promiseWaitMs, this, &QtWindowWidget::showHeld);
}

void QtWindowWidget::showHeld() {
    if (!m_held)
        return;
    m_held = false;
    showRaised();
}

void QtWindowWidget::place(const QMargins& frame) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize size = this->size().grownBy(frame);
    const layout::Rect placed = m_events.Placement(
        {size.width(), size.height()}, {screen.x(), screen.y(), screen.width(), screen.height()});
    // Places the client area inside the frame that is expected: Qt would take a move of a
    // window it has created but not shown for the client area's, of one it has not created
    // for the frame's.
    setGeometry(QRect(QPoint(placed.left + frame.left(), placed.top + frame.top()), this->size()));
}

// The window manager's promise, come while the window is placed by a guess: the window goes
// where that frame puts it, and shows if it was held for it.
bool QtWindowWidget::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (m_awaitingFrame && saysFrame(eventType, message)) {
        if (const auto promised = promisedFrame(*this); promised && *promised != m_frameGuess) {
            m_frameGuess = *promised;
            place(m_frameGuess);
        }
        showHeld();
    }
    return QWidget::nativeEvent(eventType, message, result);
}

void QtWindowWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!m_awaitingFrame)
        return;
    const QMargins frame = frameOf(*this);
    if (frame.isNull())
        return; // not framed yet
    m_awaitingFrame = false;
    if (frame != m_frameGuess)
        place(frame);
}

} // namespace forms::qt
