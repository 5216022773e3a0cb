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
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

} // namespace

void installAccessibleForms() {
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        // A picture is an image to screen readers, not the filler that a plain widget is.
        if (auto* picture = dynamic_cast<QtImage*>(object))
            return new QAccessibleWidget(picture, QAccessible::Graphic);
        if (auto* panel = dynamic_cast<QtPanel*>(object); panel && panel->readsAsOneLine())
            return new OneLine(panel);
        auto* window = dynamic_cast<QtWindowWidget*>(object);
        if (!window)
            return nullptr;
        const bool dialog = (window->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog;
        return new QAccessibleWidget(window, dialog ? QAccessible::Dialog : QAccessible::Window);
    });
}

void QtText::takeFace(QWidget& widget, const QString& caption) {
    const QFont font = fontFor(m_font, caption);
    if (font.family() == m_face)
        return;
    m_face = font.family();
    widget.setFont(font);
}

QtLabel::QtLabel(QWidget& parent, const layout::Font& font)
    : QLabel(&parent)
    , QtText(font) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setMargin(0);
    setIndent(0);
}

void QtLabel::SetCaption(std::string_view text) {
    setText(toQString(text));
    takeFace(*this, this->text());
    fitToText();
}

void QtLabel::SetFontColour(zorvik::TColor colour) {
    setFontColour(*this, colour);
}

void QtLabel::fitToText() {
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

QtButton::QtButton(QWidget& parent, const layout::Font& font)
    : QPushButton(&parent)
    , QtText(font) {
    setAutoDefault(false);
}

void QtButton::SetCaption(std::string_view text) {
    setText(toQString(text));
    takeFace(*this, this->text());
}

QtPanel::QtPanel(QWidget& parent, Bevel outer, Bevel inner, bool readsAsOneLine)
    : QWidget(&parent)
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
    , m_picture(std::move(picture))
    , m_stretch(stretch) {}

void QtImage::paintEvent(QPaintEvent*) {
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

QtAnchor::QtAnchor(QWidget& control, const layout::Control& layout)
    : QObject(&control)
    , m_control(control)
    , m_layout(layout)
    , m_gaps(rules::GapsOf(boundsOf(control), sizeOf(*control.parentWidget()))) {
    control.parentWidget()->installEventFilter(this);
}

bool QtAnchor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == m_control.parentWidget()) {
        const layout::Rect b = rules::Anchored(m_layout, boundsOf(m_control), m_gaps,
                                               sizeOf(*m_control.parentWidget()));
        m_control.setGeometry(b.left, b.top, b.width, b.height);
        if (auto* label = dynamic_cast<QtLabel*>(&m_control);
            label && rules::RefitsWhenAnchored(m_layout))
            label->fitToText();
    }
    return false;
}

} // namespace forms::qt
