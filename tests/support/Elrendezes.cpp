#include "Elrendezes.h"
#include "platform/desktop/Prompts.h"
#include "platform/forms/Ablak.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <functional>

namespace testing {

namespace {

// A control is what the user sees as one piece: its inner parts are its own.
bool egyDarab(const QWidget* w)
{
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QCalendarWidget*>(w) ||
           qobject_cast<const QMenuBar*>(w) || qobject_cast<const QTabBar*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QProgressBar*>(w) || qobject_cast<const QStatusBar*>(w) || qobject_cast<const QToolBar*>(w);
}

// Whether the widget itself draws anything (a plain holder of other controls
// does not, so only its contents can overlap).
bool latszik(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().isEmpty() || l->frameShape() != QFrame::NoFrame || l->autoFillBackground() ||
               !l->pixmap().isNull();
    if (egyDarab(w))
        return true;
    if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w))
        return true;
    if (const auto* f = qobject_cast<const QFrame*>(w))
        return f->frameShape() != QFrame::NoFrame || f->autoFillBackground();
    if (w->autoFillBackground())
        return true;
    // A widget without children paints itself (a custom control).
    for (const QObject* o : w->children())
        if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isWindow())
            return false;
    return true;
}

QString nev(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    QString n = QString::fromLatin1(w->metaObject()->className());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        n += QStringLiteral(" \"%1\"").arg(b->text());
    else if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
        n += QStringLiteral(" \"%1\"").arg(l->text().left(30));
    if (w->parentWidget() && !w->parentWidget()->isWindow())
        n += QStringLiteral(" in ") + nev(w->parentWidget());
    return n;
}

QScrollArea* ablakGorgeto(QWidget* ablak)
{
    auto* a = qobject_cast<forms::Ablak*>(ablak);
    return a ? a->gorgeto() : nullptr;
}

struct Darab {
    QWidget* w;
    QRect hely; // in the window's coordinates
};

// Every visible control of the window, holders before what they hold; the
// inner parts of a control are not visited.
void bejar(QWidget* top, QWidget* szulo, const std::function<void(QWidget* w, QWidget* szulo)>& f)
{
    for (QObject* o : szulo->children()) {
        if (!o->isWidgetType())
            continue;
        auto* w = static_cast<QWidget*>(o);
        if (w->isWindow() || !w->isVisibleTo(top))
            continue;
        f(w, szulo);
        // The scroll area that holds the controls of a window larger than
        // its screen is no control of its own: what it holds is checked.
        if (auto* gorgeto = qobject_cast<QScrollArea*>(w); gorgeto && gorgeto == ablakGorgeto(top) && gorgeto->widget())
            bejar(top, gorgeto->widget(), f);
        else if (!egyDarab(w))
            bejar(top, w, f);
    }
}

void gyujt(QWidget* top, QList<Darab>& darabok, QStringList& hibak)
{
    bejar(top, top, [&](QWidget* w, QWidget* szulo) {
        const QRect kint = w->geometry().intersected(szulo->rect());
        if (kint != w->geometry() && !w->geometry().isEmpty())
            hibak << QStringLiteral("%1 sticks out of %2 (%3,%4 %5x%6 in %7x%8)")
                         .arg(nev(w), nev(szulo))
                         .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                         .arg(szulo->width()).arg(szulo->height());
        if (latszik(w) && !w->geometry().isEmpty())
            darabok.append({w, QRect(w->mapTo(top, QPoint(0, 0)), w->size())});
    });
}

bool ose(const QWidget* a, const QWidget* b)
{
    for (const QWidget* p = b->parentWidget(); p; p = p->parentWidget())
        if (p == a)
            return true;
    return false;
}

