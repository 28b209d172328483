// The input sweep: the main window before the login and every window of the
// window list (tests/support/AblakSopres.cpp, shared with the fault and
// rights sweeps), opened with their rows, and worked from outside the
// program's own commands, as Qt lets a user:
//  - in every widget that takes the focus: Ctrl+V, Shift+Insert, the context
//    menu's paste and a drop, each with an empty clipboard, a plain text and
//    a rich text (HTML): the program lives, a read-only widget keeps its
//    text, and so does every text box that no data control binds (a legend
//    shows a fixed text);
//  - in every one-line box and every editable grid cell (a grid that takes
//    typing only after its window's edit command, once the window is in
//    its edit state): each paste way
//    (the middle button too) and a drop, with characters a box refuses,
//    control characters, an HTML table, a file list and an emoji across the
//    box's limit: the box holds only what typing could have put there, a
//    grid column's message comes after the paste (its editor closed
//    meanwhile), and the files hold only what typing could have stored once
//    the window is left;
//  - in every one-line box and every editable grid cell (as above): a
//    screen reader's text interface (replace, insert, set) with values that
//    typing could not have made under the box's field's rule: once the
//    window is left, the files hold only what typing could have stored, no
//    other field or row changed, and every refusal of a typed value names
//    its field; a grid that some command of its window opens for typing is
//    opened by the steps the window's entry names;
//  - in every widget that takes the focus: Alt and Meta with a letter that no
//    mnemonic of the window takes: no text of the window changes;
//  - every date and number box: clicks on every pixel row of its edge and
//    turns of the wheel over it leave its value; so do Page Up, Page Down
//    and every command of its context menu, while Up and Down on its
//    focused section step it;
//  - every list box (combo box): turns of the wheel over it leave its choice;
//  - under every window, open modally over the logged-in main window, every
//    item of the main menu triggered (trigger(), a screen reader's press),
//    every toolbar button clicked: nothing runs;
//  - every window, once left: each of its commands clicked, triggered and
//    pressed by a screen reader: nothing runs.
// A new window joins with its entry in the window list of the sweeps.
#include "AblakSopres.h"
#include "AblakVilag.h"
#include "AdatKep.h"
#include "FrissOszlopok.h"
#include "KulsoBevitel.h"
#include "app/PolvexFormX.h"
#include "common/DobozRutinok.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/MezoFelirat.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/db/Database.h"
#include "platform/db/FieldRule.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowIds.h"
#include "shell/AblakJegyzek.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMenuBar>
#include <QToolButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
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

// What typing could put into a one-line box: no control character (C0, C1),
// no line or paragraph separator, no bidirectional embedding, override or
// isolate, no half of a character (nor the mark of one stored).
bool gepelhetoSzoveg(const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E)
            || (c >= 0x2066 && c <= 0x2069) || c == 0xFFFD || QChar::isLowSurrogate(c))
            return false;
        if (QChar::isHighSurrogate(c) && (++i >= s.size() || !s.at(i).isLowSurrogate()))
            return false;
    }
    return true;
}

// Whether `utana` (a box that held `elotte`, `kijelolt` characters of it
// replaced) took `hozott` whole, as far as it fitted: its first characters,
// and past the box's limit only the commas a grid's limit lets through.
bool egeszeben(const QString& elotte, qsizetype kijelolt, const QString& utana, const QString& hozott)
{
    const qsizetype beirt = utana.size() - (elotte.size() - kijelolt);
    for (qsizetype eleje = 0; beirt > 0 && eleje + beirt <= utana.size(); ++eleje) {
        const QString resz = utana.mid(eleje, beirt);
        qsizetype k = 0;
        while (k < resz.size() && k < hozott.size() && resz.at(k) == hozott.at(k))
            ++k;
        if (resz.mid(k).count(QLatin1Char(',')) == resz.size() - k)
            return true;
    }
    return false;
}

// What a paste or a drop brings into the one-line boxes and the grids' cells.
enum class Hozott { Elutasitott, Vezerlo, HtmlTablazat, Fajllista, Emoji };
const Hozott kHozottak[] = {Hozott::Elutasitott, Hozott::Vezerlo, Hozott::HtmlTablazat, Hozott::Fajllista, Hozott::Emoji};

const char* nev(Hozott h)
{
    switch (h) {
    case Hozott::Elutasitott: return "elutasított karakterek";
    case Hozott::Vezerlo: return "vezérlőkarakterek";
    case Hozott::HtmlTablazat: return "HTML-táblázat";
    case Hozott::Fajllista: return "fájllista";
    case Hozott::Emoji: return "emoji a határon";
    }
    return "";
}

// `doboz`: the box it goes into (the emoji stands across its limit).
QMimeData* adat(Hozott h, const QLineEdit& doboz)
{
    auto* m = new QMimeData;
    switch (h) {
    case Hozott::Elutasitott: m->setText(QStringLiteral("12,5x-3.1")); break;
    case Hozott::Vezerlo: m->setText(QStringLiteral("Zs\x01k\x1b[2J\x07\tx\r\nY\u202E12\b3\x7f")); break;
    case Hozott::HtmlTablazat:
        m->setHtml(QStringLiteral("<table><tr><td>Név</td><td>Ár</td></tr><tr><td>Alma</td><td>12,5</td></tr></table>"));
        m->setText(QStringLiteral("Név\tÁr\nAlma\t12,5\n"));
        break;
    case Hozott::Fajllista:
        m->setUrls({QUrl(QStringLiteral("file:///etc/hostname")), QUrl(QStringLiteral("file:///etc/passwd"))});
        m->setText(QStringLiteral("file:///etc/hostname\r\nfile:///etc/passwd\r\n"));
        break;
    case Hozott::Emoji: {
        const QString emoji = QStringLiteral("\U0001F600");
        const qsizetype hely = doboz.maxLength() - (doboz.text().size() - doboz.selectedText().size());
        m->setText(doboz.maxLength() < 32767 && hely > 0 ? QString(hely - 1, QLatin1Char('x')) + emoji + emoji
                                                          : QStringLiteral("xy") + emoji + emoji);
        break;
    }
    }
    return m;
}

const Muvelet kBeillesztesekKozeppel[] = {
    kBeillesztesek[0],
    kBeillesztesek[1],
    {"a középső gomb", [](QWidget* c, Vagolap) { QTest::mouseClick(c, Qt::MiddleButton, Qt::NoModifier, c->rect().center()); }},
    kBeillesztesek[2],
};

// Every one-line box of the window that takes typing (not a date or number
// box's line, which its own form holds).
QList<QPointer<QLineEdit>> sorDobozok(QWidget& ablak)
{
    QList<QPointer<QLineEdit>> out;
    for (QLineEdit* e : sajat<QLineEdit>(ablak))
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(e->parentWidget())
            && !qobject_cast<QAbstractItemView*>(e->parentWidget() ? e->parentWidget()->parentWidget() : nullptr))
            out.append(e);
    return out;
}

// The field a box or a cell shows: its table, its column and the column's
// kind; none for a box that no data control binds.
struct Mezo {
    QString tabla, oszlop;
    db::ColumnKind fajta = db::ColumnKind::Other;
    const db::Recordset* rs = nullptr; // whose current row it shows
};

Mezo mezoja(const db::Recordset& rs, const QString& tabla, const QString& oszlop)
{
    const int f = rs.fieldIndex(oszlop);
    return {tabla, oszlop, f >= 0 ? rs.fieldKind(f) : db::ColumnKind::Other, &rs};
}

// The field's rule against its column in the fresh files, which the rule
// does not come from: a box or a grid column over a text column narrower
// than the open 255 has a rule, and that rule lets in no more than the
// column holds (a rule dropped from the table, or widened past its column,
// would let typing make what the file refuses).
QStringList oszlopaSzerint(const QString& mi, const Mezo& m)
{
    const testing::FrissOszlop* o = m.oszlop.isEmpty() ? nullptr : testing::frissOszlop(m.tabla, m.oszlop);
    if (!o || o->szam || o->szelesseg < 0 || o->szelesseg >= 255)
        return {};
    const db::FieldRule* r = db::fieldRule(m.tabla, m.oszlop);
    if (!r || r->length == db::FieldRule::unlimited)
        return {QStringLiteral("%1: a mezője legfeljebb %2 karaktert tárol, a szabálya nem korlátozza").arg(mi).arg(o->szelesseg)};
    if (r->length > o->szelesseg)
        return {QStringLiteral("%1: a szabálya %2 karaktert enged, a mezője %3 karaktert tárol")
                    .arg(mi)
                    .arg(r->length)
                    .arg(o->szelesseg)};
    return {};
}

