// The user manual against the program: every window of the window list has
// its chapter, found by the window's own caption, every chapter heading of
// the manual names a part that the program has, and the controls and the
// records that its steps send the user to are named as the program names them.
#include "DataFolder.h"
#include "app/AblakLista.h"
#include "app/PolvexFormX.h"
#include "common/KilepesLezaras.h"
#include "platform/desktop/RtfOlvaso.h"
#include "platform/forms/Ablak.h"
#include "shell/AblakJegyzek.h"
#include "shell/ProgramErtekek.h"
#include "shell/segedlet/PolvexWFelhasznaloiKezikonyvForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace polvex;

class TestKezikonyv : public QObject {
    Q_OBJECT

    QTextDocument m_doc; // the manual as the program shows it
    QString m_szoveg;    // its plain text
    QStringList m_fejezetek; // its chapter headings, by their format

    // Whether the manual names `szoveg` as it names what the program shows:
    // whole, in quotes or in bold (a button).
    bool megnevezi(const QString& szoveg) const
    {
        if (m_szoveg.contains(QStringLiteral("„") + szoveg + QStringLiteral("”")))
            return true;
        for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next())
            for (auto f = b.begin(); !f.atEnd(); ++f)
                if (f.fragment().charFormat().fontWeight() >= QFont::Bold && f.fragment().text() == szoveg)
                    return true;
        return false;
    }

    // What a control shows the user: a button's text (its tool tip when it
    // shows only an icon), a menu item's, a frame's title, a label's text.
    static QString felirata(const QObject* v)
    {
        QString t;
        if (const auto* a = qobject_cast<const QAction*>(v))
            t = a->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(v))
            t = b->text().isEmpty() ? b->toolTip() : b->text();
        else if (const auto* g = qobject_cast<const QGroupBox*>(v))
            t = g->title();
        else if (const auto* l = qobject_cast<const QLabel*>(v))
            t = l->text();
        return t.remove(QLatin1Char('&'));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(desktop::rtfFajlBeolvasas(QStringLiteral(":/kezikonyv/") + QLatin1String(PolvexWFelhasznaloiKezikonyvForm::kFajlnev),
                                          m_doc));
        m_szoveg = m_doc.toPlainText();
        QVERIFY(!m_szoveg.isEmpty());
        // A chapter heading is a paragraph in bold 17 points; sections and
        // the numbered lists inside a chapter are smaller.
        for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next()) {
            const QTextCharFormat f = b.begin().fragment().charFormat();
            if (f.fontWeight() == QFont::Bold && qFuzzyCompare(f.fontPointSize(), 17.0))
                m_fejezetek.append(b.text());
        }
    }

    // A window added to the program without a chapter, or a caption changed
    // without the manual, fails here with the window's name.
    void everyWindowHasItsChapter()
    {
        ertekekAlaphelyzet();
        testing::DataFolder data;
        ablakListaFelvetel();
        const QStringList nevek = ablakNevek();
        QVERIFY(nevek.size() > 20);
        QStringList hianyzik;
        for (const QString& nev : nevek) {
            forms::Ablak* w = ablakNevSzerint(nev);
            QVERIFY2(w, qPrintable(nev));
            const QString felirat = w->windowTitle();
            if (felirat.isEmpty() || !m_szoveg.contains(felirat))
                hianyzik.append(nev + QStringLiteral(": „") + felirat + QStringLiteral("”"));
        }
        forms::Ablakok::mindTorol();
        QVERIFY2(hianyzik.isEmpty(), qPrintable(hianyzik.join(QLatin1Char('\n'))));
    }

    // The controls that the manual's steps go through (the login, a new
    // issue, the first real user) and the records of the start's clean-up
    // are named there as the program shows them: a caption changed in a
    // window, or an audit text, without the manual fails here with it.
    void theStepsNameWhatTheProgramShows()
    {
        ertekekAlaphelyzet();
        testing::DataFolder data;
        ablakListaFelvetel();
        const std::pair<const char*, QStringList> lepesek[] = {
            {"PolvexFormX", {"Label2", "Frame1", "Command1"}},
            {"KivetFormX", {"Command1", "KiMent", "Label4", "Frame1", "Felirat_DBGrid2"}},
            {"menuUjFelhasznaloForm", {"Label2", "Label3", "Command1", "Frame1", "Label6", "Command3"}},
            {"CimzettForm", {"Kilepes"}},
        };
        QStringList hianyzik;
        for (const auto& [ablak, vezerlok] : lepesek) {
            const QString nev = QString::fromLatin1(ablak);
            forms::Ablak* w = nev == QLatin1String("PolvexFormX") ? &forms::Ablakok::peldany<PolvexFormX>() : ablakNevSzerint(nev);
            QVERIFY2(w, ablak);
            for (const QString& vezerlo : vezerlok) {
                const QObject* v = w->findChild<QObject*>(vezerlo);
                QVERIFY2(v, qPrintable(nev + QLatin1Char('.') + vezerlo));
                const QString felirat = felirata(v);
                if (felirat.isEmpty() || !megnevezi(felirat))
                    hianyzik.append(nev + QLatin1Char('.') + vezerlo + QStringLiteral(": „") + felirat + QStringLiteral("”"));
            }
        }
        forms::Ablakok::mindTorol();
        for (const KilepesiTakaritasTag* t : {&kilepes::BevetTakaritas, &kilepes::KivetTakaritas, &kilepes::GyartasTakaritas})
            if (!megnevezi(t->inditasNaploSzoveg))
                hianyzik.append(t->tabla + QStringLiteral(": „") + t->inditasNaploSzoveg + QStringLiteral("”"));
        QVERIFY2(hianyzik.isEmpty(), qPrintable(hianyzik.join(QLatin1Char('\n'))));
    }

    // The manual the program shows holds every chapter of its sources
    // (doc/kezikonyv, one file each, in the order of their names), in that
    // order and numbered 1, 2, 3 ... without a gap; and it says nothing more
    // of windows "not yet available".
    void chaptersInOrder()
    {
        const QDir forras(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../doc/kezikonyv"));
        QStringList vart;
        for (const QString& nev : forras.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
            QFile f(forras.filePath(nev));
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const QString& sor : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
                if (sor.startsWith(QLatin1String("# ")))
                    vart.append(sor.mid(2).trimmed());
        }
        QVERIFY(vart.size() > 10);
        QCOMPARE(m_fejezetek, vart);
        for (int i = 0; i < m_fejezetek.size(); ++i)
            QVERIFY2(m_fejezetek.at(i).startsWith(QString::number(i + 1) + QStringLiteral(". ")), qPrintable(m_fejezetek.at(i)));
        QVERIFY(!m_szoveg.contains(QStringLiteral("ebben a programváltozatban még nem érhető")));
    }
};

QTEST_MAIN(TestKezikonyv)
#include "tst_kezikonyv.moc"
