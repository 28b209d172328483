#pragma once
#include "partners/PartnerAblak.h"

#include <memory>

namespace Ui { class BeraktarozokFormX; }

namespace polvex {

class DobozRutinok;

// The supplier and goods-owner register over `beraktar` of betarol.mdb: bound
// boxes beside a read-only list, record numbers for new rows, deletion by
// rights, the supplier hand-back to the purchase-order window, the supplier's
// picture, the country lookups, the paged list and the full check on leaving.
class BeraktarozokFormX : public PartnerAblak {
    Q_OBJECT

public:
    explicit BeraktarozokFormX(QWidget* parent = nullptr);
    ~BeraktarozokFormX() override;

    // The commands; each toolbar button runs the menu item beside it.
    void mentes();           // "&OK-mentés"
    void UjBeszallito();     // "Ú&j adat"
    void torles();           // "&Törlés"
    void BeszallitoAtadas(); // "A&datátadás"
    void nyomtatas();        // "&Nyomtatás"
    void Kilepes();          // "&Kilépés": the exit routine with the full check

protected:
    void letrehozas() override;
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override { Kilepes(); }

private:
    void kepLepes();
    void azonositoMutatasa();

    std::unique_ptr<Ui::BeraktarozokFormX> ui;
    DobozRutinok* m_dobozok = nullptr;
};

} // namespace polvex
