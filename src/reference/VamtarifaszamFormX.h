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
class VamtarifaszamFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit VamtarifaszamFormX(QWidget* parent = nullptr);
    ~VamtarifaszamFormX() override;

    // What an opener does with the list before it shows the window (the
    // article window's "Új vámtarifaszám"). The list is opened as the window
    // opens it and the window then shows the row the opener chose;
    // VtszKonyvjelzo takes that row.
    enum class Elokeszites { Kesz, HozzaadasHiba, MentesHiba };
    // Opens the list (when it is not open yet) and tells how many rows it has;
    // -1 when it cannot be opened (which has been reported).
    int listaSorai();
    // An empty row added and stored at once, and made current. A row that
    // cannot be added or stored is the result (the opener reports it; the
    // table stays as it was).
    Elokeszites uresElsoSor();
    // The list read again from the table and put on its first row.
    void elsoSorra();

    // The commands, as the menu and the toolbar run them.
    void OKment();
    void UjVamtarifaszam();
    void Torles();
    void VtszAtadas();
    void KeresesSzamra();
    void KeresesMegnevezesre();
    void Segedlet();
    void Kilepes();

protected:
    void letrehozas() override;
    void betoltes() override;
    void kilepes() override { Kilepes(); }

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
    bool m_elokeszitve = false; // an opener has put the list on its row
};

} // namespace polvex
