#pragma once
#include "platform/forms/Ablak.h"

#include <memory>

namespace forms { class DataControl; class RecordsetModel; }
namespace Ui { class VamtarifaszamFormX; }

namespace polvex {

// The firm's own customs tariff numbers (Vámtarifaszám of betarol.mdb), also
// a picker: "Adatátadás" hands the number and description boxes back
// (VtszAtadas) and the window stays open. A current row
// whose number has fewer than 4 characters can be neither saved nor left.
// Opened by the article window's "Új vámtarifaszám", it takes the row to
// show from VtszNyitoSor.
class VamtarifaszamFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit VamtarifaszamFormX(QWidget* parent = nullptr);
    ~VamtarifaszamFormX() override;

    // The commands, as the menu and the toolbar run them.
    void okMent();
    void UjVamtarifaszam();
    void torles();
    void VtszAtadas();
    void KeresesSzamra();
    void KeresesMegnevezesre();
    void segedlet();
    void Kilepes();

protected:
    void letrehozas() override;
    void betoltes() override;
    void ablakElhagyasa() override { Kilepes(); }

private:
    bool listaMegnyitasa();
    bool vanAktualisSor() const;
    bool rovidSzam() const;
    void rovidSzamUzenet();
    void konyvjelzo();

    std::unique_ptr<Ui::VamtarifaszamFormX> ui;
    forms::DataControl* Vamtarifaszam;
    forms::DataControl* Regisztralas;
    forms::RecordsetModel* m_racs;
};

} // namespace polvex
