#include "maintenance/Form1.h"
#include "ui_Form1.h"

#include "maintenance/FajlMegujitas.h"
#include "platform/desktop/FileErrors.h"
#include "platform/db/FileNames.h"
#include "platform/desktop/FolderLock.h"
#include "platform/desktop/Services.h"
#include "platform/forms/VbEgysegek.h"
#include "platform/forms/Vedelem.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <cerrno>
#include <map>
#include <sys/stat.h>

namespace dobrix {

using desktop::Prompts;
using desktop::Services;

namespace {

const QString kForras = QStringLiteral("Dobrix");

QString fajlNevBejegyzesbol(const QString& bejegyzes)
{
    const int per = bejegyzes.lastIndexOf(QLatin1Char('\\'));
    return per < 0 ? bejegyzes : bejegyzes.mid(per + 1);
}

bool kihagyottBejegyzes(const QString& bejegyzes)
{
    return bejegyzes.left(2).toUpper() == QLatin1String("C:");
}

void szin(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Button, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

Form1::Form1(QString munkaMappa, QString programMappa, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::Form1>()), m_munkaMappa(std::move(munkaMappa)),
      m_programMappa(std::move(programMappa))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(forms::twip(6375), forms::twip(3150));
    szin(this, QColor(192, 255, 192));
    for (QPushButton* b : {ui->Command1, ui->Command2})
        szin(b, QColor(0, 192, 0));
    ui->Command1->setDefault(true);
    ui->Command2->setAutoDefault(false);
    ui->Label2->setText(QStringLiteral("Dobrix02 - ") + webcim(m_programMappa));
    ui->Label2->adjustSize();
    forms::parancs(ui->Command1, &QPushButton::clicked, this, [this] {
        m_lista = fajlLista();
        AdatbazisFrissites();
    });
    connect(ui->Command2, &QPushButton::clicked, this, &Form1::close);
}

Form1::~Form1() = default;

bool Form1::azonnaliInditas(const QStringList& argumentumok)
{
    return argumentumok.join(QLatin1Char(' ')).toLower() == QLatin1String("/s");
}

QStringList Form1::fajlLista()
{
    return {QStringLiteral("betarol.mdb"),      QStringLiteral("polvex.qxb"),
            QStringLiteral("ZirInterface.qxb"), QStringLiteral("kitarol.mdb"),
            QStringLiteral("parameter.mdb"),    QStringLiteral("parameter.qxb"),
            QStringLiteral("lszamla.mdb"),      QStringLiteral("regiszt.mdb")};
}

QString Form1::webcim(const QString& programMappa)
{
    const QSettings ini(QDir(programMappa).filePath(QStringLiteral("polvexw.ini")), QSettings::IniFormat);
    return ini.value(QStringLiteral("Dobrix/Weblap")).toString();
}

void Form1::closeEvent(QCloseEvent* e)
{
    if (m_fut)
        e->ignore(); // no close while a run is under way
    else
        QDialog::closeEvent(e);
}

void Form1::reject()
{
    if (!m_fut)
        QDialog::reject();
}

void Form1::esemenyek()
{
    QCoreApplication::processEvents();
}

// The error prompt: Yes goes on, No ends the run.
bool Form1::folytatja(const Hiba& h)
{
    auto& p = Services::prompts();
    p.setBusy(false);
    const bool igen = p.ask(h.forras + QLatin1Char('\n') + h.leiras + QLatin1Char('\n') +
                                QStringLiteral("Folytatja a futtatást?"),
                            QStringLiteral("Hiba!"), Prompts::Buttons::YesNo, Prompts::Icon::Critical) ==
                      Prompts::Answer::Yes;
    if (igen)
        p.setBusy(true);
    else
        vege();
    return igen;
}

void Form1::vege()
{
    ui->Command1->setEnabled(true);
    ui->Command2->setEnabled(true);
    Services::prompts().setBusy(false);
    m_fut = false;
}

// A failure whose cause does not pass by itself (the data folder cannot be
// written: read-only, no right to it, a full disk) at a step that every
// later one needs: asked once; on Yes too the run cannot go on, and says so.
void Form1::nemFolytathato(const Hiba& h)
{
    if (!folytatja(h))
        return;
    vege();
    Services::prompts().message(QStringLiteral("A karbantartás nem folytatható, amíg ez az ok fennáll: egy adatbázis "
                                               "sem újult meg, minden fájl változatlan maradt."),
                                kForras, Prompts::Icon::Warning);
}

namespace {

// Names, each between Hungarian quotes, the first few of them.
QString felsorolas(const QStringList& nevek)
{
    constexpr qsizetype kLegfeljebb = 12;
    QStringList out;
    for (const QString& n : nevek.mid(0, kLegfeljebb))
        out.append(QStringLiteral("„%1”").arg(n));
    QString szoveg = out.join(QStringLiteral(", "));
    if (nevek.size() > kLegfeljebb)
        szoveg += QStringLiteral(" és még %1").arg(nevek.size() - kLegfeljebb);
    return szoveg;
}

} // namespace

// The question of a working file that is none of the program's, or whose
// renewal would leave data in the backup only.
QString Form1::elteresKerdes(const QString& bejegyzes, const Elteres& e) const
{
    QStringList sorok;
    if (!e.hianyzoTablak.isEmpty())
        sorok.append(QStringLiteral("A(z) %1 nem a program adatbázisa: hiányzik belőle a(z) %2 tábla.")
                         .arg(bejegyzes, felsorolas(e.hianyzoTablak)));
    if (!e.atNemKerulo.isEmpty())
        sorok.append(QStringLiteral("A(z) %1 megújításakor ezek nem kerülnek át a friss adatbázisba, adataik csak a "
                                    "mentésben maradnak meg: %2.")
                         .arg(bejegyzes, felsorolas(e.atNemKerulo)));
    sorok.append(QStringLiteral("Igen: a fájl a(z) %1 mentési mappába kerül, a helyére a program friss adatbázisa. "
                                "Nem: a futtatás véget ér, és minden fájl változatlan marad.")
                     .arg(QFileInfo(m_mentesiMappa).fileName()));
    return sorok.join(QLatin1Char('\n'));
}

// One run's state: the working files locked for it, the tables whose data
// did not come back, what the fresh copies lack of each working file, and
// the files that lie in its backup folder.
struct Form1::Futas {
    std::map<QString, std::unique_ptr<FajlMegujitas>> munkak;
    QStringList sikertelen;
    std::map<QString, QStringList> atNemKerulo; // by entry, until the file is renewed
    QStringList nemKerultAt;                    // "kitarol.mdb: Címzett.Regi (oszlop)"
    QStringList mentve;
    // The backups whose owner, group or both this run could not give.
    QStringList sajatTulajdonos, sajatCsoport, sajatMindketto;
};

void Form1::AdatbazisFrissites()
{
    if (m_lista.isEmpty())
        m_lista = fajlLista();
    auto& prompts = Services::prompts();
    prompts.setBusy(true);
    m_fut = true;
    // However the run ends (an exception too), the window is usable after it.
    const auto futasUtan = qScopeGuard([this] {
        if (m_fut)
            vege();
    });
    ui->Command1->setEnabled(false);
    ui->Command2->setEnabled(false);
    ui->pb1->setRange(0, int(m_lista.size()));
    ui->pb1->setValue(0);

    desktop::FolderLock zar;
    if (!mappaZarolas(zar))
        return;
    // Nobody else holds the folder now: what a killed run left goes.
    FajlMegujitas::maradekTorles(m_munkaMappa);
    Futas futas;
    if (!elokeszites(futas) || !mentesiMappaLetrehozas())
        return;
    for (const QString& bejegyzes : m_lista)
        if (!fajlLepesek(bejegyzes, futas))
            return;
    // Last of all: the backup folder is complete.
    try {
        mentesLezaras(m_mentesiMappa, futas.mentve);
    } catch (const Hiba& h) {
        if (!folytatja(h))
            return;
    }

    zar.release();
    vege();
    if (!futas.sikertelen.isEmpty())
        prompts.message(QStringLiteral("Ezeknek a tábláknak az adatai nem másolódtak vissza; a régi adatok a(z) %1 "
                                       "mappában megvannak:\n%2")
                            .arg(QFileInfo(m_mentesiMappa).fileName(), futas.sikertelen.join(QLatin1Char('\n'))),
                        QStringLiteral("Dobrix"), Prompts::Icon::Warning);
    if (!futas.nemKerultAt.isEmpty())
        prompts.message(QStringLiteral("Ezek a táblák és oszlopok nem kerültek át a megújított adatbázisokba; adataik a(z) "
                                       "%1 mappában megvannak:\n%2")
                            .arg(QFileInfo(m_mentesiMappa).fileName(), futas.nemKerultAt.join(QLatin1Char('\n'))),
                        QStringLiteral("Dobrix"), Prompts::Icon::Warning);
    // What the backups lack of their files' owner and group, each told as it is.
    const struct {
        const QStringList& mentesek;
        QString kie;
        QString mi;
    } sajatok[] = {{futas.sajatTulajdonos, QStringLiteral("felhasználóé"), QStringLiteral("tulajdonosa")},
                   {futas.sajatCsoport, QStringLiteral("felhasználó csoportjáé"), QStringLiteral("csoportja")},
                   {futas.sajatMindketto, QStringLiteral("felhasználóé és csoportjáé"),
                    QStringLiteral("tulajdonosa és csoportja")}};
    for (const auto& sajat : sajatok)
        if (!sajat.mentesek.isEmpty())
            prompts.message(QStringLiteral("Ezek a mentések a Dobrixot futtató %1 lettek, mert az eredeti fájlok %2 nem "
                                           "adható vissza; a(z) %3 mappában:\n%4")
                                .arg(sajat.kie, sajat.mi, QFileInfo(m_mentesiMappa).fileName(), sajat.mentesek.join(QLatin1Char('\n'))),
                            QStringLiteral("Dobrix"), Prompts::Icon::Warning);
    prompts.message(QStringLiteral("Karbantartás vége!"), QStringLiteral("Dobrix"), Prompts::Icon::Information);
}

bool Form1::mappaZarolas(desktop::FolderLock& zar)
{
    // No file is renewed while a PolvexW works on the folder: asked again
    // until it has ended. A lock file that cannot be written is no lock that
    // passes: asked once.
    for (;;) {
        const auto eredmeny = zar.take(m_munkaMappa, desktop::FolderLock::Kind::Exclusive);
        if (eredmeny == desktop::FolderLock::Result::Taken)
            return true;
        if (eredmeny != desktop::FolderLock::Result::Held) {
            nemFolytathato({kForras, QStringLiteral("Az adatmappa zárolófájlja (%1) nem nyitható meg írásra: %2. Amíg "
                                                    "nem zárolható, egy adatbázis sem újítható meg.")
                                         .arg(QDir(m_munkaMappa).filePath(desktop::FolderLock::fileName()), zar.failure())});
            return false;
        }
        if (!folytatja({kForras, QStringLiteral("A PolvexW fut ezen az adatmappán (%1), ezért egy adatbázis sem "
                                                "újítható meg. Lépjen ki minden PolvexW programból, majd folytassa!")
                                     .arg(m_munkaMappa)}))
            return false;
    }
}

bool Form1::elokeszites(Futas& futas)
{
    // Every fresh copy is checked, and every working file locked, before
    // anything is moved. A file that fails is passed over on Yes.
    const QDir munka(m_munkaMappa);
    const QString frissMappa = QDir(m_programMappa).filePath(QStringLiteral("Data"));
    m_mentesiMappa = munka.filePath(QStringLiteral("SAVE-") +
                                    Services::clock().now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    for (const QString& bejegyzes : m_lista) {
        if (kihagyottBejegyzes(bejegyzes))
            continue;
        const QString friss = QDir(frissMappa).filePath(fajlNevBejegyzesbol(bejegyzes));
        try {
            frissEllenorzes(friss);
        } catch (const Hiba& h) {
            if (!folytatja(h))
                return false;
            continue;
        }
        QString munkaFajl = db::findFileNoCase(m_munkaMappa, bejegyzes);
        if (munkaFajl.isEmpty())
            munkaFajl = munka.filePath(bejegyzes);
        auto m = std::make_unique<FajlMegujitas>(munkaFajl, QDir(m_mentesiMappa).filePath(bejegyzes), friss);
        try {
            if (m->letezik()) {
                m->zarolas();
                // Another program's database, or data that would stay in the
                // backup only: Yes renews it, No leaves every file as it is.
                const Elteres e = m->elteres();
                if (!e.ures() && !folytatja({kForras, elteresKerdes(bejegyzes, e)}))
                    return false;
                futas.atNemKerulo[bejegyzes] = e.atNemKerulo;
            }
        } catch (const Hiba& h) {
            if (!folytatja(h))
                return false;
            continue;
        }
        futas.munkak[bejegyzes] = std::move(m);
    }
    return true;
}

bool Form1::mentesiMappaLetrehozas()
{
    // A folder of that name already there: Yes uses it. One that cannot be
    // made (the data folder cannot be written) is asked once: without it no
    // file is renewed.
    if (::mkdir(QFile::encodeName(m_mentesiMappa).constData(), 0777) == 0)
        return true;
    const int hiba = errno;
    const Hiba h{kForras, QStringLiteral("A mentési mappa nem hozható létre: %1 (%2)")
                              .arg(m_mentesiMappa, desktop::writeErrorText(hiba))};
    if (hiba == EEXIST)
        return folytatja(h);
    nemFolytathato(h);
    return false;
}

bool Form1::fajlLepesek(const QString& bejegyzes, Futas& futas)
{
    ui->l1->setText(QStringLiteral("Adatbázis :") + bejegyzes);
    esemenyek();
    if (kihagyottBejegyzes(bejegyzes))
        return true;
    const auto it = futas.munkak.find(bejegyzes);
    if (it != futas.munkak.end()) {
        FajlMegujitas& m = *it->second;
        try {
            const bool volt = m.letezik();
            if (volt) {
                m.mentes();
                futas.mentve.append(bejegyzes);
                if (!m.mentesTulajdonosa() || !m.mentesCsoportja())
                    (m.mentesCsoportja()     ? futas.sajatTulajdonos
                     : m.mentesTulajdonosa() ? futas.sajatCsoport
                                             : futas.sajatMindketto)
                        .append(bejegyzes);
            }
            m.ujFajl();
            if (volt) {
                ui->Label1->clear();
                m.tablak([this](int darab) { tablakKezdete(darab); }, [this](const TablaLepes& t) { tablaLepes(t); },
                         [this] { tablaVege(); });
            }
            m.csere();
            futas.sikertelen += m.sikertelen();
            for (const QString& n : futas.atNemKerulo[bejegyzes])
                futas.nemKerultAt.append(QStringLiteral("%1: %2").arg(fajlNevBejegyzesbol(bejegyzes), n));
        } catch (const Hiba& h) {
            m.elvetes(); // the working file stays as it was
            if (!folytatja(h))
                return false;
        }
        futas.munkak.erase(it); // gives up the file's lock
    }
    ui->pb1->setValue(ui->pb1->value() + 1);
    ui->Label1->setText(QStringLiteral("Adatbázis másolása..."));
    esemenyek();
    ui->Label1->clear();
    esemenyek();
    return true;
}

void Form1::tablakKezdete(int darab)
{
    ui->pb2->setRange(0, darab);
    ui->pb2->setValue(0);
}

void Form1::tablaLepes(const TablaLepes& t)
{
    ui->l2->setText(QStringLiteral("Tábla :") + t.nev);
    esemenyek();
    if (t.masolando) {
        ui->Label1->setText(QStringLiteral("Adatok másolása..."));
        esemenyek();
    }
}

void Form1::tablaVege()
{
    ui->Label1->clear();
    esemenyek();
    ui->pb2->setValue(ui->pb2->value() + 1);
}

} // namespace dobrix
