/*
 * Sends wheel, click, context menu, drop, keyboard, clipboard and accessibility input to a widget,
 * as a user or an assistive tool would. Wheel and mouse events go to the child found under the
 * point, in that child's own coordinates. The menu paste is built on helyiMenu(), which chooses
 * from a timer because the menu may block the caller. behozas() and beir() pick one of the ways by
 * its name.
 */
#include "KulsoBevitel.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QLineEdit>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QWheelEvent>
#include <QSpontaneKeyEvent>
#include <QtTest>
#include <cstdlib>
#include <functional>

namespace testing {

namespace {

// What lies under a point of the box, and the point in its coordinates.
QWidget* alatta(QWidget& doboz, const QPoint& p, QPoint& helyben)
{
    // childAt() gives null where no child covers the point; the event then belongs to the box
    // itself.
    QWidget* w = doboz.childAt(p);
    if (!w)
        w = &doboz;
    helyben = w->mapFrom(&doboz, p);
    return w;
}

void nyitottakZarasa()
{
    // Popups can lie on one another: closing the top one makes the one below it active, so this
    // goes on until none is left.
    while (QWidget* p = QApplication::activePopupWidget())
        p->close();
}

} // namespace

void kerekForgatas(QWidget& doboz, int lepesek)
{
    const QPoint kozep = doboz.rect().center();
    // The target is looked up anew for each notch. A notch is 120 units: -3 sends three events of
    // -120, and 0 sends none.
    for (int i = 0; i < std::abs(lepesek); ++i) {
        QPoint helyben;
        QWidget* w = alatta(doboz, kozep, helyben);
        QWheelEvent e(helyben, w->mapToGlobal(helyben), QPoint(), QPoint(0, lepesek > 0 ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        // As the window system delivers it: to what lies under the pointer,
        // and on to what holds it when that leaves it.
        QSpontaneKeyEvent::setSpontaneous(&e);
        // Sent by notify() because sendEvent() would clear the spontaneous mark just set.
        qApp->notify(w, &e);
    }
}

void szelKattintasok(QAbstractSpinBox& doboz)
{
    const QRect r = doboz.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // In a box 100 pixels wide that starts at 0 these are the columns 0, 1, 49, 98 and 99.
        for (int x : {r.left(), r.left() + 1, r.center().x(), r.right() - 1, r.right()}) {
            QPoint helyben;
            QWidget* w = alatta(doboz, QPoint(x, y), helyben);
            if (x == r.center().x() && w != &doboz)
                continue; // the line box: a click there only moves the caret
            // Popups are closed after each click, so that the next one meets the box with nothing
            // open over it.
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, helyben);
            nyitottakZarasa();
            QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, helyben);
            nyitottakZarasa();
        }
    }
}

void helyiMenu(QWidget& cel, const std::function<void(QMenu&)>& valaszt)
{
    // The menu may show as a popup or run its own loop (a spin box's):
    // chosen either way once it shows.
    QTimer valaszto;
    // An interval of 0 fires on each pass of the event loop, the menu's own loop included. The
    // timer has to run before the event is sent: a menu with its own loop returns from notify()
    // only once it is closed, and the timer is what closes it.
    valaszto.setInterval(0);
    QObject::connect(&valaszto, &QTimer::timeout, [&valaszt] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m)
            return;
        // The callback must leave the menu alive, since it is closed through the same pointer
        // afterwards.
        valaszt(*m);
        m->close();
    });
    valaszto.start();
    const QPoint kozep = cel.rect().center();
    QContextMenuEvent e(QContextMenuEvent::Keyboard, kozep, cel.mapToGlobal(kozep));
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(&cel, &e);
    // For a menu that shows without a loop of its own: up to 20 passes let the timer find it. One
    // that ran its own loop is normally closed by now, and no pass is made.
    for (int i = 0; i < 20 && QApplication::activePopupWidget(); ++i)
        QCoreApplication::processEvents();
    valaszto.stop();
    nyitottakZarasa();
}

