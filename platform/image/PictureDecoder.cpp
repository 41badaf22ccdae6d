#include "platform/image/PictureDecoder.h"

#include "platform/image/Metafile.h"
#include "platform/system/FailureReason.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace platform {

namespace {

// The bytes a metafile's header takes, enough to tell one.
constexpr qint64 kMetafileHeader = 44;

QImage decode(QIODevice* device, QString* reason, QSize fit) {
    QImageReader reader(device);
    const QSize size = reader.size();
    if (fit.isValid() && size.isValid() && (size.width() > fit.width() || size.height() > fit.height()))
        reader.setScaledSize(size.scaled(fit, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (!image.isNull() || !reason) return image;
    // Past the decoder's allocation limit a sound picture cannot be read either: that is no damage.
    const qint64 bytes = size.isValid() ? qint64(size.width()) * size.height() * 4 : 0;
    if (bytes > qint64(QImageReader::allocationLimit()) << 20)
        *reason = QStringLiteral("图片太大（%1×%2像素），无法显示").arg(size.width()).arg(size.height());
    else
        *reason = QStringLiteral("图片已损坏，或其格式不受支持");
    return image;
}

} // namespace

QImage DecodePicture(const QByteArray& bytes, QString* reason, QSize fit) {
    if (MetafileKindOf(bytes) != MetafileKind::None) return RenderMetafile(bytes, reason);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decode(&buffer, reason, fit);
}

QImage LoadPicture(const QString& path, QString* reason, QSize fit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason) *reason = FileFailureReason(file);
        return {};
    }
    // Other pictures are decoded from the file as they are read, never held whole.
    if (MetafileKindOf(file.peek(kMetafileHeader)) != MetafileKind::None) return RenderMetafile(file.readAll(), reason);
    return decode(&file, reason, fit);
}

} // namespace platform
