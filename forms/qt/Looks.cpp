#include "Looks.h"

#include "Error.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QPalette>
#include <QWidget>
#include <string>

namespace forms::qt {

namespace {

// The desktop has no counterpart in a Qt palette; this is the long-standing classic one.
const QColor ClassicDesktop(0x00, 0x80, 0x80);

QColor systemColour(std::uint8_t index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 1: // desktop
        return ClassicDesktop;
    case 8: // window text
        return palette.color(QPalette::WindowText);
    case 13: // selection highlight
        return palette.color(QPalette::Highlight);
    case 15: // button face
        return palette.color(QPalette::Button);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    }
    throw Error("Unknown system colour " + std::to_string(index));
}

// Metrically close to the faces the layouts were drawn with, and with Cyrillic letters.
const char* const StandIns[] = {"Liberation Sans", "Arimo"};

bool hasCyrillic(const QString& family) {
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic);
}

} // namespace

// Resolved once for each face: layouts name the same few faces over and over.
QString resolveFace(const QString& face) {
    static QHash<QString, QString> resolved;
    if (const auto known = resolved.constFind(face); known != resolved.cend())
        return *known;
    QString result = face; // when nothing fits, fontconfig picks a fallback
    if (!hasCyrillic(face)) {
        for (const char* standIn : StandIns)
            if (hasCyrillic(QString::fromLatin1(standIn))) {
                result = QString::fromLatin1(standIn);
                break;
            }
    }
    resolved.insert(face, result);
    return result;
}

QColor toQColor(zorvik::TColor colour) {
    if (zorvik::isSystemColour(colour))
        return systemColour(zorvik::systemIndex(colour));
    return QColor(zorvik::redOf(colour), zorvik::greenOf(colour), zorvik::blueOf(colour));
}

void setFontColour(QWidget& widget, zorvik::TColor colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    // A button's caption colour holds while it is enabled; disabled, it is drawn as the
    // platform draws a disabled button. A label keeps its colour in every state.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::ButtonText, toQColor(colour));
    widget.setPalette(palette);
}

void setBackground(QWidget& widget, zorvik::TColor colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    widget.setPalette(palette);
}

} // namespace forms::qt
