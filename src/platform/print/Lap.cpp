#include "platform/print/Lap.h"

#include "platform/desktop/Services.h"
#include "platform/forms/Ekezetek.h"
#include "platform/forms/VbEgysegek.h"
#include "platform/forms/Vedelem.h"
#include "platform/print/Printer.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace print {

namespace {
constexpr int kGombSzeles = 1500; // twips: wide enough for "Nyomtatás" beside its picture
constexpr int kGombMagas = 615;
constexpr int kMargo = 120;
constexpr int kGombFelso = 0;     // above the headings that start at 600 twips

// A label of the page: an underlined caption draws its line under the whole
// text at one height, as the printed page does.
class LapCimke : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (!font().underline() || wordWrap()) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        szovegRajz(p, contentsRect(), int(alignment()), text(), font());
    }
};

// The page itself: a white sheet with the layout's lines, under its labels.
// It is what prints, and what a window larger than the screen scrolls.
class Oldal : public QWidget {
public:
    Oldal(const QList<VonalTerv>& vonalak, QWidget* ablak) : QWidget(ablak), m_vonalak(vonalak)
    {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        setPalette(pal);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (const VonalTerv& v : m_vonalak) {
            p.setPen(QPen(Qt::black, v.vastag ? 2 : 1));
            p.drawLine(forms::twip(v.x1), forms::twip(v.y1), forms::twip(v.x2), forms::twip(v.y2));
        }
    }

private:
    const QList<VonalTerv>& m_vonalak;
};

// The type sizes of the old forms are whole pixels at 96 dpi (9.75 points
// are 13 pixels); the page keeps them in pixels, so that it lays out the
// same on every screen and scales as one piece onto the paper.
QFont betu(const LapTerv& lap, const CimkeTerv& c)
{
    // The window's default font: the old forms' MS Sans Serif 8.25.
    QFont f(c.pont > 0 ? lap.betuCsalad : QStringLiteral("Sans Serif"));
    f.setPixelSize(qRound((c.pont > 0 ? c.pont : 8.25) * 96.0 / 72.0));
    f.setBold(c.felkover);
    f.setUnderline(c.alahuzott);
    return f;
}
} // namespace

Lap::Lap(LapTerv terv, QWidget* parent) : forms::Ablak(parent), m_terv(std::move(terv))
{
    setObjectName(m_terv.nev);
    setWindowTitle(m_terv.cim);
    if (m_terv.keret)
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    else
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The whole page is the window's client area: what shows is what prints.
    const QSize meret(forms::twip(m_terv.szelesseg), forms::twip(m_terv.magassag));
    setFixedSize(meret);
    m_oldal = new Oldal(m_terv.vonalak, this);
    m_oldal->setFixedSize(meret);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    for (const CimkeTerv& t : std::as_const(m_terv.cimkek)) {
        auto* l = new LapCimke(m_oldal);
        l->setObjectName(t.nev);
        l->setTextFormat(Qt::PlainText);
        l->setFont(betu(m_terv, t));
        l->setAlignment(t.igazitas | Qt::AlignTop);
        l->setText(t.felirat);
        if (t.szin.isValid()) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, t.szin);
            l->setPalette(p);
        }
        // The accents over capitals rise above the font's ascent: the label
        // grows upwards by that much, its text staying where the layout puts it.
        const int ekezet = forms::ekezetTobblet(l->fontMetrics());
        l->setContentsMargins(0, ekezet, 0, 0);
        Cimke c{l, &t, forms::twip(t.bal)};
        if (t.szelesseg > 0) {
            l->setWordWrap(t.sorok > 1);
            l->setGeometry(forms::twip(t.bal), forms::twip(t.felso) - ekezet, forms::twip(t.szelesseg),
                           t.sorok * l->fontMetrics().height() + ekezet);
        } else {
            // A label that sizes to its text keeps the edge (or the centre)
            // that its alignment names, as it stood with its design caption.
            l->adjustSize();
            if (t.igazitas & Qt::AlignRight)
                c.horgony += l->width();
            else if (t.igazitas & Qt::AlignHCenter)
                c.horgony += l->width() / 2;
            igazit(c);
        }
        m_cimkek.insert(t.nev, c);
    }

    auto gomb = [this](const QString& nev, const QString& felirat, const QIcon& kep, int sorszam) {
        auto* b = new QPushButton(kep, felirat, m_oldal);
        b->setObjectName(nev);
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: #00ffff; color: black; }"));
        b->setFocusPolicy(Qt::TabFocus);
        b->setAutoDefault(false);
        const int jobb = m_terv.szelesseg - kMargo - (2 - sorszam) * kGombSzeles;
        b->setGeometry(forms::twipRect(jobb - kGombSzeles, kGombFelso, kGombSzeles, kGombMagas));
        return b;
    };
    m_tovabb = gomb(QStringLiteral("Command1"), QStringLiteral("Tovább"), style()->standardIcon(QStyle::SP_ArrowForward), 0);
    m_nyomtat = gomb(QStringLiteral("Command2"), m_terv.nyomtatGomb,
                     QIcon::fromTheme(QStringLiteral("document-print"), style()->standardIcon(QStyle::SP_FileIcon)), 1);
    m_megse = gomb(QStringLiteral("Command3"), QStringLiteral("Mégse"), style()->standardIcon(QStyle::SP_DialogCancelButton), 2);
    forms::parancs(m_tovabb, &QPushButton::clicked, this, &Lap::tovabb);
    forms::parancs(m_nyomtat, &QPushButton::clicked, this, &Lap::nyomtat);
    forms::parancs(m_megse, &QPushButton::clicked, this, &Lap::megse);
    // Closed, the page forgets what was written into it.
    connect(this, &forms::Ablak::bezarva, this, [this] { m_betoltve = false; });
}

