#pragma once
#include <QString>

namespace polvex {

// The installation's settings, in polvexw.ini in the program folder: the
// service account (its password only in the stored, hashed form), the word of
// the default user, the maker's pages, contact text and support telephone,
// the tariff pages, the developer password (stored form).
struct TelepitesiBeallitasok {
    QString szervizNev;
    QString szervizJelszo;   // stored form
    QString szervizJogszint = QStringLiteral("0");
    QString alapFelhasznalo; // name and password of the default user
    QString gyartoWeblap1;
    QString gyartoWeblap2;
    QString gyartoElerhetoseg;
    QString vamtarifaOldal;
    QString tamogatasTelefon; // the support telephone and fax number shown in messages
    QString fejlesztoJelszo;  // the developer password over the parameters' numbering (stored form)

    // The support telephone as a message puts it: `elotte`, the number,
    // `utana`; nothing at all when the installation sets no number.
    QString telefonnal(const QString& elotte, const QString& utana = {}) const
    {
        return tamogatasTelefon.isEmpty() ? QString() : elotte + tamogatasTelefon + utana;
    }

    static QString fajlNev() { return QStringLiteral("polvexw.ini"); }
    // Read from the program folder; a missing file gives empty settings (no
    // service account, no default user).
    static TelepitesiBeallitasok beolvas(const QString& programMappa);
};

} // namespace polvex
