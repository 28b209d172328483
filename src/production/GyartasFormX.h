#pragma once
#include "common/KilepesLezaras.h"
#include "platform/forms/Ablak.h"

#include <memory>

namespace Ui { class GyartasFormX; }
namespace forms { class DataControl; class RecordsetModel; }

namespace polvex {

class DobozRutinok;
struct Doboz;

// The production work sheets (`GyartasMunkalap` of polvex.qxb): a sheet is
// up to four lines sharing one identifier, with the product, each run of the
// machine and the closing totals; posting it books the product into stock
// as a receipt line and its scrap out as an issue line.
class GyartasFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit GyartasFormX(QWidget* parent = nullptr);
    ~GyartasFormX() override;

    void okMent();      // "OK-Ment", the default button
    void UjGyartas();   // "Új gyártás"
    void UjAdatsor();   // "Új adatsor"
    void lezaras();     // "Lezárás"
    void TermekTorzs(); // "Termék törzs"
    void SzuresID();    // "Szűrés ID-re"
    void SzuresKI();    // "Szűrés KI"
    void nyomtatas();   // "Nyomtatás"
    void KeszletreE();  // "&Készletezés"
    void sorTorol();    // "&Törlés (adatsor)"

protected:
    void letrehozas() override;
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override; // "Kilépés" and the close box

private:
    bool vanSor() const;
    bool forras(bool szurt);
    bool ujSor(const QVariantMap& ertekek);
    void naplo(const QString& akcio);
    void lezarasiMezok(bool be);
    Doboz text22Sor();

    std::unique_ptr<Ui::GyartasFormX> ui;
    forms::DataControl* GyartData;
    forms::DataControl* RegisztData;
    forms::DataControl* BeData;
    forms::DataControl* KiData;
    forms::DataControl* NyomData;
    forms::RecordsetModel* m_racs;
    DobozRutinok* m_dobozok = nullptr;
    QString m_szurtAzonosito;  // the sheet the list is narrowed to; empty: every line
    KilepesiTakaritas m_takaritas{kilepes::GyartasTakaritas}; // the lines the exit may remove
};

} // namespace polvex
