// The input sweep: the main window before the login and every window of the
// window list (tests/support/AblakSopres.cpp, shared with the fault and
// rights sweeps), opened with their rows, and worked from outside the
// program's own commands, as Qt lets a user:
//  - in every widget that takes the focus: Ctrl+V, Shift+Insert, the context
//    menu's paste and a drop, each with an empty clipboard, a plain text and
//    a rich text (HTML): the program lives, a read-only widget keeps its
//    text, and so does every text box that no data control binds (a legend
//    shows a fixed text);
//  - in every widget that takes the focus: Alt and Meta with a letter that no
//    mnemonic of the window takes: no text of the window changes;
//  - every date and number box: clicks on every pixel row of its edge and
//    turns of the wheel over it leave its value; so do Page Up, Page Down
//    and every command of its context menu, while Up and Down on its
//    focused section step it;
//  - every list box (combo box): turns of the wheel over it leave its choice.
// A new window joins with its entry in the window list of the sweeps.
#include "AblakSopres.h"
#include "AblakVilag.h"
#include "KulsoBevitel.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "shell/AblakJegyzek.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTextEdit>
#include <QtTest>
#include <functional>
#include <memory>

using namespace testing::sopres;

namespace {

// What the clipboard (and a drop) holds.
enum class Vagolap { Ures, Sima, Gazdag };
const Vagolap kVagolapok[] = {Vagolap::Ures, Vagolap::Sima, Vagolap::Gazdag};

QMimeData* adat(Vagolap v)
{
    auto* m = new QMimeData;
    switch (v) {
    case Vagolap::Ures: break;
    case Vagolap::Sima: m->setText(QStringLiteral("Beillesztett ÁÉŐŰ 12,5")); break;
    case Vagolap::Gazdag:
        m->setHtml(QStringLiteral("<b>Vastag</b> <i>dőlt</i> <table><tr><td>12,5</td></tr></table>"));
        m->setText(QStringLiteral("Vastag dőlt 12,5"));
        break;
    }
    return m;
}

const char* nev(Vagolap v)
{
    switch (v) {
    case Vagolap::Ures: return "üres vágólap";
    case Vagolap::Sima: return "szöveg";
    case Vagolap::Gazdag: return "HTML";
    }
    return "";
}

// The text a widget shows, and whether it is read-only (the user may not
// change it); a widget without a text has none.
struct Szoveg {
    QString szoveg;
    bool olvasasra = false;
};
std::optional<Szoveg> szovege(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return Szoveg{e->text(), e->isReadOnly()};
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return Szoveg{t->toPlainText(), t->isReadOnly()};
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return Szoveg{t->toPlainText(), t->isReadOnly()};
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return Szoveg{s->text(), s->isReadOnly()};
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return Szoveg{c->currentText(), !c->isEditable()};
    return std::nullopt;
}
QString szovegOf(const QWidget* w)
{
    const auto s = szovege(w);
    return s ? s->szoveg : QString();
}

// Every widget of the window (its own, not those of windows beside it).
template <typename T = QWidget>
QList<T*> sajat(QWidget& ablak)
{
    QList<T*> out;
    for (T* w : ablak.findChildren<T*>())
        if (w->window() == &ablak)
            out.append(w);
    return out;
}

QList<QPointer<QWidget>> fokuszalhatok(QWidget& ablak)
{
    QList<QPointer<QWidget>> out;
    for (QWidget* w : sajat(ablak))
        if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
            out.append(w);
    return out;
}

// The multi-line text boxes that no data control binds: they show a fixed text.
QList<QPointer<QWidget>> kotetlenSzovegek(QWidget& ablak)
{
    QSet<const QWidget*> kotott;
    for (const forms::DataControl* dc : ablak.findChildren<forms::DataControl*>())
        for (const QString& f : dc->boundFields())
            for (const QWidget* w : dc->controlsOf(f))
                kotott.insert(w);
    QList<QPointer<QWidget>> out;
    for (QWidget* w : sajat(ablak))
        if ((qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) && !kotott.contains(w))
            out.append(w);
    return out;
}

// Every text of the window, by widget.
QHash<const QWidget*, QString> szovegek(QWidget& ablak)
{
    QHash<const QWidget*, QString> out;
    for (QWidget* w : sajat(ablak))
        if (const auto s = szovege(w))
            out.insert(w, s->szoveg);
    return out;
}

// A letter that no mnemonic or Alt shortcut of the window takes.
int szabadBetu(QWidget& ablak)
{
    QString foglalt;
    static const QRegularExpression jel(QStringLiteral("&([^&\\s])"));
    auto jelek = [&](const QString& s) {
        for (auto it = jel.globalMatch(s); it.hasNext();)
            foglalt += it.next().captured(1).toUpper();
    };
    for (auto* b : ablak.findChildren<QAbstractButton*>())
        jelek(b->text());
    for (auto* g : ablak.findChildren<QGroupBox*>())
        jelek(g->title());
    for (auto* a : ablak.findChildren<QAction*>()) {
        jelek(a->text());
        for (const QKeySequence& k : a->shortcuts())
            foglalt += k.toString(QKeySequence::PortableText).section(QLatin1Char('+'), -1);
    }
    for (auto* l : ablak.findChildren<QLabel*>())
        jelek(l->text());
    for (const QChar c : QStringLiteral("QXYWZJVFGHBNMPRTSDLCKAEIOU"))
        if (!foglalt.contains(c))
            return Qt::Key_A + (c.unicode() - 'A');
    return 0;
}

// The widget the keys of `w` reach once it has the focus.
QWidget* celja(QWidget* w)
{
    w->setFocus(Qt::OtherFocusReason);
    QWidget* f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f) || f->isAncestorOf(w)) ? f : w;
}

