#pragma once

// The picture formats forms can show, found by the picture's file extension. Private to the
// layer; the application registers the formats when it starts.

#include <QImage>
#include <QString>

namespace forms {

using PictureDecoder = QImage (*)(const QByteArray& data);

void registerPictureFormat(const QString& extension, PictureDecoder decoder);

// Decodes a built-in picture with the decoder registered for its extension.
QImage loadPicture(const QString& path);

// The JPEG format, decoded by TJPEGImage.
QImage decodeJpeg(const QByteArray& data);

} // namespace forms
