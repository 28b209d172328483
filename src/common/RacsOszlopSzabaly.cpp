#include "common/RacsOszlopSzabaly.h"

#include "common/DobozRutinok.h"
#include "common/MezoSzabalyok.h"
#include "platform/forms/BeillesztesSzuro.h"
#include "platform/desktop/Services.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <limits>

namespace polvex {

RacsOszlop mezoOszlop(const char* tabla, const char* oszlop, const QString& uzenet, const QString& uzenetCim)
{
    const db::FieldRule sz = mezoSzabaly(QString::fromUtf8(tabla), QString::fromUtf8(oszlop));
    RacsOszlop o;
    o.hossz = sz.length == db::FieldRule::unlimited ? std::numeric_limits<int>::max() : sz.length;
    switch (sz.characters) {
    case db::FieldRule::Characters::Any: o.karakterek = RacsOszlop::Karakterek::Barmi; break;
    case db::FieldRule::Characters::NoDigits: o.karakterek = RacsOszlop::Karakterek::SzamjegyNelkul; break;
    case db::FieldRule::Characters::Only:
        o.karakterek = RacsOszlop::Karakterek::Csak;
        o.engedett = sz.only;
        break;
    }
    o.uzenet = uzenet;
    o.uzenetCim = uzenetCim;
    return o;
}

namespace racsszabaly {
using K = RacsOszlop::Karakterek;
using H = RacsSzabaly::Hataron;
const RacsSzabaly BeszallitoOrszag{"BeraktarozokFormX", "DBGrid2",
                                   {{3, K::SzamjegyNelkul, {}}, {20, K::SzamjegyNelkul, {}}},
                                   H::VisszatorlesEsVesszo};
namespace {
const QString kSzamjegyek = QStringLiteral("0123456789");
const QString kDatum = kSzamjegyek + QLatin1Char('.');
const QString kElojeles = kSzamjegyek + QStringLiteral(",-");
} // namespace
// The 21 columns of the order tables, in table order.
const RacsSzabaly Megrendeles{"MegrendelesFormX", "DBGrid1",
                              {{100, K::Csak, kSzamjegyek}, {20, K::Barmi, {}}, {60, K::Barmi, {}},
                               {6, K::Barmi, {}}, {40, K::Barmi, {}}, {40, K::Barmi, {}}, {20, K::Barmi, {}},
                               {10, K::Csak, kDatum}, {10, K::Csak, kDatum}, {30, K::Barmi, {}},
                               {30, K::Barmi, {}}, {100, K::Barmi, {}}, {10, K::Csak, kSzamjegyek},
                               {100, K::Csak, kElojeles}, {3, K::SzamjegyNelkul, {}}, {20, K::Barmi, {}},
                               {100, K::Csak, kElojeles}, {3, K::SzamjegyNelkul, {}},
                               {3, K::Csak, kSzamjegyek + QLatin1Char(',')}, {100, K::Csak, kElojeles},
                               {1, K::Csak, QStringLiteral("INin")}},
                              H::VisszatorlesEsVesszo};
} // namespace racsszabaly

bool RacsOszlopSzabaly(const RacsSzabaly& szabaly, int oszlop, const QString& cella, QChar karakter)
{
    return RacsOszlopVizsgalat(szabaly, oszlop, cella, karakter) == RacsDontes::Atmegy;
}

RacsDontes RacsOszlopVizsgalat(const RacsSzabaly& szabaly, int oszlop, const QString& cella, QChar karakter)
{
    const bool visszatorles = karakter == kVisszatorles;
    const RacsOszlop oszlopSzabaly =
        oszlop >= 0 && oszlop < int(szabaly.oszlopok.size()) ? szabaly.oszlopok.at(size_t(oszlop)) : RacsOszlop{};

    if (!visszatorles) {
        switch (oszlopSzabaly.karakterek) {
        case RacsOszlop::Karakterek::Barmi: break;
        case RacsOszlop::Karakterek::SzamjegyNelkul:
            if (karakter >= QLatin1Char('0') && karakter <= QLatin1Char('9'))
                return RacsDontes::Karakter;
            break;
        case RacsOszlop::Karakterek::Csak:
            if (!oszlopSzabaly.engedett.contains(karakter))
                return RacsDontes::Karakter;
            break;
        }
    }
    if (cella.size() < oszlopSzabaly.hossz)
        return RacsDontes::Atmegy;
    bool atmegy = false;
    switch (szabaly.hataron) {
    case RacsSzabaly::Hataron::VisszatorlesEsVesszo: atmegy = visszatorles || karakter == QLatin1Char(','); break;
    case RacsSzabaly::Hataron::CsakVisszatorles: atmegy = visszatorles; break;
    case RacsSzabaly::Hataron::Semmi: break;
    }
    return atmegy ? RacsDontes::Atmegy : RacsDontes::Hossz;
}

int RacsOszlopSzabalyElutasitas(const RacsSzabaly& szabaly, int oszlop, const QString& cella, QChar karakter)
{
    int elutasitas = 0;
    if (!RacsOszlopSzabaly(szabaly, oszlop, QString(), karakter))
        ++elutasitas; // outside the column's set
    if (!RacsOszlopSzabaly(
            RacsSzabaly{szabaly.ablak, szabaly.racs, {RacsOszlop{oszlop >= 0 && oszlop < int(szabaly.oszlopok.size())
                                                                      ? szabaly.oszlopok.at(size_t(oszlop)).hossz
                                                                      : 0}},
                        szabaly.hataron},
            0, cella, karakter))
        ++elutasitas; // the cell is full
    return elutasitas;
}

namespace {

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
        const QModelIndex index = racs->currentIndex();
        const int oszlop = index.isValid() ? index.column() : 0;
        const QString cella = index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
        const int hibak = RacsOszlopSzabalyElutasitas(m_szabaly, oszlop, cella, QChar(*kod));
        for (int i = 0; i < hibak; ++i)
            desktop::Services::prompts().beep();
        return hibak > 0;
    }

private:
    const RacsSzabaly& m_szabaly;
};

