#pragma once
#include "platform/forms/Ablak.h"

#include <memory>

namespace Ui { class KivetelBeadasFormX; }
namespace forms { class DataControl; class RecordsetModel; }

namespace polvex {

// The import of another installation's exchange file: every exchange row
// becomes a receipt line whose seller is the sending company, with its
// article created or its stored stock raised.
class KivetelBeadasFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit KivetelBeadasFormX(QWidget* parent = nullptr);
    ~KivetelBeadasFormX() override;

    void KeszlebE(); // "Kés&zletezés (adatimport)"
    void ToroL();    // "&Törlés"
    void segedlet(); // "&Segédlet (Help)"

    QList<OszlopTerkep> oszlopTerkepek() const override;

protected:
    void letrehozas() override;
    void betoltes() override;
    void ablakElhagyasa() override; // "&Kilépés (Exit)" and the close box

private:
    bool import(QStringList& naplok, qint64& utolsoCikk);

    std::unique_ptr<Ui::KivetelBeadasFormX> ui;
    forms::DataControl* IntData;
    forms::DataControl* CikkData;
    forms::DataControl* BeData;
    forms::DataControl* RegisztData;
    forms::RecordsetModel* m_racs;
    bool m_masolasSikertelen = false; // the copy-in before this visit failed
};

} // namespace polvex
