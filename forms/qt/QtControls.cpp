/*
 * Builds and draws the Qt widgets that stand for a layout's controls: labels, buttons, edit
 * fields, grid cells, panels and images. Each of them also derives from QtPlaced, which moves the
 * widget to the bounds the core gives it. Those that show text also derive from QtText, which
 * picks a face covering the text each time it is set. installAccessibleForms registers one factory
 * that tells screen readers what pictures, one-line panels and windows are. Cells and panels paint
 * themselves, and labels measure their text for the core to fit them.
 */
#include "QtLooks.h"
#include "QtWidgets.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <climits>

namespace forms::qt {

namespace {

// One line of text to screen readers, the widget's accessible name, and nothing inside it.
class OneLine : public QAccessibleWidget {
public:
    explicit OneLine(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText) {}
    // Reporting no children leaves the accessible name as all a reader finds here.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

} // namespace

void installAccessibleForms() {
    // Any object not matched below gets nullptr, which leaves it to Qt's own interfaces, including
    // a panel that does not read as one line.
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        // A picture is an image to screen readers, not the filler that a plain widget is.
        if (auto* picture = dynamic_cast<QtImage*>(object))
            return new QAccessibleWidget(picture, QAccessible::Graphic);
        if (auto* panel = dynamic_cast<QtPanel*>(object); panel && panel->readsAsOneLine())
            return new OneLine(panel);
        auto* window = dynamic_cast<QtWindowWidget*>(object);
        if (!window)
            return nullptr;
        // Only a window whose masked type is exactly Qt::Dialog reads as a dialog; every other
        // type reads as a window.
        const bool dialog = (window->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog;
        return new QAccessibleWidget(window, dialog ? QAccessible::Dialog : QAccessible::Window);
    });
}

void QtPlaced::Place(const layout::Rect& bounds) {
    m_widget.setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

// Sets the font only when the chosen family differs from the last one taken, so a caption needing
// the same face leaves the widget's font as it is.
void QtText::takeFace(QWidget& widget, const QString& caption) {
    const QFont font = fontFor(m_font, caption);
    if (font.family() == m_face)
        return;
    m_face = font.family();
    widget.setFont(font);
}

QtLabel::QtLabel(QWidget& parent, const layout::Font& font)
    : QLabel(&parent)
    , QtPlaced(static_cast<QWidget&>(*this))
    , QtText(font) {
    // Plain text, so a caption is never taken as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    // No margin or indent, so the text starts at the widget's edge, where TextSize measures it
    // from.
    setMargin(0);
    setIndent(0);
}

void QtLabel::SetCaption(std::string_view text) {
    setText(toQString(text));
    takeFace(*this, this->text());
}

void QtLabel::SetFontColour(zorvik::TColor colour) {
    setFontColour(*this, colour);
}

// A wrapping label is measured within the given width with unbounded height, so text that breaks
// into three lines comes back three lines tall. Otherwise the result is the one-line advance and
// the font's line height.
rules::Size QtLabel::TextSize(int width) {
    const QFontMetrics metrics(font());
    const QSize text =
        wordWrap()
            ? metrics.boundingRect(QRect(0, 0, width, INT_MAX), Qt::TextWordWrap, this->text())
                  .size()
            : QSize(metrics.horizontalAdvance(this->text()), metrics.height());
    return {text.width(), text.height()};
}

QtButton::QtButton(QWidget& parent, const layout::Font& font)
    : QPushButton(&parent)
    , QtPlaced(static_cast<QWidget&>(*this))
    , QtText(font) {
    // Not auto-default, so Qt never makes a focused button the default by itself; the core decides
    // where the default frame goes.
    setAutoDefault(false);
}

void QtButton::SetCaption(std::string_view text) {
    setText(toQString(text));
    takeFace(*this, this->text());
}

QtEdit::QtEdit(QWidget& parent, const layout::Font& font, int maxLength)
    : QLineEdit(&parent)
    , QtPlaced(static_cast<QWidget&>(*this))
    , QtText(font) {
    // A length of zero or less keeps Qt's own limit.
    if (maxLength > 0)
        setMaxLength(maxLength);
}

void QtEdit::SetText(std::string_view text) {
    setText(toQString(text));
    takeFace(*this, this->text());
}

QtCell::QtCell(QWidget& parent, const layout::Font& font)
    : QPushButton(&parent)
    , QtPlaced(static_cast<QWidget&>(*this))
    , QtText(font)
    , m_colour(font.colour) {
    setAutoDefault(false);
    setFlat(true);
}

void QtCell::SetCaption(std::string_view text) {
    setText(toQString(text));
    takeFace(*this, this->text());
}

void QtCell::SetMarked(bool marked) {
    m_marked = marked;
    // Unmarking restores the colour the cell's font had when it was built.
    setFontColour(*this, marked ? zorvik::clRed : m_colour);
    update();
}

void QtCell::SetSpokenName(std::string_view name) {
    setAccessibleName(toQString(name));
}

void QtCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // For a 20 by 20 cell, the edge is 19 by 19, and a one-pixel drawRect then covers pixels 0 to
    // 19, keeping the right and bottom lines inside the widget.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    painter.setPen(m_marked ? QColor(255, 0, 0) : palette().color(QPalette::Mid));
    painter.drawRect(edge);
    if (isDown()) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(edge.adjusted(1, 1, -1, -1));
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(edge.adjusted(2, 2, -2, -2));
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::WindowText : QPalette::Mid));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

QtPanel::QtPanel(QWidget& parent, Bevel outer, Bevel inner, bool readsAsOneLine)
    : QWidget(&parent)
    , QtPlaced(static_cast<QWidget&>(*this))
    , m_outer(outer)
    , m_inner(inner)
    , m_readsAsOneLine(readsAsOneLine) {
    setAutoFillBackground(true);
}

void QtPanel::SetHint(std::string_view hint) {
    setAccessibleName(toQString(hint));
}

void QtPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect edge = rect();
    // The outer bevel comes first. Each bevel drawn is a one-pixel ring, after which the rectangle
    // shrinks by one. A None bevel is skipped without shrinking. Raised is light at top left and
    // dark at bottom right; any other kind is the reverse.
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

QtImage::QtImage(QWidget& parent, QImage picture, bool stretch)
    : QWidget(&parent)
    , QtPlaced(static_cast<QWidget&>(*this))
    , m_picture(std::move(picture))
    , m_stretch(stretch) {}

void QtImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Without smoothing, stretched pixels stay sharp. An unstretched picture sits at the top left
    // at its own size, and the widget cuts off any excess.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (m_stretch)
        painter.drawImage(rect(), m_picture);
    else
        painter.drawImage(QPoint(0, 0), m_picture);
}

} // namespace forms::qt
