// The receipt and issue documents: their numbering (also by two processes
// at once), the document command of the two windows with its copy, the
// values and totals on the print page, "Mégse", a missing printer, the page
// printed into a PDF file, and the two document browsers with their quick
// find, their selected-row and day commands.
#include "MasikMunkaallomas.h"
#include "MozgasTeszt.h"
#include "PdfSzoveg.h"
#include "movements/Bizonylat.h"
#include "movements/BizonylatBongeszo.h"
#include "movements/KivetFormX.h"
#include "movements/UjZirFormX.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/desktop/Services.h"
#include "platform/forms/VbEgysegek.h"
#include "platform/print/Printer.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"
#include "shell/segedlet/HelpFormXZir.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include <QPrinter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

using namespace polvex;
using namespace mozgasteszt;
using Answer = desktop::Prompts::Answer;

namespace {

const QString kBevetBiz = QStringLiteral("BeveteliBizonylat");
const QString kKivetBiz = QStringLiteral("KiveteliBizonylat");
const char* const kErtekCimkek[] = {"Label3",  "Label5",  "Label7",  "Label9",  "Label11", "Label12", "Label14",
                                    "Label15", "Label17", "Label20", "Label21", "Label23", "Label24", "Label25",
                                    "Label30", "Label27", "Label26", "Label32", "Label31", "Label33", "Label8"};

// The document print page as it showed, every time it showed: its value
// labels; then the page is closed by the next of `gombok` ("Command1"
// Tovább, "Command3" Mégse; Tovább when none is left), after `kozben`.
struct Lapok {
    QList<QMap<QString, QString>> latott;
    QStringList gombok;
    QMetaObject::Connection c;
    Lapok(print::Lap& lap, QStringList g, std::function<void(print::Lap&)> kozben = {}) : gombok(std::move(g))
    {
        c = testing::amikorNyitva(lap, [&lap, this, kozben] {
            QMap<QString, QString> m;
            for (const char* n : kErtekCimkek)
                m.insert(QLatin1String(n), lap.felirat(QLatin1String(n)));
            latott.append(m);
            if (kozben)
                kozben(lap);
            const QString gomb = gombok.isEmpty() ? QStringLiteral("Command1") : gombok.takeFirst();
            testing::kattint(lap, qPrintable(gomb));
        });
    }
    ~Lapok() { QObject::disconnect(c); }
};

void ujBizonylat(Vilag& v, const QString& tabla, int sorszam, const QString& partner = QStringLiteral("Alfa"),
               const QDate& nap = QDate(2024, 3, 5))
{
    const QString p = tabla == kBevetBiz ? QStringLiteral("EladóNeve") : QStringLiteral("VevöNeve");
    v.data.insert(kPolvex, tabla,
                  {{QStringLiteral("Sorszám"), sorszam},
                   {p, partner},
                   {QStringLiteral("Dátum"), nap},
                   {QStringLiteral("Megnevezés"), QStringLiteral("Doc %1").arg(sorszam)}});
}

// The other workstation: a process of its own that makes `n` documents for
// the line `sor`, each tried again while the other process holds the lock.
int szamozo(const QString& mappa, int n, qint64 sor)
{
    const QString en = QString::number(QCoreApplication::applicationPid());
    std::shared_ptr<db::Database> fo;
    for (int i = 0; i < n; ++i) {
        for (int proba = 0;; ++proba) {
            try {
                if (!fo) // opening also waits for the other's lock
                    fo = db::Database::open(QStringLiteral("polvex.qxb"), mappa);
                db::Recordset lista(fo, db::Source{kBevetBiz, {}, {}, {db::SortKey{QStringLiteral("Sorszám")}}});
                KovetkezoSorszam(lista, bizonylat::Bevet, {{QStringLiteral("Megnevezés"), en}}, sor);
                break;
            } catch (const db::DbError&) {
                if (proba > 2000)
                    return 2;
            }
        }
    }
    return 0;
}

// A printer that prints into a PDF file, as a print-to-file printer does:
// the page goes the way of every printer job.
class PdfNyomtato : public print::Printer {
public:
    PdfNyomtato() { print::Printer::setInstance(this); }
    ~PdfNyomtato() override { print::Printer::setInstance(nullptr); }
    bool hasDefaultPrinter() const override { return true; }
    bool printWidget(QWidget& page, const QString& name) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageOrientation(orientation());
        printer.setDocName(name);
        printer.setOutputFileName(m_dir.filePath(QStringLiteral("%1.pdf").arg(++m_db)));
        if (!print::printWidgetOn(printer, page))
            return false;
        QFile f(printer.outputFileName());
        if (!f.open(QIODevice::ReadOnly))
            return false;
        pdfek.append(f.readAll());
        // To look at the pages: POLVEX_PDF_MAPPA=<folder> keeps a copy of each.
        if (const QString mappa = qEnvironmentVariable("POLVEX_PDF_MAPPA"); !mappa.isEmpty())
            QFile::copy(printer.outputFileName(), QDir(mappa).filePath(QStringLiteral("%1-%2.pdf").arg(name).arg(m_db)));
        return true;
    }
    QList<QByteArray> pdfek;

private:
    QTemporaryDir m_dir;
    int m_db = 0;
};

} // namespace

