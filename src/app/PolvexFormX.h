#pragma once
#include "platform/forms/Ablak.h"
#include "shell/TelepitesiBeallitasok.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class QToolButton;
namespace db { class Database; }
namespace forms { class DataControl; }
namespace Ui { class PolvexFormX; }

namespace polvex {

// The main window: start-up, the login, the menus and the toolbar, the exit.
class PolvexFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit PolvexFormX(QWidget* parent = nullptr);
    ~PolvexFormX() override;

    // Starts the program: creation, load, and the first activation when shown.
    // False when the program cannot start (it has said why).
    bool inditas();

    // The login (the "OK-Belépés" button).
    void Bejelentkezes();
    // The exit routine: audit record, guard disarmed, recordsets closed, the end.
    void ProgramKilepes(int kod = 0);

    // Opens a window from a menu item with its pattern (the issue question,
    // the import copy and the stock-taking window have their own steps).
    // Before the login it runs only the items of the menus that stay open;
    // under a modal window it runs nothing.
    void menuParancs(const QString& menupont);
    QAction* menuPont(const QString& nev) const;
    QMenu* menu(const QString& nev) const;

    const TelepitesiBeallitasok& beallitasok() const { return m_beallitasok; }

    // A database failure: during the start it is a grave one that keeps the
    // program from starting.
    void adatbazisHiba(const db::DbError& e) override;

protected:
    void letrehozas() override;
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override { ProgramKilepes(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_indulas = false;
    bool m_bejelentkezve = false; // a login has succeeded: the locked menus are open
    struct MenuTetel;
    void menukFelepitese();
    void MenukEngedelyezese();
    void menukTiltasa();
    void InditasiBeallitasok();
    void naplo(const QString& akcio);
    void kiadasKerdes();
    void importMasolas();
    void vamtarifaOldal();
    void gyartoLink(const QString& cim);
    void sorozatLink();
    void elerhetoseg();
    void adatkapcsolatokMegnyitasa();
    void belepesVezerlokMutatasa(bool lathato);
    // The steps of the login (Bejelentkezes).
    enum class FelhasznaloTabla { Sorok, Ures, Zarolt, Hianyzik };
    std::optional<QString> szervizFiok(const QString& nev, const QString& jelszo) const; // its level
    FelhasznaloTabla felhasznaloTablaOlvasasa(); // a missing file ends the program
    std::optional<QString> egyezoFelhasznalo(const QString& nev, const QString& jelszo); // the first matching row's level
    void uresFelhasznaloTabla(); // the default user, then the end
    void sikeresBelepes(const QString& nev, const QString& jogszint);
    void sikertelenBelepes();
    // Opens a window by name with a pattern; a window this version lacks gets a notice.
    void ablakMegnyitasa(const QString& ablak, forms::Minta minta, bool menubol, const QString& felirat);

    std::unique_ptr<Ui::PolvexFormX> ui;
    QMenuBar* m_menuBar = nullptr;
    QList<QMenu*> m_menuk;        // the menus, in the order of their table
    QList<QToolButton*> m_gombok; // the toolbar's buttons, in the order of their table
    TelepitesiBeallitasok m_beallitasok;
    QString m_akcio; // the current action text of the audit records
    forms::DataControl* ParameterData;
    forms::DataControl* Regiszt;
    forms::DataControl* RegisztData;
    forms::DataControl* BettorzsData;
    std::shared_ptr<db::Database> m_regiszt;
};

} // namespace polvex
