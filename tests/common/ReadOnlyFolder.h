#pragma once
// The folders refuse new files while this lives, as on a write-protected stick. No mode bit stops
// root, so a test run by root acts as an ordinary user meanwhile.
#include <QFile>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QStringList& folders) : folders_(folders) {
        for (const QString& folder : folders_)
            ::chmod(QFile::encodeName(folder).constData(), 0555);
        if (root_) (void)::seteuid(kNobody);
    }
    ~ReadOnlyFolder() {
        if (root_) (void)::seteuid(0);
        for (const QString& folder : folders_)
            ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    QStringList folders_;
    bool root_ = ::geteuid() == 0;
};
