// munkaallomas: one workstation of PolvexW, for the tests of several
// workstations on one data folder and of a workstation killed mid-work.
// It runs the program's own start (PolvexWFuttatas) in the current folder
// (the data folder, which is the program folder too), logs in as
// terheles::kFelhasznalo and then does, as a user does
// through the windows, a given number of operations picked at random from
// those named:
//
//     munkaallomas NAME OPS COUNT [SEED]
//
//     rendeles   a purchase order line with its number ("Rendelés raktárba", "Új adat")
//     bevet      a receipt line of an article posted ("Bevétel", the article picked,
//                a quantity typed, "OK - Készletezés")
//     atnevezes  one of this workstation's own articles renamed over its lines
//                ("Cikktörzs (készlet)", the new name, "Be-Ki átírás!", "ok")
//     import     an exchange file of its own copied in and booked ("Adat beolvasása
//                (adat import)", "Készletezés (adatimport)")
//     bizonylat  a receipt posted as "bevet" does, then its receipt document made
//                ("Nyomtatás (Bizonylat)", "Kéri a bizonylat kiállítását?"), the page
//                closed with "Tovább"
//
//     munkaallomas NAME lepesek 0
//
// does instead the steps that its standard input gives, one a line, in the
// receipt window, and logs "kesz <step> [<line's rowid>]" once each is done,
// so that a test drives two workstations step by step:
//
//     bevet-uj QTY   the receipt window opened with a new line ("Igen"), a
//                    name and QTY typed into it, nothing posted
//     bevet-nyit     the receipt window opened on the last line ("Nem")
//     torles         "Törlés (bevétel tétel)", "Igen"
//     ujadat         "Új adat"
//     cikk ROWID QTY the article ROWID picked into the line, QTY typed
//     konyvel        "OK - Készletezés"
//     kilep          "Kilépés"
//     vege           the run ends
//
// A lock or save message makes it try again, as the message asks, a few
// times. What it did goes to standard output, one line at a time (see
// Terheles.h), flushed at once, so that a killed run leaves its log whole.
#include "Terheles.h"

#include "app/Futtatas.h"
#include "app/PolvexFormX.h"
#include "articles/cikkszamform.h"
#include "exchange/AdatcsereAllomany.h"
#include "exchange/KivetelBeadasFormX.h"
#include "movements/UjZirFormX.h"
#include "orders/MegrendelesFormX.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/desktop/OutsideFile.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MagyarFeliratok.h"
#include "shell/ProgramErtekek.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unistd.h>

using desktop::Prompts;
using namespace polvex;

