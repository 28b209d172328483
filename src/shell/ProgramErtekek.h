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
    QString SegedletKulcs;
    bool NyomtatasMegszakitva = false;

    // The hand-overs between windows (Atadas): each one value that its
    // giver sets and its taker takes once.
    //
    // BeszallitoAtadas: "Adatátadás" of the supplier register, for the
    // purchase-order window that opened it; the register drops it as it
    // opens and when its list stands on no supplier.
    struct Beszallito {
        QString AtadottBerNev = {};
        QString AtadottBerIrszam = {};
        QString AtadottBerSzekhely = {};
        QString AtadottBerCim = {};
        QString AtadottBerTelefon = {};
    };
    Atadas<Beszallito> BeszallitoAtadas;

    // An article as the article window hands it over, read from its boxes.
    // CikkAtadas ("Átadás", for the order window that opened the article
    // window as a picker) fills the article number, VAT, name, unit, net
    // price, currency, tariff number and the five online-invoice values;
    // ArukiadasAtadas (the simplified issue, for the issue window that the
    // article window opens) fills all of them.
    struct Cikk {
        QString AtadottCikkszam = {};
        double AtadottAfa = 0;
        QString AtadottMegnevezes = {};
        QString AtadottMennyEgys = {};
        double AtadottNetto = 0;
        QString AtadottPenznem = {};
        QString AtadottSzj = {};
        QString AtadottNAVAtvallalas = {};
        double AtadottNAVAtvallaltOsszeg = 0;
        QString AtadottNAVTermekaram = {};
        QString AtadottNAVVisszaigenylesRaktar = {};
        QString AtadottNAVJelleg = {};
        QString AtadottArukod = {};
        QString AtadottTarhely1 = {};
        double AtadottArfolyam = 0;
        QString AtadottDevizanem = {};
        double AtadottNettoDevizaEgysegar = 0;
        double AtadottBruttoDevizaEgysegar = 0;
        double AtadottBeszNetto = 0;
        QString AtadottKVTDAdonemKod = {};
        QString AtadottCSKID = {};
        double AtadottEgysegnyiSuly = 0;
        double AtadottKVTDKedvezmeny = 0;
        double AtadottTermekdijTetel = 0;
        double AtadottTermekdijTetelDeviza = 0;
        QString AtadottTermekdijKod = {};
    };
    Atadas<Cikk> CikkAtadas;
    Atadas<Cikk> ArukiadasAtadas;

    // VtszAtadas: "Adatátadás" of the tariff master: the tariff number and
    // its description, for the window that opened it.
    struct Vtsz {
        QString AtadottSzj = {};
        QString AtadottMegnevezes = {};
    };
    Atadas<Vtsz> VtszAtadas;
    // AtadottSzj: the tariff number that a hand-back put there last in the
    // run (the tariff master's "Adatátadás", the article window's "Átadás"
    // and its simplified issue); the article window empties it as it loads.
    // Its "Új vámtarifaszám" looks it up once the tariff master has closed.
    QString AtadottSzj;
    // The remembered row of the tariff master's list, a bookmark of its recordset.
    std::optional<qint64> VtszKonyvjelzo;
    // VtszNyitoSor: the row the tariff master opens on, from the article
    // window's "Új vámtarifaszám": the row it has just added to an empty
    // table (by its row id), else (none) the master's list read again on its
    // first row.
    struct VtszSor {
        std::optional<qint64> sor = {};
    };
    Atadas<VtszSor> VtszNyitoSor;

    // JogcimValasztas: the title picked in the title master (ValasztottJogcim).
    Atadas<QString> JogcimValasztas;

    // TermekValasztas: the product picked in the product picker.
    struct Termek {
        QString AtadottMegnevezes = {};
        QString AtadottCikkszam = {};
    };
    Atadas<Termek> TermekValasztas;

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
