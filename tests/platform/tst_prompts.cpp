// The real message boxes, questions and input boxes: each is wide enough to
// show its whole window title, however short its text, and shows its whole
// text; each belongs to the window the user works in, so that closing it gives
// the keys back there.
#include "DataFolder.h"
#include "ScriptedPrompts.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/desktop/Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLayout>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

enum class Kind { Message, Question, Input };

struct Seen {
    QSize size;
    QSize contents; // what the box's layout needs at its width
    QString title;
};

// Shows one box through the real prompts and notes its size once it is up.
Seen show(Kind kind, const QString& text, const QString& title)
{
    Seen seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.size = box->size();
        seen.title = box->windowTitle();
        QLayout* l = box->layout();
        seen.contents = QSize(l->minimumSize().width(),
                              l->hasHeightForWidth() ? l->totalHeightForWidth(box->width()) : l->minimumSize().height());
        box->done(0);
    });
    desktop::WidgetPrompts prompts;
    switch (kind) {
    case Kind::Message: prompts.message(text, title, desktop::Prompts::Icon::Critical); break;
    case Kind::Question:
        prompts.ask(text, title, desktop::Prompts::Buttons::YesNo, desktop::Prompts::Icon::Question);
        break;
    case Kind::Input: prompts.input(text, title, {}); break;
    }
    return seen;
}

// The least room a frame needs for a title: the title in bold, as window
// frames draw it, and three frame buttons at least a line high each.
int titleRoom(const QString& title)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    return fm.horizontalAdvance(title) + 3 * fm.height();
}

// The window that a box shown now belongs to.
QWidget* ownerOfBox(Kind kind, desktop::WidgetPrompts& prompts)
{
    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&owner] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            owner = box->parentWidget();
            box->done(0);
        }
    });
    switch (kind) {
    case Kind::Message: prompts.message(QStringLiteral("Az adott napon nem készült leltár!"), QStringLiteral("PolvexW"),
                                              desktop::Prompts::Icon::Critical);
        break;
    case Kind::Question:
        prompts.ask(QStringLiteral("Biztosan?"), QStringLiteral("FIGYELEM!"), desktop::Prompts::Buttons::YesNo,
                    desktop::Prompts::Icon::Question);
        break;
    case Kind::Input: prompts.input(QStringLiteral("Név:"), QStringLiteral("Keresés"), {}); break;
    }
    return owner;
}

// What the program holds open while a box comes up.
enum class Open { Nothing, WriteTransaction, NestedScope, ReadTransaction, UnfinishedStatement, AnotherWorkstation };

// Which window is active when the box comes up.
enum class Active { Main, Beside, Progress, None };

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Active)
Q_DECLARE_METATYPE(Open)

class TestPrompts : public QObject {
    Q_OBJECT

private slots:
    // No box waits for the user while the program holds a file's lock: a
    // transaction or a statement not yet finished. Another workstation
    // writes while the box is up.
    void noBoxWhileAFileIsHeld_data()
    {
        QTest::addColumn<Open>("open");
        QTest::addColumn<bool>("fault");
        QTest::newRow("nothing open") << Open::Nothing << false;
        QTest::newRow("a write transaction") << Open::WriteTransaction << true;
        QTest::newRow("a nested scope of one") << Open::NestedScope << true;
        QTest::newRow("a read transaction") << Open::ReadTransaction << true;
        QTest::newRow("a statement not finished") << Open::UnfinishedStatement << true;
        QTest::newRow("another workstation's transaction") << Open::AnotherWorkstation << false;
    }
    void noBoxWhileAFileIsHeld()
    {
        QFETCH(Open, open);
        QFETCH(bool, fault);
        testing::DataFolder data;
        const int wait = db::Database::busyTimeoutMs();
        db::Database::setBusyTimeoutMs(100);
        auto program = db::Database::open(QStringLiteral("parameter.mdb"), data.path());
        auto other = data.open(QStringLiteral("parameter.mdb"));
        db::Database::setBusyTimeoutMs(wait);
        std::optional<db::WriteTransaction> tx;
        std::optional<db::WriteTransaction> inner;
        std::optional<db::ReadTransaction> read;
        std::optional<db::Statement> st;
        auto& held = open == Open::AnotherWorkstation ? *other : *program;
        switch (open) {
        case Open::Nothing: break;
        case Open::WriteTransaction:
        case Open::AnotherWorkstation: tx.emplace(held); break;
        case Open::NestedScope:
            tx.emplace(held);
            inner.emplace(held);
            inner->commit();
            break;
        case Open::ReadTransaction:
            read.emplace(held);
            held.scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema"));
            break;
        case Open::UnfinishedStatement:
            st.emplace(held, QStringLiteral("SELECT name FROM sqlite_schema"));
            QVERIFY(st->step());
            break;
        }
        if (tx)
            held.execute(QStringLiteral("CREATE TABLE Proba (a)"));

        testing::ScriptedPrompts prompts;
        QString written;
        prompts.expectMessage().meanwhile([&] {
            try {
                other->execute(QStringLiteral("CREATE TABLE Masik (a)"));
                written = QStringLiteral("ok");
            } catch (const db::DbError& e) {
                written = e.message();
            }
        });
        prompts.message(QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"), QStringLiteral("Adatzárolás"));
        QCOMPARE(!prompts.errors().isEmpty(), fault);
        if (open == Open::Nothing)
            QCOMPARE(written, QStringLiteral("ok"));
        QVERIFY(prompts.errors().join(u' ').contains(QStringLiteral("parameter.mdb")) == fault);
    }

    // A failure met inside a transaction is told once the transaction has
    // ended, committed or undone, a read transaction's as a write's, and no
    // sooner.
    void toldOnceNoTransactionIsOpen_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("undone") << "rollback";
        QTest::newRow("committed") << "commit";
        QTest::newRow("a read transaction ended") << "read";
    }
    void toldOnceNoTransactionIsOpen()
    {
        QFETCH(QString, end);
        testing::DataFolder data;
        auto program = db::Database::open(QStringLiteral("parameter.mdb"), data.path());
        auto second = db::Database::open(QStringLiteral("regiszt.mdb"), data.path());
        int told = 0;
        db::Database::whenNoTransaction([&] { ++told; });
        QCOMPARE(told, 1); // nothing open: at once
        {
            std::optional<db::WriteTransaction> tx;
            std::optional<db::ReadTransaction> read;
            if (end == QLatin1String("read")) {
                read.emplace(*program);
                program->scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema"));
            } else {
                tx.emplace(*program);
            }
            {
                db::WriteTransaction other(*second);
                db::Database::whenNoTransaction([&] { ++told; });
                other.commit();
            }
            QCOMPARE(told, 1); // the first connection's is still open
            if (end == QLatin1String("commit"))
                tx->commit();
            else
                QCOMPARE(told, 1);
        }
        QCOMPARE(told, 2);
    }

