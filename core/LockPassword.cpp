#include "core/LockPassword.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace core {

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kIterations = 20000;
// The counts a file may hold: the one written now, up to five times it. Any
// other count makes the file damaged, so no file can make an attempt take minutes.
constexpr int kMinIterations = kIterations;
constexpr int kMaxIterations = 5 * kIterations;

QByteArray Pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations) {
    // One block of PBKDF2 with HMAC-SHA256 gives a 32-byte key.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray u = mac.result();
    QByteArray key = u;
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int j = 0; j < key.size(); ++j)
            key[j] = char(key[j] ^ u[j]);
    }
    return key;
}

constexpr qsizetype kSaltDigits = 32;   // 16 bytes
constexpr qsizetype kDigestDigits = 64; // SHA-256

bool IsDigest(const QString& stored) {
    return stored.startsWith(kScheme + u'$');
}

// The digits the program writes: lower-case hex, as many as the field holds.
bool IsHex(const QString& field, qsizetype digits) {
    return field.size() == digits && std::all_of(field.cbegin(), field.cend(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

} // namespace

bool LockPassword::isDamaged() const {
    // A digest cut short before its first '$' is no plain password of an older installation.
    if (!IsDigest(stored_)) return !stored_.isEmpty() && (kScheme + u'$').startsWith(stored_);
    const QStringList parts = stored_.split(u'$');
    if (parts.size() != 4 || !IsHex(parts[2], kSaltDigits) || !IsHex(parts[3], kDigestDigits)) return true;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    return !ok || iterations < kMinIterations || iterations > kMaxIterations;
}

bool LockPassword::matches(const QString& typed) const {
    if (isDamaged()) return false;
    if (!IsDigest(stored_)) return typed == stored_;
    const QStringList parts = stored_.split(u'$');
    const int iterations = parts[1].toInt();
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    return Pbkdf2(typed.toUtf8(), salt, iterations).toHex() == parts[3].toLatin1();
}

void LockPassword::set(const QString& plain) {
    if (plain.isEmpty()) {
        stored_.clear();
        return;
    }
    QByteArray salt(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    stored_ = QStringList{kScheme, QString::number(kIterations), QString::fromLatin1(salt.toHex()),
                          QString::fromLatin1(Pbkdf2(plain.toUtf8(), salt, kIterations).toHex())}
                  .join(u'$');
}

QString LockPassword::fileText() const {
    if (stored_.isEmpty() || IsDigest(stored_)) return stored_;
    LockPassword hashed;
    hashed.set(stored_);
    return hashed.stored_;
}

LockPassword LockPassword::fromFileText(const QString& text) {
    LockPassword p;
    p.stored_ = text;
    return p;
}

} // namespace core
