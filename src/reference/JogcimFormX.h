#pragma once
#include "platform/forms/Ablak.h"

#include <QString>
#include <memory>

namespace db { class Database; }
namespace forms { class DataControl; class RecordsetModel; }
namespace Ui { class JogcimFormX; }

namespace polvex {

// The title master over TorzsJogcimek: the titles that receipt and issue
// lines carry as text. Opened as a picker by the receipt and issue windows
// (MenubolNyitva 0): "Kiválaszt és helyettesít" hands the current title back
// (JogcimValasztas) and closes the window; every other way out hands back
// nothing. Leaving removes empty titles.
class JogcimFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit JogcimFormX(QWidget* parent = nullptr);
    ~JogcimFormX() override;

    // The commands, as the menu and the toolbar run them.
    void okMent();      // store the row by leaving and returning to it
    void ModosiT();     // switch editing on
    void ujAdat();      // a new empty title
    void KivalaszT();   // hand the current title back and close
    void sorTorol();    // delete the current title
    void mindTorol();   // delete every title
    void segedlet();
    void Kilepes();     // the exit routine

protected:
    void letrehozas() override;
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override { Kilepes(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool jogosult();
    void naplo(const QString& akcio);
    void gyorsKeresesUtan(int eredmeny);
    void rendezes(const QString& mezo, bool doboz);
    void szerkesztesSzine(bool szerkesztheto);
    bool vanAktualisSor() const;
    int sorokSzama() const;
    void uresekTorlese();

    std::unique_ptr<Ui::JogcimFormX> ui;
    forms::DataControl* NyelvData;
    forms::DataControl* RegisztData;
    forms::RecordsetModel* m_racs;
    bool m_valasztott = false; // the pick flag
    QString m_akcio;           // the action text of the next audit record
};

} // namespace polvex
