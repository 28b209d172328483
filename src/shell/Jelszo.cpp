/*
 * Hashes passwords with Argon2id through libsodium and checks a typed password against a stored
 * value, which may be such a hash or plain text. The prefix decides which check runs; the second
 * member of the result is true only when a plain-text value matched.
 */
#include "shell/Jelszo.h"

#include "platform/db/Value.h"

#include <sodium.h>
#include <stdexcept>

namespace polvex {

namespace {
const QString kPrefix = QStringLiteral("$argon2id$");

void init()
{
    // Runs once per process; after a failed start each later call throws again.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium cannot start");
}
} // namespace

bool hasheltJelszo(const QString& tarolt)
{
    return tarolt.startsWith(kPrefix);
}

QString JelszoTarolas(const QString& jelszo)
{
    init();
    const QByteArray pw = jelszo.toUtf8();
    // The finished string holds the salt and cost settings too, so verifying needs nothing else
    // stored.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, pw.constData(), quint64(pw.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

JelszoEredmeny JelszoEllenorzes(const QString& jelszo, const QVariant& tarolt)
{
    const QString stored = db::isNullValue(tarolt) ? QString() : tarolt.toString();
    if (hasheltJelszo(stored)) {
        init();
        const QByteArray pw = jelszo.toUtf8();
        const QByteArray hash = stored.toLatin1();
        return {crypto_pwhash_str_verify(hash.constData(), pw.constData(), quint64(pw.size())) == 0, false};
    }
    // Plain text, compared exactly: case-sensitive, no trimming.
    const bool match = stored == jelszo;
    return {match, match};
}

} // namespace polvex
