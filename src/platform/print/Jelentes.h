#pragma once
#include "platform/print/Lap.h"

#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QAbstractItemModel;
class QIODevice;
class QPagedPaintDevice;
class QPainter;
namespace db { class Database; }

namespace print {

// A field of a report band. Places and sizes are twips within the band.
struct JelentesMezo {
    enum class Fajta {
        Szoveg,  // a fixed text
        Oszlop,  // a column of the current row
        Osszeg,  // the total of a column over the group (group footer) or the report
        Lapszam, // the text with %1 the page number and %2 the number of pages
    };
    Fajta fajta = Fajta::Szoveg;
    QString ertek; // the text, or the column's name
    int bal = 0;
    int felso = 0;
    int szelesseg = 0;
    int magassag = 0;
    double pont = 9.75;
    bool felkover = false;
    Qt::Alignment igazitas = Qt::AlignLeft;
    // How a value shows; none: its plain text form.
    std::function<QString(const QVariant&)> forma;
    bool alahuzott = false;
    QString betuCsalad; // empty: the report's
};

// A field at its place in its band.
JelentesMezo jelentesMezo(JelentesMezo::Fajta fajta, const QString& ertek, int bal, int felso, int szelesseg,
                          int magassag, Qt::Alignment igazitas = Qt::AlignLeft,
                          std::function<QString(const QVariant&)> forma = {});

// A band: a strip of the page as high as `magassag` twips; a band of no
// height is left out.
struct JelentesSav {
    int magassag = 0;
    QList<JelentesMezo> mezok;
    QList<VonalTerv> vonalak;
};

// A group: rows with the same value of `oszlop` in a row, with a header
// before them and a footer (with its totals) after them.
struct JelentesCsoport {
    QString oszlop;
    JelentesSav fej;
    JelentesSav lab;
};

// A banded report: the report header on the first page, a page header and
// footer on every page, the detail band once per row, group headers and
// footers, and the report footer after the last row.
struct JelentesTerv {
    QString cim; // also the print job's and the PDF's name
    QPageLayout::Orientation irany = QPageLayout::Portrait;
    QString betuCsalad = QStringLiteral("Times New Roman");
    // The page margin on every side, in twips; 0: the device's own margins.
    // A device that cannot print so near the edge keeps its own margin.
    int margo = 0;
    JelentesSav jelentesFej;
    JelentesSav lapFej;
    JelentesSav reszlet;
    QList<JelentesCsoport> csoportok; // outermost first
    JelentesSav lapLab;
    JelentesSav jelentesLab;
};

// The rows a report goes over.
struct JelentesAdat {
    QStringList oszlopok;
    QList<QVariantList> sorok;

    // A query, fetched whole.
    static JelentesAdat lekerdezes(const db::Database& db, const QString& sql, const QVariantList& params = {});
    // The rows of a model (a grid's), its header texts as the column names.
    static JelentesAdat modell(const QAbstractItemModel& model);
};

// A report laid out on pages.
class Jelentes {
public:
    Jelentes(JelentesTerv terv, JelentesAdat adat);

    const JelentesTerv& terv() const { return m_terv; }
    // Paints every page onto the device (a printer, a PDF, the preview).
    bool rajzol(QPainter& painter, QPagedPaintDevice& device) const;
    // The number of pages on a page of the given height in twips.
    int lapokSzama(int lapMagassag) const;

    // On the default printer, through the printer service.
    bool nyomtatas() const;
    // Into a PDF file (desktop::OutsideFile); false, with the reason in `ok`
    // where it is known, when nothing was saved.
    bool pdfMentes(const QString& fajl, QString* ok = nullptr) const;
    bool pdfMentes(QIODevice& ki) const;

private:
    struct Elhelyezes {
        const JelentesSav* sav;
        int y;    // twips from the top of the page
        int sor;  // the row of the band, -1 for none
        QHash<QString, double> osszegek;
    };
    using Oldal = QList<Elhelyezes>;
    QList<Oldal> tordeles(int lapMagassag) const;
    void savRajzol(QPainter& p, const Elhelyezes& e, double kepPont, int lap, int lapok) const;
    QString mezoSzoveg(const JelentesMezo& m, const Elhelyezes& e, int lap, int lapok) const;

    JelentesTerv m_terv;
    JelentesAdat m_adat;
};

} // namespace print
