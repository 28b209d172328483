#pragma once
#include "platform/db/Recordset.h"
#include "platform/forms/Ablak.h"

#include <QList>
#include <functional>
#include <memory>

namespace db { class DbError; }
namespace Ui { class SzervizFormX; }
namespace forms { class DataControl; class RecordsetModel; }
class QPushButton;

namespace polvex {

// The table service: the raw receipt and issue lines and the two document
// tables of polvex.qxb in editable grids, with the deletion of the current
// row or of every row shown, the invoiced mark of every issue line shown, the
// filter by that mark, the stock per article number with its plain-text
// print, and identifiers for the receipt lines that have none.
class SzervizFormX : public forms::Ablak {
    Q_OBJECT

public:
    enum class Lista { Bevet, Kivet };

    explicit SzervizFormX(QWidget* parent = nullptr);
    ~SzervizFormX() override;

    void sorTorles(Lista lista);   // "Sor törlése" (Command1, Command3)
    void mindenTorles(Lista lista); // "Minden adat törlése" (Command2, Command4)
    void szamlazott();             // "Számlázott" (Command6)
    void mindenSzamlazva();        // "Minden adat számlázva" (Command5)
    void keszletFrissites();       // "Frissítés"
    void keszletNyomtatas();       // "Nyomtatás"
    void recordIdKitoltes();       // "&Bevételek recordID"

    // The stock list's statement (Mennyiség, Cikkszám), for its query plan.
    static QString KeszletLekerdezes();

protected:
    void letrehozas() override { SetQui(1); }
    void betoltes() override;
    void ablakElhagyasa() override; // "&Kilépés" and the close box
    void adatbazisHiba(const db::DbError& e) override; // the window's lock message
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Resz {
        forms::DataControl* adat;
        forms::RecordsetModel* racs;
        QList<QPushButton*> gombok;
    };
    Resz& resz(Lista lista);
    bool vanSor(Lista lista);
    void keszletMegnyitas();
    void uzenet(const QString& szoveg, const QString& cim);
    // Walks the list from its first row to its end in one write transaction,
    // the progress bar showing the rows done; `lepes` changes a row and says
    // whether it counts. A failure undoes every change and is told.
    bool bejaras(forms::DataControl& adat, const std::function<bool(db::Recordset&, int kesz)>& lepes);
    void haladasIndul(int db);

    std::unique_ptr<Ui::SzervizFormX> ui;
    Resz m_be;
    Resz m_ki;
    forms::DataControl* m_bevBiz;
    forms::DataControl* m_kivBiz;
    forms::DataControl* m_keszlet;
    forms::RecordsetModel* m_bevBizRacs;
    forms::RecordsetModel* m_kivBizRacs;
    forms::RecordsetModel* m_keszletRacs;
    db::Source m_kiForras; // the issue list's record source: all, or the invoiced-mark filter
};

} // namespace polvex
