#pragma once
#include "platform/db/Recordset.h"
#include "platform/forms/Ablak.h"

#include <QDate>
#include <QList>
#include <memory>

namespace Ui { class ValutaArfolyamForm; }
namespace db { class Database; class DbError; }
namespace forms { class DataControl; class RecordsetModel; }

namespace polvex {

// The daily commercial exchange rates (`DevizaKeresk` of betarol.mdb): one
// row per currency and day with its forint value. The window walks the user
// through choosing a function, picking a day in a calendar, adding the day's
// EUR, USD and GBP rows ("Karbantartás") and typing their rates into the
// list; it corrects rows, finds a day's rows, deletes the last day, recomputes
// every row's week and year, and carries the selected rate into every issue
// line ("&Raktárban aktivál").
class ValutaArfolyamForm : public forms::Ablak {
    Q_OBJECT

public:
    explicit ValutaArfolyamForm(QWidget* parent = nullptr);
    ~ValutaArfolyamForm() override;

    // The commands, as the buttons and menu items run them.
    void kereskedelmiArfolyam(); // "Kereskedelmi árfolyam"
    void felvitel();             // "Felvitel"
    void felvitelNapja(const QDate& nap); // a day picked in the calendar of entry
    void karbantartas();         // "Karbantartás"
    void ok();                   // "OK"
    void megse();                // "Mégse"
    void javitas();              // "Javítás"
    void kereses();              // "Keresés"
    void keresettNap(const QDate& nap); // a day picked in the calendar of search
    void funkciok();             // "Funkciók"
    void utolsoArfolyamokTorlese(); // "Utolsó árfolyamok törlése"
    void raktarbanAktival();     // "&Raktárban aktivál"
    void szerviz();              // "S&zerviz"
    void segedlet();             // "&Segédlet"

    // A failure in one of the window's commands: its lock message.
    void adatbazisHiba(const db::DbError& e) override;

protected:
    void letrehozas() override { SetQui(1); }
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override; // "&Kilépés" and the close box

private:
    void alaphelyzet();
    void lista(bool lathato);
    void listaAllapot(bool engedelyezett, bool szerkesztheto);
    void navigacio();
    bool vanSor() const;
    bool utolsoUtan() const;
    void naplo(const QString& akcio);
    void zarolasHiba();
    // Deletes the rows of the rate list by their bookmarks in one write.
    bool sorokTorlese(const QList<db::Recordset::Bookmark>& sorok);

    std::unique_ptr<Ui::ValutaArfolyamForm> ui;
    forms::DataControl* m_deviza; // DevizaKeresk
    forms::DataControl* m_ki;     // KiData
    forms::DataControl* m_regisztralas; // the audit records
    forms::RecordsetModel* m_lista;

    bool m_szerkesztheto = false; // the list takes edits (when the user may change data)
    bool m_karbantartasJelzo = false;
    qint64 m_elsoUjRecordID = 0;
    // The rows that the last "Karbantartás" added: "Mégse" deletes these.
    QList<db::Recordset::Bookmark> m_ujSorok;
};

} // namespace polvex
