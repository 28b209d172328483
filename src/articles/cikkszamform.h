#pragma once
#include "platform/db/Recordset.h"
#include "platform/forms/Ablak.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class QAction;
class QLineEdit;
class QMenuBar;
namespace Ui { class cikkszamform; }
namespace db { class Database; }
namespace forms { class DataControl; class RecordsetModel; }

namespace polvex {

class DobozRutinok;
struct UresTorzsUzenet;

// The article register over `Cikkszám` of betarol.mdb, and the article picker
// of the order windows: the list of articles in name order beside the boxes
// bound to the current row; "ok" stores the row and works out its prices.
class cikkszamform : public forms::Ablak {
    Q_OBJECT

public:
    explicit cikkszamform(QWidget* parent = nullptr);
    ~cikkszamform() override;

    // The commands
    void UjCikk();          // "Új cikkszám", "új"
    void CikkMentes();      // "ok"
    void Vonalkod();        // "&Vonalkód", "von"
    void segedlet();        // "&Segédlet"
    void CikkHibaC();       // "Hibára jelölés"
    void CikkTorlC();       // "Törlés-kijelölt sor", "del"
    void MindenTorol();     // "Törlés-MINDEN ADAT"
    void KeszletSorra();    // "Készletezés adott sorra"
    void KeszletOsszesre(); // "Készletezés összes adatra"
    void BeKiAtirasParancs();   // "Be-Ki átírás!"
    void BeszerzesiArKiBe();    // "Beszerzési ár KI-BE"
    void CikkAtadas();          // "Átadás", "át"
    void ArukiadasAtadas();     // "Egyszerűsített raktár kivét (árukiadás)", "ki"
    void VtszKereses();         // "Vámtarifa- szám keresés"
    void VtszValasztas();       // a double-click on the tariff list
    void UjVamC();              // "Új vámtarifaszám"
    void AdatImport();          // "Adatimport számlázóból"
    void AdatlapNyomtatas();    // "Adatlap"
    void CikkListaNyomtatas();  // "Lista"
    void ManualKeszlet();       // "Manuális készlet (törzsből)"

    // The window's state, kept for as long as the window object lives.
    std::optional<db::Recordset::Bookmark> CikkKonyvjelzo; // the list position the activation returns to
    QString RegiMegnevezes; // the name and goods code the renaming replaces
    QString RegiArukod;
    int BeszerzesiArRejtve = 0; // 1 while the purchase price is masked

    // The article list (`Cikkszam`) and the main database's connection, for
    // the stock sums and the renaming in the movement lines.
    forms::DataControl& cikkszam() const { return *m_cikkszam; }
    std::shared_ptr<db::Database> fo() const { return m_fo; }

    // ArKepzes on the texts of the price boxes: gross from net and VAT, the
    // foreign gross from the foreign net, and net and gross from the purchase
    // price and the margin while net or gross is 0. A box whose text holds no
    // number counts as 0 in the conditions and leaves its target unchanged.
    struct Arak {
        QString netto, afa, brutto, nettoDeviza, bruttoDeviza, arres, beszerzes;
    };
    static void ArKepzes(Arak& arak);

protected:
    // Opens the issue window modally for the article just handed over and
    // returns when it has closed.
    virtual void kivetAblakMegnyitasa();

    void letrehozas() override;
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void menukFelepitese();
    void dobozokTelepitese();
    void adatkapcsolatokMegnyitasa();
    void uresTablaKerdes();
    void szamlaAdatbazisMegnyitasa();
    void fotoMegjelenites(bool uresPathTorol);
    void listaEsemeny(bool keszlettel);
    void arukodValtozas();
    void regiErtekekMegjegyzese();
    void futtat(int parancs); // a menu item or a picture button
    void jogszintSzerintiSzerkeszthetoseg();
    bool uresTorzsIndito(const char* doboz);
    bool uresTorzsIndito(const UresTorzsUzenet& uzenet);
    std::optional<db::DbError> szamlaForras(); // why the invoicing program's file cannot be read
    void szamlaImport();
    void racsFelirat(const QString& felirat);
    void naplo(bool hiba, const QString& akcio);
    db::Database* regiszt() const;

    std::unique_ptr<Ui::cikkszamform> ui;
    QMenuBar* m_menuSor = nullptr;
    forms::DataControl* m_cikkszam;
    forms::DataControl* m_vamtarifaszam;
    forms::DataControl* m_regisztParameterek;
    forms::DataControl* m_regisztralas;
    forms::RecordsetModel* m_modell;
    forms::RecordsetModel* m_vtszModell;
    DobozRutinok* m_dobozok = nullptr;
    QLineEdit* m_tarifalisMegnevezes; // the description a tariff pick stores with the number
    // The controls of the window's tables, found when it is built: the bound
    // ones, those a new article gets "0" in, and those of the two hand-overs.
    QList<QWidget*> m_kotottak;
    QList<QLineEdit*> m_nullazandok;
    QList<QLineEdit*> m_cikkAtadas;
    QList<QLineEdit*> m_arukiadasAtadas;
    bool m_nyomtatasFut = false;      // a print run is showing its pages
    std::shared_ptr<db::Database> m_fo;
    bool m_uresTablaKerdes = false; // the creation's empty-table question, after the first load
    QString m_keszletSzuroNev;      // the in-stock filter's remembered name
    QString m_utolsoArukod;         // the goods code the list showed last
};

} // namespace polvex
