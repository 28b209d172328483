#pragma once
#include "common/KeresoKerdes.h"
#include "common/ZarolasKezeles.h"

#include <QObject>
#include <QString>

class QLabel;
class QTableView;
namespace forms {
class Ablak;
class DataControl;
} // namespace forms

namespace polvex {

// What differs between the two partner windows in their lookups.
struct PartnerKeresesTag {
    QString nevOszlop;     // position 0 of the partner table
    QString orszagOszlop;  // position 11: the copy of a country code
    KeresoKerdesTag nevKereses;
    KeresoKerdesTag orszagKereses;
    // A pick whose row cannot be put into editing (another workstation
    // deleted it): reported with this message and the country list stays
    // shown; none: passed over, and the list is hidden.
    std::optional<ZarolasUzenet> zaroltSor;
    bool homokora = false; // the hourglass while a search or the pick works
};

namespace partner {
extern const PartnerKeresesTag Beszallito; // BeraktarozokFormX
extern const PartnerKeresesTag Cimzett;    // CimzettForm
} // namespace partner

// The lookups of a partner window on its controls: the name search (the
// label `keres`), the country search (`Command1`) with the country list
// `DBGrid2` over `Data1`, and the country pick (a double-click in that list).
// The country list itself takes edits, new rows and deletions.
class PartnerKeresesek : public QObject {
    Q_OBJECT

public:
    PartnerKeresesek(const PartnerKeresesTag& tag, forms::Ablak& ablak, forms::DataControl& partnerek,
                     forms::DataControl& orszagok, QTableView& orszagLista);

    void NevKereses();
    // The question, the find in the country list, and the list shown.
    void OrszagKereses();
    // The code of the country list's current row into the current partner
    // row; the list is hidden once the code is stored.
    void OrszagValasztas();
    // The country list's current row deleted (its Delete key).
    void OrszagTorles();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void listaElrejtes();

    const PartnerKeresesTag& m_tag;
    forms::DataControl& m_partnerek;
    forms::DataControl& m_orszagok;
    QTableView& m_orszagLista;
};

// The deletion rights of the partner registers: levels "0" to "2". Any other
// level gets a beep and "A törléshez 0-2 jogosultság szükséges!" titled with
// the level. True when the deletion may go on.
bool PartnerTorlesJog();

} // namespace polvex