void nyitottMenukZarasa()
{
    while (QWidget* p = QApplication::activePopupWidget())
        p->close();
}

struct Muvelet {
    const char* nev;
    std::function<void(QWidget*, Vagolap)> futtat;
};
const Muvelet kBeillesztesek[] = {
    {"Ctrl+V", [](QWidget* c, Vagolap) { QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier); }},
    {"Shift+Insert", [](QWidget* c, Vagolap) { QTest::keyClick(c, Qt::Key_Insert, Qt::ShiftModifier); }},
    {"a helyi menü beillesztése", [](QWidget* c, Vagolap) { testing::menuBeillesztes(*c); }},
    {"ejtés", [](QWidget* c, Vagolap v) {
         const std::unique_ptr<QMimeData> m(adat(v));
         testing::ejtes(*c, *m);
     }},
};

QString leiras(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

} // namespace

class tst_bevitelproba : public QObject {
    Q_OBJECT

    // Opens the window of the sweep with its rows and runs `lepes` in it
    // (the main window waits for the login). The errors of the step, or why
    // the window did not open.
    static QStringList ablakban(int index, const std::function<void(QWidget&, QStringList&)>& lepes)
    {
        QStringList hibak;
        testing::AblakVilag vilag;
        Valaszolo valaszok;
        QStringList kivetelek;
        const KivetelGyujto gyujto(kivetelek);
        const AblakBejegyzes a = ablakok().at(index);
        feltolt(a, vilag.data);
        forms::Ablak* w = ablakja(a);
        if (!w)
            return {QStringLiteral("nincs ilyen ablak")};
        if (!nyitva(*w, [&] { lepes(*w, hibak); }))
            return {QStringLiteral("az ablak nem nyílt meg: ") + valaszok.uzenetek.join(QStringLiteral(" | "))};
        forms::Ablakok::mindTorol();
        QGuiApplication::clipboard()->clear();
        return hibak + kivetelek;
    }

private slots:
    void pastesAndDropsChangeNoFixedText_data() { ablakSorok(); }
    void pastesAndDropsChangeNoFixedText()
    {
        QFETCH(int, ablak);
        const QStringList hibak = ablakban(ablak, [](QWidget& w, QStringList& hibak) {
            const auto kotetlenek = kotetlenSzovegek(w);
            QHash<const QWidget*, QString> rogzitett;
            for (const QWidget* k : kotetlenek)
                rogzitett.insert(k, szovegOf(k));
            for (const QPointer<QWidget>& v : fokuszalhatok(w)) {
                for (const Muvelet& m : kBeillesztesek) {
                    for (const Vagolap vl : kVagolapok) {
                        if (!v || !v->isVisible() || !w.isVisible())
                            break;
                        QGuiApplication::clipboard()->setMimeData(adat(vl));
                        const QPointer<QWidget> cel = celja(v);
                        const auto elotte = szovege(cel);
                        m.futtat(cel, vl);
                        const QString mit = QStringLiteral("%1, %2 (%3)").arg(leiras(v), QString::fromUtf8(m.nev), QString::fromUtf8(nev(vl)));
                        if (cel && elotte && elotte->olvasasra && szovegOf(cel) != elotte->szoveg)
                            hibak.append(mit + QStringLiteral(": a csak olvasható mező szövege változott: ") + szovegOf(cel));
                        for (const QPointer<QWidget>& k : kotetlenek)
                            if (k && szovegOf(k) != rogzitett.value(k))
                                hibak.append(mit + QStringLiteral(": a(z) %1 szövege változott: %2").arg(leiras(k), szovegOf(k)));
                    }
                }
            }
        });
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.mid(0, 10).join(QLatin1Char('\n'))));
    }

    void altAndMetaTypeNothing_data() { ablakSorok(); }
    void altAndMetaTypeNothing()
    {
        QFETCH(int, ablak);
        const QStringList hibak = ablakban(ablak, [](QWidget& w, QStringList& hibak) {
            const int betu = szabadBetu(w);
            if (!betu) {
                hibak.append(QStringLiteral("nincs szabad betű"));
                return;
            }
            for (const QPointer<QWidget>& v : fokuszalhatok(w)) {
                for (const Qt::KeyboardModifier mod : {Qt::AltModifier, Qt::MetaModifier}) {
                    if (!v || !v->isVisible() || !w.isVisible())
                        break;
                    QWidget* cel = celja(v);
                    const auto elotte = szovegek(w);
                    QTest::keyClick(cel, Qt::Key(betu), mod);
                    const auto utana = szovegek(w);
                    for (auto it = utana.begin(); it != utana.end(); ++it)
                        if (it.value() != elotte.value(it.key()))
                            hibak.append(QStringLiteral("%1, %2+%3: a(z) %4 szövege: %5")
                                             .arg(leiras(v), mod == Qt::AltModifier ? QStringLiteral("Alt") : QStringLiteral("Meta"),
                                                  QChar(betu), leiras(it.key()), it.value()));
                    nyitottMenukZarasa();
                }
            }
        });
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.mid(0, 10).join(QLatin1Char('\n'))));
    }

    void dateAndNumberBoxesIgnoreTheirEdgeAndTheWheel_data() { ablakSorok(); }
    void dateAndNumberBoxesIgnoreTheirEdgeAndTheWheel()
    {
        QFETCH(int, ablak);
        const QStringList hibak = ablakban(ablak, [](QWidget& w, QStringList& hibak) {
            for (QAbstractSpinBox* d : sajat<QAbstractSpinBox>(w)) {
                if (!d->isVisible() || !d->isEnabled())
                    continue;
                const QString elotte = d->text();
                for (int fordulat : {4, -4}) {
                    testing::kerekForgatas(*d, fordulat);
                    if (d->text() != elotte)
                        hibak.append(QStringLiteral("%1: a görgő (%2): %3 -> %4").arg(leiras(d)).arg(fordulat).arg(elotte, d->text()));
                }
                testing::szelKattintasok(*d);
                if (d->text() != elotte)
                    hibak.append(QStringLiteral("%1: kattintás a szélén: %2 -> %3").arg(leiras(d), elotte, d->text()));
            }
        });
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(QLatin1Char('\n'))));
    }

    void listBoxesIgnoreTheWheel_data() { ablakSorok(); }
    void listBoxesIgnoreTheWheel()
    {
        QFETCH(int, ablak);
        const QStringList hibak = ablakban(ablak, [](QWidget& w, QStringList& hibak) {
            for (const QPointer<QComboBox> l : sajat<QComboBox>(w)) {
                if (!l->isVisible() || !l->isEnabled())
                    continue;
                const int elotte = l->currentIndex();
                for (int fordulat : {4, -4}) {
                    testing::kerekForgatas(*l, fordulat);
                    if (l && l->currentIndex() != elotte)
                        hibak.append(QStringLiteral("%1: a görgő (%2): %3 -> %4")
                                         .arg(leiras(l))
                                         .arg(fordulat)
                                         .arg(elotte)
                                         .arg(l->currentIndex()));
                }
            }
        });
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(QLatin1Char('\n'))));
    }

    // The focused box: Page Up/Page Down and every command of its context
    // menu leave its value; Up and Down on its section step it and back
    // (so the keys do reach it).
    void dateAndNumberBoxesStepOnlyByUpAndDown_data() { ablakSorok(); }
    void dateAndNumberBoxesStepOnlyByUpAndDown()
    {
        QFETCH(int, ablak);
        const QStringList hibak = ablakban(ablak, [](QWidget& w, QStringList& hibak) {
            for (const QPointer<QAbstractSpinBox> d : sajat<QAbstractSpinBox>(w)) {
                if (!d->isVisible() || !d->isEnabled() || d->focusPolicy() == Qt::NoFocus)
                    continue;
                auto* sor = d->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
                auto elejen = [&] {
                    d->setFocus(Qt::OtherFocusReason);
                    if (sor)
                        sor->setCursorPosition(0); // its first section, nothing selected
                };
                const QString elotte = d->text();
                auto valtozott = [&](const QString& mitol) {
                    if (d && d->text() != elotte)
                        hibak.append(QStringLiteral("%1: %2: %3 -> %4").arg(leiras(d), mitol, elotte, d->text()));
                };
                for (const Qt::Key k : {Qt::Key_PageUp, Qt::Key_PageDown}) {
                    elejen();
                    QTest::keyClick(d, k);
                    valtozott(QKeySequence(k).toString());
                }
                QGuiApplication::clipboard()->clear();
                QStringList pontok;
                elejen();
                testing::helyiMenu(*d, [&](QMenu& m) {
                    for (const QAction* a : m.actions())
                        pontok.append(a->text());
                });
                for (int i = 0; i < pontok.size() && d && w.isVisible(); ++i) {
                    elejen();
                    testing::helyiMenu(*d, [i](QMenu& m) {
                        QAction* a = m.actions().value(i);
                        if (a && a->isEnabled() && !a->isSeparator() && !a->menu()) {
                            m.setActiveAction(a); // chosen as the user does, by the keyboard
                            QTest::keyClick(&m, Qt::Key_Return);
                        }
                    });
                    valtozott(QStringLiteral("a helyi menü „%1” pontja").arg(pontok.at(i)));
                }
                if (!d || d->isReadOnly())
                    continue;
                elejen();
                QTest::keyClick(d, Qt::Key_Up);
                if (d->text() == elotte)
                    hibak.append(QStringLiteral("%1: a Fel nyíl nem léptette: %2").arg(leiras(d), elotte));
                QTest::keyClick(d, Qt::Key_Down);
                valtozott(QStringLiteral("Fel, majd Le"));
            }
        });
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(QLatin1Char('\n'))));
    }
};

POLVEX_SOPRES_MAIN(tst_bevitelproba)
#include "tst_bevitelproba.moc"
