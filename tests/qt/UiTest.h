#pragma once

// What the window tests share: the one application, finding windows and controls the way a
// user sees them, and answering message boxes.

#include "Application.h"
#include "Colour.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>
#include <ostream>
#include <vector>

// Readable failures for Qt's values.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << c.name().toStdString();
}

namespace uitest {

forms::TApplication& app();

// The visible top-level window of a form class.
QWidget* findWindow(const char* className);

template <class Widget> Widget& child(const QWidget& parent, const char* name) {
    auto* widget = parent.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        throw std::runtime_error(std::string("no widget named ") + name);
    return *widget;
}

// A colour as it is drawn, red in its lowest byte, then green, then blue.
QColor rgb(zorvik::TColor colour);

// Mouse clicks on a widget, delivered to its window as the system delivers them.
void click(const QWidget& widget);
void doubleClick(const QWidget& widget);

// Alt with a letter, as the keyboard sends it to the focus window.
void altLetter(const QString& letter);

struct BoxSeen {
    QString title;
    QString text;
    Qt::TextFormat format;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

// Runs the action, and the event loop until a message box has shown and gone; every message
// box that opens meanwhile is read and closed with a click on its OK button.
std::vector<BoxSeen> answeringBoxes(const std::function<void()>& action);

} // namespace uitest