QString felirat(QString s)
{
    s.replace(QLatin1String("&&"), QLatin1String("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return s;
}

int szovegSzelesseg(const QFontMetrics& fm, const QString& s)
{
    int w = 0;
    for (const QString& sor : s.split(QLatin1Char('\n')))
        w = qMax(w, fm.horizontalAdvance(sor));
    return w;
}

// The program's short date, "2024.03.05.", as every date picker shows it.
bool roviddatum(const QString& szoveg)
{
    static const QRegularExpression re(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2}\\.( |$)"));
    return re.match(szoveg).hasMatch();
}

void szovegek(QWidget* w, QStringList& hibak)
{
    const QSize meret = w->size();
    // Every text needs its font's full height where it is drawn: the accent
    // over a capital (Ö, Ő) rises above the font's ascent and is the first
    // thing a low control cuts off.
    auto magassag = [&](const QString& mi, const QString& szoveg, int teteje, int alja, Qt::Alignment igazitas) {
        if (szoveg.trimmed().isEmpty())
            return;
        const QFontMetrics fm = w->fontMetrics();
        const QStringList sorok = szoveg.split(QLatin1Char('\n'));
        const int magas = int(sorok.size() - 1) * fm.lineSpacing() + fm.height();
        int y = teteje + (alja - teteje - magas) / 2;
        if (igazitas & Qt::AlignTop)
            y = teteje;
        else if (igazitas & Qt::AlignBottom)
            y = alja - magas;
        // The letters' own pixels, accents included, as the control draws them.
        const int fent = y + fm.ascent() + fm.tightBoundingRect(sorok.first()).top();
        const int lent = y + int(sorok.size() - 1) * fm.lineSpacing() + fm.ascent() + fm.tightBoundingRect(sorok.last()).bottom();
        if (fent < 0)
            hibak << QStringLiteral("%1: %2 loses its top %3 pixels (accents), in %4 pixels").arg(nev(w), mi).arg(-fent).arg(w->height());
        if (lent >= w->height())
            hibak << QStringLiteral("%1: %2 loses its bottom %3 pixels, in %4 pixels")
                         .arg(nev(w), mi).arg(lent - w->height() + 1).arg(w->height());
    };
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && l->pixmap().isNull() && l->textFormat() != Qt::RichText &&
                                            !Qt::mightBeRichText(l->text()))
        magassag(QStringLiteral("its text"), felirat(l->text()), l->contentsRect().top() + l->margin(),
                 l->contentsRect().bottom() + 1 - l->margin(), l->alignment());
    else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const int keret = e->hasFrame() ? w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) : 0;
        magassag(QStringLiteral("its text"), e->displayText(), keret, w->height() - keret, Qt::AlignVCenter);
        // A box shows its whole value: one wider than the box is cut, at its
        // end, its start or both (a centred one).
        const QString t = e->displayText();
        const int hely = w->width() - 2 * keret - 4 - e->textMargins().left() - e->textMargins().right();
        const int kell = e->fontMetrics().horizontalAdvance(t);
        if (kell > hely)
            hibak << QStringLiteral("%1: shows only part of \"%2\" (it needs %3 pixels, has %4)").arg(nev(w), t).arg(kell).arg(hely);
    }
    if (auto* d = qobject_cast<QDateTimeEdit*>(w);
        d && (d->displayedSections() & QDateTimeEdit::DateSections_Mask) && !d->text().trimmed().isEmpty() &&
        !roviddatum(d->text()))
        hibak << QStringLiteral("%1: shows the date as \"%2\", not as 2024.03.05.").arg(nev(w), d->text());
    auto kicsi = [&](const QString& mi, QSize kell) {
        if (kell.width() > meret.width() || kell.height() > meret.height())
            hibak << QStringLiteral("%1: %2 needs %3x%4, has %5x%6")
                         .arg(nev(w), mi)
                         .arg(kell.width()).arg(kell.height()).arg(meret.width()).arg(meret.height());
    };
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().trimmed().isEmpty() || !l->pixmap().isNull())
            return;
        // A line needs the letters' height, not the gap below them.
        const int reszes = l->fontMetrics().lineSpacing() - l->fontMetrics().height();
        if (l->wordWrap())
            kicsi(QStringLiteral("its text"), QSize(0, l->heightForWidth(l->width()) - reszes));
        else
            kicsi(QStringLiteral("its text"), l->sizeHint() - QSize(0, reszes));
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        if (!b->text().isEmpty())
            kicsi(QStringLiteral("its caption"), b->sizeHint());
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->text().isEmpty())
            return;
        const QFontMetrics fm = b->fontMetrics();
        const QStyle* st = b->style();
        int kell = szovegSzelesseg(fm, felirat(b->text())) + 2 * st->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) / 2 +
                   2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        if (!b->icon().isNull())
            kell += b->iconSize().width() + 4;
        kicsi(QStringLiteral("its caption"), QSize(kell, fm.height() + 2));
    } else if (auto* t = qobject_cast<QToolButton*>(w)) {
        // Beside or under its picture, the caption needs its own width.
        if (!t->text().isEmpty() && !(t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull()))
            kicsi(QStringLiteral("its caption"),
                  QSize(szovegSzelesseg(t->fontMetrics(), felirat(t->text())) + 6, t->fontMetrics().height() + 2));
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        kicsi(QStringLiteral("its title and contents"), g->minimumSizeHint());
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
        QSize kell = s->minimumSizeHint();
        kell.setHeight(0);
        kicsi(QStringLiteral("its value"), kell);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        // A text box that cannot scroll shows its whole text.
        if (t->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
            t->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || t->document()->isEmpty())
            return;
        const QSize kell = t->document()->size().toSize();
        const QSize van = t->viewport()->size();
        if (kell.width() > van.width() || kell.height() > van.height())
            hibak << QStringLiteral("%1: its text needs %2x%3, has %4x%5")
                         .arg(nev(w)).arg(kell.width()).arg(kell.height()).arg(van.width()).arg(van.height());
    } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
        auto* tv = qobject_cast<QTableView*>(v);
        QHeaderView* h = tv ? tv->horizontalHeader() : nullptr;
        if (!h || !h->isVisible() || !v->model())
            return;
        const int margo = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) <= 0)
                continue;
            const QString szoveg = v->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            if (szoveg.isEmpty())
                continue;
            QFont f = h->font();
            const QVariant fv = v->model()->headerData(i, Qt::Horizontal, Qt::FontRole);
            if (fv.canConvert<QFont>())
                f = fv.value<QFont>();
            const QFontMetrics fm(f);
            const int sorok = int(szoveg.count(QLatin1Char('\n'))) + 1;
            const QSize kell(szovegSzelesseg(fm, szoveg) + margo, sorok * fm.height());
            if (kell.width() > h->sectionSize(i) || kell.height() > h->height())
                hibak << QStringLiteral("%1: heading \"%2\" needs %3x%4, has %5x%6")
                             .arg(nev(w), QString(szoveg).replace(QLatin1Char('\n'), QLatin1Char('|')))
                             .arg(kell.width()).arg(kell.height()).arg(h->sectionSize(i)).arg(h->height());
        }
    }
    if (w->layout() && !qobject_cast<QGroupBox*>(w)) {
        const QSize kell = w->layout()->minimumSize();
        if (kell.width() > meret.width() || kell.height() > meret.height())
            hibak << QStringLiteral("%1: its contents need %2x%3, has %4x%5")
                         .arg(nev(w)).arg(kell.width()).arg(kell.height()).arg(meret.width()).arg(meret.height());
    }
}

