#pragma once
#include "platform/forms/Ablak.h"

#include <memory>

namespace Ui { class GyartasTermekTorzsFormX; }
namespace forms { class DataControl; class RecordsetModel; }

namespace polvex {

// The product picker of the work sheet: every article by name and article
// number, found while the start of its name is typed, sorted by a header
// click; the pick hands the name and the article number back
// (`TermekValasztas`); every other way out hands back nothing.
class GyartasTermekTorzsFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit GyartasTermekTorzsFormX(QWidget* parent = nullptr);
    ~GyartasTermekTorzsFormX() override;

    void KivalaszT(); // "Átad", "Kiválaszt és &helyettesít"
    void segedlet();  // "Segéd", "&Segédlet"

protected:
    void letrehozas() override;
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override; // "Nem ad át", "&Kilépés" and the close box
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void naplo(const QString& akcio);
    int sorokSzama() const;

    std::unique_ptr<Ui::GyartasTermekTorzsFormX> ui;
    forms::DataControl* NyelvData;
    forms::DataControl* RegisztData;
    forms::RecordsetModel* m_racs;
    bool m_valasztott = false;
};

} // namespace polvex
