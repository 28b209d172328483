#include "common/RacsOszlopSzabaly.h"

#include "common/DobozRutinok.h"
#include "platform/forms/BeillesztesSzuro.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/desktop/Services.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <limits>

namespace polvex {

namespace racsszabaly {
using H = RacsSzabaly::Hataron;
const RacsSzabaly BeszallitoOrszag{"BeraktarozokFormX", "DBGrid2", H::VisszatorlesEsVesszo};
const RacsSzabaly Megrendeles{"MegrendelesFormX", "DBGrid1", H::VisszatorlesEsVesszo};
} // namespace racsszabaly

RacsOszlop racsOszlop(const RacsSzabaly& szabaly, const QString& tabla, const QString& oszlop)
{
    RacsOszlop o;
    if (const db::FieldRule* r = oszlop.isEmpty() ? nullptr : db::fieldRule(tabla, oszlop))
        o.mezo = *r;
    o.gepelesNelkul = szabaly.gepelesNelkul.contains(oszlop, Qt::CaseInsensitive);
    for (const RacsUzenet& u : szabaly.uzenetek)
        if (u.oszlop.compare(oszlop, Qt::CaseInsensitive) == 0) {
            o.uzenet = u.uzenet;
            o.uzenetCim = u.cim;
        }
    return o;
}

RacsOszlop racsOszlop(const RacsSzabaly& szabaly, const QAbstractItemView& racs, int oszlop)
{
    const auto* modell = qobject_cast<const forms::RecordsetModel*>(racs.model());
    const db::Recordset* sorok = modell ? modell->control()->recordset() : nullptr;
    if (!sorok)
        return racsOszlop(szabaly, QString(), QString());
    return racsOszlop(szabaly, sorok->source().table, modell->fieldOfColumn(oszlop));
}

bool RacsOszlopSzabaly(const RacsSzabaly& szabaly, const RacsOszlop& oszlop, const QString& cella, QChar karakter)
{
    return RacsOszlopVizsgalat(szabaly, oszlop, cella, karakter) == RacsDontes::Atmegy;
}

namespace {
// The characters a cell of the column takes before only the limit keys pass.
qsizetype hatara(const RacsOszlop& o)
{
    if (o.gepelesNelkul)
        return 0;
    return o.mezo.length == db::FieldRule::unlimited ? std::numeric_limits<qsizetype>::max() : o.mezo.length;
}
} // namespace

RacsDontes RacsOszlopVizsgalat(const RacsSzabaly& szabaly, const RacsOszlop& oszlop, const QString& cella, QChar karakter)
{
    const bool visszatorles = karakter == kVisszatorles;
    if (!visszatorles && !oszlop.mezo.takes(karakter))
        return RacsDontes::Karakter;
    if (cella.size() < hatara(oszlop))
        return RacsDontes::Atmegy;
    bool atmegy = false;
    switch (szabaly.hataron) {
    case RacsSzabaly::Hataron::VisszatorlesEsVesszo: atmegy = visszatorles || karakter == QLatin1Char(','); break;
    case RacsSzabaly::Hataron::CsakVisszatorles: atmegy = visszatorles; break;
    case RacsSzabaly::Hataron::Semmi: break;
    }
    return atmegy ? RacsDontes::Atmegy : RacsDontes::Hossz;
}

int RacsOszlopSzabalyElutasitas(const RacsSzabaly& szabaly, const RacsOszlop& oszlop, const QString& cella, QChar karakter)
{
    int elutasitas = 0;
    if (karakter != kVisszatorles && !oszlop.mezo.takes(karakter))
        ++elutasitas; // outside the column's set
    RacsOszlop hossz = oszlop;
    hossz.mezo = db::FieldRule{oszlop.mezo.table, oszlop.mezo.column, db::FieldRule::Characters::Any, {}, oszlop.mezo.length};
    if (RacsOszlopVizsgalat(szabaly, hossz, cella, karakter) != RacsDontes::Atmegy)
        ++elutasitas; // the cell is full
    return elutasitas;
}

namespace {

// The column of the grid's current cell (column 0 when there is none) and
// the cell's text.
std::pair<RacsOszlop, QString> aktualis(const RacsSzabaly& szabaly, const QAbstractItemView& racs)
{
    const QModelIndex index = racs.currentIndex();
    return {racsOszlop(szabaly, racs, index.isValid() ? index.column() : 0),
            index.isValid() ? index.data(Qt::DisplayRole).toString() : QString()};
}

// A key typed where no cell takes it (a list that takes no edits, a column
// that takes no typing): one beep per refusal; true when it is refused.
bool nemGepelheto(const RacsSzabaly& szabaly, const RacsOszlop& oszlop, const QString& cella, QChar karakter)
{
    const int hibak = RacsOszlopSzabalyElutasitas(szabaly, oszlop, cella, karakter);
    for (int i = 0; i < hibak; ++i)
        desktop::Services::prompts().beep();
    return hibak > 0;
}

// The key rule of a list that takes no edits: an event filter on the view.
class ListaBillentyuOr : public QObject {
public:
    ListaBillentyuOr(QAbstractItemView* racs, const RacsSzabaly& szabaly)
        : QObject(racs), m_szabaly(szabaly)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || watched != parent())
            return false;
        const auto* racs = qobject_cast<QAbstractItemView*>(watched);
        const std::optional<int> kod = BillentyuKod(*static_cast<QKeyEvent*>(event));
        if (!racs || !kod)
            return false;
        const auto [oszlop, cella] = aktualis(m_szabaly, *racs);
        return nemGepelheto(m_szabaly, oszlop, cella, QChar(*kod));
    }

private:
    const RacsSzabaly& m_szabaly;
};