// A field of a row: its table, its column, the row's id.
QString hely(const QString& tabla, const QString& oszlop, qint64 sor)
{
    return QStringLiteral("%1.%2 #%3").arg(tabla, oszlop).arg(sor);
}

// The fields of the window's bound boxes.
QHash<const QWidget*, Mezo> mezoi(QWidget& ablak)
{
    QHash<const QWidget*, Mezo> out;
    for (const forms::DataControl* dc : ablak.findChildren<forms::DataControl*>())
        if (const db::Recordset* rs = dc->recordset())
            for (const QString& f : dc->boundFields())
                for (const QWidget* w : dc->controlsOf(f))
                    out.insert(w, mezoja(*rs, rs->source().table, f));
    return out;
}

// The rounds of the text interface's sweep: what each gives a box.
enum Kor { Karakterek, Hossz, Szam, Gepelhetetlen, Felbontott, kKorok };
const char* const kKorNevek[kKorok] = {"a character the field does not take", "past the field's length",
                                       "a number the field does not take", "characters no key types", "a name decomposed"};

// The value of a round for a box that shows `m`, if the round gives it one:
// one that typing could not have made there (but for the decomposed name,
// which is stored composed).
std::optional<QString> korErteke(int kor, const Mezo& m)
{
    const db::FieldRule* r = m.oszlop.isEmpty() ? nullptr : db::fieldRule(m.tabla, m.oszlop);
    const bool szoveg = m.fajta == db::ColumnKind::Text;
    const bool szam = m.fajta == db::ColumnKind::Real || m.fajta == db::ColumnKind::Integer;
    const auto elso = [r](QStringView jeloltek, bool veszi) -> std::optional<QChar> {
        for (const QChar c : jeloltek)
            if (r->takes(c) == veszi)
                return c;
        return std::nullopt;
    };
    switch (kor) {
    case Karakterek:
        if (r && szoveg && r->characters != db::FieldRule::Characters::Any)
            if (const auto c = elso(u"Q5#", false))
                return QString(*c);
        return std::nullopt;
    case Hossz:
        if (r && (szoveg || szam) && r->length != db::FieldRule::unlimited)
            if (const auto c = elso(u"1Ix", true))
                return QString(r->length + 1, *c);
        return std::nullopt;
    case Szam:
        if (r && szam)
            for (const char* jelolt : {"-1", "1,5", "9"})
                if (db::numberFault(r, QString::fromLatin1(jelolt).replace(QLatin1Char(','), QLatin1Char('.')).toDouble()))
                    return QString::fromLatin1(jelolt);
        return std::nullopt;
    case Gepelhetetlen: {
        if (!m.oszlop.isEmpty() && !szoveg)
            return std::nullopt;
        const QString ertekek[] = {QStringLiteral("x\u2028y"), QStringLiteral("x\u202Ey"), QStringLiteral("x\u2066y"),
                                   QChar(0xDE00) + QStringLiteral("x"), QStringLiteral("x") + QChar(0xD83D)};
        return ertekek[qHash(m.oszlop) % std::size(ertekek)];
    }
    case Felbontott:
        if (szoveg && (!r || r->characters == db::FieldRule::Characters::Any))
            return QStringLiteral("e\u0301");
        return std::nullopt;
    }
    return std::nullopt;
}

// A table of a file as a separate connection reads it: its columns, and
// its rows by row id.
struct Tabla {
    QString fajl, nev;
    QStringList oszlopok;
    QMap<qint64, QVariantList> sorok;
};

// Every table of every database file of the folder, "file/table" each.
QMap<QString, Tabla> tablak(const QString& mappa)
{
    QMap<QString, Tabla> out;
    for (const QString& f : QDir(mappa).entryList({QStringLiteral("*.mdb"), QStringLiteral("*.qxb")}, QDir::Files)) {
        const auto db = db::Database::open(f, mappa, db::Database::Mode::ReadOnly);
        for (const auto& t : db->query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
            Tabla tabla{f, t.at(0).toString(), {}, {}};
            for (const auto& o : db->query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabla.nev}))
                tabla.oszlopok.append(o.at(0).toString());
            for (auto sor : db->query(QStringLiteral("SELECT rowid, * FROM %1").arg(db::quoteIdentifier(tabla.nev))))
                tabla.sorok.insert(sor.takeFirst().toLongLong(), sor);
            out.insert(f + QLatin1Char('/') + tabla.nev, tabla);
        }
    }
    return out;
}

// Why typing could not have stored the value in the field: a text with a
// character that no key types, a text not composed (NFC), a value that the
// field's rule refuses.
std::optional<QString> nemBeirhato(const QString& tabla, const QString& oszlop, const QVariant& v)
{
    const db::FieldRule* r = db::fieldRule(tabla, oszlop);
    if (v.typeId() == QMetaType::QString && !gepelhetoSzoveg(v.toString()))
        return QStringLiteral("gépeléssel nem beírható");
    if (v.typeId() == QMetaType::QString && v.toString() != v.toString().normalized(QString::NormalizationForm_C))
        return QStringLiteral("nem NFC");
    if (r && v.typeId() == QMetaType::QString)
        return db::textFault(*r, v.toString());
    if (r && (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong))
        return db::numberFault(r, v.toDouble());
    return std::nullopt;
}

QString latszo(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("<Null>") : QString::fromLatin1(v.toString().toUtf8().toPercentEncoding(" "));
}

// Every value of every table of the folder's files that typing could not
// have stored.
QStringList nemBeirhatoTarolt(const testing::DataFolder& data)
{
    QStringList out;
    for (const Tabla& t : tablak(data.path()))
        for (const QVariantList& sor : t.sorok)
            for (qsizetype i = 0; i < sor.size() && i < t.oszlopok.size(); ++i)
                if (const auto ok = nemBeirhato(t.nev, t.oszlopok.at(i), sor.at(i)))
                    out.append(QStringLiteral("%1, %2.%3: %4 (%5)").arg(t.fajl, t.nev, t.oszlopok.at(i), latszo(sor.at(i)), *ok));
    return out;
}

// What changed between two readings of the folder (the window open, and
// left) but the fields a sweep put values into (`hely`), each of them only to
// a value its rule allows, a row the window added that the sweep put values
// into, and a row that the window added in this visit (it was not there
// before it opened, `nyitasElott`) and removed again; the audit log's rows,
// the row-id guard's record of the ids handed out and the links a start
// makes aside.
QStringList masValtozott(const QMap<QString, Tabla>& nyitasElott, const QMap<QString, Tabla>& elotte,
                         const QMap<QString, Tabla>& utana, const QSet<QString>& helyek)
{
    QSet<QString> sorok; // "table #rowid" of each field given a value
    for (const QString& h : helyek)
        sorok.insert(h.section(QLatin1Char('.'), 0, 0) + h.mid(h.lastIndexOf(QLatin1String(" #"))));
    QStringList out;
    QStringList kulcsok = elotte.keys() + utana.keys();
    kulcsok.removeDuplicates();
    for (const QString& k : std::as_const(kulcsok)) {
        const Tabla a = elotte.value(k), b = utana.value(k);
        const QString nev = (b.nev.isEmpty() ? a : b).nev;
        if (nev == u"Regisztrálás" || nev == QLatin1String(db::rowIdTableName) || nev == QLatin1String(db::linkTableName))
            continue;
        if (a.oszlopok != b.oszlopok) {
            out.append(k + QStringLiteral(": más oszlopok"));
            continue;
        }
        for (auto it = a.sorok.begin(); it != a.sorok.end(); ++it) {
            if (!b.sorok.contains(it.key())) {
                if (nyitasElott.value(k).sorok.contains(it.key()))
                    out.append(QStringLiteral("%1 #%2: törölve").arg(k).arg(it.key()));
                continue;
            }
            const QVariantList& uj = b.sorok.value(it.key());
            for (qsizetype i = 0; i < a.oszlopok.size(); ++i) {
                const QVariant& v = it->value(i);
                const QVariant& w = uj.value(i);
                if (v.isNull() == w.isNull() && v == w)
                    continue;
                const QString mi = hely(a.nev, a.oszlopok.at(i), it.key());
                if (!helyek.contains(mi))
                    out.append(QStringLiteral("%1: %2 -> %3 (nem ebbe a mezőbe írt)").arg(mi, latszo(v), latszo(w)));
                else if (const auto ok = nemBeirhato(a.nev, a.oszlopok.at(i), w))
                    out.append(QStringLiteral("%1: %2 -> %3 (%4)").arg(mi, latszo(v), latszo(w), *ok));
            }
        }
        for (auto it = b.sorok.begin(); it != b.sorok.end(); ++it)
            if (!a.sorok.contains(it.key()) && !sorok.contains(QStringLiteral("%1 #%2").arg(nev).arg(it.key())))
                out.append(QStringLiteral("%1 #%2: új sor").arg(k).arg(it.key()));
    }
    return out;
}

