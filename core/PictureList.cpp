/*
 * Loads the pictures of a name file into a list indexed from 1. It also finds the picture files
 * named after candidates in that name file's picture folder.
 */
#include "core/PictureList.h"

#include "core/FileNames.h"
#include "platform/image/PictureDecoder.h"

#include <QDir>
#include <QFileInfo>

namespace core {

bool PictureList::add(const QString& path, QString* error, QSize fit) {
    const QImage image = platform::LoadPicture(path, error, fit);
    if (image.isNull()) return false;
    // The new index equals the size before appending because element 0 is the empty placeholder,
    // so the first picture gets 1.
    const qint32 n = qint32(entries_.size());
    entries_.append(PictureEntry{n, StripExtension(QFileInfo(path).fileName()), image});
    return true;
}

QString PictureFolder(const QString& appFolder, const QString& nameFile) {
    return appFolder + QStringLiteral("图片列表/") + StripExtension(nameFile) + u'/';
}

bool IsPictureFile(const QString& name) {
    static const QStringList kExtensions = {".BMP", ".ICO", ".CUR", ".RLE", ".WMF", ".EMF", ".GIF", ".JPG"};
    // Only the last four characters are compared, so an extension counts only as a dot and three
    // letters; "a.jpeg" is not a picture.
    return kExtensions.contains(name.right(4).toUpper());
}

QStringList MatchingPictureFiles(const QString& folder, const QStringList& candidates) {
    QSet<QString> wanted;
    for (const QString& c : candidates)
        wanted.insert(c.toUpper());
    QStringList out;
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& f : files)
        if (IsPictureFile(f) && wanted.contains(StripExtension(f).toUpper())) out << f;
    return out;
}

} // namespace core
