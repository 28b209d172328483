#pragma once
#include "platform/db/Recordset.h"
#include "platform/forms/Ablak.h"
#include "shell/TelepitesiBeallitasok.h"

#include <QSet>
#include <functional>
#include <memory>
#include <optional>

namespace Ui { class menuUjFelhasznaloForm; }
namespace db { class Database; class DbError; }
namespace forms { class DataControl; }
class QPushButton;

namespace polvex {

struct NaploIro;
class FelhasznaloLista;

// The users of the program (`Users` of regiszt.mdb): new users and changes
// of a user's name, password and level, each after the name and password
// of an existing user; deletion by name; the list, editable for the user
// managers. Passwords are stored only in their hashed form and never shown.
class menuUjFelhasznaloForm : public forms::Ablak {
    Q_OBJECT

public:
    explicit menuUjFelhasznaloForm(QWidget* parent = nullptr);
    ~menuUjFelhasznaloForm() override;

    void ujFelhasznalo(); // "Új felhasználó"
    void adatmodositas(); // "Adatmódosítás"
    void ok();            // "2. OK"
    void torlesMod();     // "&Felhasználó törlése"
    void torles();        // "Törlés"
    void kivalasztas(int sor); // a double-click on the list

    // The level the window's own checks use (tests).
    QString igazoltJogszint() const { return m_igazoltJogszint; }

    // The refusal of `nev` beside the names `tobbi` (the other users' and
    // the service account's), empty when it may be stored: a name that shows
    // nothing; a blank at either end or a character that shows nothing; a
    // name not written as a name is (desktop::isPlainName); one of `tobbi`,
    // or one that looks like it (desktop::looksAlike).
    static QString nevSzabalyHiba(const QString& nev, const QStringList& tobbi);

protected:
    void letrehozas() override { SetQui(1); }
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override; // "&Kilépés" and the close box
    void adatbazisHiba(const db::DbError& e) override; // the window's lock message
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // What brings the default user in: the window opened on an empty table,
    // the default name typed as the operator's, a deletion or the exit that
    // left the table empty.
    enum class AlapOka { UresTabla, AlapNevBeirva, Torles, Kilepes };
    void alapFelhasznalo(AlapOka ok);
    // The new-user and the modify command on an empty table: with exactly the
    // default-user word typed the frame shows the default user, seeded at
    // once (true); with any other name false, and the command ends the program.
    bool alapFelhasznaloBeirva();
    bool igazolas();
    void igazolasHiba();
    void programVege(const NaploIro& iro, const QString& akcio, const QString& szoveg, const QString& cim);
    // The frame's typed values (and password) into the current row; a
    // failure is told, and `nevElutasitva` says whether it was the name's.
    bool mentes(bool& nevElutasitva);
    // What the clerk typed into the frame: kept through a refused name, and
    // through a new verification over the frame's own new user.
    struct KeretBeiras {
        QString nev;
        QString jelszo;
        bool jelszoValtozott = false;
        QString szint;
    };
    KeretBeiras keretBeiras() const;
    void keretVisszairas(const KeretBeiras& b, bool nevvel);
    // The new-user frame's own row: the empty row it made and left without
    // a name, or a new one, read afresh; made current, with the focus on
    // the name box.
    bool ujSor();
    bool ujSorAll() const; // the frame's own new row is the current row
    // The rights on the rows of `Users` (FelhasznaloSorJog) for the verified
    // level, asked by every store and deletion of the window's recordset.
    QString sorSzabaly(const db::Recordset& rs, const db::Recordset::RowChange& c) const;
    bool sorModosithato() const; // the current row, as the frame would change it
    // Whether the name box shows the current row's name as stored.
    bool taroltNevMutatva(const QString& szoveg) const;
    // The rows of `Users` as stored now: rowid, name, level.
    QList<QVariantList> nevek() const;
    // The refusal of `nev` as the name of row `sor` (none for a row being
    // added), beside every other row's name and the service account's
    // (nevSzabalyHiba). The row that the save makes from the service
    // account's own name and password (`szervizSor`) may carry the service
    // account's name.
    QString nevHiba(const QString& nev, std::optional<db::Recordset::Bookmark> sor, bool szervizSor) const;
    // Whether a row with a name that can log in (one that shows something)
    // stays when the rows `torlendo` go.
    bool masikFelhasznaloMarad(const QSet<db::Recordset::Bookmark>& torlendo) const;
    bool sorTorolheto(const QVariant& szint) const; // a row of that level, by the verified level
    // The rows named exactly `nev`; `torolheto` tells whether the verified
    // level may delete every one of them.
    QSet<db::Recordset::Bookmark> nevuSorok(const QString& nev, bool* torolheto) const;
    // The save's removal of the default user beside another user.
    void alapFelhasznaloTakaritas();
    // A failure of the window's data: a rights refusal titled with the
    // verified level (the edits are dropped), else the lock message.
    void hibaJelzes(const db::DbError& e);
    void jelszoTarolasa();
    void jelszoUrites();
    std::optional<QString> beirtJelszoHash();
    void listaJogok();
    void keretAllapot();
    void torlesVege();
    // Deletes every row that `torlendo` picks, in one write transaction: all
    // of them or, when one cannot be deleted, none (told by the lock message).
    void sorokTorlese(const std::function<bool(const db::Recordset&)>& torlendo);
    // The same, untold: a DbError is thrown and nothing is deleted.
    void sorokTorleseEgyben(const std::function<bool(const db::Recordset&)>& torlendo);
    // The exit's removal of the rows this window added and left without a
    // name, wherever they stand in the list.
    void sajatUresSorokTorlese();
    int sorok() const;
    void gombSzin(QPushButton* gomb, quint32 szin);

    std::unique_ptr<Ui::menuUjFelhasznaloForm> ui;
    forms::DataControl* m_users; // UserData
    FelhasznaloLista* m_lista;
    std::shared_ptr<db::Database> m_regiszt; // Regisztrálás
    TelepitesiBeallitasok m_beallitasok;
    QString m_igazoltJogszint;
    bool m_igazolva = false;
    QSet<db::Recordset::Bookmark> m_sajatSorok; // the verified row, or the new user's row
    std::optional<db::Recordset::Bookmark> m_szervizSor; // the row the save made the service account's
    // The frame is the new user's (a verified "Új felhasználó"): it edits
    // only the row it made, `m_ujSor`.
    bool m_ujKeret = false;
    std::optional<db::Recordset::Bookmark> m_ujSor;
    QSet<db::Recordset::Bookmark> m_hozzaadottSorok; // the empty rows this opening added
    bool m_jelszoValtozott = false;
    bool m_jelszoToltes = false;
};

} // namespace polvex
