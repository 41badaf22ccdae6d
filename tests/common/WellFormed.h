#pragma once
// Whether bytes read to their end as XML, as a word processor's parser would take them.
#include <QByteArray>
#include <QXmlStreamReader>

inline bool IsWellFormedXml(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}
