#pragma once
#include "platform/db/Recordset.h"
#include "platform/forms/Ablak.h"

#include <QString>
#include <memory>
#include <optional>

namespace Ui { class BizonylatBongeszo; }
namespace forms { class DataControl; class RecordsetModel; }

namespace polvex {

struct BizonylatTag;
struct NaploIro;
enum class GyorsKeresesEredmeny;

// What differs between the receipt-document and the issue-document browser.
struct BongeszoTag {
    const char* ablak;        // the window's name, also its help topic
    const char* cim;          // its caption
    const BizonylatTag* bizonylat;
    const char* fejlecek[21]; // the grid's captions
    const char* sav;          // the navigation bar's caption
    const char* napiNev;      // the day command's menu item and caption
    const char* napiFelirat;
    const char* belepes;      // the audit texts: activation, the selected row, the day command
    const char* masolat;
    const char* napi;
    const NaploIro* naplo;
};

// A document browser: the documents of one table in number order, found by
// their number, the selected one or every one of its partner's day printed
// again on the document print page. It changes no document. Opened modally
// by the main menu's "B&izonylatok" items (and the receipt window's
// "&Bevételi bizonylatok").
class BizonylatBongeszo : public forms::Ablak {
    Q_OBJECT

public:
    explicit BizonylatBongeszo(const BongeszoTag& tag, QWidget* parent = nullptr);
    ~BizonylatBongeszo() override;

    void KijeloltNyomtatas(); // "Kijelölt adatsor"
    void NapiNyomtatas();     // "Eladó összes napi bizonylata", "Vevő összes napi bizonylata"
    void segedlet();          // "&Segédlet"
    void Kilepes();           // "&Kilépés"

    forms::DataControl& lista() const { return *m_lista; }
    // The remembered list position: set by a quick find that found, and at
    // the start of a print command; the way back after them.
    std::optional<db::Recordset::Bookmark> BizonylatKonyvjelzo;

protected:
    void letrehozas() override;
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override { Kilepes(); }

private:
    void gyorsKeresesUtan(GyorsKeresesEredmeny eredmeny);
    bool szukites(const QString& feltetel, const QVariantList& ertekek);
    void ujraepites();
    void naplo(const char* akcio);

    const BongeszoTag& m_tag;
    std::unique_ptr<Ui::BizonylatBongeszo> ui;
    forms::DataControl* m_lista;
    forms::DataControl* m_regiszt;
    forms::RecordsetModel* m_modell;
    db::Source m_forras; // the record source as it stands now (a tenth header click reopens it)
};

// The receipt documents, BeveteliBizonylat.
class BevetbizonylatFormX : public BizonylatBongeszo {
    Q_OBJECT
public:
    explicit BevetbizonylatFormX(QWidget* parent = nullptr);
};

// The issue documents, KiveteliBizonylat.
class KivetbizonylatFormX : public BizonylatBongeszo {
    Q_OBJECT
public:
    explicit KivetbizonylatFormX(QWidget* parent = nullptr);
};

} // namespace polvex
