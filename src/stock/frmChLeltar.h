#pragma once
#include "platform/forms/Ablak.h"
#include "stock/KeszletAdatok.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace Ui { class frmChLeltar; }
namespace db { class Database; }
namespace forms { class DataControl; class RecordsetModel; }

namespace polvex {

// A value the line window cannot take, with the number and the text of the
// failure as the stock-taking window reports them.
class LeltarHiba : public std::runtime_error {
public:
    LeltarHiba(int szam, const QString& leiras);
    int szam() const { return m_szam; }
    QString leiras() const { return m_leiras; }

    static LeltarHiba Tulcsordulas();   // a value outside the property's range
    static LeltarHiba NullErtek();      // an empty (Null) value
    static LeltarHiba NincsAktualis();  // no current row

private:
    int m_szam;
    QString m_leiras;
};

// The stock-taking line window: one LELTAR row's name, unit, VAT rate, unit
// price and book stock; the counted stock typed into Text1 gives the
// difference, its value and its VAT content at once, and the three buttons
// list the article's receipts and issues per day. Shown modeless, owned by no
// window; leaving it asks whether to save and raises OnUnload.
class frmChLeltar : public forms::Ablak {
    Q_OBJECT

public:
    explicit frmChLeltar(QWidget* parent = nullptr);
    ~frmChLeltar() override;

    // The properties the stock-taking window fills and reads back.
    QString Megnevezes() const { return m_megnevezes; }
    void setMegnevezes(const QString& v);
    QString Menny_egys() const { return m_mennyEgys; }
    void setMenny_egys(const QString& v);
    // Kept as a 32-bit whole number: the nearest, a half to the even one;
    // a value outside the range is refused (LeltarHiba::Tulcsordulas).
    double Egysegar() const { return m_egysegar; }
    void setEgysegar(double v);
    // 0 to 255, rounded as the unit price.
    int AFA() const { return m_afa; }
    void setAFA(double v);
    double Keszlet() const { return m_keszlet; }
    void setKeszlet(double v); // also the counted stock, not shown
    double ValosKeszlet() const { return m_valos; }
    void setValosKeszlet(double v); // shown in Text1, which recomputes
    double VKE() const { return m_vke; }
    void setVKE(double v); // also ValosKeszlet
    double Elteres() const { return m_elteres; }
    double ElteresErteke() const { return m_elteresErteke; }
    double ElteresAFA() const { return m_elteresAfa; }

    // The open database of the stock-taking window: the movement lists read
    // it, and it stays open for as long as this window holds it.
    void adatbazis(std::shared_ptr<db::Database> fo) { m_fo = std::move(fo); }
    std::shared_ptr<db::Database> adatbazis() const { return m_fo; }

    // The commands
    void Mozgasok(); // "&Mozgások - F2"
    void Bevetel();  // "&Bevétel - F3"
    void Kivetel();  // "&Kivétel - F4"
    void Vissza();   // "&Vissza - ESC", the close box: the save question

    // Leaving the box: false (after the message) when its text is no number.
    bool Text1Ellenorzes();
    // An OnUnload handler that could not store the result keeps the window
    // open, so that the typed count is not lost.
    void nyitvaMarad() { m_nyitvaMarad = true; }
    // Unloads without a question (the program's own unload): OnUnload(false).
    void lezaras();

signals:
    // The window unloads: true when the user chose to save and the counted
    // stock differs from VKE.
    void OnUnload(bool valtozott);

protected:
    void letrehozas() override;
    void ablakElhagyasa() override { Vissza(); }
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ujraszamolas();
    void cimke2();
    void cimke4();
    void mozgasLista(keszlet::NapiMozgas m);
    void kirakas(bool valtozott);

    std::unique_ptr<Ui::frmChLeltar> ui;
    forms::DataControl* m_data1;
    forms::RecordsetModel* m_racs;
    std::shared_ptr<db::Database> m_fo;
    QString m_megnevezes;
    QString m_mennyEgys;
    double m_egysegar = 0;
    int m_afa = 0;
    double m_keszlet = 0;
    double m_valos = 0;
    double m_vke = 0;
    double m_elteres = 0;
    double m_elteresErteke = 0;
    double m_elteresAfa = 0;
    bool m_valtozott = false;
    bool m_nyitvaMarad = false;
};

} // namespace polvex
