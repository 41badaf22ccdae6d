#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// A file that only grows, each addition on disk before the call returns. The file is locked
// while it is open, so another process can tell a journal of a running program from one left
// behind by a program that ended.
class JournalFile {
public:
    JournalFile() = default;
    ~JournalFile() { close(); }
    JournalFile(JournalFile&& other) noexcept;
    JournalFile& operator=(JournalFile&& other) noexcept;
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Creates the file (or opens it) and locks it; false with the reason when that fails.
    bool create(const QString& path, QString* error = nullptr);
    // Opens and locks a journal that no running process holds; false when it is held or gone.
    bool takeOver(const QString& path);

    bool isOpen() const { return fd_ >= 0; }
    qint64 size() const { return size_; }
    QByteArray readAll() const;
    // All the bytes or none: a failed addition is cut off again.
    bool append(QByteArrayView bytes, QString* error = nullptr);
    bool truncate(qint64 size);
    // Deletes the file, then lets it go.
    void remove();
    // Lets it go; the file stays.
    void close();

private:
    int fd_ = -1;
    qint64 size_ = 0;
    QString path_;
};

} // namespace platform