class TestBizonylatok : public QObject {
    Q_OBJECT

private slots:
    // While a question of the window is up (a real message box, modal), no
    // command of the window runs, whatever presses it: a screen reader's
    // press of the menu bar's "Kilépés" leaves the window open and runs no
    // exit; once the question is answered the window goes on.
    void aWindowTakesNoCommandWhileItsQuestionIsUp()
    {
        Vilag v;
        v.cikk(QStringLiteral("C-1"), QStringLiteral("Csavar"));
        v.bevet(QStringLiteral("Csavar"), 1.0);
        desktop::WidgetPrompts valodi;
        QStringList kerdesek;
        bool nyitvaMaradt = false;
        v.prompts.answer(Answer::No); // the opening's question of a new receipt
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            desktop::Services::setPrompts(&valodi);
            QTimer figyelo;
            QObject::connect(&figyelo, &QTimer::timeout, &w, [&] {
                auto* kerdes = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!kerdes || !kerdes->isVisible())
                    return;
                kerdesek.append(kerdes->text());
                if (kerdes->text() == u"Kéri a bizonylat kiállítását?") {
                    QAccessibleInterface* sor = QAccessible::queryAccessibleInterface(w.findChild<QMenuBar*>(QStringLiteral("menuSor")));
                    for (int i = 0; sor && i < sor->childCount(); ++i)
                        if (sor->child(i)->text(QAccessible::Name).remove(QLatin1Char('&')) == u"Kilépés")
                            sor->child(i)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                    QCoreApplication::processEvents();
                    nyitvaMaradt = w.isVisible();
                }
                kerdes->button(QMessageBox::No)->click();
            });
            figyelo.start(20);
            menu(w, "NyomtataS");
            figyelo.stop();
            desktop::Services::setPrompts(&v.prompts);
            QVERIFY(w.isVisible());
            menu(w, "Kilepes");
        });
        QVERIFY2(kerdesek.contains(QStringLiteral("Kéri a bizonylat kiállítását?")), qPrintable(kerdesek.join(QLatin1Char('|'))));
        QVERIFY(nyitvaMaradt);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void nextNumber_data()
    {
        QTest::addColumn<QList<int>>("szamok");
        QTest::addColumn<QList<int>>("torolt");
        QTest::addColumn<int>("kovetkezo");
        QTest::newRow("an empty table") << QList<int>{} << QList<int>{} << 1;
        QTest::newRow("1 to 7, 3 to 5 deleted") << QList<int>{1, 2, 3, 4, 5, 6, 7} << QList<int>{3, 4, 5} << 8;
        QTest::newRow("1 to 9, 9 deleted") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << QList<int>{9} << 9;
    }
    // The receipt window's new document takes the number, and the line
    // keeps it at once. The line has no date (its date picker is blank): the
    // document is of today.
    void nextNumber()
    {
        QFETCH(QList<int>, szamok);
        QFETCH(QList<int>, torolt);
        QFETCH(int, kovetkezo);
        Vilag v;
        v.cikk(QStringLiteral("C-1"), QStringLiteral("Csavar"));
        for (int s : szamok)
            ujBizonylat(v, kBevetBiz, s);
        for (int s : torolt)
            v.data.open(kPolvex)->execute(QStringLiteral("DELETE FROM \"BeveteliBizonylat\" WHERE \"Sorszám\" = ?"), {s});
        const qint64 sor = v.bevet(QStringLiteral("Csavar"), 1.0);
        v.prompts.answer(Answer::No).answer(Answer::Yes);
        Lapok lapok(forms::Ablakok::peldany<BevBizNyomFormX>(), {});
        QString cimke;
        QVariant tarolt;
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            menu(w, "NyomtataS");
            cimke = mozgasteszt::cimke(w, "Label22");
            tarolt = v.ertek(kPolvex, QStringLiteral("SELECT \"BevétBizonylatszám\" FROM \"BEVET\" WHERE rowid = ?"), {sor});
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(lapok.latott.size(), 1);
        QCOMPARE(lapok.latott.at(0).value("Label3"), QString::number(kovetkezo));
        QCOMPARE(cimke, QString::number(kovetkezo));
        QCOMPARE(tarolt.toInt(), kovetkezo); // stored with the document, not only when the line is left
        QCOMPARE(v.data.count(kPolvex, kBevetBiz), szamok.size() - torolt.size() + 1);
        QCOMPARE(lapok.latott.at(0).value("Label7"), QStringLiteral("2024.03.05."));
        QCOMPARE(v.ertek(kPolvex, QStringLiteral("SELECT \"BevétDátum\" FROM \"BeveteliBizonylat\" WHERE \"Sorszám\" = ?"),
                         {kovetkezo})
                     .toDate(),
                 v.clock.today());
    }

    // Two workstations taking numbers at the same time never share one, and
    // the line holds the number of the last document made for it.
    void twoProcessesNeverShareANumber()
    {
        Vilag v;
        const qint64 sor = v.bevet(QStringLiteral("Csavar"), 1.0);
        const int n = 60;
        QList<QProcess*> folyamatok;
        for (int i = 0; i < 2; ++i) {
            auto* p = new testing::Folyamat(this);
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--szamozo"), v.data.path(), QString::number(n), QString::number(sor)});
            folyamatok.append(p);
        }
        for (QProcess* p : folyamatok) {
            QVERIFY(p->waitForFinished(180000));
            QCOMPARE(p->exitCode(), 0);
        }
        const auto sorok = v.sorok(kPolvex, QStringLiteral("SELECT \"Sorszám\", \"Megnevezés\" FROM \"BeveteliBizonylat\""));
        QSet<int> szamok;
        QMap<QString, int> irok;
        for (const auto& r : sorok) {
            szamok.insert(r.at(0).toInt());
            ++irok[r.at(1).toString()];
        }
        QCOMPARE(sorok.size(), 2 * n);
        QCOMPARE(szamok.size(), 2 * n); // no number twice
        QCOMPARE(irok.size(), 2);
        QCOMPARE(*std::max_element(szamok.begin(), szamok.end()), 2 * n);
        QCOMPARE(v.ertek(kPolvex, QStringLiteral("SELECT \"BevétBizonylatszám\" FROM \"BEVET\" WHERE rowid = ?"), {sor}).toInt(),
                 2 * n);
    }

    // The document takes the purchase price and VAT of the line as the
    // boxes show them; the page shows the totals with decimal commas; the
    // copy shows the same document and adds no row nor audit record.
    void receiptDocumentAndItsCopy()
    {
        Vilag v;
        v.cikk(QStringLiteral("C-1"), QStringLiteral("Csavar"));
        const qint64 sor = v.bevet(QStringLiteral("Csavar"), 1.0,
                                   {{QStringLiteral("BESZERZAR"), 100.0},
                                    {QStringLiteral("AFABESZ"), 27.0},
                                    {QStringLiteral("NETTO"), 999.0},
                                    {QStringLiteral("AFA"), 5.0},
                                    {QStringLiteral("ELADONEV"), QStringLiteral("O'Brien Kft.")},
                                    {QStringLiteral("Devizanem"), QStringLiteral("HUF")},
                                    {QStringLiteral("BEDATUM"), QDate(2024, 3, 1)}});
        v.prompts.answer(Answer::No).answer(Answer::Yes).answer(Answer::Yes);
        Lapok lapok(forms::Ablakok::peldany<BevBizNyomFormX>(), {});
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            doboz(w, "Text5")->setText(QStringLiteral("2,5")); // typed, not yet stored
            menu(w, "NyomtataS");
            v.clock.set(QDateTime(QDate(2024, 3, 6), QTime(8, 0, 0))); // the copy a day later
            menu(w, "NyomtataS");
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("Kéri a bizonylat kiállítását?"));
        QCOMPARE(v.prompts.shown().at(1).title, QStringLiteral("FIGYELEM! A bevétről bizonylat készítése!"));
        QCOMPARE(v.prompts.shown().at(2).text, QStringLiteral("Kéri a bizonylat másolatát?"));
        QCOMPARE(v.prompts.shown().at(2).title, QStringLiteral("FIGYELEM! A bevétről már készült bizonylat!"));
        QCOMPARE(lapok.latott.size(), 2);
        for (const auto& lap : lapok.latott) {
            QCOMPARE(lap.value("Label3"), QStringLiteral("1"));
            QCOMPARE(lap.value("Label8"), QStringLiteral("Eladó neve:"));
            QCOMPARE(lap.value("Label9"), QStringLiteral("O'Brien Kft."));
            QCOMPARE(lap.value("Label17"), QStringLiteral("Csavar"));
            QCOMPARE(lap.value("Label23"), QStringLiteral("2,5"));
            QCOMPARE(lap.value("Label25"), QStringLiteral("100"));
            QCOMPARE(lap.value("Label26"), QStringLiteral("27"));
            QCOMPARE(lap.value("Label30"), QStringLiteral("250"));
            QCOMPARE(lap.value("Label32"), QStringLiteral("127"));
            QCOMPARE(lap.value("Label31"), QStringLiteral("317,5"));
            QCOMPARE(lap.value("Label27"), QStringLiteral("HUF"));
            QCOMPARE(lap.value("Label7"), QStringLiteral("2024.03.01."));
            QCOMPARE(lap.value("Label5"), QStringLiteral("2024.03.05.")); // the day it was made
        }
        QCOMPARE(lapok.latott.at(0).value("Label33"), QStringLiteral("Kovács    Nyomtatva: 2024.03.05. 10:20:30"));
        QCOMPARE(lapok.latott.at(1).value("Label33"), QStringLiteral("Kovács    Nyomtatva: 2024.03.06. 8:00:00"));
        QCOMPARE(v.data.count(kPolvex, kBevetBiz), 1); // the copy added none
        QCOMPARE(v.ertek(kPolvex, QStringLiteral("SELECT \"BruttóÖsszesen\" FROM \"BeveteliBizonylat\"")).toDouble(), 317.5);
        QCOMPARE(v.ertek(kPolvex, QStringLiteral("SELECT \"Bevételezte\" FROM \"BeveteliBizonylat\"")).toString(),
                 QStringLiteral("Kovács"));
        QCOMPARE(v.ertek(kPolvex, QStringLiteral("SELECT \"BevétBizonylatszám\" FROM \"BEVET\" WHERE rowid = ?"), {sor}).toInt(), 1);
        QCOMPARE(v.ertek(kPolvex, QStringLiteral("SELECT \"MENNYISEG\" FROM \"BEVET\" WHERE rowid = ?"), {sor}).toDouble(), 2.5);
        QCOMPARE(v.akciok(), (QStringList{"Bevételi bizonylat készítése", "Bevétből kilép"}));
    }

    // "Mégse" on the page of a new document: the row and the line's number
    // stay, no audit record; "Tovább" writes it.
    void cancelledPageKeepsTheDocumentWithoutARecord_data()
    {
        QTest::addColumn<QString>("gomb");
        QTest::addColumn<bool>("naplozva");
        QTest::newRow("Mégse") << "Command3" << false;
        QTest::newRow("Tovább") << "Command1" << true;
    }
    void cancelledPageKeepsTheDocumentWithoutARecord()
    {
        QFETCH(QString, gomb);
        QFETCH(bool, naplozva);
        Vilag v;
        v.cikk(QStringLiteral("C-1"), QStringLiteral("Csavar"));
        v.kivet(QStringLiteral("Csavar"), 1.0, {{QStringLiteral("NETTO"), 10.0}, {QStringLiteral("AFA"), 27.0}});
        v.prompts.answer(Answer::No).answer(Answer::Yes);
        Lapok lapok(forms::Ablakok::peldany<KivBizNyomFormX>(), {gomb});
        QString cimke;
        v.nyit<KivetFormX>([&](KivetFormX& w) {
            testing::kattint(w, "Command2");
            cimke = mozgasteszt::cimke(w, "Label24");
            testing::kattint(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("Kéri a kiadási bizonylat kiállítását?"));
        QCOMPARE(v.prompts.shown().at(1).title, QStringLiteral("FIGYELEM! A kiadásról raktári bizonylat készítése!"));
        QCOMPARE(lapok.latott.size(), 1);
        QCOMPARE(lapok.latott.at(0).value("Label8"), QStringLiteral("Vevő neve:"));
        QCOMPARE(lapok.latott.at(0).value("Label25"), QStringLiteral("10")); // the selling price
        QCOMPARE(lapok.latott.at(0).value("Label32"), QStringLiteral("12,7"));
        QCOMPARE(cimke, QStringLiteral("1"));
        QCOMPARE(v.data.count(kPolvex, kKivetBiz), 1);
        QCOMPARE(v.ertek(kPolvex, QStringLiteral("SELECT \"KivétBizonylatszám\" FROM \"KIVET\"")).toInt(), 1);
        QCOMPARE(v.akciok().contains(QStringLiteral("Kiadási bizonylat készítése")), naplozva);
    }

    // The issue document's currency is that of the line's own article: the
    // hand-over's for the line made from it, the article table's for any
    // other line, none when the line's article number has no article.
    void issueDocumentCurrency_data()
    {
        QTest::addColumn<bool>("ujSor");
        QTest::addColumn<QString>("cikkszam");
        QTest::addColumn<QString>("penznem");
        QTest::newRow("the line of the hand-over") << true << "" << "EUR";
        QTest::newRow("another line: its own article's") << false << "C-9" << "USD";
        QTest::newRow("another line without an article") << false << "C-404" << "";
    }
    void issueDocumentCurrency()
    {
        QFETCH(bool, ujSor);
        QFETCH(QString, cikkszam);
        QFETCH(QString, penznem);
        Vilag v;
        v.cikk(QStringLiteral("C-1"), QStringLiteral("Csavar"), {{QStringLiteral("PENZNEM"), QStringLiteral("HUF")}});
        v.cikk(QStringLiteral("C-9"), QStringLiteral("Alátét"), {{QStringLiteral("PENZNEM"), QStringLiteral("USD")}});
        for (const char* c : {"C-9", "C-404"})
            v.kivet(QStringLiteral("Régi"), 1.0, {{QStringLiteral("Cikkszám"), QLatin1String(c)}});
        // The article window handed "Csavar" over (its currency EUR then).
        ProgramErtekek::Cikk c;
        c.AtadottMegnevezes = QStringLiteral("Csavar");
        c.AtadottCikkszam = QStringLiteral("C-1");
        c.AtadottPenznem = QStringLiteral("EUR");
        ertekek().ArukiadasAtadas.atad(c);
        v.prompts.answer(ujSor ? Answer::Yes : Answer::No).answer(Answer::Yes);
        Lapok lapok(forms::Ablakok::peldany<KivBizNyomFormX>(), {});
        v.nyit<KivetFormX>([&](KivetFormX& w) {
            if (ujSor) {
                doboz(w, "Text2")->setText(QStringLiteral("1"));
            } else {
                const auto talalt = w.kivet().find(db::Criteria::equals(QStringLiteral("Cikkszám"), cikkszam),
                                                   forms::DataControl::Find::First);
                QCOMPARE(talalt, forms::DataControl::FindResult::Found);
            }
            menu(w, "BizNyom");
            testing::kattint(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(lapok.latott.size(), 1);
        QCOMPARE(lapok.latott.at(0).value("Label27"), penznem);
        QCOMPARE(v.ertek(kPolvex, QStringLiteral("SELECT \"Devizanem\" FROM \"KiveteliBizonylat\"")).toString(), penznem);
    }

    // Level "3" may see a copy; a new document (a number stored in the
    // line) is refused.
    void levelThreeSeesCopiesOnly()
    {
        Vilag v(QStringLiteral("3"));
        v.cikk(QStringLiteral("C-1"), QStringLiteral("Csavar"));
        ujBizonylat(v, kBevetBiz, 4);
        v.bevet(QStringLiteral("Régi"), 1.0, {{QStringLiteral("BevétBizonylatszám"), 4}});
        const qint64 uj = v.bevet(QStringLiteral("Új"), 1.0);
        v.prompts.answer(Answer::No).answer(Answer::Yes).expectMessage();
        Lapok lapok(forms::Ablakok::peldany<BevBizNyomFormX>(), {});
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            w.bevet().moveFirst();
            menu(w, "NyomtataS");
            w.bevet().moveLast();
            menu(w, "NyomtataS");
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(2).text, testing::jogtalan(QStringLiteral("Nyomtatás (Bizonylat)")));
        QCOMPARE(lapok.latott.size(), 1);
        QCOMPARE(lapok.latott.at(0).value("Label17"), QStringLiteral("Doc 4"));
        QCOMPARE(v.data.count(kPolvex, kBevetBiz), 1);
        QVERIFY(v.ertek(kPolvex, QStringLiteral("SELECT \"BevétBizonylatszám\" FROM \"BEVET\" WHERE rowid = ?"), {uj}).isNull());
    }

    // A line whose document was deleted: the copy shows nothing, says nothing.
    void copyOfADeletedDocumentShowsNothing()
    {
        Vilag v;
        v.cikk(QStringLiteral("C-1"), QStringLiteral("Csavar"));
        v.bevet(QStringLiteral("Csavar"), 1.0, {{QStringLiteral("BevétBizonylatszám"), 12}});
        v.prompts.answer(Answer::No).answer(Answer::Yes);
        Lapok lapok(forms::Ablakok::peldany<BevBizNyomFormX>(), {});
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            menu(w, "NyomtataS");
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(lapok.latott.isEmpty());
        QCOMPARE(v.data.count(kPolvex, kBevetBiz), 0);
    }

    // Another workstation holds the main database, or has deleted the line:
    // one message, and neither a document nor a number in the line; no
    // audit record.
    void noDocumentForALockedOrDeletedLine_data()
    {
        QTest::addColumn<bool>("torolve");
        QTest::newRow("the main database locked") << false;
        QTest::newRow("the line deleted") << true;
    }
    void noDocumentForALockedOrDeletedLine()
    {
        QFETCH(bool, torolve);
        Vilag v;
        v.cikk(QStringLiteral("C-1"), QStringLiteral("Csavar"));
        const qint64 sor = v.bevet(QStringLiteral("Csavar"), 1.0);
        v.prompts.answer(Answer::No).answer(Answer::Yes).expectMessage();
        Lapok lapok(forms::Ablakok::peldany<BevBizNyomFormX>(), {});
        QString cimke;
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            if (torolve) {
                v.data.open(kPolvex)->execute(QStringLiteral("DELETE FROM \"BEVET\" WHERE rowid = ?"), {sor});
                menu(w, "NyomtataS");
            } else {
                testing::MasikMunkaallomas masik(testing::MasikMunkaallomas::Zar::Iras, {v.data.file(kPolvex)});
                QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
                menu(w, "NyomtataS");
            }
            cimke = mozgasteszt::cimke(w, "Label22");
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(lapok.latott.isEmpty());
        QCOMPARE(v.data.count(kPolvex, kBevetBiz), 0);
        QVERIFY(!v.akciok().contains(QStringLiteral("Bevételi bizonylat készítése")));
        if (!torolve) {
            QCOMPARE(v.prompts.shown().at(2).text, QStringLiteral("A rekord még nem menthető! Próbálja újra!"));
            QVERIFY(cimke.isEmpty() || cimke == QStringLiteral("-"));
            QVERIFY(v.ertek(kPolvex, QStringLiteral("SELECT \"BevétBizonylatszám\" FROM \"BEVET\" WHERE rowid = ?"), {sor}).isNull());
        }
    }

    // Another workstation takes the main database while the new document's
    // page shows: the document, its number and the line's typed edits are
    // stored already, so nothing tells the user that the document was not made.
    void aLockAfterTheNumberTellsNothingFailed()
    {
        Vilag v;
        v.cikk(QStringLiteral("C-1"), QStringLiteral("Csavar"));
        const qint64 sor = v.bevet(QStringLiteral("Csavar"), 1.0);
        v.prompts.answer(Answer::No).answer(Answer::Yes);
        std::unique_ptr<testing::MasikMunkaallomas> masik;
        Lapok lapok(forms::Ablakok::peldany<BevBizNyomFormX>(), {}, [&](print::Lap&) {
            masik = std::make_unique<testing::MasikMunkaallomas>(testing::MasikMunkaallomas::Zar::Iras,
                                                                 QStringList{v.data.file(kPolvex)});
        });
        QString cimke;
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            doboz(w, "Text5")->setText(QStringLiteral("3")); // typed, not yet stored
            menu(w, "NyomtataS");
            QVERIFY(masik && masik->zarol());
            cimke = mozgasteszt::cimke(w, "Label22");
            masik.reset();
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(cimke, QStringLiteral("1"));
        QCOMPARE(lapok.latott.size(), 1);
        QCOMPARE(lapok.latott.at(0).value("Label23"), QStringLiteral("3"));
        QCOMPARE(v.sorok(kPolvex, QStringLiteral("SELECT \"BevétBizonylatszám\", \"MENNYISEG\" FROM \"BEVET\" WHERE rowid = %1")
                                      .arg(sor)),
                 (QList<QVariantList>{{1, 3.0}}));
        QCOMPARE(v.ertek(kPolvex, QStringLiteral("SELECT \"Mennyiség\" FROM \"BeveteliBizonylat\"")).toDouble(), 3.0);
    }

    // A list that stands past its last line has no line to make a document of.
    void noCurrentLine()
    {
        Vilag v;
        v.kivet(QStringLiteral("Csavar"), 1.0);
        v.prompts.answer(Answer::No).expectMessage();
        v.nyit<KivetFormX>([&](KivetFormX& w) {
            w.kivet().moveLast();
            w.kivet().moveNext();
            testing::kattint(w, "Command2");
            testing::kattint(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("Nincs adat vagy nem áll adatsoron!"));
        QCOMPARE(v.prompts.shown().at(1).title, QStringLiteral("FIGYELEM!"));
        QCOMPARE(v.data.count(kPolvex, kKivetBiz), 0);
    }

    void noPrinterSaysSo()
    {
        Vilag v;
        v.printer.noPrinter = true;
        v.cikk(QStringLiteral("C-1"), QStringLiteral("Csavar"));
        v.bevet(QStringLiteral("Csavar"), 1.0);
        v.prompts.answer(Answer::No).answer(Answer::Yes).expectMessage();
        bool nyitva = false;
        Lapok lapok(forms::Ablakok::peldany<BevBizNyomFormX>(), {}, [&](print::Lap& lap) {
            testing::kattint(lap, "Command2");
            nyitva = lap.isVisible();
        });
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            menu(w, "NyomtataS");
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(2).text, QStringLiteral("HIBA! A nyomtató nincs készenlétben!"));
        QCOMPARE(v.prompts.shown().at(2).title, QStringLiteral("FIGYELEM! A nyomtatót kapcsolja be és ellenőrizze!"));
        QVERIFY(nyitva); // the page stays open
        QVERIFY(v.akciok().contains(QStringLiteral("Bevételi bizonylat készítése")));
    }

    // Printed into a PDF file, the page holds the document's texts where
    // the layout puts them.
    void printedPageHoldsTheTextsAtTheirPlaces()
    {
        Vilag v;
        PdfNyomtato nyomtato;
        v.cikk(QStringLiteral("C-1"), QStringLiteral("Csavar"));
        v.bevet(QStringLiteral("Csavar M6"), 2.5,
                {{QStringLiteral("BESZERZAR"), 100.0},
                 {QStringLiteral("AFABESZ"), 27.0},
                 {QStringLiteral("ELADONEV"), QStringLiteral("O'Brien Kft.")},
                 {QStringLiteral("BEDATUM"), QDate(2024, 3, 1)}});
        v.prompts.answer(Answer::No).answer(Answer::Yes);
        Lapok lapok(forms::Ablakok::peldany<BevBizNyomFormX>(), {}, [](print::Lap& lap) {
            // The title ends before the divider, the column heads inside the frame.
            QVERIFY(lap.findChild<QLabel*>(QStringLiteral("Label1"))->geometry().right() < forms::twip(7800));
            QVERIFY(lap.findChild<QLabel*>(QStringLiteral("Label22"))->geometry().right() < forms::twip(10800));
            testing::kattint(lap, "Command2");
        });
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            menu(w, "NyomtataS");
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(nyomtato.pdfek.size(), 1);
        QCOMPARE(int(nyomtato.orientation()), int(QPageLayout::Portrait));
        const auto lapokPdf = testing::pdfFeliratok(nyomtato.pdfek.at(0));
        QCOMPARE(lapokPdf.size(), 1);
        QHash<QString, QPointF> hely;
        for (const testing::PdfFelirat& f : lapokPdf.at(0))
            hely.insert(f.szoveg, f.hely);
        // Where each text stands on the page, in twips of the layout.
        const QList<std::pair<QString, QPoint>> vart{
            {QStringLiteral("RAKTÁRI BEVÉTELI BIZONYLAT"), {3120, 720}},
            {QStringLiteral("PolvexW by Orbelan"), {120, 120}},
            {QStringLiteral("Dátum:"), {360, 1320}},
            {QStringLiteral("2024.03.05."), {1200, 1320}},
            {QStringLiteral("Bevételezés dátuma:"), {6840, 1320}},
            {QStringLiteral("2024.03.01."), {9000, 1320}},
            {QStringLiteral("Eladó neve:"), {360, 1920}},
            {QStringLiteral("O'Brien Kft."), {2280, 1920}},
            {QStringLiteral("Csavar M6"), {2280, 3480}},
            {QStringLiteral("2,5"), {360, 4920}},
            {QStringLiteral("100"), {4080, 4920}},
            {QStringLiteral("127"), {7800, 4920}},
            {QStringLiteral("250"), {4080, 5520}},
            {QStringLiteral("317,5"), {4080, 6000}},
            {QStringLiteral("Megjegyzés:"), {240, 8880}},
        };
        for (const auto& [szoveg, twip] : vart)
            QVERIFY2(hely.contains(szoveg), qPrintable(szoveg + QStringLiteral(" is not on the page: ") + hely.keys().join(u'|')));
        // The page's scale and corner from two texts far apart; every other
        // text then stands where the layout says, within a pixel.
        const QPointF a = hely.value(vart.at(1).first), b = hely.value(vart.last().first);
        const double skala = (a.y() - b.y()) / double(vart.last().second.y() - vart.at(1).second.y());
        QVERIFY(skala > 0);
        const QPointF sarok(a.x() - skala * vart.at(1).second.x(), a.y() + skala * vart.at(1).second.y());
        // Every text whole: none is painted under a clip that could cut it,
        // and the page is text, not a picture.
        // The maker line in dark blue, every other text in black.
        for (const testing::PdfFelirat& f : lapokPdf.at(0)) {
            QVERIFY2(!f.vagva, qPrintable(f.szoveg + QStringLiteral(" is cut to a box")));
            const QColor szin = f.szoveg == QStringLiteral("PolvexW by Orbelan") ? forms::vbSzin(0x00800000) : QColor(Qt::black);
            QVERIFY2(f.szin.rgb() == szin.rgb(), qPrintable(f.szoveg + QStringLiteral(" in ") + f.szin.name()));
        }
        QCOMPARE(testing::pdfKepek(nyomtato.pdfek.at(0)), 0);
        for (const auto& [szoveg, twip] : vart) {
            const QPointF p = hely.value(szoveg);
            const QPointF tw((p.x() - sarok.x()) / skala, (sarok.y() - p.y()) / skala);
            QVERIFY2(std::abs(tw.x() - twip.x()) <= 15 && std::abs(tw.y() - twip.y()) <= 15,
                     qPrintable(QStringLiteral("%1 at %2, %3 twips").arg(szoveg).arg(tw.x()).arg(tw.y())));
        }
        QVERIFY(testing::pdfSzovegek(nyomtato.pdfek.at(0)).at(0).contains(QStringLiteral("Kovács    Nyomtatva: 2024.03.05. 10:20:30")));
    }

    // The quick find compares the whole number; other texts find nothing
    // and the list goes back to the document last found.
    void browserQuickFind()
    {
        Vilag v;
        for (int s : {3, 12, 37})
            ujBizonylat(v, kBevetBiz, s);
        QStringList latott;
        v.nyit<BevetbizonylatFormX>([&](BevetbizonylatFormX& w) {
            QLineEdit* e = doboz(w, "Text1");
            e->setFocus();
            w.lista().moveTo(1);
            for (const char* mit : {"3", "7"}) {
                QTest::keyClicks(e, QLatin1String(mit));
                latott.append(cimke(w, "Label2"));
            }
            w.lista().moveTo(1);
            for (const char* mit : {"0", "*", "", "1,2"}) {
                e->setText(QLatin1String(mit));
                latott.append(cimke(w, "Label2")); // stays where it stands, or back to 37
            }
            e->setText(QStringLiteral("5"));
            latott.append(cimke(w, "Label2")); // none: back to the remembered 37
            menu(w, "Kilepes");
        });
        QCOMPARE(latott, (QStringList{"3", "37", "12", "12", "12", "37", "37"}));
        QCOMPARE(v.akciok(), QStringList{"Bevételi bizonylatok belépés"});
    }

    // Every document of the partner's day, one page each in the order of
    // making, until "Mégse"; the list is then ordered by `Azonosító`.
    void browserDayCommand()
    {
        Vilag v;
        const QString obrien = QStringLiteral("O'Brien");
        ujBizonylat(v, kKivetBiz, 5, obrien);
        ujBizonylat(v, kKivetBiz, 2, QStringLiteral("Más"));
        ujBizonylat(v, kKivetBiz, 3, obrien, QDate(2024, 3, 6));
        ujBizonylat(v, kKivetBiz, 1, obrien);
        ujBizonylat(v, kKivetBiz, 4, obrien);
        Lapok lapok(forms::Ablakok::peldany<KivBizNyomFormX>(), {QStringLiteral("Command1"), QStringLiteral("Command3")});
        QString rendezes, aktualis;
        QStringList sorrend;
        v.nyit<KivetbizonylatFormX>([&](KivetbizonylatFormX& w) {
            QCOMPARE(cimke(w, "Label2"), QStringLiteral("1")); // the opening list: by number
            menu(w, "VevoOsszesNapi");
            rendezes = w.lista().rs().source().orderBy.value(0).column;
            aktualis = cimke(w, "Label2");
            for (const QVariant& s : w.lista().rs().columnValues(QStringLiteral("Sorszám")))
                sorrend.append(s.toString());
            menu(w, "Kilepes");
        });
        QCOMPARE(lapok.latott.size(), 2);
        QCOMPARE(lapok.latott.at(0).value("Label17"), QStringLiteral("Doc 5"));
        QCOMPARE(lapok.latott.at(1).value("Label17"), QStringLiteral("Doc 1"));
        QCOMPARE(lapok.latott.at(0).value("Label9"), obrien);
        QCOMPARE(rendezes, QStringLiteral("Azonosító"));
        QCOMPARE(sorrend, (QStringList{"5", "2", "3", "1", "4"}));
        QCOMPARE(aktualis, QStringLiteral("1")); // back on the document it stood on
        QCOMPARE(v.akciok(), (QStringList{"Kiadási bizonylatok belépés", "Kiadási bizonylatok belépés",
                                          "Kiadási bizonylatok belépés", "Kiadási bizonylat másolat nyomtatása"}));
    }

    // A header clicked twice sorts descending; the help window opens on the
    // browser's topic, and coming back from it writes the entry record again;
    // leaving writes none.
    void browserSortsAndHelps()
    {
        Vilag v;
        for (int s : {2, 9, 4})
            ujBizonylat(v, kKivetBiz, s);
        auto& help = forms::Ablakok::peldany<HelpFormXZir>();
        bool sugoNyitva = false;
        auto c = testing::amikorNyitva(help, [&] {
            sugoNyitva = true;
            help.close();
        });
        QStringList sorrend;
        v.nyit<KivetbizonylatFormX>([&](KivetbizonylatFormX& w) {
            QHeaderView* fej = vezerlo<QTableView>(w, "DBGrid1")->horizontalHeader();
            for (int i = 0; i < 2; ++i)
                emit fej->sectionClicked(1);
            for (const QVariant& s : w.lista().rs().columnValues(QStringLiteral("Sorszám")))
                sorrend.append(s.toString());
            menu(w, "Segedlet");
            menu(w, "Kilepes");
        });
        QObject::disconnect(c);
        QCOMPARE(sorrend, (QStringList{"9", "4", "2"}));
        QVERIFY(sugoNyitva);
        QCOMPARE(v.akciok(), (QStringList{"Kiadási bizonylatok belépés", "Kiadási bizonylatok belépés"}));
    }

    // The columns are as wide as their headings and the first screen's
    // values: a long value further down widens nothing, and scrolling to it
    // leaves the widths as they were.
    void browserColumnsFitTheFirstScreen()
    {
        Vilag v;
        const QString hosszuKod = QStringLiteral("ÁRUKÓD-HOSSZÚ-123456");
        const QString hosszuCikk = QStringLiteral("CIKKSZÁM-NAGYON-HOSSZÚ-0123456");
        for (int s = 1; s <= 120; ++s)
            v.data.insert(kPolvex, kBevetBiz,
                          {{QStringLiteral("Sorszám"), s},
                           {QStringLiteral("Árukód"), s == 1 ? hosszuKod : QStringLiteral("A1")},
                           {QStringLiteral("Cikkszám"), s == 110 ? hosszuCikk : QStringLiteral("C1")}});
        QList<int> nyitaskor, gorgetve;
        int kod = 0, cikk = 0;
        v.nyit<BevetbizonylatFormX>([&](BevetbizonylatFormX& w) {
            auto* racs = vezerlo<QTableView>(w, "DBGrid1");
            const QFontMetrics fm(racs->font());
            kod = fm.horizontalAdvance(hosszuKod);
            cikk = fm.horizontalAdvance(hosszuCikk);
            for (int i = 0; i < racs->horizontalHeader()->count(); ++i)
                nyitaskor.append(racs->columnWidth(i));
            racs->scrollToBottom();
            QCoreApplication::processEvents();
            for (int i = 0; i < racs->horizontalHeader()->count(); ++i)
                gorgetve.append(racs->columnWidth(i));
            menu(w, "Kilepes");
        });
        QVERIFY2(nyitaskor.at(10) >= kod, "the first row's goods code shows whole");
        QVERIFY2(nyitaskor.at(11) < cikk, "a row below the first screen sizes no column");
        QCOMPARE(gorgetve, nyitaskor);
    }

    // "Kijelölt adatsor" prints the first document of the shown number.
    void browserSelectedRow()
    {
        Vilag v;
        ujBizonylat(v, kBevetBiz, 7);
        ujBizonylat(v, kBevetBiz, 8);
        ujBizonylat(v, kBevetBiz, 7, QStringLiteral("Második"));
        Lapok lapok(forms::Ablakok::peldany<BevBizNyomFormX>(), {});
        QString utana;
        v.nyit<BevetbizonylatFormX>([&](BevetbizonylatFormX& w) {
            w.lista().moveTo(1); // the second document of number 7
            QCOMPARE(cimke(w, "Label2"), QStringLiteral("7"));
            menu(w, "Nyomtat");
            utana = cimke(w, "Label3");
            menu(w, "Kilepes");
        });
        QCOMPARE(lapok.latott.size(), 1);
        QCOMPARE(lapok.latott.at(0).value("Label9"), QStringLiteral("Alfa")); // the first made
        QCOMPARE(utana, QStringLiteral("Második")); // back on its row
        QCOMPARE(v.akciok(), (QStringList{"Bevételi bizonylatok belépés", "Bevételi bizonylatok belépés",
                                          "Bevételi bizonylat másolat nyomtatása"}));
    }
};

int main(int argc, char** argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--szamozo") == 0) {
        QCoreApplication app(argc, argv);
        return szamozo(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), std::atoll(argv[4]));
    }
    QApplication app(argc, argv);
    TestBizonylatok t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_bizonylatok.moc"