namespace {

void naplo(const QStringList& mezok)
{
    QString sor = mezok.join(QLatin1Char('\t'));
    sor.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fputs(sor.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The answers a user gives, the lock messages counted.
class Valaszok : public Prompts {
public:
    QString forrasMappa; // typed into the copy-in's folder box
    bool ujBevet = true; // the receipt window's opening question
    int zarak = 0;
    int varatlanok = 0;
    bool zarolt = false; // a lock or save message since the last reset

    // Another workstation's move that kept a store from happening: its
    // lock, or the row it deleted meanwhile.
    static bool zarUzenet(const QString& szoveg)
    {
        return szoveg.contains(QStringLiteral("Próbálja újra"), Qt::CaseInsensitive)
               || szoveg.contains(QStringLiteral("zárol"), Qt::CaseInsensitive)
               || szoveg.contains(QStringLiteral("munkahelyen törölték"), Qt::CaseInsensitive);
    }

    void showMessage(const QString& text, const QString& title, Icon) override
    {
        if (zarUzenet(text)) {
            ++zarak;
            zarolt = true;
            naplo({QStringLiteral("zar"), text, title});
            return;
        }
        if (text.startsWith(QStringLiteral("A másolás sikeres volt!")))
            return;
        // The copy-in met another workstation's hold on the exchange file:
        // its title asks to try again once the others let it go.
        if (text.startsWith(QStringLiteral("Nem sikerült a másolás!"))) {
            ++zarak;
            zarolt = true;
            naplo({QStringLiteral("zar"), text, title});
            return;
        }
        varatlan(text + QStringLiteral(" | ") + title);
    }
    Answer showQuestion(const QString& text, const QString& title, Buttons, Icon) override
    {
        if (text == QStringLiteral("Bevételez új árut?"))
            return ujBevet ? Answer::Yes : Answer::No;
        for (const char* igen : {"Indulhat az adat import készletezéssel?", "Biztosan átíratja a megnevezést a programmal?",
                                 "Kéri a bizonylat kiállítását?", "Törli a kijelölt bevétel tételsort?"})
            if (text == QString::fromUtf8(igen))
                return Answer::Yes;
        varatlan(text + QStringLiteral(" | ") + title);
        return Answer::No;
    }
    std::optional<QString> showInput(const QString& prompt, const QString& title, const QString&) override
    {
        if (prompt.startsWith(QStringLiteral("Kérem az állomány forrás helyét")))
            return forrasMappa;
        varatlan(prompt + QStringLiteral(" | ") + title);
        return std::nullopt;
    }
    std::optional<QString> showSaveFileName(const QString& title, const QString&, const QString&) override
    {
        varatlan(title);
        return std::nullopt;
    }
    void beep() override {}
    void setBusy(bool busy) override { m_busy = busy; }
    bool busy() const override { return m_busy; }

private:
public:
    void varatlan(const QString& mi)
    {
        ++varatlanok;
        naplo({QStringLiteral("varatlan"), mi});
    }

private:
    bool m_busy = false;
};

class Vege : public desktop::ProgramEnd {
public:
    void end(int code) override
    {
        naplo({QStringLiteral("programvege"), QString::number(code)});
        std::_Exit(4);
    }
};

// A database failure that no guard caught would end the program: here it
// is logged and the run ends with its own code.
class Alkalmazas : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const db::DbError& e) {
            naplo({QStringLiteral("kiszokott"), e.message()});
            std::_Exit(3);
        }
    }
};

void kattint(QWidget& ablak, const char* nev)
{
    auto* gomb = ablak.findChild<QAbstractButton*>(QLatin1String(nev));
    if (!gomb) {
        naplo({QStringLiteral("varatlan"), QStringLiteral("nincs gomb: ") + QLatin1String(nev)});
        std::_Exit(1);
    }
    gomb->click();
}
QLineEdit& doboz(QWidget& ablak, const char* nev)
{
    auto* d = ablak.findChild<QLineEdit*>(QLatin1String(nev));
    if (!d) {
        naplo({QStringLiteral("varatlan"), QStringLiteral("nincs doboz: ") + QLatin1String(nev)});
        std::_Exit(1);
    }
    return *d;
}

constexpr int kProbak = 25; // tries of a step that a lock made fail

// The driver's own reads and writes of the files, outside every window (the
// articles it works on, its exchange file, a document's number). Another
// workstation's commit can hold a file past the busy timeout on a busy
// machine: a lock met here is logged ("varakozas") and the step is tried
// again, as a user tries again after the program's lock message.
template <typename F>
auto sajatHozzaferes(const char* mi, QRandomGenerator& veletlen, F lepes) -> decltype(lepes())
{
    for (int p = 1;; ++p) {
        try {
            return lepes();
        } catch (const db::DbError& e) {
            if (e.ok() != db::DbError::Ok::Zarolt || p >= kProbak)
                throw;
            naplo({QStringLiteral("varakozas"), QLatin1String(mi), e.message()});
        }
        QThread::msleep(5 + veletlen.bounded(20u));
    }
}

class Munkaallomas {
public:
    Munkaallomas(QString nev, quint32 mag) : m_nev(std::move(nev)), m_veletlen(mag) {}

    // Before the start: the user's answers, and a document's print page
    // closed with "Tovább" once it shows.
    void elokeszit()
    {
        desktop::Services::setPrompts(&m_valaszok);
        desktop::Services::setProgramEnd(&m_vege);
        auto& lap = forms::Ablakok::peldany<BevBizNyomFormX>();
        QObject::connect(&lap, &forms::Ablak::megnyitva, &lap, [&lap] {
            QTimer::singleShot(0, &lap, [&lap] {
                if (lap.isVisible())
                    kattint(lap, "Command1");
            });
        });
    }

