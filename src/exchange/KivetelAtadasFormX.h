#pragma once
#include "platform/forms/Ablak.h"

#include <memory>

class QCheckBox;
namespace Ui { class KivetelAtadasFormX; }
namespace forms { class DataControl; class RecordsetModel; }

namespace polvex {

// The export of issue lines into the exchange file: the current issue line
// becomes one exchange row in one of three modes, completed with the
// operator's own company data; the exchange file is then copied whole to a
// folder the user types, for another installation to import.
class KivetelAtadasFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit KivetelAtadasFormX(QWidget* parent = nullptr);
    ~KivetelAtadasFormX() override;

    void AtadaS();       // "Á&tadás", "1.", "- Átadás -"
    void MasolaSUSB();   // "&Másolás USB meghajtóra", "2."
    void sorTorol();     // "Sort töröl"
    void MindentTorol(); // "Mindent töröl"
    void segedlet();     // "&Segédlet"

protected:
    void letrehozas() override;
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override; // "&Kilépés" and the close box

private:
    void mod(QCheckBox* box, bool bejelolve);
    bool ujSor();
    void naplo(const QString& akcio);

    std::unique_ptr<Ui::KivetelAtadasFormX> ui;
    forms::DataControl* KiData;
    forms::DataControl* USBData;
    forms::DataControl* LiData;
    forms::DataControl* RegisztData;
    forms::RecordsetModel* m_kiRacs;
    forms::RecordsetModel* m_usbRacs;
    bool m_elsoAtadas = true;
};

} // namespace polvex