// What a column tells after the beep of a character outside its set.
void oszlopUzenet(const RacsOszlop& o)
{
    if (!o.uzenet.isEmpty())
        desktop::Services::prompts().message(o.uzenet, o.uzenetCim, desktop::Prompts::Icon::Warning);
}

// The grid's delegate: the view puts it on every editor it opens as the
// editor's event filter, so it sees each key, the one that opened the editor
// included, before the cell does; it also watches the view's own keys, for
// the columns that open no editor.
class RacsBillentyuOr : public QStyledItemDelegate {
public:
    RacsBillentyuOr(QAbstractItemView* racs, const RacsSzabaly& szabaly)
        : QStyledItemDelegate(racs), m_szabaly(szabaly)
    {
        racs->installEventFilter(this);
    }

    // The cell's editor, with the column's rule on what a paste or a drop
    // brings into it: its characters as if typed. The message of a refused
    // character is told once the paste is over (the editor may be closed by
    // then: the message does not need it). A column that takes no typing
    // has none.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QAbstractItemView* r = racs();
        const RacsOszlop oszlop = r ? racsOszlop(m_szabaly, *r, index.column()) : RacsOszlop{};
        if (oszlop.gepelesNelkul)
            return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* sor = qobject_cast<QLineEdit*>(editor);
        if (!sor)
            return editor;
        const RacsSzabaly& szabaly = m_szabaly;
        forms::BeillesztesiSzabaly b;
        b.karakter = [&szabaly, oszlop](const QString& eddig, QChar c) {
            switch (RacsOszlopVizsgalat(szabaly, oszlop, eddig, c)) {
            case RacsDontes::Atmegy: return forms::KarakterDontes::Atmegy;
            case RacsDontes::Karakter: return forms::KarakterDontes::Elutasitva;
            case RacsDontes::Hossz: break;
            }
            return forms::KarakterDontes::Betelt;
        };
        b.jelzes = [oszlop](const forms::SzurtSzoveg& szurt) {
            if (szurt.elutasitott)
                oszlopUzenet(oszlop);
            else
                desktop::Services::prompts().beep(); // the cell is full, as typed
        };
        forms::beillesztesiSzabaly(*sor, b);
        return editor;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent()) {
            // The view's own keys: only a column that takes no typing is
            // the rule's there (the others open an editor for the key).
            const QAbstractItemView* r = racs();
            const std::optional<int> kod =
                event->type() == QEvent::KeyPress ? BillentyuKod(*static_cast<QKeyEvent*>(event)) : std::nullopt;
            if (!r || !kod)
                return false;
            const auto [oszlop, cella] = aktualis(m_szabaly, *r);
            if (!oszlop.gepelesNelkul)
                return false;
            nemGepelheto(m_szabaly, oszlop, cella, QChar(*kod));
            return true;
        }
        if (event->type() == QEvent::KeyPress && ellenoriz(watched, static_cast<QKeyEvent*>(event)))
            return true;
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    // True when the key is dropped.
    bool ellenoriz(QObject* editor, const QKeyEvent* e) const
    {
        const std::optional<int> kod = BillentyuKod(*e);
        const QAbstractItemView* r = racs();
        if (!r || !kod)
            return false;
        const QChar karakter(*kod);
        const auto* sor = qobject_cast<QLineEdit*>(editor);
        const QModelIndex index = r->currentIndex();
        if (!sor || !index.isValid())
            return false; // the column or the text cannot be read: the key passes
        // A key typed over a selection replaces it: the limit counts the
        // text that stays.
        QString marad = sor->text();
        if (sor->hasSelectedText())
            marad.remove(sor->selectionStart(), sor->selectedText().size());
        const RacsOszlop oszlop = racsOszlop(m_szabaly, *r, index.column());
        const RacsDontes d = RacsOszlopVizsgalat(m_szabaly, oszlop, marad, karakter);
        if (d == RacsDontes::Atmegy)
            return false;
        desktop::Services::prompts().beep();
        if (d == RacsDontes::Karakter)
            oszlopUzenet(oszlop);
        return true;
    }

    // The grid, the delegate's parent, while it is one: during its
    // destruction it is a mere QWidget, which a QPointer would cast.
    QAbstractItemView* racs() const { return qobject_cast<QAbstractItemView*>(parent()); }

    const RacsSzabaly& m_szabaly;
};

} // namespace

void RacsOszlopSzabalyListara(QAbstractItemView* racs, const RacsSzabaly& szabaly)
{
    racs->installEventFilter(new ListaBillentyuOr(racs, szabaly));
}

void RacsOszlopSzabalyFelszerel(QAbstractItemView* racs, const RacsSzabaly& szabaly)
{
    racs->setItemDelegate(new RacsBillentyuOr(racs, szabaly));
}

} // namespace polvex
