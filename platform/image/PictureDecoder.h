#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

// Reads a picture: every format Qt reads (whatever its name says), and Windows metafiles. Given a valid `fit`,
// a larger picture is scaled down into it as it is decoded, so it never takes its full size in memory.
// A null image with a reason in Chinese when it cannot be shown: damaged, or too large to decode.
QImage DecodePicture(const QByteArray& bytes, QString* reason = nullptr, QSize fit = {});

// The same for a file; a missing or unreadable file says so.
QImage LoadPicture(const QString& path, QString* reason = nullptr, QSize fit = {});

} // namespace platform
