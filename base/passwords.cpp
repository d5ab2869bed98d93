/*
 * Wraps libsodium's password hashing. hash produces a self-describing string to store, and verify
 * checks a typed password against it. Each of the two starts the library before its first use of
 * it.
 */
#include "base/passwords.h"

#include <sodium.h>
#include <stdexcept>

namespace passwords {

namespace {
void ensureSodium() {
    // Safe to call more than once and from several threads.
    if (sodium_init() < 0) throw std::runtime_error("The password library could not be started.");
}
}  // namespace

QString hash(const QString& plain) {
    if (plain.isEmpty()) return {};
    ensureSodium();
    const QByteArray bytes = plain.toUtf8();
    // crypto_pwhash_STRBYTES includes the terminating NUL; the result is ASCII, so the Latin-1
    // conversion keeps it exactly.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("The password could not be protected (out of memory).");
    return QString::fromLatin1(out);
}

bool verify(const QString& stored, const QString& typed) {
    if (stored.isEmpty()) return typed.isEmpty();
    ensureSodium();
    const QByteArray hashText = stored.toLatin1();
    const QByteArray bytes = typed.toUtf8();
    // The verify call reads a NUL-terminated string that must fit in STRBYTES, so longer stored
    // text is rejected before it.
    if (hashText.size() >= crypto_pwhash_STRBYTES) return false;
    return crypto_pwhash_str_verify(hashText.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

bool acceptable(const QString& plain) {
    // Trimming applies only to the minimum: "  ab  " fails, while eight characters that include
    // blanks pass.
    return plain.trimmed().size() >= MinLength && plain.size() <= MaxLength;
}

}  // namespace passwords
