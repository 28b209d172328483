#pragma once
#include "platform/desktop/Prompts.h"
#include "platform/forms/Ablak.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QString>

class QLabel;
class QPushButton;

namespace print {

// A label of a print page. Places and widths are twips from the top left
// corner of the page; the type size is in points.
struct CimkeTerv {
    QString nev;            // its name, by which the fillers write it
    int bal = 0;
    int felso = 0;
    double pont = 0;        // 0: the window's default font
    bool felkover = false;
    bool alahuzott = false;
    QString felirat;        // the design caption, shown when the page is loaded
    int szelesseg = 0;      // 0: sizes to its text
    Qt::Alignment igazitas = Qt::AlignLeft;
    int sorok = 1;          // lines a fixed-width label holds; more than one wraps
    QColor szin;            // its text's colour; none: the window text colour
};

// A straight line of the page, in twips; `vastag` lines are double width.
struct VonalTerv {
    int x1, y1, x2, y2;
    bool vastag = false;
};

// The layout of a print page and what it says when the printer fails.
struct LapTerv {
    QString nev;                         // the window's name
    QString cim;                         // the window's caption, which names the print job
    int szelesseg = 0;                   // twips, the whole page
    int magassag = 0;
    QPageLayout::Orientation irany = QPageLayout::Landscape;
    QString nyomtatGomb = QStringLiteral("Nyomtat");
    bool keret = true;                   // fixed single border; false: no border, no title bar
    QString hibaUzenet;                  // the printer failure
    QString hibaCim;
    desktop::Prompts::Icon hibaIkon = desktop::Prompts::Icon::Critical;
    QString betuCsalad = QStringLiteral("Times New Roman");
    QList<CimkeTerv> cimkek;
    QList<VonalTerv> vonalak;
};

// A print page: a window of absolutely placed labels that another window
// fills by label name, shows modally and reads the answer of. "Tovább"
// closes it, "Nyomtat" prints the page itself on the default printer and
// keeps it open, "Mégse" stops the print.
//
// The page is loaded by the first label written after it was closed (or by
// its opening): every label shows its design caption again.
class Lap : public forms::Ablak {
    Q_OBJECT

public:
    explicit Lap(LapTerv terv, QWidget* parent = nullptr);
    ~Lap() override;

    // Writes a label; the first write loads the page.
    void felirat(const QString& cimke, const QString& szoveg);
    QString felirat(const QString& cimke) const;
    bool vanCimke(const QString& cimke) const { return m_cimkek.contains(cimke); }

    const LapTerv& terv() const { return m_terv; }
    bool betoltve() const { return m_betoltve; }

protected:
    // The page was loaded (design captions shown) / "Mégse" was pressed.
    virtual void lapBetoltve() {}
    virtual void megszakitva() {}

    void betoltes() override;

private:
    struct Cimke {
        QLabel* label = nullptr;
        const CimkeTerv* terv = nullptr;
        int horgony = 0; // pixels: the left edge, right edge or centre that stays
    };
    void lapBetoltese();
    void igazit(Cimke& c);
    void tovabb();
    void nyomtat();
    void megse();
    void gombokLathatok(bool lathato);

    LapTerv m_terv;
    QWidget* m_oldal = nullptr; // the page: its ground, lines, labels and buttons, which print
    QHash<QString, Cimke> m_cimkek;
    QPushButton* m_tovabb = nullptr;
    QPushButton* m_nyomtat = nullptr;
    QPushButton* m_megse = nullptr;
    bool m_betoltve = false;
};

} // namespace print
