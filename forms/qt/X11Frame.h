#pragma once

// What an X11 window manager says of the frame it will give a window. Private to the Qt
// backend.

#include <QByteArray>
#include <QMargins>
#include <optional>

class QWidget;

namespace forms::qt {

// Asks the window manager, without waiting for its answer, to estimate the frame it will put
// around `window` once the window is shown; the window is made native for that, with the type,
// frame and size hints the manager estimates from. Nothing is asked away from X11, or where no
// manager says it makes such estimates. Whether it was asked.
bool askForFrame(QWidget& window);
// The frame, in the window's device-independent pixels, that the manager has said it puts around
// `window`: its estimate, once its answer has come, or the frame it has put there. None before.
std::optional<QMargins> promisedFrame(QWidget& window);
// Whether a native event of a window is the manager's saying what its frame is.
bool saysFrame(const QByteArray& eventType, const void* message);

} // namespace forms::qt