Lap::~Lap() = default;

void Lap::felirat(const QString& cimke, const QString& szoveg)
{
    if (!m_betoltve)
        lapBetoltese();
    auto it = m_cimkek.find(cimke);
    if (it == m_cimkek.end()) {
        qWarning("%s: no label %s", qPrintable(objectName()), qPrintable(cimke));
        return;
    }
    it->label->setText(szoveg);
    igazit(*it);
}

QString Lap::felirat(const QString& cimke) const
{
    const auto it = m_cimkek.constFind(cimke);
    return it == m_cimkek.constEnd() ? QString() : it->label->text();
}

void Lap::betoltes()
{
    if (!m_betoltve)
        lapBetoltese();
    // Every page opens centred on the screen.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void Lap::lapBetoltese()
{
    m_betoltve = true;
    for (Cimke& c : m_cimkek) {
        c.label->setText(c.terv->felirat);
        igazit(c);
    }
    gombokLathatok(true);
    lapBetoltve();
}

void Lap::igazit(Cimke& c)
{
    if (c.terv->szelesseg > 0)
        return;
    QLabel* l = c.label;
    l->adjustSize();
    int bal = c.horgony;
    if (c.terv->igazitas & Qt::AlignRight)
        bal -= l->width();
    else if (c.terv->igazitas & Qt::AlignHCenter)
        bal -= l->width() / 2;
    l->move(bal, forms::twip(c.terv->felso) - l->contentsMargins().top());
}

void Lap::gombokLathatok(bool lathato)
{
    m_tovabb->setVisible(lathato);
    m_nyomtat->setVisible(lathato);
    m_megse->setVisible(lathato);
}

void Lap::tovabb()
{
    bezaras();
}

void Lap::megse()
{
    megszakitva();
    bezaras();
}

void Lap::nyomtat()
{
    desktop::Prompts& prompts = desktop::Services::prompts();
    Printer& printer = Printer::instance();
    prompts.setBusy(true);
    // The buttons do not belong on the paper. The window's border never
    // reaches it: the page itself is printed, not the window around it.
    gombokLathatok(false);
    printer.setOrientation(m_terv.irany); // a printer that is not there fails below
    if (!printer.printWidget(*m_oldal, jobName(*this))) {
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(m_terv.hibaUzenet, m_terv.hibaCim, m_terv.hibaIkon);
        gombokLathatok(true);
        m_tovabb->setFocus();
        return;
    }
    printer.setOrientation(QPageLayout::Portrait);
    gombokLathatok(true);
    // Hiding the buttons took the focus away; it comes back on "Tovább",
    // so that Enter after printing goes on (to the next page of a list).
    m_tovabb->setFocus();
    prompts.setBusy(false);
}

} // namespace print
