/*
 * Lays a banded report out on pages and paints it. The rows come in whole from a query or an item
 * model; tordeles turns plan and rows into lists of placed bands, in twips, and rajzol scales
 * these to device pixels through savRajzol and mezoSzoveg. Printing, PDF and page count share
 * tordeles, so they break the pages alike for the same page height. The placed bands point into
 * m_terv, so a layout must not outlive its report or a change of the plan.
 */
#include "platform/print/Jelentes.h"

#include "platform/db/Database.h"
#include "platform/desktop/OutsideFile.h"
#include "platform/print/Printer.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QDir>
#include <QSet>

namespace print {

JelentesMezo jelentesMezo(JelentesMezo::Fajta fajta, const QString& ertek, int bal, int felso, int szelesseg,
                          int magassag, Qt::Alignment igazitas, std::function<QString(const QVariant&)> forma)
{
    JelentesMezo m;
    m.fajta = fajta;
    m.ertek = ertek;
    m.bal = bal;
    m.felso = felso;
    m.szelesseg = szelesseg;
    m.magassag = magassag;
    m.igazitas = igazitas;
    m.forma = std::move(forma);
    return m;
}


JelentesAdat JelentesAdat::lekerdezes(const db::Database& db, const QString& sql, const QVariantList& params)
{
    JelentesAdat a;
    a.sorok = db.query(sql, params, &a.oszlopok);
    return a;
}

JelentesAdat JelentesAdat::modell(const QAbstractItemModel& model)
{
    JelentesAdat a;
    for (int c = 0; c < model.columnCount(); ++c)
        a.oszlopok.append(model.headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < model.rowCount(); ++r) {
        QVariantList sor;
        for (int c = 0; c < model.columnCount(); ++c) {
            const QModelIndex i = model.index(r, c);
            // The edit value comes first because it keeps a number a number, which the totals
            // need; the shown text stands in only where the model gives no edit value.
            const QVariant v = model.data(i, Qt::EditRole);
            sor.append(v.isValid() ? v : model.data(i, Qt::DisplayRole));
        }
        a.sorok.append(sor);
    }
    return a;
}

Jelentes::Jelentes(JelentesTerv terv, JelentesAdat adat) : m_terv(std::move(terv)), m_adat(std::move(adat)) {}

QList<Jelentes::Oldal> Jelentes::tordeles(int lapMagassag) const
{
    const JelentesTerv& t = m_terv;
    // The top of the page footer, and so the lowest point a band may reach: a page of 15000 twips
    // with a footer of 400 takes bands down to 14600.
    const int alja = lapMagassag - t.lapLab.magassag;

    // The columns whose totals a footer shows.
    QSet<QString> osszegzett;
    auto gyujt = [&](const JelentesSav& s) {
        for (const JelentesMezo& m : s.mezok)
            if (m.fajta == JelentesMezo::Fajta::Osszeg)
                osszegzett.insert(m.ertek);
    };
    for (const JelentesCsoport& g : t.csoportok)
        gyujt(g.lab);
    gyujt(t.jelentesLab);

    QList<Oldal> oldalak;
    Oldal oldal;
    int y = 0;
    // Where the page header ends. While y still equals it the page holds no other band, and tesz
    // then never breaks, or a band taller than the page would leave an empty page before it.
    int fejAlja = 0;
    auto ujOldal = [&] {
        oldal.clear();
        y = 0;
        if (t.lapFej.magassag > 0) {
            oldal.append({&t.lapFej, 0, -1, {}});
            y = t.lapFej.magassag;
        }
        fejAlja = y;
    };
    // The footer goes to its fixed place at the bottom, however far down the bands came. The last
    // page needs this call too, or it would never reach the list.
    auto oldalVege = [&] {
        if (t.lapLab.magassag > 0)
            oldal.append({&t.lapLab, alja, -1, {}});
        oldalak.append(oldal);
    };
    auto tesz = [&](const JelentesSav& s, int sor, const QHash<QString, double>& osszegek) {
        if (s.magassag <= 0)
            return;
        // A band that does not fit goes onto the next page; one taller than
        // a whole page stands on a page of its own.
        if (y + s.magassag > alja && y > fejAlja) {
            oldalVege();
            ujOldal();
        }
        oldal.append({&s, y, sor, osszegek});
        y += s.magassag;
    };

    QList<int> csoportOszlop;
    // A name that is not among the columns gives -1, for which ertek returns an invalid value in
    // every row: such a group never changes by itself.
    for (const JelentesCsoport& g : t.csoportok)
        csoportOszlop.append(int(m_adat.oszlopok.indexOf(g.oszlop)));
    QList<QHash<QString, double>> csoportOssz(t.csoportok.size());
    QHash<QString, double> mindOssz;
    auto ertek = [&](int sor, int oszlop) {
        return oszlop >= 0 && oszlop < m_adat.sorok.at(sor).size() ? m_adat.sorok.at(sor).at(oszlop) : QVariant();
    };

    ujOldal();
    tesz(t.jelentesFej, -1, {});
    const int n = int(m_adat.sorok.size());
    for (int r = 0; r < n; ++r) {
        // The outermost group whose value changes here closes the groups
        // inside it too.
        int valtozo = int(t.csoportok.size());
        // With two groups, a change in the outer one gives 0 and closes both, a change in the
        // inner one alone gives 1, and no change leaves 2, so that neither loop below runs. The
        // first row opens every group.
        for (int g = 0; g < t.csoportok.size(); ++g)
            if (r == 0 || ertek(r, csoportOszlop.at(g)) != ertek(r - 1, csoportOszlop.at(g))) {
                valtozo = g;
                break;
            }
        // Footers go from the innermost outwards and take row r - 1, the last of the closing
        // group. This must come before row r is added to the totals.
        if (r > 0)
            for (int g = int(t.csoportok.size()) - 1; g >= valtozo; --g) {
                tesz(t.csoportok.at(g).lab, r - 1, csoportOssz.at(g));
                // The placed footer holds its own copy of the totals, so clearing them here does
                // not touch it.
                csoportOssz[g].clear();
            }
        for (int g = valtozo; g < t.csoportok.size(); ++g)
            tesz(t.csoportok.at(g).fej, r, {});

        // Each row is added to every level at once, so clearing an inner group leaves the outer
        // totals whole. A missing or non-numeric value counts as 0.
        for (const QString& o : osszegzett) {
            const double v = ertek(r, int(m_adat.oszlopok.indexOf(o))).toDouble();
            mindOssz[o] += v;
            for (auto& cs : csoportOssz)
                cs[o] += v;
        }
        tesz(t.reszlet, r, {});
    }
    // The last groups have no following row to close them. With no rows none was opened, and only
    // the report header and footer are placed.
    if (n > 0)
        for (int g = int(t.csoportok.size()) - 1; g >= 0; --g)
            tesz(t.csoportok.at(g).lab, n - 1, csoportOssz.at(g));
    tesz(t.jelentesLab, -1, mindOssz);
    oldalVege();
    return oldalak;
}

int Jelentes::lapokSzama(int lapMagassag) const
{
    return int(tordeles(lapMagassag).size());
}

QString Jelentes::mezoSzoveg(const JelentesMezo& m, const Elhelyezes& e, int lap, int lapok) const
{
    auto forma = [&](const QVariant& v) { return m.forma ? m.forma(v) : v.toString(); };
    switch (m.fajta) {
    case JelentesMezo::Fajta::Szoveg: return m.ertek;
    case JelentesMezo::Fajta::Oszlop: {
        const int o = int(m_adat.oszlopok.indexOf(m.ertek));
        // Bands placed without a row, such as the page header, have -1 here and show column fields
        // empty, as does an unknown column or a row too short.
        if (e.sor < 0 || o < 0 || o >= m_adat.sorok.at(e.sor).size())
            return {};
        return forma(m_adat.sorok.at(e.sor).at(o));
    }
    // Only footers are placed with totals; in another band the lookup finds nothing and the field
    // shows 0.
    case JelentesMezo::Fajta::Osszeg: return forma(e.osszegek.value(m.ertek));
    case JelentesMezo::Fajta::Lapszam: {
        QString s = m.ertek;
        s.replace(QLatin1String("%1"), QString::number(lap));
        s.replace(QLatin1String("%2"), QString::number(lapok));
        return s;
    }
    }
    return {};
}

void Jelentes::savRajzol(QPainter& p, const Elhelyezes& e, double kepPont, int lap, int lapok) const
{
    auto px = [kepPont](int twips) { return twips * kepPont; };
    for (const JelentesMezo& m : e.sav->mezok) {
        QFont f(m.betuCsalad.isEmpty() ? m_terv.betuCsalad : m.betuCsalad);
        f.setPointSizeF(m.pont);
        f.setBold(m.felkover);
        f.setUnderline(m.alahuzott);
        p.setPen(Qt::black);
        const QRectF r(px(m.bal), px(e.y + m.felso), px(m.szelesseg), px(m.magassag));
        szovegRajz(p, r.toRect(), int(m.igazitas | Qt::AlignVCenter) | Qt::TextSingleLine, mezoSzoveg(m, e, lap, lapok), f);
    }
    for (const VonalTerv& v : e.sav->vonalak) {
        // At 96 dpi 15 twips are one pixel and 30 are two.
        p.setPen(QPen(Qt::black, px(v.vastag ? 30 : 15)));
        p.drawLine(QPointF(px(v.x1), px(e.y + v.y1)), QPointF(px(v.x2), px(e.y + v.y2)));
    }
}

bool Jelentes::rajzol(QPainter& painter, QPagedPaintDevice& device) const
{
    const double kepPont = device.logicalDpiY() / 1440.0; // device pixels a twip
    // The report's own margins: the painting starts where they end, and the
    // bands fill the page between them.
    int magassag = int(painter.viewport().height() / kepPont);
    painter.save();
    if (m_terv.margo > 0) {
        // The painter's origin already lies at the layout's own margin, so only the difference is
        // added: a margo of 1000 twips over a device margin of 600 moves it by 400. The height is
        // then counted from the full sheet, less the larger of the two margins at top and bottom.
        const QPageLayout lap = device.pageLayout();
        const QMarginsF eszkoz = lap.margins(QPageLayout::Point) * 20; // twips
        const double bal = std::max<double>(m_terv.margo, eszkoz.left());
        const double fent = std::max<double>(m_terv.margo, eszkoz.top());
        const double lent = std::max<double>(m_terv.margo, eszkoz.bottom());
        painter.translate((bal - eszkoz.left()) * kepPont, (fent - eszkoz.top()) * kepPont);
        magassag = int(lap.fullRect(QPageLayout::Point).height() * 20 - fent - lent);
    }
    const QList<Oldal> oldalak = tordeles(magassag);
    for (int i = 0; i < oldalak.size(); ++i) {
        // The device starts with a page open, so the first one asks for none. On a failure the
        // pages already painted stay with the device.
        if (i > 0 && !device.newPage()) {
            painter.restore();
            return false;
        }
        for (const Elhelyezes& e : oldalak.at(i))
            savRajzol(painter, e, kepPont, i + 1, int(oldalak.size()));
    }
    painter.restore();
    return true;
}

bool Jelentes::nyomtatas() const
{
    return Printer::instance().printPages(
        [this](QPainter& p, QPagedPaintDevice& d) { return rajzol(p, d); }, m_terv.irany, m_terv.cim);
}

bool Jelentes::pdfMentes(QIODevice& ki) const
{
    return paintPdf(ki, m_terv.irany, m_terv.cim, [this](QPainter& p, QPagedPaintDevice& d) { return rajzol(p, d); });
}

bool Jelentes::pdfMentes(const QString& fajl, QString* ok) const
{
    // Written whole or not at all, as a new file put in the name's place: a
    // failed save leaves no half file, a link at the name is replaced, and
    // none of the data folder's own files is ever written.
    // The pages are made first, so that a failure to write is the disk's,
    // told by what the system said of it.
    desktop::OutsideFile uj(fajl, QDir::currentPath());
    QByteArray pdf;
    QBuffer puffer(&pdf);
    // Each step runs only if the one before succeeded, so commit is reached only with the whole
    // PDF written. QBuffer writes straight into pdf, so the bytes are there without closing it.
    const bool kesz = uj.isOpen() && puffer.open(QIODevice::WriteOnly) && pdfMentes(puffer) && uj.write(pdf) && uj.commit();
    if (!kesz && ok)
        *ok = uj.failure();
    return kesz;
}

} // namespace print