// Every item of the window's menu bar shows in the bar itself: none stands
// behind the bar's "»", which only a narrower window than its menus need shows.
void menuSorHibak(QWidget& ablak, QStringList& hibak)
{
    for (QMenuBar* sor : ablak.findChildren<QMenuBar*>()) {
        if (sor->window() != &ablak || !sor->isVisible())
            continue;
        const auto* tobb = sor->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
        const QRect takart = tobb && tobb->isVisible() ? tobb->geometry() : QRect();
        for (QAction* a : sor->actions())
            if (const QRect r = sor->actionGeometry(a); a->isVisible() && !a->isSeparator()
                && (!sor->rect().contains(r) || r.intersects(takart)))
                hibak << QStringLiteral("%1: \"%2\" does not show in the menu bar (%3 wide, its items need %4), it "
                                        "stands behind its \"»\"")
                             .arg(nev(sor), a->text()).arg(sor->width()).arg(sor->sizeHint().width());
    }
}

// A window that scrolls shows the scroll bars that its contents need at the
// largest size its screen gives it, no other: one that is too wide alone
// scrolls across only, and is as high as its contents and the bar; it spans
// the screen's available area, frame and all, in each way it scrolls, and is
// as large as its contents in each way it does not.
void gorgetesHibak(QWidget& ablak, QScrollArea& gorgeto, const QRect& hely, QStringList& hibak)
{
    // The scroll area shows or hides a bar by a queued call once the bar's
    // range has changed: the window as the user sees it has had it.
    QCoreApplication::sendPostedEvents(&gorgeto, QEvent::MetaCall);
    QWidget* tartalom = gorgeto.widget();
    const QSize kell = tartalom->minimumSizeHint().expandedTo(tartalom->minimumSize());
    const QMargins keret(ablak.geometry().left() - ablak.frameGeometry().left(),
                         ablak.geometry().top() - ablak.frameGeometry().top(),
                         ablak.frameGeometry().right() - ablak.geometry().right(),
                         ablak.frameGeometry().bottom() - ablak.geometry().bottom());
    // The view at the window's largest: the screen's area without the frame,
    // the menu bar and whatever else stands beside the scroll area.
    const QSize korul = ablak.size() - gorgeto.size();
    const QSize legfeljebb = hely.size().shrunkBy(keret) - korul;
    const int fuggolegesSav = gorgeto.verticalScrollBar()->sizeHint().width();
    const int vizszintesSav = gorgeto.horizontalScrollBar()->sizeHint().height();
    bool at = kell.width() > legfeljebb.width();
    bool le = kell.height() > legfeljebb.height();
    for (int i = 0; i < 2; ++i) {
        const bool ujAt = kell.width() > legfeljebb.width() - (le ? fuggolegesSav : 0);
        le = kell.height() > legfeljebb.height() - (at ? vizszintesSav : 0);
        at = ujAt;
    }
    const bool latszikAt = gorgeto.horizontalScrollBar()->isVisible();
    const bool latszikLe = gorgeto.verticalScrollBar()->isVisible();
    if (latszikAt != at || latszikLe != le)
        hibak << QStringLiteral("the window scrolls %1, its contents (%2x%3 in a view of at most %4x%5, %7x%8 now) need %6")
                     .arg(latszikAt ? (latszikLe ? QStringLiteral("both ways") : QStringLiteral("across")) : (latszikLe ? QStringLiteral("up and down") : QStringLiteral("neither way")),
                          QString::number(kell.width()), QString::number(kell.height()),
                          QString::number(legfeljebb.width()), QString::number(legfeljebb.height()),
                          at ? (le ? QStringLiteral("both ways") : QStringLiteral("across only")) : (le ? QStringLiteral("up and down only") : QStringLiteral("no scrolling")))
                     .arg(gorgeto.viewport()->width()).arg(gorgeto.viewport()->height());
    const QSize kellene(at ? legfeljebb.width() : kell.width() + (le ? fuggolegesSav : 0),
                        le ? legfeljebb.height() : kell.height() + (at ? vizszintesSav : 0));
    if (gorgeto.size() != kellene)
        hibak << QStringLiteral("the window's scroll area is %1x%2, its contents and the screen ask %3x%4")
                     .arg(gorgeto.width()).arg(gorgeto.height()).arg(kellene.width()).arg(kellene.height());
}

