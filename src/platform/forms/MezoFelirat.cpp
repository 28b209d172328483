#include "platform/forms/MezoFelirat.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>

namespace forms {

namespace {

// A label's text as a name: no access key, no colon at its end.
QString nevkent(const QLabel& l)
{
    QString t = l.text();
    t.remove(QLatin1Char('&'));
    t = t.simplified();
    while (t.endsWith(QLatin1Char(':')))
        t = t.chopped(1).trimmed();
    return t;
}

// A control that takes a value of its own (another box in the same row).
bool bevitel(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QCheckBox*>(w);
}

// What names the box: the label found, and whether other boxes stand
// between it and the box (they share it).
struct Talalat {
    const QLabel* cimke = nullptr;
    bool megosztott = false;
};

// The items before `index` in a row, nearest first: the first label names
// the box, boxes passed on the way share it.
template <typename Elotte>
bool sorban(int index, Elotte elotte, Talalat& t)
{
    for (int i = index - 1; i >= 0; --i) {
        const QWidget* w = elotte(i);
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            t.cimke = l;
            return true;
        }
        if (w && bevitel(w))
            t.megosztott = true;
    }
    return false;
}

// The layout that holds `x` (a widget or a layout) itself, and its place there.
QLayout* tartalmazo(QLayout* gyoker, const QObject* x, int& index)
{
    for (int i = 0; i < gyoker->count(); ++i) {
        QLayoutItem* it = gyoker->itemAt(i);
        if (it->widget() == x || it->layout() == x) {
            index = i;
            return gyoker;
        }
        if (it->layout())
            if (QLayout* l = tartalmazo(it->layout(), x, index))
                return l;
    }
    return nullptr;
}

// The label before the box in its layouts: its own row first, then the row
// that holds that row.
bool elrendezesben(const QWidget& doboz, Talalat& t)
{
    QLayout* gyoker = doboz.parentWidget() ? doboz.parentWidget()->layout() : nullptr;
    const QObject* x = &doboz;
    int index = -1;
    while (gyoker) {
        QLayout* l = tartalmazo(gyoker, x, index);
        if (!l)
            return false;
        if (auto* f = qobject_cast<QFormLayout*>(l)) {
            QWidget* cimke = x->isWidgetType() ? f->labelForField(static_cast<QWidget*>(const_cast<QObject*>(x)))
                                               : f->labelForField(static_cast<QLayout*>(const_cast<QObject*>(x)));
            if (auto* c = qobject_cast<QLabel*>(cimke)) {
                t.cimke = c;
                return true;
            }
        } else if (auto* g = qobject_cast<QGridLayout*>(l)) {
            int sor = 0, oszlop = 0, sorok = 0, oszlopok = 0;
            g->getItemPosition(index, &sor, &oszlop, &sorok, &oszlopok);
            if (sorban(oszlop, [g, sor](int c) -> const QWidget* {
                    const QLayoutItem* it = g->itemAtPosition(sor, c);
                    return it ? it->widget() : nullptr;
                }, t))
                return true;
        } else if (auto* b = qobject_cast<QBoxLayout*>(l)) {
            const bool sorElott = b->direction() == QBoxLayout::LeftToRight;
            if (sorElott && sorban(index, [b](int i) -> const QWidget* { return b->itemAt(i)->widget(); }, t))
                return true;
            if (!sorElott && index > 0) // a label right above the box in a column of them
                if (auto* c = qobject_cast<const QLabel*>(b->itemAt(index - 1)->widget())) {
                    t.cimke = c;
                    return true;
                }
        }
        x = l; // on to the layout that holds this one
    }
    return false;
}

// On a form placed by coordinates: the nearest label to the left whose
// height covers the box's middle.
bool balra(const QWidget& doboz, Talalat& t)
{
    const QWidget* szulo = doboz.parentWidget();
    if (!szulo)
        return false;
    const QRect d = doboz.geometry();
    const int kozep = d.center().y();
    const auto testverek = szulo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* w : testverek) {
        auto* l = qobject_cast<const QLabel*>(w);
        if (!l || l->isHidden() || l->geometry().top() > kozep || l->geometry().bottom() < kozep
            || l->geometry().right() > d.left() + 2)
            continue;
        if (!t.cimke || l->geometry().right() > t.cimke->geometry().right())
            t.cimke = l;
    }
    if (!t.cimke)
        return false;
    for (const QWidget* w : testverek)
        if (w != &doboz && bevitel(w) && !w->isHidden() && w->geometry().top() <= kozep && w->geometry().bottom() >= kozep
            && w->geometry().left() >= t.cimke->geometry().right() && w->geometry().right() <= d.left())
            t.megosztott = true;
    return true;
}

