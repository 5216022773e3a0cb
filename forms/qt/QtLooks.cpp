#include "QtLooks.h"

#include "Error.h"
#include "WindowRules.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QPalette>
#include <QRawFont>
#include <QWidget>
#include <string>

namespace forms::qt {

namespace {

QColor systemColour(std::uint8_t index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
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

// The face as this machine has it, looked up once: layouts name the same few faces over and
// over. Not valid where it has no such face.
const QRawFont& installed(const QString& face) {
    static QHash<QString, QRawFont> known;
    if (const auto found = known.constFind(face); found != known.cend())
        return *found;
    QRawFont raw;
    if (QFontDatabase::families().contains(face, Qt::CaseInsensitive))
        raw = QRawFont::fromFont(QFont(face));
    return *known.insert(face, raw);
}

bool covers(std::string_view face, std::string_view text) {
    const QRawFont& raw = installed(toQString(face));
    if (!raw.isValid())
        return false;
    const QList<uint> characters = toQString(text).toUcs4();
    return std::all_of(characters.cbegin(), characters.cend(),
                       [&raw](uint c) { return raw.supportsCharacter(c); });
}

} // namespace

QFont fontFor(const layout::Font& f, const QString& text) {
    QFont font = QApplication::font();
    if (!f.name.empty()) {
        const std::string face = rules::FaceFor(f.name, text.toStdString(), &covers);
        font.setFamily(toQString(face.empty() ? f.name : face));
    }
    if (f.height > 0)
        font.setPixelSize(f.height);
    return font;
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
