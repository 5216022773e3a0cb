#include "Pictures.h"

#include "Error.h"
#include "JpegImage.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace forms {

namespace {
QHash<QString, PictureDecoder>& formats() {
    static QHash<QString, PictureDecoder> registered;
    return registered;
}
} // namespace

void registerPictureFormat(const QString& extension, PictureDecoder decoder) {
    formats().insert(extension.toLower(), decoder);
}

QImage loadPicture(const QString& path) {
    const PictureDecoder decoder = formats().value(QFileInfo(path).suffix().toLower());
    if (!decoder)
        throw Error("No picture format is registered for " + path.toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("No picture " + path.toStdString() + " is built in");
    return decoder(file.readAll());
}

QImage decodeJpeg(const QByteArray& data) {
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                 std::size_t(data.size()));
    const TJPEGImage jpeg = TJPEGImage::Decode(bytes);
    QImage image(jpeg.Width(), jpeg.Height(), QImage::Format_RGB888);
    const std::size_t stride = std::size_t(jpeg.Width()) * 3;
    for (int y = 0; y < jpeg.Height(); ++y)
        std::copy_n(jpeg.Rgb().data() + stride * std::size_t(y), stride, image.scanLine(y));
    return image;
}

} // namespace forms