    void boxShowsItsWholeTitle_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString hiba = QStringLiteral("FIGYELEM! NAGYON SÚLYOS HIBA!");
        const QString valasz = QStringLiteral("Igen=cikktörzs, Nem=kivétek lapja");
        const QString hosszu = QStringLiteral("Az adatbázis fájl nem nyitható meg, mert egy másik munkaállomás "
                                              "kizárólagosan használja; próbálja újra később, vagy szóljon a "
                                              "rendszergazdának, hogy ellenőrizze a hálózati mappát.");
        QTest::newRow("message") << Kind::Message << QStringLiteral("Hiba!") << hiba;
        QTest::newRow("question") << Kind::Question << QStringLiteral("Melyik?") << valasz;
        QTest::newRow("input") << Kind::Input << QStringLiteral("Név:") << valasz;
        QTest::newRow("message with a long text") << Kind::Message << hosszu << hiba;
    }

    void boxShowsItsWholeTitle()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, text);
        QFETCH(QString, title);
        const Seen seen = show(kind, text, title);
        QCOMPARE(seen.title, title);
        QVERIFY2(seen.size.width() >= titleRoom(title),
                 qPrintable(QStringLiteral("%1 wide, the title needs %2").arg(seen.size.width()).arg(titleRoom(title))));
        QVERIFY2(seen.size.width() >= seen.contents.width() && seen.size.height() >= seen.contents.height(),
                 qPrintable(QStringLiteral("%1x%2, the text needs %3x%4")
                                .arg(seen.size.width()).arg(seen.size.height())
                                .arg(seen.contents.width()).arg(seen.contents.height())));
    }

    // A title that fits leaves the box as wide as its text makes it.
    void shortTitleAddsNoRoom()
    {
        const QString text = QStringLiteral("Biztosan törli az adatot? Egyes adatok a törlés után helytelenül maradhatnak.");
        QCOMPARE(show(Kind::Message, text, QStringLiteral("PolvexW")).size.width(),
                 show(Kind::Message, text, QString()).size.width());
    }

    void boxBelongsToTheWindowInUse_data()
    {
        QTest::addColumn<Active>("active");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("owner");
        // A modeless window beside the main one (the stock-taking) keeps its
        // boxes: closing one must not hand the keys to the main window, where
        // Enter presses "Kilépés".
        QTest::newRow("message in a modeless window") << Active::Beside << Kind::Message << QStringLiteral("beside");
        QTest::newRow("question in a modeless window") << Active::Beside << Kind::Question << QStringLiteral("beside");
        QTest::newRow("input in a modeless window") << Active::Beside << Kind::Input << QStringLiteral("beside");
        QTest::newRow("the progress window stands for its window") << Active::Progress << Kind::Message << QStringLiteral("beside");
        QTest::newRow("the main window") << Active::Main << Kind::Message << QStringLiteral("main");
        QTest::newRow("no window active: the set parent") << Active::None << Kind::Message << QStringLiteral("main");
    }

    void boxBelongsToTheWindowInUse()
    {
        QFETCH(Active, active);
        QFETCH(Kind, kind);
        QFETCH(QString, owner);
        QWidget main;
        main.setObjectName(QStringLiteral("main"));
        QWidget beside(&main, Qt::Window);
        beside.setObjectName(QStringLiteral("beside"));
        QDialog progress(&beside, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool);
        progress.setObjectName(QStringLiteral("progress"));
        desktop::WidgetPrompts prompts;
        prompts.setParentWindow(&main);
        QWidget* activate = nullptr;
        switch (active) {
        case Active::Main: activate = &main; break;
        case Active::Beside: activate = &beside; break;
        case Active::Progress: activate = &progress; break;
        case Active::None: break;
        }
        if (activate) {
            main.show();
            beside.show();
            activate->show();
            activate->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(activate));
        }
        QWidget* seen = ownerOfBox(kind, prompts);
        QVERIFY(seen);
        QCOMPARE(seen->objectName(), owner);
    }
};

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
