#pragma once
#include "platform/forms/Ablak.h"

#include <memory>

namespace Ui { class NaploFormX; }
namespace forms { class DataControl; class RecordsetModel; }

namespace polvex {

// The audit-log viewer: every record of `Regisztrálás` (regiszt.mdb), oldest
// first, in a grid that cannot be edited; sorted by a clicked column and
// printed as plain text from the current record.
class NaploFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit NaploFormX(QWidget* parent = nullptr);
    ~NaploFormX() override;

    void nyomtatas(); // "&Nyomtatás" and the button "Nyomtatás"

protected:
    void letrehozas() override { SetQui(1); }
    void betoltes() override;
    void ablakElhagyasa() override; // "&Vissza", the button "Vissza" and the close box

private:
    std::unique_ptr<Ui::NaploFormX> ui;
    forms::DataControl* m_naplo; // NaploData
    forms::RecordsetModel* m_racs;
};

} // namespace polvex