// What a column tells after the beep of a character outside its set.
void oszlopUzenet(const RacsSzabaly& szabaly, int oszlop)
{
    if (oszlop < 0 || oszlop >= int(szabaly.oszlopok.size()))
        return;
    const RacsOszlop& o = szabaly.oszlopok.at(size_t(oszlop));
    if (!o.uzenet.isEmpty())
        desktop::Services::prompts().message(o.uzenet, o.uzenetCim, desktop::Prompts::Icon::Warning);
}

// The grid's delegate: the view puts it on every editor it opens as the
// editor's event filter, so it sees each key, the one that opened the editor
// included, before the cell does.
class RacsBillentyuOr : public QStyledItemDelegate {
public:
    RacsBillentyuOr(QAbstractItemView* racs, const RacsSzabaly& szabaly)
        : QStyledItemDelegate(racs), m_szabaly(szabaly)
    {
    }

    // The cell's editor, with the column's rule on what a paste or a drop
    // brings into it: its characters as if typed. The message of a refused
    // character is told once the paste is over (the editor may be closed by
    // then: the message does not need it).
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* sor = qobject_cast<QLineEdit*>(editor);
        if (!sor)
            return editor;
        const RacsSzabaly& szabaly = m_szabaly;
        const int oszlop = index.column();
        forms::BeillesztesiSzabaly b;
        b.karakter = [&szabaly, oszlop](const QString& eddig, QChar c) {
            switch (RacsOszlopVizsgalat(szabaly, oszlop, eddig, c)) {
            case RacsDontes::Atmegy: return forms::KarakterDontes::Atmegy;
            case RacsDontes::Karakter: return forms::KarakterDontes::Elutasitva;
            case RacsDontes::Hossz: break;
            }
            return forms::KarakterDontes::Betelt;
        };
        b.jelzes = [&szabaly, oszlop](const forms::SzurtSzoveg& szurt) {
            if (szurt.elutasitott)
                oszlopUzenet(szabaly, oszlop);
            else
                desktop::Services::prompts().beep(); // the cell is full, as typed
        };
        forms::beillesztesiSzabaly(*sor, b);
        return editor;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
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
        const RacsDontes d = RacsOszlopVizsgalat(m_szabaly, index.column(), marad, karakter);
        if (d == RacsDontes::Atmegy)
            return false;
        desktop::Services::prompts().beep();
        if (d == RacsDontes::Karakter)
            oszlopUzenet(m_szabaly, index.column());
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
