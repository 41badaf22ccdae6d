#pragma once
#include <QByteArray>
#include <QString>

namespace platform {

// What a converter program printed about its failure, for the user to read: its first "ERROR:" line without the
// source location, or else its last line; empty when it said nothing.
QString ConverterSays(const QByteArray& output);

} // namespace platform
