#include "platform/forms/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/WriteRule.h"

#include <QCalendarWidget>
#include <algorithm>
#include <QCheckBox>
#include <QEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace forms {

Megjelenites& Megjelenites::aktualis()
{
    static Megjelenites m{
        [](const QVariant& v) { return v.isValid() ? v.toString() : QString(); },
        [](const QString& text, db::ColumnKind kind) -> QVariant {
            if (kind == db::ColumnKind::Text || kind == db::ColumnKind::Other)
                return text;
            return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
        }};
    return m;
}

DataControl::DataControl(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
}

DataControl::~DataControl() = default;

void DataControl::open(std::shared_ptr<db::Database> db, const db::Source& source)
{
    open(std::make_unique<db::Recordset>(std::move(db), source));
}

void DataControl::open(std::unique_ptr<db::Recordset> rs)
{
    m_rs = std::move(rs);
    for (const Kotes& k : std::as_const(m_kotesek))
        jogszerint(k.control);
    m_sortOrder.clear();
    emit reread();
    showCurrent();
    emit repositioned();
}

void DataControl::close()
{
    if (!m_rs)
        return;
    storePending();
    release();
}

void DataControl::release()
{
    if (!m_rs)
        return;
    m_rs.reset();
    for (Kotes& k : m_kotesek)
        k.dirty = false;
    emit reread();
}

db::Recordset& DataControl::rs() const
{
    if (!m_rs)
        throw db::DbError(db::DbError::Kind::Query, QStringLiteral("%1: nincs megnyitva").arg(objectName()));
    return *m_rs;
}

void DataControl::bind(QWidget* control, const QString& field)
{
    m_kotesek.append({control, field, false, false, false, {}});
    if (auto* e = qobject_cast<QLineEdit*>(control))
        connect(e, &QLineEdit::textChanged, this, [this, e] { markDirty(e); });
    else if (auto* c = qobject_cast<QCheckBox*>(control))
        connect(c, &QCheckBox::stateChanged, this, [this, c] { markDirty(c); });
    else if (auto* d = qobject_cast<QDateTimeEdit*>(control)) {
        connect(d, &QDateTimeEdit::dateTimeChanged, this, [this, d] { markDirty(d); });
        // A Null date shows empty: the picker stands on its least date,
        // which it shows as a blank; its calendar then opens on today.
        if (d->specialValueText().isEmpty())
            d->setSpecialValueText(QStringLiteral(" "));
        if (QCalendarWidget* cal = d->calendarWidget())
            cal->installEventFilter(this);
    }
    else if (auto* b = qobject_cast<QComboBox*>(control))
        connect(b, &QComboBox::currentTextChanged, this, [this, b] { markDirty(b); });
    else if (auto* t = qobject_cast<QTextEdit*>(control))
        connect(t, &QTextEdit::textChanged, this, [this, t] { markDirty(t); });
    jogszerint(control);
    if (m_rs)
        showCurrent();
}

void DataControl::jogszerint(QWidget* w)
{
    if (!w || !Megjelenites::aktualis().olvasasra())
        return;
    // Nothing can be typed that could not be stored.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(true);
    else if (auto* d = qobject_cast<QDateTimeEdit*>(w))
        d->setReadOnly(true);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setReadOnly(true);
    else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w))
        w->setEnabled(false);
}

bool DataControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        if (auto* cal = qobject_cast<QCalendarWidget*>(watched))
            for (const Kotes& k : std::as_const(m_kotesek))
                if (auto* d = qobject_cast<QDateTimeEdit*>(k.control.data());
                    d && d->calendarWidget() == cal && d->dateTime() == d->minimumDateTime()) {
                    const QDate ma = QDate::currentDate();
                    cal->setCurrentPage(ma.year(), ma.month());
                }
    return QObject::eventFilter(watched, event);
}

QList<QWidget*> DataControl::controlsOf(const QString& field) const
{
    QList<QWidget*> out;
    for (const Kotes& k : m_kotesek)
        if (k.control && k.field.compare(field, Qt::CaseInsensitive) == 0) // SQLite's names ignore case
            out.append(k.control);
    return out;
}