// The window lies within its screen's available area, frame and all, its
// menu bar shows every item, and every control of a window that scrolls can
// be scrolled into sight.
QStringList kepernyoHibak(QWidget& ablak)
{
    QStringList hibak;
    const QScreen* s = ablak.screen();
    if (!ablak.isWindow() || !s)
        return hibak;
    const QRect hely = s->availableGeometry();
    const QRect keret = ablak.frameGeometry();
    if (!hely.contains(keret))
        hibak << QStringLiteral("the window (%1,%2 %3x%4 with its frame) is not within the screen's available area (%5x%6)")
                     .arg(keret.x()).arg(keret.y()).arg(keret.width()).arg(keret.height())
                     .arg(hely.width()).arg(hely.height());
    menuSorHibak(ablak, hibak);
    QScrollArea* gorgeto = ablakGorgeto(&ablak);
    if (!gorgeto || !gorgeto->widget())
        return hibak;
    gorgetesHibak(ablak, *gorgeto, hely, hibak);
    QWidget* tartalom = gorgeto->widget();
    QWidget* nezet = gorgeto->viewport();
    const QRect lathato = nezet->rect();
    // Each control's top left corner, and its bottom right one, scrolled
    // to the view's same corner, shows.
    bejar(&ablak, tartalom, [&](QWidget* w, QWidget*) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || w->geometry().isEmpty())
            return;
        const QRect r(w->mapTo(tartalom, QPoint(0, 0)), w->size());
        for (const bool also : {false, true}) {
            const QPoint sarok = also ? r.bottomRight() : r.topLeft();
            gorgeto->horizontalScrollBar()->setValue(also ? sarok.x() - lathato.width() + 1 : sarok.x());
            gorgeto->verticalScrollBar()->setValue(also ? sarok.y() - lathato.height() + 1 : sarok.y());
            const QPoint hol = tartalom->mapTo(nezet, sarok);
            if (!lathato.contains(hol))
                hibak << QStringLiteral("%1 cannot be scrolled into sight: its corner %2,%3 stays at %4,%5 of a view of %6x%7")
                             .arg(nev(w)).arg(sarok.x()).arg(sarok.y()).arg(hol.x()).arg(hol.y())
                             .arg(lathato.width()).arg(lathato.height());
        }
    });
    gorgeto->horizontalScrollBar()->setValue(0);
    gorgeto->verticalScrollBar()->setValue(0);
    return hibak;
}

} // namespace

