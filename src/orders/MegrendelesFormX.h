#pragma once
#include "platform/forms/Ablak.h"

#include <QString>
#include <memory>

namespace Ui { class MegrendelesFormX; }
namespace forms { class DataControl; class RecordsetModel; }
namespace db { struct Source; }

namespace polvex {

class DobozRutinok;
struct NaploIro;

// What the purchase-order and the sales-order book differ in; everything
// else of the two windows is the same.
struct MegrendelesValtozat {
    const char* ablak;        // the window's name: help topic and audit rekordID
    const char* felirat;      // the window's caption
    const char* tabla;        // the order table
    const char* partner;      // the partner column (column 2)
    const char* partnerCimke; // Label2
    const char* fejlec;       // Label16
    int savElotet;            // blanks before the navigation bar's caption
    const char* savFelirat;
    const NaploIro* naplo;
    // The movement the order line turns into
    const char* mozgasTabla;   // BEVET / KIVET
    const char* mozgasAblak;   // the receipt or issue window
    const char* mozgasMenu;    // BeRaktaR's caption
    const char* partnerMenu;   // BeszTorzs's caption
    const char* partnerAblak;  // the master that the partner command opens
    bool partnerAtvetel;       // the master hands a partner back
};

namespace megrendeles {
extern const MegrendelesValtozat BE;
extern const MegrendelesValtozat KI;
} // namespace megrendeles

// An order book: the order lines of one table in a list, the current line
// in bound boxes above it; new lines numbered over the whole table, filters by
// group and partner, sort by a header click, deletion, the take-over of
// partners, articles and tariff numbers from their masters, and turning the
// current line into a receipt or an issue line.
class MegrendelesFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit MegrendelesFormX(const MegrendelesValtozat& v, QWidget* parent = nullptr);
    ~MegrendelesFormX() override;

    const MegrendelesValtozat& valtozat() const { return m_v; }

    void okMent();     // "&OK mentés"
    void ujAdat();     // "Ú&j adat"
    void NyomtatT();   // "&Nyomtatás"
    void MennyEgysT(); // "&Menny.egység törzs"
    void segedlet();   // "&Segédlet"
    void CsopSzuR();   // "Csoportra"
    void BeszSzuR();   // "Beszállítóra"
    void SzuresKI();   // "Szűrés KI"
    void sorTorol();   // "Kijelölt sor törlése"
    void mindTorol();  // "Összes adat törlése"
    void BeszTorzs();  // "&Beszállító törzs" / "V&evők törzs"
    void CikkTorzS();  // "&Cikkszám törzs"
    void VTSZTorzs();  // "&Vámtarifaszám törzs"
    void BeRaktaR();   // "&Bevételezés raktárba" / "K&iadás a raktárból"
    void oszlopRendezes(int oszlop); // a header click of DBGrid1

    // The line total: quantity times net unit price into Text18 when both are
    // above 0; otherwise the total stays.
    void SorOsszegSzamitas();

    // A database failure in a command: the window's lock message.
    void adatbazisHiba(const db::DbError& e) override;

protected:
    void letrehozas() override;
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override; // "&Kilépés" and the close box

private:
    enum class Szures { Ki, Csoport, Partner };
    bool vanSor() const;
    db::Source forras(Szures s, const QString& ertek) const;
    bool szures(Szures s, const QString& ertek);
    void szuresJel(Szures s);
    void szuresParancs(Szures s);
    void naplo(const QString& akcio);
    void mindTorolve();
    bool megnyit(const QString& nev, const QString& felirat);
    bool helyettesithet();

    const MegrendelesValtozat& m_v;
    std::unique_ptr<Ui::MegrendelesFormX> ui;
    forms::DataControl* MegrData;
    forms::DataControl* BevetData;
    forms::DataControl* RegisztData;
    forms::RecordsetModel* m_racs;
    DobozRutinok* m_dobozok = nullptr;
    Szures m_szures = Szures::Ki;
    QString m_szuresErtek;
};

class MegrendelesBEFormX : public MegrendelesFormX {
    Q_OBJECT
public:
    explicit MegrendelesBEFormX(QWidget* parent = nullptr) : MegrendelesFormX(megrendeles::BE, parent) {}
};

class MegrendelesKIFormX : public MegrendelesFormX {
    Q_OBJECT
public:
    explicit MegrendelesKIFormX(QWidget* parent = nullptr) : MegrendelesFormX(megrendeles::KI, parent) {}
};

} // namespace polvex