// The window's grids over its rows, by whether a cell of their first row
// takes typing: those that do (`irhato`), or those that take none: read-only,
// or read-only until an edit command of the window's own.
QStringList racsok(QWidget& ablak, bool irhato)
{
    QStringList out;
    for (QAbstractItemView* racs : sajat<QAbstractItemView>(ablak)) {
        auto* modell = qobject_cast<forms::RecordsetModel*>(racs->model());
        if (!modell || qobject_cast<QHeaderView*>(racs) || !racs->isVisible() || !racs->isEnabled() || modell->rowCount() == 0)
            continue;
        bool szerkesztheto = false;
        for (int o = 0; o < modell->columnCount() && !szerkesztheto; ++o)
            szerkesztheto = modell->index(0, o).flags().testFlag(Qt::ItemIsEditable)
                            && racs->editTriggers() != QAbstractItemView::NoEditTriggers;
        if (szerkesztheto == irhato)
            out.append(leiras(racs));
    }
    return out;
}

// Those of `elotte` that now take typing.
QStringList irhatokLettek(QWidget& ablak, const QStringList& elotte)
{
    QStringList out;
    for (const QString& r : racsok(ablak, true))
        if (elotte.contains(r))
            out.append(r);
    return out;
}

// The window put into its edit state by the steps its entry names, where it
// names any: an error where they leave its read-only grids as they were.
void szerkesztesiAllapot(QWidget& w, const AblakBejegyzes& a, QStringList& hibak)
{
    if (a.szerkesztes.isEmpty())
        return;
    const QStringList elotte = racsok(w, false);
    if (!szerkesztesbe(w, a.szerkesztes) || irhatokLettek(w, elotte).isEmpty())
        hibak.append(QStringLiteral("„%1” után sem írható: %2").arg(a.szerkesztes.join(QLatin1Char('>')), elotte.join(QStringLiteral(", "))));
}

// While it lives, the windows of the program that show, but `sajat`.
class AblakFigyelo : public QObject {
public:
    explicit AblakFigyelo(const QWidget* sajat) : m_sajat(sajat) { qApp->installEventFilter(this); }
    QStringList megjelent;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o != m_sajat && qobject_cast<forms::Ablak*>(o))
            megjelent.append(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
        return false;
    }

private:
    const QWidget* m_sajat;
};


// The characters typed one by one into a box or a cell to learn its rule:
// digits, the decimal comma, the sign, the point, letters (an accented
// one), a few marks, the space.
const QString kProbaKarakterek = QStringLiteral("05,-.aQéŐ#*/ ");