    // Once the main window is open: the login.
    bool belep()
    {
        m_fo = &forms::Ablakok::peldany<PolvexFormX>();
        // The user file that another workstation holds for a moment is the
        // login's lock message: the name and the password are typed again.
        probalva([this] {
            m_fo->findChild<QComboBox*>(QStringLiteral("Combo1"))->setEditText(terheles::kFelhasznalo);
            m_fo->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(terheles::kJelszo);
            kattint(*m_fo, "Command1");
        });
        if (ertekek().FelhasznaloNev != terheles::kFelhasznalo)
            return false;
        const auto cikkek = sajatHozzaferes("cikkek", m_veletlen, [] {
            return db::Database::open(QStringLiteral("betarol.mdb"))
                ->query(QStringLiteral("SELECT rowid, \"cikkszám\" FROM \"Cikkszám\" ORDER BY rowid"));
        });
        for (const auto& r : cikkek) {
            const QString szam = r.at(1).toString();
            if (szam.startsWith(terheles::kBevetCikk))
                m_bevetCikkek.append(r.at(0).toLongLong());
            else if (szam.startsWith(terheles::kAtnevezesCikk + m_nev + QLatin1Char('-')))
                m_sajatCikkek.append(r.at(0).toLongLong());
        }
        m_csereMappa = QDir::current().filePath(QStringLiteral("csere-") + m_nev);
        QDir().mkpath(m_csereMappa);
        m_valaszok.forrasMappa = m_csereMappa;
        return true;
    }

    void futtat(const QStringList& muveletek, int darab)
    {
        for (int i = 1; i <= darab; ++i) {
            const QString m = muveletek.at(int(m_veletlen.bounded(quint32(muveletek.size()))));
            naplo({QStringLiteral("muvelet"), m, QString::number(i)});
            if (m == QLatin1String("rendeles"))
                rendeles();
            else if (m == QLatin1String("bevet"))
                bevet(false);
            else if (m == QLatin1String("bizonylat"))
                bevet(true);
            else if (m == QLatin1String("atnevezes"))
                atnevezes();
            else if (m == QLatin1String("import"))
                import();
        }
    }

    int kod() const { return m_valaszok.varatlanok > 0 ? 2 : 0; }

