#pragma once
#include "platform/forms/Ablak.h"

#include <memory>

namespace db { class DbError; }
namespace Ui { class NyelvFormX; }
namespace forms { class DataControl; class RecordsetModel; }

namespace polvex {

// The document-text dictionary (`Nyelv` of parameter.mdb): one row holding
// a translation of each fixed text of the printed documents, each typed up
// to the room the text has on the print, and the mark that switches the
// foreign language on. Leaving the window sets `NyelvAktiv`.
class NyelvFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit NyelvFormX(QWidget* parent = nullptr);
    ~NyelvFormX() override;

    void okMentes();        // "OK - Mentés"
    void uresAdatsor();     // "&Üres adatsor (régi törlése)"
    void UresSorFelvetel(); // the empty dictionary row

protected:
    void letrehozas() override { SetQui(1); }
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override; // "&Kilépés (Exit)" and the close box
    void adatbazisHiba(const db::DbError& e) override; // the window's lock message

private:
    int sorok() const;

    std::unique_ptr<Ui::NyelvFormX> ui;
    forms::DataControl* m_nyelv; // NyelvData
    forms::RecordsetModel* m_racs;
};

} // namespace polvex
