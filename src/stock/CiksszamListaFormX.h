#pragma once
#include "platform/db/Recordset.h"
#include "platform/forms/Ablak.h"

#include <QString>
#include <memory>

class QGroupBox;
class QMenuBar;
class QTableView;
namespace Ui { class CiksszamListaFormX; }
namespace db { class Database; }
namespace forms { class DataControl; class RecordsetModel; }

namespace polvex {

namespace keszlet { struct Osszegek; }

// The stock query: the article list with the current article's data below
// it, beside the receipt and the issue lines. It writes nothing: its boxes
// are display only and its lists take no edits. The figures are the cached
// stock of the articles (as the article master and the receipt posting last
// wrote it) and the lines as the lists' queries return them.
class CiksszamListaFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit CiksszamListaFormX(QWidget* parent = nullptr);
    ~CiksszamListaFormX() override;

    // The commands
    void OsszKeszlet();       // "Összes készlet"
    void AzonosNevuKeszlet(); // a click on Frame3
    void NyeresegVeszteseg(); // a click on Frame4
    void MennyisegForgalom(); // a click on Frame5
    void MegnevezesSzures();  // "Megn."
    void ArukodSzuresParancs(); // "Árukód"
    void ArukodKeszlet();     // "Árukód szerinti készlet": the stock report
    void CikkNyomMindet();    // "Minden adat": the blank data sheet
    void Kilepes();           // "&Vissza"
    // A click or a key in the article list.
    void ListaAlaphelyzet();

    // The movement lists' filter by goods code, kept while the window object
    // lives (across openings of the window).
    bool ArukodSzures = false;
    QString SzurtArukod;
    int ListaAlaphelyzetJelzo = 1;

    forms::DataControl& cikkszam() const { return *m_cikkszam; }
    forms::DataControl& bevet() const { return *m_bevet; }
    forms::DataControl& kivet() const { return *m_kivet; }

protected:
    void adatbazisHiba(const db::DbError& e) override;
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override { Kilepes(); }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void menukFelepitese();
    bool cikkEllenorzes();
    void mozgasForras(forms::DataControl& lista, const db::Source& forras);
    keszlet::Osszegek osszegek(forms::DataControl& lista) const;
    void mennyisegCimkek();
    void idoszak(bool nyereseg);
    void cikkOsszesites(const db::Source& forras);
    void mozgasRendezes(bool bevet, int oszlop);
    void gyorsSzures(bool bevet, const QString& szoveg);
    // Runs a command; a database failure is reported once and the command stops.

    std::unique_ptr<Ui::CiksszamListaFormX> ui;
    QMenuBar* m_menuSor = nullptr;
    forms::DataControl* m_cikkszam;
    forms::DataControl* m_regisztParameterek;
    forms::DataControl* m_bevet;
    forms::DataControl* m_kivet;
    forms::RecordsetModel* m_cikkModell;
    forms::RecordsetModel* m_bevetModell;
    forms::RecordsetModel* m_kivetModell;
    std::shared_ptr<db::Database> m_betarol;
    std::shared_ptr<db::Database> m_fo;
    double m_bevetMennyiseg = 0; // the quantity totals of the movement lists
    double m_kivetMennyiseg = 0;
    // The lists have just been read in their base state by the opening: the
    // first activation does not read them again.
    bool m_alapbanNyitva = false;
};

} // namespace polvex