// A heading right above a row of boxes, its captions set apart by blanks
// ("Visszaigénylés:      Jelleg:"): the caption that begins over the box.
QString fejlecbol(const QWidget& doboz)
{
    const QWidget* szulo = doboz.parentWidget();
    if (!szulo)
        return {};
    const QRect d = doboz.geometry();
    const QLabel* fejlec = nullptr;
    for (const QWidget* w : szulo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* l = qobject_cast<const QLabel*>(w);
        if (!l || l->isHidden() || l->geometry().bottom() > d.top() + 2 || l->geometry().bottom() < d.top() - d.height()
            || l->geometry().left() > d.right() || l->geometry().right() < d.left())
            continue;
        if (!fejlec || l->geometry().bottom() > fejlec->geometry().bottom())
            fejlec = l;
    }
    if (!fejlec)
        return {};
    static const QRegularExpression kozok(QStringLiteral("\\S+(?: \\S+)*"));
    const QString szoveg = fejlec->text();
    const QFontMetrics fm(fejlec->font());
    const int bal = fejlec->geometry().left() + fejlec->contentsRect().left();
    QString talalt;
    for (auto it = kozok.globalMatch(szoveg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int x = bal + fm.horizontalAdvance(szoveg.left(m.capturedStart()));
        if (x < d.left() - fm.averageCharWidth() || x >= d.right())
            continue;
        // Of several over one box, the one that ends as a caption does.
        if (talalt.isEmpty() || m.captured().endsWith(QLatin1Char(':')))
            talalt = m.captured();
    }
    while (talalt.endsWith(QLatin1Char(':')))
        talalt.chop(1);
    return talalt.trimmed();
}

} // namespace

QString dobozFelirata(const QWidget& doboz)
{
    for (const QLabel* l : doboz.window()->findChildren<QLabel*>())
        if (l->buddy() == &doboz)
            return nevkent(*l);
    Talalat t;
    const bool van = elrendezesben(doboz, t) || balra(doboz, t);
    const QString sugo = doboz.toolTip().simplified();
    if (van && !(t.megosztott && !sugo.isEmpty()))
        return nevkent(*t.cimke);
    if (!van)
        if (const QString f = fejlecbol(doboz); !f.isEmpty())
            return f;
    return sugo;
}

QString mezoFelirata(const QWidget& ablak, const QString& mezo, const QString& tabla)
{
    // What shows the field, and the name it gives it.
    struct Jelolt {
        const QWidget* hol;
        QString nev;
    };
    const auto tablaja = [&tabla](const DataControl* dc) {
        return tabla.isEmpty()
               || (dc && dc->recordset() && dc->recordset()->source().table.compare(tabla, Qt::CaseInsensitive) == 0);
    };
    QList<Jelolt> dobozok, racsok;
    for (const DataControl* dc : ablak.findChildren<DataControl*>())
        for (const QWidget* w : tablaja(dc) ? dc->controlsOf(mezo) : QList<QWidget*>{})
            if (!qobject_cast<const QLabel*>(w)) // a label only shows: nobody typed into it
                dobozok.append({w, dobozFelirata(*w)});
    for (const QTableView* v : ablak.findChildren<QTableView*>()) {
        const auto* m = qobject_cast<const RecordsetModel*>(v->model());
        if (m && !tablaja(m->control()))
            continue;
        for (int c = 0; m && c < m->columnCount(); ++c)
            if (m->fieldOfColumn(c).compare(mezo, Qt::CaseInsensitive) == 0)
                racsok.append({v, m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().simplified()});
    }
    const QWidget* fokusz = QApplication::focusWidget();
    for (const QList<Jelolt>* l : {&dobozok, &racsok})
        for (const Jelolt& j : *l)
            if (!j.nev.isEmpty() && fokusz && (j.hol == fokusz || j.hol->isAncestorOf(fokusz)))
                return j.nev;
    for (const QList<Jelolt>* l : {&dobozok, &racsok})
        for (const Jelolt& j : *l)
            if (!j.nev.isEmpty())
                return j.nev;
    return {};
}

QWidget* aktivAblak()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

} // namespace forms
