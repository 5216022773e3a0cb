#pragma once

// Colours and fonts as layouts name them, turned into what Qt draws with. Private to the Qt
// backend.

#include "Colour.h"
#include "Layout.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <string_view>

class QWidget;

namespace forms::qt {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// An RGB value as it stands (its high byte ignored, so clDefault is black); a system colour
// from the running style's palette.
QColor toQColor(zorvik::TColor colour);

// The layout's font at its pixel height, in the face the window rules choose for the text from
// those this machine has with a glyph for each of its characters; where it has none of them,
// fontconfig's choice for the layout's face.
QFont fontFor(const layout::Font& font, const QString& text);

void setFontColour(QWidget& widget, zorvik::TColor colour);
void setBackground(QWidget& widget, zorvik::TColor colour);

} // namespace forms::qt
