#include "QtBackend.h"
#include "QtLooks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

namespace forms::qt {

namespace {

// Programs that take text/html from an X11 or Wayland clipboard read its bytes in no particular
// encoding unless the markup names one, as browsers' copies on Linux do.
constexpr std::string_view HtmlCharset =
    "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">";

} // namespace

// Every window system of Qt's has a clipboard; Qt says only whether it is the program's once
// asked for (on X11 the server may give it to another), and not why.
void QtPlatform::Copy(const ClipboardContent& content, std::function<void(CopyOutcome)> answer) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto data = std::make_unique<QMimeData>();
    data->setText(toQString(content.text));
    data->setHtml(toQString(std::string(HtmlCharset) + content.html));
    const QMimeData* given = data.get();
    clipboard->setMimeData(data.release(), QClipboard::Clipboard);
    if (clipboard->mimeData(QClipboard::Clipboard) != given) {
        answer({"the window system did not give the clipboard to the program"});
        return;
    }
    answer({});
}

} // namespace forms::qt
