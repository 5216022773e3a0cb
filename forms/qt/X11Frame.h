#pragma once

// What an X11 window manager says of the frame it will give a window. Private to the Qt
// backend.

#include <QMargins>
#include <optional>

class QWidget;

namespace forms::qt {

// The frame, in the window's device-independent pixels, that the window manager will put
// around `window` once it is shown, as the manager estimates it when asked before the window
// is mapped. None away from X11, where the manager does not offer such estimates, or where it
// gives none within a moment.
std::optional<QMargins> promisedFrame(QWidget& window);

} // namespace forms::qt
