/*
 * Stores a review project's name, time and place as three lines separated by CR LF in a file of
 * the app folder.
 */
#include "core/ReviewProject.h"

#include "core/TextFiles.h"

#include <QStringList>

namespace core {

QString ReviewProject::toText() const {
    return QStringList{Name, Time, Place}.join(QStringLiteral("\r\n"));
}

ReviewProject ReviewProject::fromText(const QString& text) {
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Missing lines give empty fields, so a short or empty file still yields a project.
    return {lines.value(0), lines.value(1), lines.value(2)};
}

ReviewProject ReviewProject::read(const QString& appFolder) {
    return fromText(ReadTextFile(appFolder + QLatin1String(kFileName)));
}

bool ReviewProject::write(const QString& appFolder, QString* error) const {
    return WriteTextFile(toText(), appFolder + QLatin1String(kFileName), error);
}

} // namespace core
