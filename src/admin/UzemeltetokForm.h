#pragma once
#include "platform/forms/Ablak.h"

#include <memory>

namespace Ui { class UzemeltetokForm; }
namespace db { class Database; class DbError; }
namespace forms { class DataControl; }

namespace polvex {

// The operator's own company record: the single row of `Bettorzs`
// (betarol.mdb), kept by its boxes. The window has no close box; it closes
// through "Mentés-Kilépés" (an audit record, then the record stored) or
// "Mégse" (nothing stored), which is also the default button. Whatever else
// closes it (Enter in a box, Esc, the window manager's close, Alt+F4)
// leaves nothing typed behind unasked.
class UzemeltetokForm : public forms::Ablak {
    Q_OBJECT

public:
    explicit UzemeltetokForm(QWidget* parent = nullptr);
    ~UzemeltetokForm() override;

    void mentesKilepes(); // "Mentés-Kilépés"
    void megse();         // "Mégse"
    void rejtes();        // "&Rejtés"

protected:
    void letrehozas() override { SetQui(1); }
    void betoltes() override;
    void aktivalas() override;
    // The window has no close box: whatever closes it otherwise (Enter in a
    // box, Esc, the window manager) goes the way of "Mégse" where nothing
    // was typed, and asks first whether to store what was: Yes is
    // "Mentés-Kilépés", No "Mégse", Cancel keeps the window open on the
    // typing.
    void ablakElhagyasa() override;
    void adatbazisHiba(const db::DbError& e) override; // the window's lock message
    void keyPressEvent(QKeyEvent* e) override;

private:
    void lezaras();

    std::unique_ptr<Ui::UzemeltetokForm> ui;
    forms::DataControl* m_betarol; // Betarol
    std::shared_ptr<db::Database> m_regiszt;
};

} // namespace polvex
