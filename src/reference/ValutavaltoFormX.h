#pragma once
#include "platform/forms/Ablak.h"

#include <QDate>
#include <QString>
#include <memory>

namespace Ui { class ValutavaltoFormX; }
namespace forms { class DataControl; class RecordsetModel; }
class QLabel;

namespace polvex {

// The currency converter: how many units of one currency one unit of another
// is worth, both valued in forints per unit. The weekly and the daily
// conversion take the rates of the chosen date's week or day from the daily
// rates (`DevizaKeresk`) for the currency pair selected in the grid (pairs in
// `Valutavalto` of parameter.mdb); the manual one takes typed rates and units.
class ValutavaltoFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit ValutavaltoFormX(QWidget* parent = nullptr);
    ~ValutavaltoFormX() override;

    void ok();              // "OK": stores the selected pair
    void ujSor();           // "Új sor"
    void torles();          // "Törlés (sor)"
    void hetiAtvaltas();    // the weekly "Átváltás"
    void napiAtvaltas();    // the daily "Átváltás"
    void keziAtvaltas();    // the manual "Átváltás"
    void arfolyamAblak();   // "Ár&folyam"

protected:
    void letrehozas() override { SetQui(1); }
    void betoltes() override;
    void ablakElhagyasa() override; // "&Kilépés" and the close box

private:
    struct Par {
        QString mit;
        QString mire;
    };
    // The selected pair, or nothing when the table has no pair.
    std::optional<Par> kivalasztottPar() const;
    void parFelirat();
    bool hianyzoArfolyam(const QString& kerdes, const QString& figyelmeztetes);
    // How the weekly or the daily conversion finds its rows.
    struct Idoszak;
    // The conversion of the selected pair by the rate rows of the period,
    // its result into `eredmenyCimke`.
    void atvaltas(QLabel* eredmenyCimke, const Idoszak& idoszak);

    std::unique_ptr<Ui::ValutavaltoFormX> ui;
    forms::DataControl* m_parok; // ValutavaltData
    forms::RecordsetModel* m_lista;
};

} // namespace polvex
