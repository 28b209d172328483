#pragma once
#include <QString>
#include <QVariant>

namespace polvex {

// The stored form of a password: libsodium's Argon2id string (salt and hash
// in one text, starting with "$argon2id$"). Rows written before it hold the
// password in plain text, which is accepted once and then stored hashed.
QString JelszoTarolas(const QString& jelszo);

struct JelszoEredmeny {
    bool egyezik = false;      // the typed password matches
    bool ujraTarolando = false; // a plain stored password: store it hashed now
};

// Checks a typed password against a stored value (Null counts as the empty text).
JelszoEredmeny JelszoEllenorzes(const QString& jelszo, const QVariant& tarolt);

bool hasheltJelszo(const QString& tarolt);

} // namespace polvex
