// The print pages that several windows share, through the real windows: the
// main window logged in, each window that prints on the page opened from its
// main-menu item, its print command run; every page shown answers its
// buttons and Enter, from each of its windows in turn, in every order.
#include "AblakSopres.h"
#include "AblakVilag.h"
#include "app/PolvexFormX.h"
#include "shell/AblakJegyzek.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QtTest>

using namespace polvex;
using namespace testing::sopres;
using Answer = desktop::Prompts::Answer;

namespace {

// A window that prints on a shared page: the main-menu item that opens it
// (the answer to the item's own question, if it asks one), its name, and
// its print command.
struct Nyito {
    const char* menupont;
    const char* ablak;
    const char* parancs;
    Answer kerdes = Answer::Yes;
};

struct KozosLap {
    const char* nev;
    std::function<forms::Ablak&()> lap;
    QList<Nyito> nyitok;
};

template <typename T>
std::function<forms::Ablak&()> lapja()
{
    return [] () -> forms::Ablak& { return forms::Ablakok::peldany<T>(); };
}

const QList<KozosLap>& kozosLapok()
{
    static const QList<KozosLap> lapok{
        {"BeszallitoNyomFormX", lapja<BeszallitoNyomFormX>(),
         {{"ZirBeszallito", "BeraktarozokFormX", "BeszNyom"},
          {"ZirCimzett", "CimzettForm", "CimzettNyom"},
          {"UgyfelOssz", "CimzettOsszesitoForm", "CimzettNyom"}}},
        {"CikkNyomFormX", lapja<CikkNyomFormX>(),
         {{"KCikkt", "cikkszamform", "CikkNyomMindet"}, {"ZirKeszlet", "CiksszamListaFormX", "CikkNyomMindet"}}},
        {"BevBizNyomFormX", lapja<BevBizNyomFormX>(),
         {{"ZirBe", "UjZirFormX", "NyomtataS"}, {"BevteliBiz", "BevetbizonylatFormX", "Nyomtat"}}},
        {"KivBizNyomFormX", lapja<KivBizNyomFormX>(),
         {{"ZirKiadas", "KivetFormX", "BizNyom", Answer::No}, {"KiadBizonylatoK", "KivetbizonylatFormX", "Nyomtat"}}},
    };
    return lapok;
}

AblakBejegyzes bejegyzes(const char* nev)
{
    for (const AblakBejegyzes& a : ablakok())
        if (QLatin1String(a.nev) == QLatin1String(nev))
            return a;
    qFatal("no sweep entry %s", nev);
}

} // namespace

class tst_kozoslapok : public QObject {
    Q_OBJECT

private slots:
    // Every ordered pair of a page's windows, the first once more after the
    // second: the page answers in each.
    void aSharedPageAnswersFromEachOfItsWindows_data()
    {
        QTest::addColumn<int>("lap");
        QTest::addColumn<QList<int>>("sorrend");
        const auto& lapok = kozosLapok();
        for (int l = 0; l < lapok.size(); ++l)
            for (int i = 0; i < lapok.at(l).nyitok.size(); ++i)
                for (int j = 0; j < lapok.at(l).nyitok.size(); ++j)
                    if (i != j)
                        QTest::addRow("%s: %s, %s, %s", lapok.at(l).nev, lapok.at(l).nyitok.at(i).ablak,
                                      lapok.at(l).nyitok.at(j).ablak, lapok.at(l).nyitok.at(i).ablak)
                            << l << QList<int>{i, j, i};
    }
    void aSharedPageAnswersFromEachOfItsWindows()
    {
        QFETCH(int, lap);
        QFETCH(QList<int>, sorrend);
        const KozosLap& k = kozosLapok().at(lap);
        testing::AblakVilag vilag;
        Valaszolo valaszok;
        testing::RecordingEnd vege;
        QStringList kivetelek;
        const KivetelGyujto gyujto(kivetelek);
        feltolt(bejegyzes("PolvexFormX"), vilag.data);
        for (const Nyito& n : k.nyitok)
            feltolt(bejegyzes(n.ablak), vilag.data);
        auto& fo = forms::Ablakok::peldany<PolvexFormX>();
        QVERIFY(fo.inditas());
        testing::belepes(fo);

        forms::Ablak& oldal = k.lap();
        QStringList nemValaszolt;
        QList<QWidget*> latott; // the window each page was shown from
        auto* tovabb = qobject_cast<QAbstractButton*>(oldal.findChild<QAbstractButton*>(QStringLiteral("Command1")));
        auto* nyomtat = qobject_cast<QAbstractButton*>(oldal.findChild<QAbstractButton*>(QStringLiteral("Command2")));
        QVERIFY(tovabb && nyomtat);
        // "Nyomtat" prints the page, Enter then presses "Tovább" (the focus
        // is there): the page closes. A page that does not is shut.
        auto c = testing::amikorNyitva(oldal, [&] {
            QWidget* nyito = oldal.parentWidget();
            latott.append(nyito);
            const QString ki = nyito ? QString::fromLatin1(nyito->metaObject()->className()) : QString();
            const int nyomtatva = vilag.printer.jobs.size();
            nyomtat->click();
            if (vilag.printer.jobs.size() != nyomtatva + 1)
                nemValaszolt.append(ki + QStringLiteral(": Nyomtat"));
            if (QWidget* f = oldal.focusWidget())
                QTest::keyClick(f, Qt::Key_Return);
            if (oldal.isVisible()) {
                nemValaszolt.append(ki + QStringLiteral(": Tovább (Enter)"));
                oldal.SetQui(0);
                oldal.bezaras();
            }
        });
        for (int i : sorrend) {
            const Nyito& n = k.nyitok.at(i);
            forms::Ablak* w = ablakNevSzerint(QString::fromLatin1(n.ablak));
            QVERIFY(w);
            const qsizetype elotte = latott.size();
            valaszok.valasz = n.kerdes;
            auto nyitva = testing::amikorNyitva(*w, [&, w, n] {
                valaszok.valasz = Answer::Yes;
                if (const auto parancs = parancsa(*w, QString::fromLatin1(n.parancs)))
                    parancs();
                else
                    nemValaszolt.append(QString::fromLatin1(n.ablak) + QStringLiteral(": no command ") + QLatin1String(n.parancs));
                w->SetQui(0);
                w->bezaras();
            });
            fo.menuPont(QString::fromLatin1(n.menupont))->trigger();
            QObject::disconnect(nyitva);
            QVERIFY2(latott.size() > elotte, n.ablak); // the page showed
            QCOMPARE(latott.last(), w);
        }
        QObject::disconnect(c);
        QVERIFY2(nemValaszolt.isEmpty(), qPrintable(nemValaszolt.join(QLatin1Char('\n'))));
        QVERIFY2(kivetelek.isEmpty(), qPrintable(kivetelek.join(QLatin1Char('\n'))));
        forms::Ablakok::mindTorol();
    }
};

POLVEX_SOPRES_MAIN(tst_kozoslapok)
#include "tst_kozoslapok.moc"