void menuBeillesztes(QWidget& cel)
{
    helyiMenu(cel, [](QMenu& m) {
        // Qt's standard edit menus write the shortcut after a tab, as in "Paste\tCtrl+V", so the
        // end of the text finds the entry whatever the language of the words before it.
        const QString beillesztes = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* a : m.actions())
            if (a->isEnabled() && (a->objectName() == QLatin1String("edit-paste") || a->text().endsWith(beillesztes))) {
                a->trigger();
                break;
            }
    });
}

void ejtes(QWidget& cel, const QMimeData& adat)
{
    auto* terulet = qobject_cast<QAbstractScrollArea*>(&cel);
    // A scroll area takes its drops through its viewport, so the events and their coordinates are
    // the viewport's.
    QWidget* hova = terulet ? terulet->viewport() : &cel;
    if (!hova->acceptDrops() && !cel.acceptDrops())
        return;
    const QPoint p = hova->rect().center();
    QDragEnterEvent be(p, Qt::CopyAction, &adat, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(hova, &be);
    if (!be.isAccepted())
        return;
    QDragMoveEvent mozog(p, Qt::CopyAction, &adat, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(hova, &mozog);
    if (!mozog.isAccepted())
        return;
    QDropEvent ejt(QPointF(p), Qt::CopyAction, &adat, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(hova, &ejt);
}

void beillesztesVege()
{
    // Posted behind whatever the paste posted: it runs after that.
    bool vege = false;
    QMetaObject::invokeMethod(qApp, [&vege] { vege = true; }, Qt::QueuedConnection);
    while (!vege)
        QCoreApplication::processEvents();
}

void behozas(QWidget& cel, const QString& mod, const QMimeData& adat, QWidget* billentyuk)
{
    if (mod == QLatin1String("drop")) {
        ejtes(cel, adat);
        return;
    }
    // The clipboard takes ownership of what it is given, so it gets a copy and adat stays the
    // caller's. Only HTML, URLs and plain text are carried over.
    auto* masolat = new QMimeData;
    if (adat.hasHtml())
        masolat->setHtml(adat.html());
    if (adat.hasUrls())
        masolat->setUrls(adat.urls());
    // Asked by format, because hasText() is also true for data that holds nothing but URLs.
    if (adat.hasFormat(QStringLiteral("text/plain")))
        masolat->setText(adat.text());
    QGuiApplication::clipboard()->setMimeData(masolat);
    // Only the two key ways use this target; any other name for the way opens the menu on cel
    // itself.
    QWidget* hova = billentyuk ? billentyuk : &cel;
    if (mod == QLatin1String("Ctrl+V"))
        QTest::keyClick(hova, Qt::Key_V, Qt::ControlModifier);
    else if (mod == QLatin1String("Shift+Insert"))
        QTest::keyClick(hova, Qt::Key_Insert, Qt::ShiftModifier);
    else
        menuBeillesztes(cel);
}

// True means that the way exists and was used, not that the box took the text: its validator or
// filters may still have changed or refused it.
bool beir(QLineEdit& doboz, const QString& mod, const QString& szoveg)
{
    doboz.setFocus(Qt::OtherFocusReason);
    // With all of it selected, the first key or the paste replaces the old text, and a single
    // Backspace empties the box.
    doboz.selectAll();
    if (mod == QLatin1String("typing")) {
        if (szoveg.isEmpty())
            QTest::keyClick(&doboz, Qt::Key_Backspace);
        else
            QTest::keyClicks(&doboz, szoveg);
        return true;
    }
    if (mod == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(szoveg);
        QTest::keyClick(&doboz, Qt::Key_V, Qt::ControlModifier);
        QGuiApplication::clipboard()->clear();
        return true;
    }
    QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(&doboz);
    if (!ai)
        return false;
    if (mod == QLatin1String("value")) {
        ai->setText(QAccessible::Value, szoveg);
        return true;
    }
    if (mod != QLatin1String("text") || !ai->editableTextInterface())
        return false;
    // Replaces the range from 0 to the present length, so it does not depend on the selection.
    ai->editableTextInterface()->replaceText(0, int(doboz.text().size()), szoveg);
    return true;
}

} // namespace testing
