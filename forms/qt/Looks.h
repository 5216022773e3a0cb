#pragma once

// Colours and fonts as layouts name them, turned into what Qt draws with. Private to the Qt
// backend.

#include "Colour.h"

#include <QColor>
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

// The face when this machine has it with Cyrillic letters; otherwise a stand-in that has them
// and keeps the designed texts within their designed widths. Every text of the program is
// Russian, so Cyrillic is needed whatever character set a layout names.
QString resolveFace(const QString& face);

void setFontColour(QWidget& widget, zorvik::TColor colour);
void setBackground(QWidget& widget, zorvik::TColor colour);

} // namespace forms::qt
