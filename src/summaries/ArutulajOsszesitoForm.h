#pragma once
#include "summaries/OsszesitoAblak.h"

#include <memory>
#include <optional>

namespace Ui { class ArutulajOsszesitoForm; }

namespace polvex {

// The goods-owner summary over `beraktar` of betarol.mdb: for the current
// owner, or for every owner, the goods received from him (`BEVET` lines by
// `ELADONEV`), the goods given back to him (`KIVET` lines by `VEVONEV`) and
// the stock held for him, optionally within a date range; the owner with his
// receipt lines as a paged print.
class ArutulajOsszesitoForm : public OsszesitoAblak {
    Q_OBJECT

public:
    explicit ArutulajOsszesitoForm(QWidget* parent = nullptr);
    ~ArutulajOsszesitoForm() override;

    void SorEsemeny();          // a double-click on an owner: his receipt lines and their total
    void MindenAdatra();        // Command1, after a question
    void Beszallitasok();       // Command2 "Összesített beszállítások"
    void Visszavetel();         // Command3 "Összesített áru visszavétel"
    void Keszlet();             // Command4 "Beszállítótól összesített készlet"
    void DatumSzuro();          // Command5: "Dátum KI" / "Dátum BE"
    void ArutulajNyomtatas();   // "Árumozgás, készlet"
    void Kilepes();             // "&Vissza"

protected:
    void letrehozas() override;
    void betoltes() override;
    void aktiv() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Feltetel {
        QString sql;
        QVariantList ertekek;
    };
    bool datumBe() const;
    // The owner's lines: `nevOszlop` is his name and, with the date switch
    // on, `datumOszlop` lies in the range.
    Feltetel tulajFeltetel(const QString& nevOszlop, const QString& datumOszlop) const;
    void tulajMegjegyzese();

    std::unique_ptr<Ui::ArutulajOsszesitoForm> ui;
    forms::DataControl* CegKivetAdodc = nullptr;
    forms::DataControl* BevetAdodc = nullptr;
    forms::DataControl* KivetAdodc = nullptr;
    forms::DataControl* KeszletAdodc = nullptr;
    // The owner row of the print: the owner whose lines the receipt-line
    // list holds (empty cells after "Minden adatra"); none before the first
    // query of the opening.
    std::optional<QStringList> m_tulajSor;
};

// The statements of the window's lists. `feltetel`: the lines' condition
// ("?" for its values), empty for every line; `datum`: the date switch is on.
namespace arutulaj {
db::Source Sorok(const QString& feltetel, const QVariantList& ertekek, const QList<db::SortKey>& rend);
QStringList SorOszlopok();                                   // the columns the receipt-line list shows
QString Beszallitasok(const QString& feltetel, bool datum);   // per goods code, by goods code
QString Visszavetel(const QString& feltetel, bool datum);     // per goods code, by goods code
QString Keszlet(const QString& feltetel);                     // per goods code, by goods code
// "Minden adatra": every owner's lines by owner, goods code, article number
// and name; the receipts per owner and the issues per recipient, by
// partner; the stock per owner and goods code.
db::Source MindenSor();
QString MindenBeszallitas();
QString MindenVisszavetel();
QString MindenKeszlet();
} // namespace arutulaj

} // namespace polvex