QStringList DataControl::boundFields() const
{
    QStringList out;
    for (const Kotes& k : m_kotesek)
        out.append(k.field);
    return out;
}

void DataControl::markDirty(QWidget* w)
{
    if (m_filling)
        return;
    QString mezo;
    for (Kotes& k : m_kotesek)
        if (k.control == w) {
            k.dirty = true;
            k.housekeeping = false;
            mezo = k.field;
        }
    // Another box bound to the same column shows what was typed here and
    // stores nothing of its own: the last typed value is the one stored.
    auto* e = qobject_cast<QLineEdit*>(w);
    m_filling = true;
    for (Kotes& k : m_kotesek) {
        if (k.control == w || !k.control || k.field != mezo)
            continue;
        k.dirty = false;
        if (auto* masik = qobject_cast<QLineEdit*>(k.control.data()); masik && e && masik->text() != e->text())
            masik->setText(e->text());
    }
    m_filling = false;
}

QVariant DataControl::controlState(const Kotes& k)
{
    QWidget* w = k.control;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return c->isChecked();
    if (auto* de = qobject_cast<QDateTimeEdit*>(w))
        return de->dateTime();
    if (auto* b = qobject_cast<QComboBox*>(w))
        return b->currentText();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return t->toPlainText();
    return {};
}

bool DataControl::pending(const Kotes& k) const
{
    return k.dirty && k.control && (k.written || controlState(k) != k.shown);
}

bool DataControl::hasPendingEdits() const
{
    return std::any_of(m_kotesek.cbegin(), m_kotesek.cend(), [this](const Kotes& k) { return pending(k); });
}

namespace {
// The typed maximum of a box limits typing only: a value the box is given
// that is longer shows whole (a shorter maximum would cut it, and the cut
// text would be stored back). The box's own maximum comes back with the
// next value that fits it.
const char* const kTervezettHossz = "forms_tervezettHossz";
const char* const kAdottHossz = "forms_adottHossz";

void szovegBe(QLineEdit& e, const QString& text)
{
    const QVariant adott = e.property(kAdottHossz);
    // A maximum set since by the window itself is the box's own again.
    const int tervezett = adott.isValid() && adott.toInt() == e.maxLength() ? e.property(kTervezettHossz).toInt()
                                                                            : e.maxLength();
    const int hossz = std::max(tervezett, int(text.size()));
    if (hossz > e.maxLength())
        e.setMaxLength(hossz);
    e.setText(text);
    if (hossz < e.maxLength())
        e.setMaxLength(hossz);
    e.setProperty(kTervezettHossz, tervezett);
    e.setProperty(kAdottHossz, hossz);
    // The value shows from its first character, whatever its width.
    e.setCursorPosition(0);
}
} // namespace

