#pragma once
#include "partners/PartnerAblak.h"

#include <memory>

namespace Ui { class CimzettForm; }

namespace polvex {

// The recipient register over `Címzett` of kitarol.mdb: bound boxes beside an
// editable list, record numbers for new rows and the renumbering of the whole
// register, the country lookups, the paged list and the full check on leaving.
class CimzettForm : public PartnerAblak {
    Q_OBJECT

public:
    explicit CimzettForm(QWidget* parent = nullptr);
    ~CimzettForm() override;

    void UjCimzett();  // "Új címzett"
    void mentes();     // "OK-Mentés"
    void torles();     // "Törlés"
    void Atszamozas(); // "&Szerviz (ID)": the numbers 1 to n in the list's order
    void nyomtatas();  // "&Nyomtatás"
    void Kilepes();    // "Mentés-Kilépés": the exit routine with the full check

protected:
    void letrehozas() override;
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override { Kilepes(); }

private:
    std::unique_ptr<Ui::CimzettForm> ui;
};

} // namespace polvex