// One character typed, as the keyboard sends it (an accented letter too).
void gepel(QWidget* hova, const QString& szoveg)
{
    for (const QChar c : szoveg)
        if (hova)
            QTest::sendKeyEvent(QTest::Click, hova, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// Where the keys of a box or a cell differ from its field's rule (`r`;
// nullptr: no rule of its own, so any character and any length): every
// character of kProbaKarakterek typed alone into it, and one character
// past the rule's length (past 300 where it has none). `hova`: the widget
// the keys reach; `szoveg`: what it holds.
QStringList sajatKorlatok(const QString& mi, const db::FieldRule* r, const QPointer<QWidget>& hova,
                          const std::function<QString()>& szoveg, const std::function<void()>& kijelol)
{
    QStringList out;
    for (const QChar c : kProbaKarakterek) {
        if (!hova)
            return out;
        kijelol();
        gepel(hova, QString(c));
        const bool vette = szoveg().compare(QString(c), Qt::CaseInsensitive) == 0;
        const bool kell = !r || (r->takes(c) && (r->length != 0 || (r->commasPastLength && c == QLatin1Char(','))));
        if (hova && kell && !vette)
            out.append(QStringLiteral("%1: a(z) „%2” karaktert nem veszi be, a mezője igen").arg(mi, QString(c)));
    }
    const bool korlatos = r && r->length != db::FieldRule::unlimited;
    QChar jel = QLatin1Char('x');
    for (const QChar c : u"1xI")
        if (!r || r->takes(c)) {
            jel = c;
            break;
        }
    const int hossz = korlatos ? r->length : 300;
    if (!hova)
        return out;
    kijelol();
    gepel(hova, QString(hossz + 1, jel));
    const qsizetype vett = szoveg().size();
    const qsizetype kell = korlatos ? hossz : hossz + 1;
    if (hova && vett < kell)
        out.append(QStringLiteral("%1: %2 karaktert vesz be, a mezője %3").arg(mi).arg(vett).arg(korlatos ? QString::number(hossz) : QStringLiteral("korlát nélkül")));
    return out;
}

} // namespace

class tst_bevitelproba : public QObject {
    Q_OBJECT

    // Opens the window of the sweep with its rows and runs `lepes` in it
    // (the main window waits for the login). The errors of the step, or why
    // the window did not open.
    static QStringList ablakban(int index, const std::function<void(QWidget&, QStringList&)>& lepes, bool kilepessel = false,
                                const std::function<void(const testing::DataFolder&, QStringList&)>& utana = {},
                                const std::function<void(const testing::DataFolder&)>& elotte = {})
    {
        QStringList hibak;
        testing::AblakVilag vilag;
        Valaszolo valaszok;
        QStringList kivetelek;
        const KivetelGyujto gyujto(kivetelek);
        const AblakBejegyzes a = ablakok().at(index);
        feltolt(a, vilag.data);
        if (elotte)
            elotte(vilag.data);
        forms::Ablak* w = ablakja(a);
        if (!w)
            return {QStringLiteral("nincs ilyen ablak")};
        if (!nyitva(*w, [&] { lepes(*w, hibak); }, kilepessel))
            return {QStringLiteral("az ablak nem nyílt meg: ") + valaszok.uzenetek.join(QStringLiteral(" | "))};
        forms::Ablakok::mindTorol();
        if (utana)
            utana(vilag.data, hibak);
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

    // Every one-line box and every editable cell of every grid, by each way
    // a text arrives (Ctrl+V, Shift+Insert, the middle button, the context
    // menu, a drop), with characters that a box refuses, control
    // characters, an HTML table, a file list and an emoji across the box's
    // limit: the box holds only what typing could have put there, and a
    // text with a character that no key types leaves it as it was; a text
    // that a box refuses in part is refused whole or taken whole (as far as
    // it fits). A message of a grid's column comes after the paste, while
    // its own window takes the focus from the cell, whose editor the grid
    // closes meanwhile. The window is then left as the user leaves it, and
    // the files hold only what typing could have stored.
    void pastesAndDropsBringOnlyWhatTypingCould_data() { ablakSorok(); }
    void pastesAndDropsBringOnlyWhatTypingCould()
    {
        QFETCH(int, ablak);
        const AblakBejegyzes bejegyzes = ablakok().at(ablak);
        const auto lepes = [&bejegyzes](QWidget& w, QStringList& hibak) {
            szerkesztesiAllapot(w, bejegyzes, hibak); // a grid read-only until its edit command takes pastes then
            // One step on one box: the errors of what it holds after it.
            const auto beillesztes = [&](QLineEdit* doboz, const QString& mi, const Muvelet& m, Hozott h) {
                const QPointer<QLineEdit> d(doboz);
                d->setFocus(Qt::OtherFocusReason);
                QWidget* cel = QApplication::focusWidget() && (QApplication::focusWidget() == d
                                                               || QApplication::focusWidget()->isAncestorOf(d))
                                   ? QApplication::focusWidget()
                                   : d.data();
                const std::unique_ptr<QMimeData> hozott(adat(h, *d));
                QGuiApplication::clipboard()->setMimeData(adat(h, *d));
                if (QGuiApplication::clipboard()->supportsSelection())
                    QGuiApplication::clipboard()->setMimeData(adat(h, *d), QClipboard::Selection);
                const QString elotte = d->text();
                const bool ejtes = m.nev == kBeillesztesek[3].nev;
                const qsizetype kijelolt = ejtes ? 0 : d->selectedText().size(); // a drop keeps the selection's text
                if (ejtes)
                    testing::ejtes(*d, *hozott);
                else
                    m.futtat(cel, Vagolap::Sima);
                nyitottMenukZarasa();
                const QString utana = d ? d->text() : QString();
                const int hossz = d ? d->maxLength() : 0;
                // The paste is over once its message is told (a grid's closes
                // the cell's editor): the next step's box is not one that a
                // message of this one closes under it.
                const bool megvolt = d;
                testing::beillesztesVege();
                if (!megvolt)
                    return;
                const QString hol = QStringLiteral("%1, %2 (%3)").arg(mi, QString::fromUtf8(m.nev), QString::fromUtf8(nev(h)));
                const QString latszo = QString::fromLatin1(utana.toUtf8().toPercentEncoding(" "));
                if (!gepelhetoSzoveg(utana))
                    hibak.append(hol + QStringLiteral(": gépeléssel nem beírható szöveg: ") + latszo);
                else if ((h == Hozott::Vezerlo || h == Hozott::HtmlTablazat || h == Hozott::Fajllista) && utana != elotte)
                    hibak.append(hol + QStringLiteral(": a beillesztés nem maradt el: ") + latszo);
                else if (h == Hozott::Elutasitott && utana != elotte && !egeszeben(elotte, kijelolt, utana, hozott->text()))
                    hibak.append(hol + QStringLiteral(": részben beillesztve: ") + latszo);
                else if (utana.size() > hossz)
                    hibak.append(hol + QStringLiteral(": hosszabb, mint a doboz: ") + latszo);
            };
            const QList<Muvelet> modok = {kBeillesztesekKozeppel[0], kBeillesztesekKozeppel[1], kBeillesztesekKozeppel[2],
                                          kBeillesztesekKozeppel[3], kBeillesztesek[3]};
            for (const QPointer<QLineEdit>& d : sorDobozok(w))
                for (const Muvelet& m : modok)
                    for (const Hozott h : kHozottak)
                        if (d && d->isVisible() && d->isEnabled() && w.isVisible())
                            beillesztes(d, leiras(d->parentWidget() && qobject_cast<QComboBox*>(d->parentWidget()) ? d->parentWidget() : d),
                                        m, h);
            // The grids' cells, each with a column's message answered as a
            // message box is: its window takes the focus, its loop runs.
            auto* valaszok = dynamic_cast<Valaszolo*>(&desktop::Services::prompts());
            for (const QPointer<QAbstractItemView> racs : sajat<QAbstractItemView>(w)) {
                if (!racs->isVisible() || !racs->isEnabled() || racs->editTriggers() == QAbstractItemView::NoEditTriggers
                    || !racs->model() || racs->model()->rowCount() == 0)
                    continue;
                if (valaszok)
                    valaszok->uzenetAlatt = [racs] {
                        QEventLoop hurok;
                        QTimer::singleShot(0, &hurok, [racs, &hurok] {
                            // The message's window takes the focus from the cell's editor.
                            for (QLineEdit* e : racs ? racs->viewport()->findChildren<QLineEdit*>() : QList<QLineEdit*>()) {
                                QFocusEvent ki(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
                                QApplication::sendEvent(e, &ki);
                            }
                            // Answered once what the focus change set off has run.
                            QMetaObject::invokeMethod(&hurok, &QEventLoop::quit, Qt::QueuedConnection);
                        });
                        hurok.exec();
                    };
                const int sor = racs->currentIndex().isValid() ? racs->currentIndex().row() : 0;
                for (int oszlop = 0; racs && oszlop < racs->model()->columnCount(); ++oszlop) {
                    auto* tabla = qobject_cast<QTableView*>(racs.data());
                    const QModelIndex cella = racs->model()->index(sor, oszlop);
                    if ((tabla && tabla->isColumnHidden(oszlop)) || !(cella.flags() & Qt::ItemIsEditable))
                        continue;
                    const QString mi = QStringLiteral("%1 %2. oszlop").arg(leiras(racs)).arg(oszlop);
                    for (const Muvelet& m : modok)
                        for (const Hozott h : kHozottak) {
                            if (!racs || !racs->isVisible() || !w.isVisible())
                                break;
                            const auto szerkesztoje = [&racs]() -> QLineEdit* {
                                for (QLineEdit* e : racs->viewport()->findChildren<QLineEdit*>())
                                    if (e->isVisible())
                                        return e;
                                return nullptr;
                            };
                            racs->setCurrentIndex(cella);
                            if (!szerkesztoje())
                                racs->edit(cella);
                            QLineEdit* szerkeszto = szerkesztoje();
                            if (!szerkeszto)
                                break; // the cell takes no editor here
                            szerkeszto->selectAll();
                            beillesztes(szerkeszto, mi, m, h);
                        }
                    if (racs)
                        racs->setFocus(Qt::OtherFocusReason); // the cell's editor closes: its text is stored
                }
                if (valaszok)
                    valaszok->uzenetAlatt = {};
            }
        };
        const QStringList hibak = ablakban(ablak, lepes, true, [](const testing::DataFolder& data, QStringList& hibak) {
            for (const QString& t : nemBeirhatoTarolt(data))
                hibak.prepend(QStringLiteral("tárolva: ") + t); // told first: what the files hold
        });
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.mid(0, 10).join(QLatin1Char('\n'))));
    }

    // Under every modal window of the sweep the main window's commands run
    // nothing, whatever triggers them (QAction::trigger, a screen reader's
    // press on every item of the menu bar and of every menu, a toolbar
    // button's click, the command routine itself): no window shows, no
    // question or message, no audit record, the program does not end.
    void mainMenuRunsNothingUnderAModalWindow_data() { ablakSorok(); }
    void mainMenuRunsNothingUnderAModalWindow()
    {
        QFETCH(int, ablak);
        const AblakBejegyzes a = ablakok().at(ablak);
        if (QLatin1String(a.nev) == QLatin1String("PolvexFormX"))
            QSKIP("the main window is the one whose commands are triggered");
        testing::AblakVilag vilag;
        Valaszolo valaszok;
        QStringList kivetelek;
        const KivetelGyujto gyujto(kivetelek);
        feltolt(ablakok().at(0), vilag.data);
        feltolt(a, vilag.data);
        auto& fo = forms::Ablakok::peldany<polvex::PolvexFormX>();
        QVERIFY(fo.inditas());
        testing::belepes(fo);
        forms::Ablak* w = ablakja(a);
        QVERIFY(w);
        QMenuBar* sor = fo.findChild<QMenuBar*>(QStringLiteral("menuSor"));
        QVERIFY(sor);
        QStringList hibak;
        const bool nyilt = nyitva(*w, [&] {
            const QStringList akciok = vilag.akciok();
            const int kerdesek = valaszok.kerdesek;
            const qsizetype uzenetek = valaszok.uzenetek.size();
            AblakFigyelo figyelo(w);
            QStringList pontok;
            for (QAction* p : sor->findChildren<QAction*>())
                if (!p->isSeparator() && !p->menu() && !p->objectName().isEmpty()) {
                    pontok.append(p->objectName());
                    p->trigger();
                }
            QList<QAccessibleInterface*> kozvetitok{QAccessible::queryAccessibleInterface(sor)};
            for (QMenu* m : sor->findChildren<QMenu*>())
                kozvetitok.append(QAccessible::queryAccessibleInterface(m));
            for (QAccessibleInterface* k : kozvetitok)
                for (int i = 0; k && i < k->childCount(); ++i)
                    if (QAccessibleActionInterface* t = k->child(i)->actionInterface())
                        t->doAction(QAccessibleActionInterface::pressAction());
            for (QToolButton* b : fo.findChildren<QToolButton*>())
                if (b->window() == &fo && b->objectName().startsWith(QLatin1String("Command")))
                    b->click();
            for (const QString& p : std::as_const(pontok))
                fo.menuParancs(p);
            if (pontok.size() < 20)
                hibak.append(QStringLiteral("csak %1 menüpont").arg(pontok.size()));
            if (!figyelo.megjelent.isEmpty())
                hibak.append(QStringLiteral("megnyílt: ") + figyelo.megjelent.join(QStringLiteral(", ")));
            if (valaszok.kerdesek != kerdesek || valaszok.uzenetek.size() != uzenetek)
                hibak.append(QStringLiteral("kérdés vagy üzenet: ") + valaszok.uzenetek.mid(uzenetek).join(QStringLiteral(" | ")));
            if (vilag.akciok() != akciok)
                hibak.append(QStringLiteral("napló: ") + vilag.akciok().mid(akciok.size()).join(QStringLiteral(", ")));
            if (desktop::Services::programEnd().requested())
                hibak.append(QStringLiteral("a program véget ért"));
            if (!w->isVisible())
                hibak.append(QStringLiteral("az ablak bezárult"));
        });
        forms::Ablakok::mindTorol();
        QVERIFY2(nyilt, "az ablak nem nyílt meg");
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(QLatin1Char('\n'))));
        QVERIFY2(kivetelek.isEmpty(), qPrintable(kivetelek.join(QLatin1Char('\n'))));
    }

    // Every window of the sweep, once left by its close box, runs none of
    // its commands, whatever presses them (a click, an action's trigger, a
    // screen reader's press on every button and every item of its menus):
    // no window shows, no question or message, no audit record, the files
    // stay as they were, the program does not end.
    void aWindowLeftRunsNoneOfItsCommands_data() { ablakSorok(); }
    void aWindowLeftRunsNoneOfItsCommands()
    {
        QFETCH(int, ablak);
        const AblakBejegyzes a = ablakok().at(ablak);
        testing::AblakVilag vilag;
        Valaszolo valaszok;
        QStringList kivetelek;
        const KivetelGyujto gyujto(kivetelek);
        feltolt(a, vilag.data);
        forms::Ablak* w = ablakja(a);
        QVERIFY(w);
        QList<QPointer<QAbstractButton>> gombok;
        QList<QPointer<QAction>> akciok;
        QList<QPointer<QWidget>> menuk; // the menu bars and the menus
        QVERIFY2(nyitva(*w, [&] {
            for (const QString& nev : lathatoParancsok(*w)) {
                if (auto* b = w->findChild<QAbstractButton*>(nev))
                    gombok.append(b);
                else if (auto* p = w->findChild<QAction*>(nev))
                    akciok.append(p);
            }
            for (QMenuBar* m : w->findChildren<QMenuBar*>())
                menuk.append(m);
            for (QMenu* m : w->findChildren<QMenu*>())
                menuk.append(m);
        }, true), "az ablak nem nyílt meg");
        QVERIFY2(!w->isVisible(), "a bezárógombbal nem lehetett elhagyni");
        QVERIFY2(gombok.size() + akciok.size() > 0, "nincs parancsa");
        const QStringList naplo = vilag.akciok();
        const int kerdesek = valaszok.kerdesek;
        const qsizetype uzenetek = valaszok.uzenetek.size();
        const testing::AdatKep elotte = testing::adatKep(vilag.data.path());
        QStringList megjelent;
        bool vege = false;
        {
            // What a command that ran would do ends here: the program's end
            // is recorded, no browser starts, every window it opens is shut.
            testing::RecordingEnd programVege;
            testing::RecordingBrowser bongeszo;
            const ModalisZaro zaro;
            AblakFigyelo figyelo(nullptr);
            for (const QPointer<QAbstractButton>& b : std::as_const(gombok))
                if (b)
                    b->click();
            for (const QPointer<QAction>& p : std::as_const(akciok))
                if (p)
                    p->trigger();
            for (const QPointer<QAbstractButton>& b : std::as_const(gombok))
                if (QAccessibleInterface* k = b ? QAccessible::queryAccessibleInterface(b) : nullptr; k && k->actionInterface())
                    k->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            for (const QPointer<QWidget>& m : std::as_const(menuk))
                if (QAccessibleInterface* k = m ? QAccessible::queryAccessibleInterface(m) : nullptr)
                    for (int i = 0; i < k->childCount(); ++i)
                        if (QAccessibleActionInterface* t = k->child(i)->actionInterface())
                            t->doAction(QAccessibleActionInterface::pressAction());
            // A button a screen reader presses clicks once its press has ended.
            QTRY_VERIFY(std::none_of(gombok.cbegin(), gombok.cend(), [](const QPointer<QAbstractButton>& b) { return b && b->isDown(); }));
            megjelent = figyelo.megjelent + zaro.megnyilt;
            vege = programVege.requested();
        }
        QStringList hibak;
        if (!megjelent.isEmpty())
            hibak.append(QStringLiteral("megnyílt: ") + megjelent.join(QStringLiteral(", ")));
        if (valaszok.kerdesek != kerdesek || valaszok.uzenetek.size() != uzenetek)
            hibak.append(QStringLiteral("kérdés vagy üzenet: ") + valaszok.uzenetek.mid(uzenetek).join(QStringLiteral(" | ")));
        if (vilag.akciok() != naplo)
            hibak.append(QStringLiteral("napló: ") + vilag.akciok().mid(naplo.size()).join(QStringLiteral(", ")));
        if (const QString e = testing::kepElteres(elotte, testing::adatKep(vilag.data.path())); !e.isEmpty())
            hibak.append(QStringLiteral("az adatok változtak: ") + e);
        if (vege)
            hibak.append(QStringLiteral("a program véget ért"));
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* masik = qobject_cast<forms::Ablak*>(t); masik && masik->isVisible()) {
                hibak.append(QStringLiteral("látszik: ") + masik->metaObject()->className());
                masik->SetQui(0);
                masik->close();
            }
        forms::Ablakok::mindTorol();
        QVERIFY2(hibak.isEmpty(), qPrintable(QString::fromLatin1(a.nev) + QStringLiteral(": ") + hibak.join(QLatin1Char('\n'))));
        QVERIFY2(kivetelek.isEmpty(), qPrintable(kivetelek.join(QLatin1Char('\n'))));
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

    // The windows whose grid takes typing only after a command of their
    // own are found here, command by command (each in a window of its own):
    // a read-only grid that takes typing after one of them takes it after
    // the steps that the window's entry names (`szerkesztes`), which the
    // text interface's sweep takes before it sweeps the cells.
    void everyGridsEditCommandIsKnownToTheSweep_data() { ablakSorok(); }
    void everyGridsEditCommandIsKnownToTheSweep()
    {
        QFETCH(int, ablak);
        const AblakBejegyzes a = ablakok().at(ablak);
        QStringList olvashatok, parancsok;
        QStringList hibak = ablakban(ablak, [&](QWidget& w, QStringList&) {
            olvashatok = racsok(w, false);
            parancsok = lathatoParancsok(w);
        });
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(QLatin1Char('\n'))));
        if (olvashatok.isEmpty())
            QSKIP("every grid of the window takes typing as it opens");
        QMap<QString, QString> nyitja; // a grid, and a command after which it takes typing
        for (const QString& p : std::as_const(parancsok))
            hibak += ablakban(ablak, [&](QWidget& w, QStringList&) {
                if (const auto parancs = parancsa(w, p)) {
                    parancs();
                    for (const QString& r : irhatokLettek(w, olvashatok))
                        nyitja.insert(r, p);
                }
            });
        QStringList lepesUtan;
        if (!nyitja.isEmpty())
            hibak += ablakban(ablak, [&](QWidget& w, QStringList&) {
                if (szerkesztesbe(w, a.szerkesztes))
                    lepesUtan = irhatokLettek(w, olvashatok);
            });
        for (auto it = nyitja.cbegin(); it != nyitja.cend(); ++it)
            if (!lepesUtan.contains(it.key()))
                hibak.append(QStringLiteral("%1: „%2” után írható, a söprés szerkesztő lépései (%3) után nem")
                                 .arg(it.key(), it.value(), a.szerkesztes.join(QLatin1Char('>'))));
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(QLatin1Char('\n'))));
    }

    // Every one-line box and every editable grid cell of every window, put
    // by a screen reader's (or a dictation tool's) text interface, which
    // no key rule of a box sees: its editable text replaced, inserted, or
    // its value set; a window whose grid takes typing only after its edit
    // command is first put into its edit state. Round by round, each box
    // whose field's rule a value breaks is given that value (letters where
    // the field takes only some characters, one character past its length,
    // a sign or a fraction or a digit that a number's field does not take,
    // characters that no key types, a name decomposed); the window is then
    // left as the user leaves it. The files hold only what typing could
    // have stored, every text composed (NFC); read by a connection of their
    // own before and after, they differ only in the fields given a value,
    // in the rows shown when they were given it (and the audit log); each
    // refusal of a typed value names its field.
    void theTextInterfaceStoresOnlyWhatTypingCould_data()
    {
        QTest::addColumn<int>("ablak");
        QTest::addColumn<int>("kor");
        const QList<AblakBejegyzes> lista = ablakok();
        for (int i = 0; i < lista.size(); ++i)
            for (int k = 0; k < kKorok; ++k)
                QTest::addRow("%s, %s", lista.at(i).nev, kKorNevek[k]) << i << k;
    }
    void theTextInterfaceStoresOnlyWhatTypingCould()
    {
        QFETCH(int, ablak);
        QFETCH(int, kor);
        const AblakBejegyzes bejegyzes = ablakok().at(ablak);
        Valaszolo* valaszok = nullptr;
        int beirt = 0;
        QMap<QString, Tabla> nyitasElott, elotte;
        QSet<QString> helyek; // the fields given a value, in their rows
        const auto lepes = [&](QWidget& w, QStringList& hibak) {
            valaszok = dynamic_cast<Valaszolo*>(&desktop::Services::prompts());
            szerkesztesiAllapot(w, bejegyzes, hibak);
            elotte = tablak(QDir::currentPath());
            int muvelet = 0;
            const auto beir = [&](QLineEdit* doboz, const Mezo& m) {
                const std::optional<QString> ertek = korErteke(kor, m);
                if (!ertek || !doboz)
                    return;
                QAccessibleInterface* kozvetito = QAccessible::queryAccessibleInterface(doboz);
                QAccessibleEditableTextInterface* szerkesztheto = kozvetito ? kozvetito->editableTextInterface() : nullptr;
                if (!szerkesztheto)
                    return;
                if (m.rs && m.rs->hasCurrentRow())
                    helyek.insert(hely(m.tabla, m.oszlop, m.rs->bookmark()));
                doboz->setFocus(Qt::OtherFocusReason);
                switch (muvelet++ % 3) {
                case 0: szerkesztheto->replaceText(0, int(doboz->text().size()), *ertek); break;
                case 1:
                    szerkesztheto->deleteText(0, int(doboz->text().size()));
                    szerkesztheto->insertText(0, *ertek);
                    break;
                case 2: kozvetito->setText(QAccessible::Value, *ertek); break;
                }
                ++beirt;
            };
            const QHash<const QWidget*, Mezo> kotesek = mezoi(w);
            for (const QPointer<QLineEdit>& d : sorDobozok(w))
                if (d && d->isVisible() && d->isEnabled() && w.isVisible())
                    beir(d, kotesek.value(d->parentWidget() && qobject_cast<QComboBox*>(d->parentWidget()) ? d->parentWidget() : d));
            for (const QPointer<QAbstractItemView> racs : sajat<QAbstractItemView>(w)) {
                auto* modell = racs ? qobject_cast<forms::RecordsetModel*>(racs->model()) : nullptr;
                if (!modell || !racs->isVisible() || !racs->isEnabled() || racs->editTriggers() == QAbstractItemView::NoEditTriggers
                    || modell->rowCount() == 0 || !modell->control()->recordset())
                    continue;
                const QString tabla = modell->control()->recordset()->source().table;
                const int sor = racs->currentIndex().isValid() ? racs->currentIndex().row() : 0;
                for (int oszlop = 0; racs && w.isVisible() && oszlop < modell->columnCount(); ++oszlop) {
                    auto* t = qobject_cast<QTableView*>(racs.data());
                    const QModelIndex cella = modell->index(sor, oszlop);
                    if ((t && t->isColumnHidden(oszlop)) || !(cella.flags() & Qt::ItemIsEditable))
                        continue;
                    racs->setCurrentIndex(cella);
                    racs->edit(cella);
                    QLineEdit* szerkeszto = nullptr;
                    for (QLineEdit* e : racs->viewport()->findChildren<QLineEdit*>())
                        if (e->isVisible())
                            szerkeszto = e;
                    beir(szerkeszto, mezoja(*modell->control()->recordset(), tabla, modell->fieldOfColumn(oszlop)));
                    if (racs)
                        racs->setFocus(Qt::OtherFocusReason); // the cell's editor closes: its text goes to the row
                }
            }
        };
        QStringList uzenetek;
        const QStringList hibak = ablakban(ablak, lepes, true, [&](const testing::DataFolder& data, QStringList& hibak) {
            for (const QString& t : masValtozott(nyitasElott, elotte, tablak(data.path()), helyek))
                hibak.prepend(QStringLiteral("változott: ") + t);
            for (const QString& t : nemBeirhatoTarolt(data))
                hibak.prepend(QStringLiteral("tárolva: ") + t);
            if (valaszok)
                uzenetek = valaszok->uzenetek;
        }, [&](const testing::DataFolder& data) { nyitasElott = tablak(data.path()); });
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.mid(0, 10).join(QLatin1Char('\n'))));
        for (const QString& u : std::as_const(uzenetek))
            if (u.contains(u"A beírt érték nem menthető"))
                QVERIFY2(u.contains(u"mezőbe írt"), qPrintable(u));
        if (beirt == 0)
            QSKIP("no box or cell of the window takes a value of this round");
    }

    // Every one-line box and every editable grid cell of every window takes
    // its limits only from its field's rule (the field a data control binds
    // it to, or, for a box that holds a field's value without a binding,
    // the field its row of the window's table of boxes names): typed key by
    // key, it takes every character its field takes and as many as the
    // field's length (past 300 where it has none), and no box has a
    // greatest length of Qt's (maxLength) besides, shown or hidden. A box
    // bound to one field names no other; a password box holds no field's
    // value (what it holds is compared, or stored hashed); a box whose keys
    // the user's rights hold besides (the level box) is checked for its
    // maximum alone. And the rule is held to the column of the fresh files
    // it types into: over a text column narrower than the open 255 a box or
    // an editable cell has a rule, no wider than the column.
    void everyLimitIsItsFieldsRule_data() { ablakSorok(); }
    void everyLimitIsItsFieldsRule()
    {
        QFETCH(int, ablak);
        const AblakBejegyzes bejegyzes = ablakok().at(ablak);
        const QStringList hibak = ablakban(ablak, [&bejegyzes](QWidget& w, QStringList& hibak) {
            szerkesztesiAllapot(w, bejegyzes, hibak);
            const QHash<const QWidget*, Mezo> kotesek = mezoi(w);
            const auto szabalya = [](const Mezo& m) { return m.oszlop.isEmpty() ? nullptr : db::fieldRule(m.tabla, m.oszlop); };
            const auto sora = [&w](const QWidget* doboz) -> const polvex::Doboz* {
                for (const polvex::DobozRutinok* r : w.findChildren<polvex::DobozRutinok*>())
                    if (const polvex::Doboz* d = r->sor(doboz))
                        return d;
                return nullptr;
            };
            for (QLineEdit* e : sajat<QLineEdit>(w))
                if (e->echoMode() == QLineEdit::Normal && e->maxLength() != QLineEdit().maxLength()
                    && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                    hibak.append(QStringLiteral("%1: saját legnagyobb hossza van (%2)").arg(leiras(e)).arg(e->maxLength()));
            for (QLineEdit* e : sajat<QLineEdit>(w))
                if (e->echoMode() == QLineEdit::Normal && e->validator() && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                    hibak.append(QStringLiteral("%1: saját szűrője van").arg(leiras(e)));
            for (const QPointer<QLineEdit>& d : sorDobozok(w)) {
                if (!d || !d->isVisible() || !d->isEnabled() || !w.isVisible() || d->echoMode() != QLineEdit::Normal)
                    continue;
                QWidget* doboz = qobject_cast<QComboBox*>(d->parentWidget()) ? d->parentWidget() : d.data();
                const polvex::Doboz* sor = sora(doboz);
                Mezo m = kotesek.value(doboz);
                if (sor && !sor->mezoOszlop().isEmpty()) {
                    if (m.oszlop.isEmpty())
                        m = Mezo{sor->mezoTabla(), sor->mezoOszlop()};
                    else if (sor->mezoOszlop().compare(m.oszlop, Qt::CaseInsensitive) != 0
                             || sor->mezoTabla().compare(m.tabla, Qt::CaseInsensitive) != 0)
                        hibak.append(QStringLiteral("%1: a(z) %2.%3 mezőhöz kötve a(z) %4.%5 szabályát követi")
                                         .arg(leiras(doboz), m.tabla, m.oszlop, sor->mezoTabla(), sor->mezoOszlop()));
                }
                if (sor && sor->jogszerinti())
                    continue;
                const QString mi = m.oszlop.isEmpty() ? leiras(doboz) : QStringLiteral("%1 (%2.%3)").arg(leiras(doboz), m.tabla, m.oszlop);
                if (!d->isReadOnly())
                    hibak += oszlopaSzerint(mi, m);
                const QPointer<QWidget> hova = celja(doboz);
                hibak += sajatKorlatok(mi, szabalya(m), hova, [d] { return d ? d->text() : QString(); },
                                       [d] { if (d) d->selectAll(); });
            }
            for (const QPointer<QAbstractItemView> racs : sajat<QAbstractItemView>(w)) {
                auto* modell = racs ? qobject_cast<forms::RecordsetModel*>(racs->model()) : nullptr;
                if (!modell || !racs->isVisible() || !racs->isEnabled() || modell->rowCount() == 0 || !modell->control()->recordset())
                    continue;
                const QString tabla = modell->control()->recordset()->source().table;
                const int sor = racs->currentIndex().isValid() ? racs->currentIndex().row() : 0;
                auto* t = qobject_cast<QTableView*>(racs.data());
                for (int oszlop = 0; racs && w.isVisible() && oszlop < modell->columnCount(); ++oszlop) {
                    const QModelIndex cella = modell->index(sor, oszlop);
                    if (t && t->isColumnHidden(oszlop))
                        continue;
                    const Mezo m = mezoja(*modell->control()->recordset(), tabla, modell->fieldOfColumn(oszlop));
                    const QString mi = QStringLiteral("%1 %2. oszlop (%3.%4)").arg(leiras(racs)).arg(oszlop).arg(m.tabla, m.oszlop);
                    if (!(cella.flags() & Qt::ItemIsEditable) || racs->editTriggers() == QAbstractItemView::NoEditTriggers)
                        continue;
                    racs->setCurrentIndex(cella);
                    racs->edit(cella);
                    QPointer<QLineEdit> szerkeszto;
                    for (QLineEdit* e : racs->viewport()->findChildren<QLineEdit*>())
                        if (e->isVisible())
                            szerkeszto = e;
                    if (!szerkeszto)
                        continue;
                    if (szerkeszto->maxLength() != QLineEdit().maxLength())
                        hibak.append(QStringLiteral("%1: saját legnagyobb hossza van (%2)").arg(mi).arg(szerkeszto->maxLength()));
                    if (szerkeszto->validator())
                        hibak.append(QStringLiteral("%1: saját szűrője van").arg(mi));
                    if (szerkeszto->isReadOnly())
                        continue;
                    hibak += oszlopaSzerint(mi, m);
                    hibak += sajatKorlatok(mi, szabalya(m), QPointer<QWidget>(szerkeszto.data()), [szerkeszto] { return szerkeszto ? szerkeszto->text() : QString(); },
                                           [szerkeszto] { if (szerkeszto) szerkeszto->selectAll(); });
                    if (szerkeszto)
                        szerkeszto->setText(cella.data(Qt::EditRole).toString()); // the cell as it was
                    if (racs)
                        racs->setFocus(Qt::OtherFocusReason);
                }
            }
        });
        for (const QString& h : hibak) // each on a line of its own: a long list is cut in the failure's text
            qWarning("%s", qPrintable(h));
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(QLatin1Char('\n'))));
    }

    // The boxes and grid columns whose limits once lived only in the box,
    // each given through a screen reader's text interface a value its field
    // refuses (past its length, or with a character it does not take), then
    // the window left as the user leaves it: the store refuses it, the
    // message names the box or column by what the user reads there (the
    // settings grid's too, never as a file it cannot open), and the file
    // holds no such value.
    void theFieldsOnceHeldByTheirBoxesAloneRefuseThroughTheTextInterface_data()
    {
        QTest::addColumn<QString>("ablak");
        QTest::addColumn<QString>("vezerlo");  // a box, or a grid with the caption of its column after ">"
        QTest::addColumn<QString>("ertek");
        QTest::addColumn<QString>("felirat"); // empty: the label the box has
        QTest::addColumn<QString>("fajl");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("oszlop");
        QTest::addColumn<QString>("elobb"); // a box given a value first: "Text2=1"
        const QString bevet = QStringLiteral("BEVET"), kivet = QStringLiteral("KIVET"), be = QStringLiteral("MegrendelesBE"),
                      em = QStringLiteral("EmblemaPath"), orsz = QStringLiteral("Orszagjel");
        QTest::newRow("receipt: seller's postcode, 8") << "UjZirFormX" << "Text17" << "D-520623" << "Ir.sz, székhely" << kPolvex << bevet << "ELADOIRSZ" << "";
        QTest::newRow("receipt: seller's postcode, 9 digits") << "UjZirFormX" << "Text17" << "123456789" << "Ir.sz, székhely" << kPolvex << bevet << "ELADOIRSZ" << "";
        QTest::newRow("receipt: storage place, 256") << "UjZirFormX" << "Text12" << QString(256, QLatin1Char('P')) << "Tárolási hely" << kPolvex << bevet << "POLCSZAM" << "";
        QTest::newRow("receipt: Text13, 21") << "UjZirFormX" << "Text13" << QString(21, QLatin1Char('J')) << "" << kPolvex << bevet << "NAVJelleg" << "";
        QTest::newRow("receipt: Text26, 31") << "UjZirFormX" << "Text26" << QString(31, QLatin1Char('C')) << "" << kPolvex << bevet << "Cikkszám" << "";
        QTest::newRow("issue: recipient's postcode, 8") << "KivetFormX" << "Text14" << "A-101012" << "Irányítószám, székhely" << kPolvex << kivet << "VEVOIRSZ" << "Text2=1";
        QTest::newRow("issue: Text24, 4") << "KivetFormX" << "Text24" << "EURO" << "" << kPolvex << kivet << "Devizanem" << "Text2=1";
        QTest::newRow("order: supplier, 101") << "MegrendelesBEFormX" << "Text3" << QString(101, QLatin1Char('B')) << "Beszállító adatai" << kPolvex << be << "Beszállító" << "";
        QTest::newRow("order: postcode, 8") << "MegrendelesBEFormX" << "Text4" << "12345678" << "" << kPolvex << be << "Irszám" << "";
        QTest::newRow("order: unit, 6") << "MegrendelesBEFormX" << "Text13" << "dbdbdb" << "" << kPolvex << be << "MennyiségiEgys" << "";
        QTest::newRow("settings: remark, 161") << "SzamlaParameterFormX" << "DBGrid1>Megjegyzés 1" << QString(161, QLatin1Char('M')) << "Megjegyzés 1" << kParameter << em << "Megjegyzés1" << "";
        QTest::newRow("settings: emblem path, 101") << "SzamlaParameterFormX" << "DBGrid1>Embléma path" << QString(101, QLatin1Char('e')) << "Embléma path" << kParameter << em << "EmblemaPath" << "";
        QTest::newRow("settings: export-import path, 101") << "SzamlaParameterFormX" << "DBGrid1>Számlázó export-import path" << QString(101, QLatin1Char('f')) << "Számlázó export-import path" << kParameter << em << "Fakturon2Path" << "";
        QTest::newRow("settings: currency, 4") << "SzamlaParameterFormX" << "DBGrid1>Devizanem" << "EURO" << "Devizanem" << kParameter << em << "DevizaNem" << "";
        QTest::newRow("settings: correction, Q") << "SzamlaParameterFormX" << "DBGrid1>Korrig.biz. áthelyezés" << "Q" << "Korrig.biz. áthelyezés" << kParameter << em << "KorrigBizAthelyez" << "";
        // The number columns as the others: a letter is no number, two digits too long a one.
        for (const auto& [felirat, oszlop] : {std::pair{"Példányszám", "Példányszám"}, std::pair{"Tizedes általános", "Tizedes"},
                                              std::pair{"Menny. tizedes", "MennyiségTizedes"}, std::pair{"Egys.ár tizedes", "EgységárTizedes"}})
            for (const char* ertek : {"x", "12"})
                QTest::addRow("settings: %s, %s", felirat, ertek)
                    << "SzamlaParameterFormX" << QStringLiteral("DBGrid1>") + QString::fromUtf8(felirat) << QString::fromLatin1(ertek)
                    << QString::fromUtf8(felirat) << kParameter << em << QString::fromUtf8(oszlop) << "";
        QTest::newRow("country list: code with a digit") << "BeraktarozokFormX" << "DBGrid2>Országjel" << "H1" << "Országjel" << kBetarol << orsz << "Országjel" << "";
        QTest::newRow("country list: name with a digit") << "BeraktarozokFormX" << "DBGrid2>Ország" << "MAGYAR0RSZÁG" << "Ország" << kBetarol << orsz << "Ország" << "";
        QTest::newRow("country list: name of 51") << "BeraktarozokFormX" << "DBGrid2>Ország" << QString(51, QLatin1Char('A')) << "Ország" << kBetarol << orsz << "Ország" << "";
    }
    void theFieldsOnceHeldByTheirBoxesAloneRefuseThroughTheTextInterface()
    {
        QFETCH(QString, ablak);
        QFETCH(QString, vezerlo);
        QFETCH(QString, ertek);
        QFETCH(QString, felirat);
        QFETCH(QString, fajl);
        QFETCH(QString, tabla);
        QFETCH(QString, oszlop);
        QFETCH(QString, elobb);
        const QList<AblakBejegyzes> lista = ablakok();
        int index = -1;
        for (int i = 0; i < lista.size(); ++i)
            if (ablak == QLatin1String(lista.at(i).nev))
                index = i;
        QVERIFY(index >= 0);
        Valaszolo* valaszok = nullptr;
        bool beirva = false;
        QStringList uzenetek;
        const auto lepes = [&](QWidget& w, QStringList& hibak) {
            valaszok = dynamic_cast<Valaszolo*>(&desktop::Services::prompts());
            // A line left at quantity 0 goes with its edits: the line is given one first.
            if (!elobb.isEmpty())
                if (auto* elso = w.findChild<QLineEdit*>(elobb.section(QLatin1Char('='), 0, 0)))
                    elso->setText(elobb.section(QLatin1Char('='), 1));
            const QString nev = vezerlo.section(QLatin1Char('>'), 0, 0), fejlec = vezerlo.section(QLatin1Char('>'), 1);
            QLineEdit* doboz = nullptr;
            if (fejlec.isEmpty()) {
                doboz = w.findChild<QLineEdit*>(nev);
                if (doboz && felirat.isEmpty())
                    felirat = forms::dobozFelirata(*doboz);
            } else {
                auto* racs = w.findChild<QAbstractItemView*>(nev);
                if (!racs) {
                    hibak.append(QStringLiteral("nincs rács: ") + nev);
                    return;
                }
                racs->setVisible(true);
                QAbstractItemModel* modell = racs->model();
                int o = -1;
                for (int i = 0; modell && i < modell->columnCount(); ++i)
                    if (modell->headerData(i, Qt::Horizontal).toString() == fejlec)
                        o = i;
                if (o < 0 || modell->rowCount() == 0) {
                    hibak.append(QStringLiteral("nincs oszlop vagy sor: ") + fejlec);
                    return;
                }
                const QModelIndex cella = modell->index(0, o);
                racs->setFocus(Qt::OtherFocusReason);
                racs->setCurrentIndex(cella);
                racs->edit(cella);
                for (QLineEdit* e : racs->viewport()->findChildren<QLineEdit*>())
                    if (e->isVisible())
                        doboz = e;
            }
            if (!doboz) {
                hibak.append(QStringLiteral("nincs doboz: ") + vezerlo);
                return;
            }
            QAccessibleInterface* kozvetito = QAccessible::queryAccessibleInterface(doboz);
            QAccessibleEditableTextInterface* szerkesztheto = kozvetito ? kozvetito->editableTextInterface() : nullptr;
            if (!szerkesztheto) {
                hibak.append(QStringLiteral("nem szerkeszthető: ") + vezerlo);
                return;
            }
            doboz->setFocus(Qt::OtherFocusReason);
            szerkesztheto->replaceText(0, int(doboz->text().size()), ertek);
            beirva = doboz->text() == ertek;
            if (!fejlec.isEmpty()) {
                // The editor closes (its text goes to the row) once the events run.
                const QPointer<QLineEdit> szerkeszto = doboz;
                QTest::keyClick(doboz, Qt::Key_Return);
                for (int i = 0; szerkeszto && i < 100; ++i)
                    QTest::qWait(10);
            }
        };
        QStringList tarolt;
        QString szabalyHiba;
        const QStringList hibak = ablakban(index, lepes, true, [&](const testing::DataFolder& data, QStringList&) {
            if (valaszok)
                uzenetek = valaszok->uzenetek;
            const auto db = db::Database::open(fajl, data.path(), db::Database::Mode::ReadOnly);
            for (const auto& sor : db->query(QStringLiteral("SELECT %1 FROM %2").arg(db::quoteIdentifier(oszlop), db::quoteIdentifier(tabla))))
                tarolt.append(sor.at(0).toString());
        }, [&](const testing::DataFolder& data) {
            // The field has its rule (the program's, installed with the
            // folder), and the rule refuses the value.
            const db::FieldRule* szabaly = db::fieldRule(tabla, oszlop);
            if (!szabaly)
                szabalyHiba = QStringLiteral("nincs szabálya: ") + tabla + QLatin1Char('.') + oszlop;
            else if (!db::textFault(*szabaly, ertek))
                szabalyHiba = QStringLiteral("a szabálya nem utasítja el: ") + ertek;
            if (tabla == QLatin1String("Orszagjel"))
                data.insert(fajl, tabla, {{QStringLiteral("Országjel"), QStringLiteral("A")}, {QStringLiteral("Ország"), QStringLiteral("Ausztria")}});
        });
        QVERIFY2(szabalyHiba.isEmpty(), qPrintable(szabalyHiba));
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(QLatin1Char('\n'))));
        QVERIFY2(beirva, "the text interface put the value into the box");
        QVERIFY(!felirat.isEmpty());
        // Nothing of the value stored.
        QVERIFY2(!tarolt.contains(ertek), qPrintable(tarolt.join(QLatin1Char('|'))));
        // The store's refusal, naming the box by its caption.
        const QString nevevel = QStringLiteral("„%1” mezőbe írt").arg(felirat);
        QStringList elutasitasok;
        for (const QString& u : std::as_const(uzenetek))
            if (u.contains(u"A beírt érték nem menthető"))
                elutasitasok.append(u);
        QVERIFY2(!elutasitasok.isEmpty() && elutasitasok.first().contains(nevevel),
                 qPrintable(QStringLiteral("üzenetek: ") + uzenetek.join(QStringLiteral(" | "))));
        for (const QString& u : std::as_const(uzenetek))
            QVERIFY2(!u.contains(u"Nem lehet az adattáblát megnyitni"), qPrintable(u));
    }
};

POLVEX_SOPRES_MAIN(tst_bevitelproba)
#include "tst_bevitelproba.moc"
