#pragma once
#include "shell/Atadas.h"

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

    // 1 when the document-text dictionary's foreign language was on as its
    // window was last left, else 0 (from the start of the run until then).
    int NyelvAktiv = 0;

    // The operator's (own company's) name
    QString SajatCegNev;

    // Product identity
    QString SzeriaSzam = QStringLiteral("31");
    QString ProgramAzonosito = QStringLiteral("PolvexW");

    // The folder of the program file: the linked tables point there.
    QString ProgramMappa;

    // The main window's copy-in of the exchange file failed: the import
    // window then works on an older file and asks once more before booking.
    bool AdatcsereMasolasSikertelen = false;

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

    // The article hand-backs. CikkAtadas ("Átadás" of the article window)
    // fills AtadottCikkszam, AtadottAfa, AtadottMegnevezes, AtadottMennyEgys,
    // AtadottNetto, AtadottPenznem, AtadottSzj and the five online-invoice
    // values, and sets ValasztasTortent to 1; the article window's load
    // empties the first seven (and ValasztasTortent), so that an article
    // window closed without "Átadás" hands back nothing. ArukiadasAtadas (the
    // simplified issue) fills all of them for the issue window that the
    // article window opens, and empties them again when that window returns.
    // KiadottMennyiseg: the quantity issued during one visit of the issue window.
    QString AtadottCikkszam;
    double AtadottAfa = 0;
    QString AtadottMennyEgys;
    double AtadottNetto = 0;
    QString AtadottPenznem;
    QString AtadottNAVAtvallalas;
    double AtadottNAVAtvallaltOsszeg = 0;
    QString AtadottNAVTermekaram;
    QString AtadottNAVVisszaigenylesRaktar;
    QString AtadottNAVJelleg;
    QString AtadottArukod;
    QString AtadottTarhely1;
    double AtadottArfolyam = 0;
    QString AtadottDevizanem;
    double AtadottNettoDevizaEgysegar = 0;
    double AtadottBruttoDevizaEgysegar = 0;
    double AtadottBeszNetto = 0;
    QString AtadottKVTDAdonemKod;
    QString AtadottCSKID;
    double AtadottEgysegnyiSuly = 0;
    double AtadottKVTDKedvezmeny = 0;
    double AtadottTermekdijTetel = 0;
    double AtadottTermekdijTetelDeviza = 0;
    QString AtadottTermekdijKod;
    double KiadottMennyiseg = 0;
    // The movement line that an order window has just added and saved, for
    // the receipt or issue window that it opens on it: a line of that
    // window's own, as are those it adds itself (its exit's clean-up).
    struct MozgasSor {
        QString tabla; // "BEVET" or "KIVET"
        qint64 sor = 0; // its row id
    };
    Atadas<MozgasSor> MozgasSorAtadas;

    // The recipient last picked in the issue window this run; the issue
    // window's next new line puts its recipient list on it.
    QString UtolsoVevo;

    // The rights level as a number; a level that is not one digit "0" to "3"
    // counts as "3".
    int jogszint() const;
};

ProgramErtekek& ertekek();
// Back to the values of a fresh start (tests).
void ertekekAlaphelyzet();

} // namespace polvex
