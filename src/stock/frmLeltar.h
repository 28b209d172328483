#pragma once
#include "platform/forms/Ablak.h"
#include "platform/print/JelentesElonezet.h"
#include "stock/frmChLeltar.h"

#include <QDate>
#include <QPointer>
#include <memory>

namespace Ui { class frmLeltar; }
namespace db { class Database; }
namespace forms { class DataControl; class RecordsetModel; }

namespace polvex {

class frmProgress;

// The daily stock-taking over LELTAR: the first query of today takes the
// day's snapshot of the book stock; a row's counted stock is typed in the
// line window, whose result goes back into that row; any day's list can be
// shown, filtered by name and printed. Modeless, one for the run; it has no
// close guard and releases its connection when it closes.
class frmLeltar : public forms::Ablak {
    Q_OBJECT

public:
    explicit frmLeltar(QWidget* parent = nullptr);
    ~frmLeltar() override;

    // The commands
    void lekerdezes();  // "&Lekérdezés a megadott napra - ENTER"
    void Reszletek();   // "&Részletek - F4", a double-click in the list
    void nyomtatas();   // "&Nyomtatás - F3"
    void Vissza();      // "&Vissza - ESC"

    forms::DataControl& data1() const { return *m_data1; }
    // The line window and the report while they live.
    frmChLeltar* TChLeltar() const { return m_chLeltar; }
    print::JelentesElonezet* TrptLeltar() const { return m_rptLeltar; }

protected:
    void betoltes() override;
    void billentyuElonezet(QKeyEvent* e) override;

private:
    void nincsLeltar(); // "Az adott napon nem készült leltár!"
    void nevSzures(const QString& szoveg);
    void visszairas(bool valtozott);
    void felszabaditas();
    QDate nap() const;

    std::unique_ptr<Ui::frmLeltar> ui;
    forms::DataControl* m_data1;
    forms::RecordsetModel* m_racs;
    frmProgress* m_progress = nullptr;
    std::shared_ptr<db::Database> m_fo;
    QPointer<frmChLeltar> m_chLeltar;
    qint64 m_chSor = 0; // the LELTAR row (rowid) the line window was opened for
    bool m_nincsLeltar = false; // the last day query found no stock-taking of its day
    QPointer<print::JelentesElonezet> m_rptLeltar;
};

} // namespace polvex
