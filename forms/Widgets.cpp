/*
 * Qt widgets that add the forms' own key handling. FormWindow stacks an optional menu bar over a
 * client widget, presses its default button on a plain Enter and tells its TForm when it closes.
 * Label fits its size to its text, and Button takes a plain Enter as a click. isPlainEnter is the
 * test they share.
 */
#include "Widgets.h"

#include "Form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <climits>

namespace forms {

bool isPlainEnter(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // The keypad modifier is masked off, so Enter on the numeric keypad counts as plain.
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return enter && modifiers == Qt::NoModifier;
}

FormWindow::FormWindow(TForm& form)
    : m_form(form)
    , m_layout(new QVBoxLayout(this))
    , m_client(new QWidget(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_client, 1);
    // Lets the window itself hold the focus once no control can.
    setFocusPolicy(Qt::ClickFocus);
}

void FormWindow::setMenuBar(QMenuBar* menuBar) {
    m_menuBar = menuBar;
    m_layout->setMenuBar(menuBar);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // A disabled default button, or none, leaves the key to QWidget's own handling.
    if (isPlainEnter(*event) && m_defaultButton && m_defaultButton->isEnabled()) {
        m_defaultButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The close is always accepted, and the form is told afterwards.
    event->accept();
    m_form.closed();
}

Label::Label(QWidget& parent)
    : QLabel(&parent) {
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
    if (wordWrap()) {
        // An INT_MAX height lets boundingRect wrap within the current width alone, giving back the
        // height the wrapped text needs.
        const QRect room(0, 0, width(), INT_MAX);
        resize(width(), metrics.boundingRect(room, Qt::TextWordWrap, text()).height());
    } else {
        resize(metrics.horizontalAdvance(text()), metrics.height());
    }
}

Button::Button(QWidget& parent)
    : QPushButton(&parent) {
    // Enter is taken in keyPressEvent rather than through Qt's auto-default handling.
    setAutoDefault(false);
}

void Button::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QPushButton::keyPressEvent(event);
    } else if (isPlainEnter(*event)) {
        click();
    } else {
        event->ignore(); // Shift+Enter and the like press nothing
    }
}

} // namespace forms