void DataControl::setControl(Kotes& k, const QVariant& v)
{
    QWidget* w = k.control;
    if (!w)
        return;
    const QString text = Megjelenites::aktualis().szoveg(v);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        szovegBe(*e, text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setChecked(v.isValid() && v.toDouble() != 0.0);
    else if (auto* de = qobject_cast<QDateTimeEdit*>(w)) {
        if (!v.isValid() || v.isNull())
            de->setDateTime(de->minimumDateTime()); // shows blank
        else if (v.typeId() == QMetaType::QDateTime)
            de->setDateTime(v.toDateTime());
        else if (v.typeId() == QMetaType::QDate)
            de->setDate(v.toDate());
    } else if (auto* b = qobject_cast<QComboBox*>(w))
        b->setCurrentText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setPlainText(text);
}

QVariant DataControl::controlValue(const Kotes& k) const
{
    QWidget* w = k.control;
    const int f = m_rs->fieldIndex(k.field);
    const db::ColumnKind kind = f >= 0 ? m_rs->fieldKind(f) : db::ColumnKind::Other;
    // A text that is no value of the column's kind is refused naming the
    // field it was typed into.
    auto fromText = [&](const QString& t) {
        try {
            return Megjelenites::aktualis().ertek(t, kind);
        } catch (const db::DbError& e) {
            if (!e.isRefusedValue() || !e.refusedColumn().isEmpty())
                throw;
            throw db::DbError::refusedValue(e.message(), k.field);
        }
    };
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return fromText(e->text());
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return qlonglong(c->isChecked() ? -1 : 0);
    if (auto* l = qobject_cast<QLabel*>(w))
        return fromText(l->text());
    if (auto* de = qobject_cast<QDateTimeEdit*>(w)) {
        if (de->dateTime() == de->minimumDateTime() && !de->specialValueText().isEmpty())
            return QVariant(); // still blank
        return kind == db::ColumnKind::DateTime ? QVariant(de->dateTime()) : QVariant(de->date());
    }
    if (auto* b = qobject_cast<QComboBox*>(w))
        return fromText(b->currentText());
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return fromText(t->toPlainText());
    return QVariant();
}

void DataControl::showCurrent()
{
    if (!m_rs)
        return;
    m_filling = true;
    for (Kotes& k : m_kotesek) {
        QVariant v;
        if (m_rs->hasCurrentRow()) {
            const int f = m_rs->fieldIndex(k.field);
            if (f >= 0)
                v = m_rs->value(f);
        }
        setControl(k, v);
        k.dirty = false;
        k.written = false;
        k.shown = controlState(k);
    }
    m_filling = false;
}

bool DataControl::storePending()
{
    return tarolas() == Tarolas::Kesz;
}

DataControl::Tarolas DataControl::tarolas()
{
    m_utolsoHiba.reset();
    if (!m_rs || !hasPendingEdits()) {
        // Typing erased back to what was shown: nothing to store.
        for (Kotes& k : m_kotesek)
            k.dirty = false;
        return Tarolas::Kesz;
    }
    if (!m_rs->hasCurrentRow()) {
        // Nothing to store them in.
        for (Kotes& k : m_kotesek)
            k.dirty = false;
        return Tarolas::Kesz;
    }
    // Only the program's own values: its bookkeeping.
    const bool haztartas = std::all_of(m_kotesek.cbegin(), m_kotesek.cend(), [this](const Kotes& k) {
        return !pending(k) || k.housekeeping;
    });
    try {
        std::optional<db::Housekeeping> sajat;
        if (haztartas)
            sajat.emplace();
        m_rs->writeRow(db::Recordset::EditMode::Edit, [this](db::Recordset& rs) {
            for (const Kotes& k : m_kotesek)
                if (pending(k))
                    rs.setValue(k.field, controlValue(k));
        });
    } catch (const db::DbError& e) {
        m_utolsoHiba = e;
        if (e.kind() == db::DbError::Kind::Refused) {
            // The user may not store them: they are dropped, the row shows
            // its stored values again, and a move goes on. Edits that the
            // user could not have typed are not the user's to be told of.
            showCurrent();
            if (!Megjelenites::aktualis().olvasasra())
                hibaJelzes(e);
            return Tarolas::Elutasitva;
        }
        if (e.kind() == db::DbError::Kind::RowDeleted) {
            // Another workstation deleted the row: the edits have nowhere to
            // go, and the row has left the list. Said once; the next move
            // goes ahead.
            showCurrent();
            emit reread();
        } else if (e.kind() == db::DbError::Kind::RowChanged) {
            // Another workstation stored other values into what was typed
            // here: theirs stay, the row shows as it is now, and the typed
            // values are gone (the user may type them again over theirs).
            // The program's own bookkeeping gives way to theirs unsaid.
            try {
                m_rs->refreshCurrent();
            } catch (const db::DbError&) {
            }
            showCurrent();
            if (haztartas)
                return Tarolas::Kesz;
        }
        hibaJelzes(e);
        return Tarolas::Hiba;
    }
    for (Kotes& k : m_kotesek) {
        k.dirty = false;
        k.housekeeping = false;
        k.written = false;
        k.shown = controlState(k);
    }
    emit rowStored();
    return Tarolas::Kesz;
}

void DataControl::hibaJelzes(const db::DbError& e)
{
    // A store that joined a larger write transaction (a posting's) is told
    // once that transaction has ended: the message waits for the user, and
    // the transaction's locks would keep every other workstation out.
    db::Database::whenNoTransaction([self = QPointer<DataControl>(this), e] {
        if (self)
            emit self->storeFailed(e);
    });
}

QList<DataControl::Fuggo> DataControl::pendingEdits() const
{
    QList<Fuggo> out;
    for (const Kotes& k : m_kotesek) {
        if (!pending(k))
            continue;
        try {
            out.append({k.control, controlValue(k)});
        } catch (const db::DbError&) {
            // A text that is no value of its column is never stored: it stays pending anyway.
        }
    }
    return out;
}

void DataControl::restorePending(const QList<Fuggo>& edits)
{
    for (const Fuggo& f : edits)
        if (f.control)
            write(f.control, f.ertek);
}

void DataControl::write(QWidget* control, const QVariant& value)
{
    for (Kotes& k : m_kotesek)
        if (k.control == control) {
            m_filling = true;
            setControl(k, value);
            m_filling = false;
            k.dirty = true;
            k.housekeeping = false;
            k.written = true;
        }
}

void DataControl::writeHousekeeping(QWidget* control, const QVariant& value)
{
    write(control, value);
    for (Kotes& k : m_kotesek)
        if (k.control == control)
            k.housekeeping = true;
}

void DataControl::discardPending()
{
    showCurrent();
}

bool DataControl::guarded(const std::function<void()>& move)
{
    if (!m_rs || tarolas() == Tarolas::Hiba)
        return false;
    try {
        move();
    } catch (const db::DbError&) {
        showCurrent();
        return false;
    }
    showCurrent();
    emit repositioned();
    return true;
}

bool DataControl::moveFirst() { return guarded([this] { m_rs->moveFirst(); }); }
bool DataControl::moveLast() { return guarded([this] { m_rs->moveLast(); }); }
// A row that becomes current in the bound controls is read as it is now,
// never taken from the block of rows that a walk reads ahead.
bool DataControl::moveNext()
{
    return guarded([this] {
        if (!m_rs->eof()) {
            m_rs->moveNext();
            m_rs->refreshCurrent();
        }
    });
}
bool DataControl::movePrevious()
{
    return guarded([this] {
        if (!m_rs->bof()) {
            m_rs->movePrevious();
            m_rs->refreshCurrent();
        }
    });
}
bool DataControl::moveTo(int position) { return guarded([this, position] { m_rs->setAbsolutePosition(position); }); }
bool DataControl::moveToBookmark(db::Recordset::Bookmark b) { return guarded([this, b] { m_rs->setBookmark(b); }); }

bool DataControl::addRow(const QVariantMap& values)
{
    if (!m_rs || !storePending())
        return false;
    try {
        m_rs->writeRow(db::Recordset::EditMode::Add, [&values](db::Recordset& rs) {
            for (auto it = values.begin(); it != values.end(); ++it)
                rs.setValue(it.key(), it.value());
        });
    } catch (const db::DbError& e) {
        hibaJelzes(e);
        return false;
    }
    emit reread(); // one row more
    return moveToBookmark(m_rs->lastModified());
}

bool DataControl::refresh()
{
    const bool ok = guarded([this] { m_rs->requery(); });
    if (ok)
        emit reread();
    return ok;
}

bool DataControl::setSource(const db::Source& source)
{
    if (!m_rs || tarolas() == Tarolas::Hiba)
        return false;
    m_rs->setSource(source);
    m_sortOrder.clear();
    emit reread();
    showCurrent();
    emit repositioned();
    return true;
}

DataControl::FindResult DataControl::find(const db::Criteria& criteria, Find from)
{
    if (!m_rs)
        return FindResult::NotFound;
    if (tarolas() == Tarolas::Hiba)
        return FindResult::NotStored;
    const bool found = from == Find::First ? m_rs->findFirst(criteria) : m_rs->findNext(criteria);
    if (!found)
        return FindResult::NotFound;
    showCurrent();
    emit repositioned();
    return FindResult::Found;
}

} // namespace forms
