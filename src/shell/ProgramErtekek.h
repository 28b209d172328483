#pragma once
#include <QString>
#include <optional>

namespace polvex {

// The program-wide values, kept for the run of PolvexW.
struct ProgramErtekek {
    // Login state
    QString FelhasznaloNev;             // empty before the first login
    QString FelhasznaloJogszint = QStringLiteral("0");
    QString ModulJogszint = QStringLiteral("0");

    // Settings read at every activation of the main window
    QString MunkaKonyvtar;              // the data folder at start
    int EgysegarTizedes = 0;
    int MennyisegTizedes = 0;
    QString FakturonUtvonal;

    // The operator's (own company's) name
    QString SajatCegNev;

    // Product identity
    QString SzeriaSzam = QStringLiteral("31");
    QString ProgramAzonosito = QStringLiteral("PolvexW");

    // The folder of the program file: the linked tables point there.
    QString ProgramMappa;

    // Window protocol
    int MenubolNyitva = 0;
    int ValasztasTortent = 0;
    QString SegedletKulcs;
    bool NyomtatasMegszakitva = false;

    // The supplier hand-back (BeszallitoAtadas): the supplier register empties
    // these at each opening and fills them on "Adatátadás"; the purchase-order
    // window reads them once the register has closed.
    QString AtadottBerNev;
    QString AtadottBerIrszam;
    QString AtadottBerSzekhely;
    QString AtadottBerCim;
    QString AtadottBerTelefon;

    // The reference-table hand-backs. JogcimValasztas: the title handed back
    // by the title master (ValasztasTortent tells whether it handed one).
    // VtszAtadas: the tariff number and its description handed back by the
    // tariff master, which never empties them (the article hand-back writes
    // the same two); VtszKonyvjelzo: the remembered row of the tariff
    // master's list, a bookmark of its recordset.
    QString ValasztottJogcim;
    QString AtadottSzj;
    QString AtadottMegnevezes;
    std::optional<qint64> VtszKonyvjelzo;

    // The rights level as a number; a level that is not one digit "0" to "3"
    // counts as "3".
    int jogszint() const;
};

ProgramErtekek& ertekek();
// Back to the values of a fresh start (tests).
void ertekekAlaphelyzet();

} // namespace polvex
