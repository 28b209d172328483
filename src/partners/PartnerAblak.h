#pragma once
#include "common/KovetkezoAzonosito.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Ablak.h"

#include <QStringList>
#include <functional>

class QAbstractButton;
class QLabel;
class QTableView;
namespace forms {
class DataControl;
class NavigacioSav;
class RecordsetModel;
} // namespace forms

namespace polvex {

class PartnerKeresesek;
struct NaploIro;
struct OszlopRendezesTag;
struct PartnerKeresesTag;

// What one partner register is made of.
struct PartnerAblakTerv {
    QString adatvezerlo; // the partner data control: "Beraktarozok", "Cimzett"
    QString fajl;        // its database file in the data folder
    QString tabla;
    const PartnerKeresesTag* keresesek;
    const OszlopRendezesTag* listaRendezes;  // DBGrid1
    const OszlopRendezesTag* orszagRendezes; // DBGrid2
};

// The controls of the register that the shared part works on.
struct PartnerVezerlok {
    QTableView* lista;         // DBGrid1
    QTableView* orszagLista;   // DBGrid2, over Data1
    QLabel* keres;             // the name search label
    QAbstractButton* orszagGomb; // Command1
    forms::NavigacioSav* sav;
    QString savFelirat;
    QStringList oszlopok, fejlecek; // the list's columns; empty: every column by its name
};

// The two partner registers, BeraktarozokFormX and CimzettForm, are
// near-twins: each has its partner connection, the country connection
// `Data1` and the audit connection `Regisztrálás`, a list of partners, a
// country list, the lookups and the header-click sorting of both lists.
// This is the part they share; each window adds its own boxes and commands.
class PartnerAblak : public forms::Ablak {
    Q_OBJECT

public:
    explicit PartnerAblak(const PartnerAblakTerv& terv, QWidget* parent = nullptr);
    ~PartnerAblak() override;

    forms::DataControl& partnerek() const { return *m_partnerek; }

protected:
    // From the window's creation: binds the lists and the lookups.
    void partnerVezerlok(const PartnerVezerlok& v);
    // Opens the three connections, the partner list on its table as it
    // comes; false (after a message) when a file cannot be opened: the
    // window then does not show (nyitasMeghiusult).
    bool adatkapcsolatok();
    // A user who may not change data (level "3") gets the boxes and the
    // lists read-only; true for such a user.
    bool csakOlvasas(const QList<QWidget*>& kivetelek);
    // Seeds an empty register with one row numbered 1 (and `ertekek`); a
    // failure is reported with the lock message.
    void uresTorzsInditas(HianyzoAzonosito hianyzo, const QVariantMap& ertekek);
    // The list in record-number order (rows without a number first), which
    // holds until a sort or the next source; false when the typed values
    // could not be stored (reported).
    bool szamSorrend();
    int sorok() const;
    // The current partner row put into editing, changed by `valtoztatas` and
    // stored; a failure is reported with the lock message and the row stays
    // as it was.
    bool sorTarolasa(const std::function<void(db::Recordset&)>& valtoztatas);
    void naplo(const NaploIro& iro, const QString& akcio);

    bool eventFilter(QObject* o, QEvent* e) override;

    forms::DataControl* m_partnerek;
    forms::DataControl* Data1;
    forms::DataControl* Regisztralas;
    forms::RecordsetModel* m_lista = nullptr;
    forms::RecordsetModel* m_orszagok = nullptr;
    PartnerKeresesek* m_keresesek = nullptr;
    // While the exit routine has said it once: typed values that cannot be
    // stored are dropped without the lock message.
    bool m_tarolasCsendben = false;

private:
    const PartnerAblakTerv& m_terv;
    PartnerVezerlok m_vezerlok{};
    db::Source m_forras; // the partner list's record source as the window set it last
};

} // namespace polvex