QStringList elrendezesHibak(QWidget& ablak)
{
    QStringList hibak;
    QList<Darab> darabok;
    gyujt(&ablak, darabok, hibak);
    for (int i = 0; i < darabok.size(); ++i)
        for (int j = i + 1; j < darabok.size(); ++j) {
            const Darab& a = darabok.at(i);
            const Darab& b = darabok.at(j);
            if (ose(a.w, b.w) || ose(b.w, a.w))
                continue;
            const QRect k = a.hely.intersected(b.hely);
            if (k.width() >= 2 && k.height() >= 2)
                hibak << QStringLiteral("%1 and %2 overlap (%3x%4 at %5,%6)")
                             .arg(nev(a.w), nev(b.w)).arg(k.width()).arg(k.height()).arg(k.x()).arg(k.y());
        }
    bejar(&ablak, &ablak, [&](QWidget* w, QWidget*) { szovegek(w, hibak); });
    // A window shows its whole title in its frame, beside the frame's icon
    // and at least its close button.
    if (const int cim = desktop::titleWidth(ablak, 1);
        ablak.isWindow() && !(ablak.windowFlags() & Qt::FramelessWindowHint) && !ablak.windowTitle().isEmpty() && ablak.width() < cim)
        hibak << QStringLiteral("the window's title \"%1\" needs %2 pixels, the window has %3").arg(ablak.windowTitle()).arg(cim).arg(ablak.width());
    hibak << kepernyoHibak(ablak);
    if (ablak.layout()) {
        const QSize kell = ablak.layout()->minimumSize();
        if (kell.width() > ablak.width() || kell.height() > ablak.height())
            hibak << QStringLiteral("the window's contents need %1x%2, it has %3x%4")
                         .arg(kell.width()).arg(kell.height()).arg(ablak.width()).arg(ablak.height());
    }
    return hibak;
}

} // namespace testing
