#pragma once
// Zip packages of hostile size, made while they are written: each entry is a head, a fill repeated many
// times and a tail. Packed, hundreds of megabytes take a few hundred kilobytes, and the test never holds
// them in memory. Link PkgConfig::LIBZIP to use it.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstring>
#include <vector>
#include <zip.h>

struct RepeatedEntry {
    QString name;
    QByteArray head;
    QByteArray fill;
    qint64 count = 0; // times the fill stands between head and tail
    QByteArray tail;
};

namespace repeated_zip {

struct Source {
    const RepeatedEntry* entry;
    qint64 size;
    QByteArray run; // the fill repeated to some 64 KB, so it is copied in pieces of that size
    qint64 position = 0;
    zip_error_t error;
};

inline void Copy(const Source& s, char* out, qint64 n) {
    const RepeatedEntry& e = *s.entry;
    const qint64 fillEnd = e.head.size() + e.count * e.fill.size();
    for (qint64 p = s.position, end = s.position + n; p < end;) {
        qint64 piece = 0;
        if (p < e.head.size()) {
            piece = std::min(end - p, e.head.size() - p);
            std::memcpy(out, e.head.constData() + p, size_t(piece));
        } else if (p < fillEnd) {
            const qint64 at = (p - e.head.size()) % e.fill.size();
            piece = std::min({end - p, s.run.size() - at, fillEnd - p});
            std::memcpy(out, s.run.constData() + at, size_t(piece));
        } else {
            piece = end - p;
            std::memcpy(out, e.tail.constData() + (p - fillEnd), size_t(piece));
        }
        out += piece;
        p += piece;
    }
}

inline zip_int64_t Generate(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* s = static_cast<Source*>(userdata);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        s->position = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const qint64 n = std::min(qint64(length), s->size - s->position);
        Copy(*s, static_cast<char*>(data), n);
        s->position += n;
        return n;
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->size = zip_uint64_t(s->size);
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&s->error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&s->error);
        delete s;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&s->error, ZIP_ER_INVAL, 0);
        return -1;
    }
}

} // namespace repeated_zip

inline bool WriteRepeatedZip(const QString& path, const std::vector<RepeatedEntry>& entries) {
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return false;
    for (const RepeatedEntry& e : entries) {
        auto* s = new repeated_zip::Source{&e,
                                           e.head.size() + e.count * e.fill.size() + e.tail.size(),
                                           e.fill.repeated(65536 / std::max<qsizetype>(e.fill.size(), 1) + 1),
                                           0,
                                           {}};
        zip_error_init(&s->error);
        zip_source_t* source = zip_source_function(archive, repeated_zip::Generate, s);
        const zip_int64_t index = source ? zip_file_add(archive, e.name.toUtf8().constData(), source, 0) : -1;
        if (index < 0 && source) zip_source_free(source); // once added, the archive owns it
        if (index < 0 || zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 9) < 0) {
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}
