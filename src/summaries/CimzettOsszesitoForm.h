#pragma once
#include "summaries/OsszesitoAblak.h"

#include <memory>
#include <optional>

namespace Ui { class CimzettOsszesitoForm; }

namespace polvex {

class DobozRutinok;

// The customer summary over `Címzett` of kitarol.mdb: the customer's details,
// the issue lines made out to the current customer's name, those lines per
// article and the customer's net turnover; the customer list and the
// purchases shown last as paged prints.
class CimzettOsszesitoForm : public OsszesitoAblak {
    Q_OBJECT

public:
    explicit CimzettOsszesitoForm(QWidget* parent = nullptr);
    ~CimzettOsszesitoForm() override;

    void VevoForgalom();      // Command1, a double-click on the list
    void CimzettNyomtatas();  // "Vevő adatai": the customer list from the current customer on
    void VasarlasNyomtatas(); // "Vevő vásárlásai": the purchases shown last
    void Kilepes();           // "&Vissza"

protected:
    void letrehozas() override;
    void betoltes() override;
    void aktiv() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void alaphelyzet();

    std::unique_ptr<Ui::CimzettOsszesitoForm> ui;
    forms::DataControl* CegKivetAdodc = nullptr;
    forms::DataControl* KeszletAdodc = nullptr;
    // The customer whose lines the purchases list holds; none before the
    // first computation of the opening.
    std::optional<QString> m_vasarlo;
    DobozRutinok* m_dobozok = nullptr;
};

// The statements of the window's lists: a customer's issue lines in their
// stored order, and the same lines per article ("?" the customer;
// "beszerzés" adds the unit prices as they are).
namespace cimzett {
db::Source Vasarlasok(const QString& vevo);
QStringList VasarlasOszlopok(); // the columns the issue-line list shows
QString Cikkenkent();
} // namespace cimzett

} // namespace polvex