    // The steps of standard input (see the head of this file), each run
    // from the event loop: a step that opens the receipt window blocks in
    // its loop, where the next steps run.
    void lepesenkent()
    {
        QSocketNotifier bemenet(0, QSocketNotifier::Read);
        QEventLoop hurok;
        QByteArray puffer;
        QObject::connect(&bemenet, &QSocketNotifier::activated, &bemenet, [&] {
            char b[512];
            const ssize_t n = ::read(0, b, sizeof b);
            if (n <= 0) {
                bemenet.setEnabled(false);
                hurok.quit();
                return;
            }
            puffer.append(b, int(n));
            for (qsizetype i; (i = puffer.indexOf('\n')) >= 0;) {
                const QStringList lepes = QString::fromUtf8(puffer.left(i)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
                puffer.remove(0, i + 1);
                if (lepes.value(0) == QLatin1String("vege"))
                    hurok.quit();
                else if (!lepes.isEmpty())
                    QTimer::singleShot(0, m_fo, [this, lepes] { bevetLepes(lepes); });
            }
        });
        hurok.exec();
    }

private:
    // Runs `lepes` in the window that the main window's menu item opens,
    // once it shows; the window is closed by its close box afterwards.
    // False when the window did not open.
    template <typename T>
    bool ablakban(const char* menuPont, const std::function<void(T&)>& lepes)
    {
        auto& w = forms::Ablakok::peldany<T>();
        auto futott = std::make_shared<bool>(false);
        const auto c = QObject::connect(&w, &forms::Ablak::megnyitva, &w, [&w, lepes, futott] {
            QTimer::singleShot(0, &w, [&w, lepes, futott] {
                if (*futott || !w.isVisible())
                    return;
                *futott = true;
                lepes(w);
                if (w.isVisible())
                    w.close();
            });
        });
        m_valaszok.zarolt = false;
        m_fo->menuPont(QString::fromLatin1(menuPont))->trigger();
        QObject::disconnect(c);
        return *futott;
    }

    // Runs a command until no lock message answers it (at most kProbak times).
    bool probalva(const std::function<void()>& parancs)
    {
        for (int p = 0; p < kProbak; ++p) {
            m_valaszok.zarolt = false;
            parancs();
            if (!m_valaszok.zarolt)
                return true;
            QThread::msleep(5 + m_veletlen.bounded(20u));
        }
        return false;
    }
    bool probalva(QWidget& ablak, const char* gomb)
    {
        return probalva([&] { kattint(ablak, gomb); });
    }

    void rendeles()
    {
        ablakban<MegrendelesBEFormX>("BeRendel", [this](MegrendelesBEFormX& w) {
            if (probalva(w, "Command2"))
                naplo({QStringLiteral("rendeles"), doboz(w, "Text1").text()});
            else
                naplo({QStringLiteral("feladva"), QStringLiteral("rendeles")});
        });
    }

    // A receipt posted; `bizonylattal` its receipt document made after it
    // ("Nyomtatás (Bizonylat)"), its page closed with "Tovább".
    void bevet(bool bizonylattal)
    {
        if (m_bevetCikkek.isEmpty())
            return;
        const qint64 cikk = m_bevetCikkek.at(int(m_veletlen.bounded(quint32(m_bevetCikkek.size()))));
        const int mennyiseg = 1 + int(m_veletlen.bounded(9u));
        ablakban<UjZirFormX>("ZirBe", [&](UjZirFormX& w) {
            // The new line could not be added: nothing to post into.
            if (m_valaszok.zarolt || !w.bevet().rs().hasCurrentRow() || !w.aru().moveToBookmark(cikk)) {
                naplo({QStringLiteral("feladva"), QStringLiteral("bevet")});
                return;
            }
            const auto sajat = w.bevet().rs().bookmark();
            auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid2"));
            emit racs->doubleClicked(racs->currentIndex());
            doboz(w, "Text5").setText(QString::number(mennyiseg));
            if (!probalva(w, "Command1")) {
                // Given up: the line is left with no quantity, for the exit to remove.
                doboz(w, "Text5").setText(QStringLiteral("0"));
                naplo({QStringLiteral("feladva"), QStringLiteral("bevet")});
                return;
            }
            // The posting stands on the line it was made for.
            if (!w.bevet().rs().hasCurrentRow() || w.bevet().rs().bookmark() != sajat) {
                m_valaszok.varatlan(QStringLiteral("a bevét sora eltűnt a könyvelés alatt"));
                return;
            }
            naplo({QStringLiteral("bevet"), QString::number(cikk), QString::number(mennyiseg)});
            if (!bizonylattal)
                return;
            QAction* nyomtatas = w.findChild<QAction*>(QStringLiteral("NyomtataS"));
            if (!probalva([nyomtatas] { nyomtatas->trigger(); })) {
                naplo({QStringLiteral("feladva"), QStringLiteral("bizonylat")});
                return;
            }
            // The number as the line holds it: the window has gone back to
            // its last line when the page closed.
            const QVariant szam = sajatHozzaferes("bizonylatszam", m_veletlen, [sajat] {
                return db::Database::open(QStringLiteral("polvex.qxb"))
                    ->scalar(QStringLiteral("SELECT \"BevétBizonylatszám\" FROM \"BEVET\" WHERE rowid = ?"), {sajat});
            });
            naplo({QStringLiteral("bizonylat"), QString::number(sajat), QString::number(szam.toLongLong())});
        });
    }

    void bevetLepes(const QStringList& lepes)
    {
        auto& w = forms::Ablakok::peldany<UjZirFormX>();
        const QString mi = lepes.at(0);
        const auto kesz = [&w, &mi] {
            QStringList sor{QStringLiteral("kesz"), mi};
            if (w.isVisible() && w.bevet().isOpen() && w.bevet().rs().hasCurrentRow())
                sor.append(QString::number(w.bevet().rs().bookmark()));
            naplo(sor);
        };
        if (mi == QLatin1String("bevet-uj") || mi == QLatin1String("bevet-nyit")) {
            m_valaszok.ujBevet = mi == QLatin1String("bevet-uj");
            const QString mennyiseg = lepes.value(1);
            const auto c = QObject::connect(&w, &forms::Ablak::megnyitva, &w, [&w, kesz, mennyiseg] {
                QTimer::singleShot(0, &w, [&w, kesz, mennyiseg] {
                    if (!mennyiseg.isEmpty()) {
                        doboz(w, "Text4").setText(QStringLiteral("Gépelt sor"));
                        doboz(w, "Text5").setText(mennyiseg);
                    }
                    kesz();
                });
            });
            m_fo->menuPont(QStringLiteral("ZirBe"))->trigger(); // until the window closes
            QObject::disconnect(c);
            return;
        }
        if (!w.isVisible()) {
            m_valaszok.varatlan(QStringLiteral("a bevét ablak nincs nyitva: ") + mi);
            return;
        }
        if (mi == QLatin1String("torles"))
            w.findChild<QAction*>(QStringLiteral("BeTorol"))->trigger();
        else if (mi == QLatin1String("ujadat"))
            w.findChild<QAction*>(QStringLiteral("BevetUj"))->trigger();
        else if (mi == QLatin1String("cikk")) {
            if (!w.aru().moveToBookmark(lepes.value(1).toLongLong()))
                m_valaszok.varatlan(QStringLiteral("nincs ilyen cikk: ") + lepes.value(1));
            auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid2"));
            emit racs->doubleClicked(racs->currentIndex());
            doboz(w, "Text5").setText(lepes.value(2));
        } else if (mi == QLatin1String("konyvel"))
            kattint(w, "Command1");
        else if (mi == QLatin1String("kilep"))
            w.findChild<QAction*>(QStringLiteral("Kilepes"))->trigger();
        else
            m_valaszok.varatlan(QStringLiteral("ismeretlen lépés: ") + mi);
        kesz();
    }

    void atnevezes()
    {
        if (m_sajatCikkek.isEmpty())
            return;
        const qint64 cikk = m_sajatCikkek.at(int(m_veletlen.bounded(quint32(m_sajatCikkek.size()))));
        ablakban<cikkszamform>("KCikkt", [&](cikkszamform& w) {
            if (!w.cikkszam().moveToBookmark(cikk)) {
                naplo({QStringLiteral("feladva"), QStringLiteral("atnevezes")});
                return;
            }
            QLineEdit& nev = doboz(w, "Text2");
            QTest::mouseClick(&nev, Qt::LeftButton); // the name about to be edited is the old name
            const QString regi = nev.text();
            const QString uj = regi.section(QStringLiteral(" v"), 0, 0) + QStringLiteral(" v%1").arg(++m_atnevezesek);
            nev.setText(uj);
            if (!probalva(w, "Command6")) {
                // Given up: the old name back in the box, so that closing stores nothing.
                nev.setText(regi);
                naplo({QStringLiteral("feladva"), QStringLiteral("atnevezes")});
                return;
            }
            if (!probalva(w, "ok")) {
                naplo({QStringLiteral("feladva"), QStringLiteral("atnevezes (ok)")});
                return;
            }
            naplo({QStringLiteral("atnevezes"), QString::number(cikk), uj});
        });
    }

    void import()
    {
        if (m_bevetCikkek.isEmpty())
            return;
        const QString tetel = terheles::kImportJel + m_nev + QLatin1Char('-') + QString::number(++m_importok);
        // This workstation's exchange file, made from the data folder's one
        // (which another workstation's copy-in may hold for a moment).
        const QString forras = QDir(m_csereMappa).filePath(adatcsere::Fajl);
        for (int p = 1; !QFileInfo::exists(forras); ++p) {
            QString hiba;
            if (desktop::copyDatabaseIn(QDir::current().filePath(adatcsere::Fajl), forras, m_csereMappa, &hiba))
                break;
            if (p >= kProbak) {
                naplo({QStringLiteral("varatlan"), QStringLiteral("a cserefájl nem másolható: ") + hiba});
                std::_Exit(1);
            }
            naplo({QStringLiteral("varakozas"), QStringLiteral("cserefajl masolasa"), hiba});
            QThread::msleep(5 + m_veletlen.bounded(20u));
        }
        // Its lines, in one transaction: a lock met half-way leaves it as it was.
        sajatHozzaferes("cserefajl", m_veletlen, [&] {
            const auto csere = db::Database::open(adatcsere::Fajl, m_csereMappa);
            const auto betarol = db::Database::open(QStringLiteral("betarol.mdb"));
            db::WriteTransaction tr(*csere);
            csere->execute(QStringLiteral("DELETE FROM \"KIVETAtadas\""));
            for (int i = 0; i < terheles::kImportSorok; ++i) {
                const qint64 cikk = m_bevetCikkek.at(int(m_veletlen.bounded(quint32(m_bevetCikkek.size()))));
                const QVariantList c = betarol->query(QStringLiteral("SELECT \"cikkszám\", \"megnevezés\", \"ARUKOD\" "
                                                                     "FROM \"Cikkszám\" WHERE rowid = ?"),
                                                      {cikk})
                                           .value(0);
                csere->execute(QStringLiteral("INSERT INTO \"KIVETAtadas\" (\"Cikkszám\", \"MEGNEVEZES\", \"ARUKOD\", "
                                              "\"MENNYISEG\", \"GKTIPUS\") VALUES (?, ?, ?, ?, ?)"),
                               {c.value(0), c.value(1), c.value(2), double(1 + m_veletlen.bounded(9u)), tetel});
            }
            tr.commit();
        });
        // A failed copy-in leaves the exchange file as it was: the import
        // window that opens anyway is left, and the copy-in tried again.
        for (int p = 0; p < kProbak; ++p) {
            bool masolva = true;
            const bool nyitva = ablakban<KivetelBeadasFormX>("AdatImp", [&](KivetelBeadasFormX& w) {
                if (m_valaszok.zarolt) {
                    masolva = false;
                    return;
                }
                if (probalva(w, "Command1"))
                    naplo({QStringLiteral("import"), tetel});
                else
                    naplo({QStringLiteral("feladva"), QStringLiteral("import")});
            });
            if (!nyitva)
                break;
            if (masolva)
                return;
            QThread::msleep(5 + m_veletlen.bounded(20u));
        }
        naplo({QStringLiteral("feladva"), QStringLiteral("import")});
    }

    QString m_nev;
    QRandomGenerator m_veletlen;
    Valaszok m_valaszok;
    Vege m_vege;
    PolvexFormX* m_fo = nullptr;
    QList<qint64> m_bevetCikkek;
    QList<qint64> m_sajatCikkek;
    QString m_csereMappa;
    int m_atnevezesek = 0;
    int m_importok = 0;
};

} // namespace

