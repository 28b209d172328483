#pragma once
#include "platform/forms/Ablak.h"
#include "shell/TelepitesiBeallitasok.h"

#include <QList>
#include <memory>

class QLineEdit;

namespace db { class DbError; }
namespace Ui { class SzamlaParameterFormX; }
namespace forms { class DataControl; class RecordsetModel; }

namespace polvex {

// The installation's settings record (the single row of `EmblemaPath` in
// parameter.mdb) in a grid and four check boxes, with the logo it names; the
// print setting `Nyomtat` and the next numbers of the sibling invoicing
// program's twelve numbering tables (lszamla.mdb, read only) in a section
// that stays hidden, behind the developer lock.
class SzamlaParameterFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit SzamlaParameterFormX(QWidget* parent = nullptr);
    ~SzamlaParameterFormX() override;

    void mentes();      // "OK - Mentés (Enter)"
    void jelszo();      // "Jelszó (QX)", later "OK"
    void nyelv();       // "&Nyelv"
    void segedlet();    // "&Segédlet"
    void sorTorles();   // Del on the grid's selected row

    // The hidden numbering boxes, by table (tests).
    QString kovetkezoSorszam(const QString& tabla) const;

protected:
    void letrehozas() override { SetQui(1); }
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override; // "&Kilépés" and the close box
    void adatbazisHiba(const db::DbError& e) override; // the window's lock message
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool kilepesProba();
    bool emblemaBetoltes(const QString& cim);
    void lezaras();

    std::unique_ptr<Ui::SzamlaParameterFormX> ui;
    forms::DataControl* m_param; // the settings record
    QList<QLineEdit*> m_sorszamok; // the next-number box of each numbering, found when the window is built
    forms::RecordsetModel* m_racs;
    TelepitesiBeallitasok m_beallitasok;
    QString m_emblemaUtvonal;
    int m_mentesHibak = 0;
};

} // namespace polvex
