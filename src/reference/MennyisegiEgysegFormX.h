#pragma once
#include "platform/forms/Ablak.h"

#include <memory>

namespace Ui { class MennyisegiEgysegFormX; }
namespace forms { class DataControl; class RecordsetModel; }

namespace polvex {

// The units of measure (`MennyisegiEgyseg` of polvex.qxb): a code of at most
// three letters and a name per row, kept in one editable list. The order
// windows list the codes.
class MennyisegiEgysegFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit MennyisegiEgysegFormX(QWidget* parent = nullptr);
    ~MennyisegiEgysegFormX() override;

    void okMentes();   // "OK mentés"
    void ujAdat();     // "Új adat"
    void torles();     // "Törlés"
    void nyomtatas();  // "Nyomtatás"
    void segedlet();   // "Segédlet"

protected:
    void letrehozas() override { SetQui(1); }
    void betoltes() override;
    void ablakElhagyasa() override; // "Kilépés" and the close box

private:
    bool vanAktualisSor() const;

    std::unique_ptr<Ui::MennyisegiEgysegFormX> ui;
    forms::DataControl* m_egyseg; // MEgysegData
    forms::RecordsetModel* m_lista;
};

} // namespace polvex