int main(int argc, char** argv)
{
    Alkalmazas app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: munkaallomas NAME OPS COUNT [SEED]\n");
        return 1;
    }
    forms::magyarFeliratok(app);

    const QString nev = QString::fromLocal8Bit(argv[1]);
    const QStringList muveletek = QString::fromLocal8Bit(argv[2]).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const int darab = QString::fromLocal8Bit(argv[3]).toInt();
    const quint32 mag = argc > 4 ? QString::fromLocal8Bit(argv[4]).toUInt() : quint32(QCoreApplication::applicationPid());
    Munkaallomas m(nev, mag);
    m.elokeszit();
    // The data folder is the program folder too, as in an installation.
    const int kod = PolvexWFuttatas(QDir::currentPath(), [&m, &muveletek, darab] {
        try {
            if (!m.belep()) {
                naplo({QStringLiteral("varatlan"), QStringLiteral("a bejelentkezés nem sikerült")});
                std::_Exit(1);
            }
            naplo({QStringLiteral("indult")});
            if (muveletek == QStringList{QStringLiteral("lepesek")})
                m.lepesenkent();
            else
                m.futtat(muveletek, darab);
        } catch (const db::DbError& e) {
            naplo({QStringLiteral("kiszokott"), e.message()});
            std::_Exit(3);
        }
        naplo({QStringLiteral("vege")});
        std::fflush(stdout);
        // The windows are not torn down one by one: the run is over.
        std::_Exit(m.kod());
    });
    // The start itself failed (its message is logged as unexpected).
    naplo({QStringLiteral("varatlan"), QStringLiteral("a program nem indult: %1").arg(kod)});
    return 1;
}
