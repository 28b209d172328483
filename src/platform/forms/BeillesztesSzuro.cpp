#include "platform/forms/BeillesztesSzuro.h"

#include "platform/db/TextRule.h"
#include "platform/desktop/Services.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>

namespace forms {

namespace {

// The box's rule, held by the box as a child, so that it goes with the box.
class SzabalyTarto : public QObject {
public:
    SzabalyTarto(QLineEdit& doboz, const BeillesztesiSzabaly& sz) : QObject(&doboz), szabaly(sz) {}
    BeillesztesiSzabaly szabaly;
};

SzabalyTarto* tartoja(const QLineEdit& doboz)
{
    for (QObject* c : doboz.children())
        if (auto* t = dynamic_cast<SzabalyTarto*>(c))
            return t;
    return nullptr;
}

// The characters of two units go in whole: the worse of their two decisions.
KarakterDontes rosszabb(KarakterDontes a, KarakterDontes b)
{
    if (a == KarakterDontes::Elutasitva || b == KarakterDontes::Elutasitva)
        return KarakterDontes::Elutasitva;
    return a == KarakterDontes::Betelt || b == KarakterDontes::Betelt ? KarakterDontes::Betelt : KarakterDontes::Atmegy;
}

// Whatever the box tells besides the beep, once the event that brought the
// text is over: a message shown inside it would run while the event still
// works on the box, which the message's own events may close meanwhile.
void jelez(const BeillesztesiSzabaly* szabaly, const SzurtSzoveg& szurt)
{
    if (!szabaly || !szabaly->jelzes || !(szurt.elutasitott || szurt.betelt))
        return;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [jelzes = szabaly->jelzes, szurt] { jelzes(szurt); },
                              Qt::QueuedConnection);
}

// The room the box's maximum length leaves beside `marad`.
qsizetype helye(const QLineEdit& doboz, const QString& marad)
{
    return std::max<qsizetype>(0, doboz.maxLength() - marad.size());
}

bool menuBeillesztes(QLineEdit& doboz, const QContextMenuEvent& e)
{
    // An editable list box opens its line's menu for it.
    const QWidget* gazda = qobject_cast<QComboBox*>(doboz.parentWidget()) ? doboz.parentWidget() : &doboz;
    if (gazda->contextMenuPolicy() != Qt::DefaultContextMenu)
        return false;
    QMenu* menu = doboz.createStandardContextMenu();
    if (!menu)
        return false;
    // The box's own menu, its paste held to the rules.
    QPointer<QLineEdit> hova(&doboz);
    for (QAction* a : menu->actions())
        if (QObject::disconnect(a, &QAction::triggered, &doboz, &QLineEdit::paste) ||
            QObject::disconnect(a, SIGNAL(triggered()), &doboz, SLOT(paste())))
            QObject::connect(a, &QAction::triggered, &doboz, [hova] {
                if (hova)
                    szurtBeillesztes(*hova, hozottSzoveg(QGuiApplication::clipboard()->mimeData()));
            });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e.globalPos());
    return true;
}

bool sajatEjtes = false; // the box's own drop of the text the rules took is under way

bool ejtes(QLineEdit& doboz, QDropEvent& e)
{
    const QMimeData* adat = e.mimeData();
    // Text moved inside the box itself is already the box's.
    if (sajatEjtes || !adat || !adat->hasText() || doboz.isReadOnly() || e.source() == &doboz)
        return false;
    const QString szoveg = hozottSzoveg(adat);
    const SzabalyTarto* t = tartoja(doboz);
    const SzurtSzoveg szurt = szurtSzoveg(doboz.text(), szoveg, t ? t->szabaly.karakter : KarakterSzabaly(),
                                          helye(doboz, doboz.text()));
    if (szurt.szoveg == adat->text())
        return false; // the box's own drop takes it as it is
    jelez(t ? &t->szabaly : nullptr, szurt);
    if (szurt.szoveg.isEmpty()) {
        if (szurt.elutasitott)
            desktop::Services::prompts().beep();
        e.setDropAction(Qt::IgnoreAction);
        e.ignore();
        return true;
    }
    // The box's own drop, with the characters that fit.
    QMimeData szurtAdat;
    szurtAdat.setText(szurt.szoveg);
    QDropEvent szurtEjtes(e.position(), e.possibleActions(), &szurtAdat, e.buttons(), e.modifiers());
    szurtEjtes.setDropAction(e.dropAction());
    sajatEjtes = true;
    QCoreApplication::sendEvent(&doboz, &szurtEjtes);
    sajatEjtes = false;
    e.setDropAction(szurtEjtes.dropAction());
    e.setAccepted(szurtEjtes.isAccepted());
    return true;
}

} // namespace

bool gepelheto(QStringView szoveg)
{
    return db::isTypeable(szoveg);
}

QString sorvegNelkul(const QString& szoveg)
{
    for (const QLatin1String veg : {QLatin1String("\r\n"), QLatin1String("\n")})
        if (szoveg.endsWith(veg)) {
            const QString elotte = szoveg.chopped(veg.size());
            return elotte.contains(QLatin1Char('\n')) || elotte.contains(QLatin1Char('\r')) ? szoveg : elotte;
        }
    return szoveg;
}

QString hozottSzoveg(const QMimeData* adat)
{
    if (!adat)
        return {};
    // A file list is no cell: its line breaks are its own.
    return adat->hasUrls() ? adat->text() : sorvegNelkul(adat->text());
}

SzurtSzoveg szurtSzoveg(const QString& marad, const QString& beillesztett, const KarakterSzabaly& szabaly, qsizetype hely)
{
    SzurtSzoveg out;
    if (!gepelheto(beillesztett)) {
        out.elutasitott = true;
        return out;
    }
    QString eddig = marad;
    for (qsizetype i = 0; i < beillesztett.size(); ++i) {
        const qsizetype hossz = beillesztett.at(i).isHighSurrogate() ? 2 : 1;
        const QString karakter = beillesztett.mid(i, hossz);
        i += hossz - 1;
        KarakterDontes d = KarakterDontes::Atmegy;
        if (szabaly) {
            d = szabaly(eddig, karakter.at(0));
            if (hossz == 2 && d == KarakterDontes::Atmegy)
                d = rosszabb(d, szabaly(eddig + karakter.at(0), karakter.at(1)));
        }
        if (d == KarakterDontes::Atmegy && hely >= 0 && out.szoveg.size() + hossz > hely)
            d = KarakterDontes::Betelt;
        switch (d) {
        case KarakterDontes::Atmegy:
            out.szoveg += karakter;
            eddig += karakter;
            break;
        case KarakterDontes::Elutasitva:
            out.szoveg.clear();
            out.elutasitott = true;
            return out;
        case KarakterDontes::Betelt: out.betelt = true; break;
        }
    }
    return out;
}

void beillesztesiSzabaly(QLineEdit& doboz, const BeillesztesiSzabaly& szabaly)
{
    delete tartoja(doboz);
    if (szabaly.karakter || szabaly.jelzes || szabaly.billentyuElott)
        new SzabalyTarto(doboz, szabaly);
}

void szurtBeillesztes(QLineEdit& doboz, const QString& szoveg, bool billentyuvel)
{
    if (doboz.isReadOnly() || szoveg.isEmpty())
        return;
    const SzabalyTarto* t = tartoja(doboz);
    BeillesztesiSzabaly szabaly = t ? t->szabaly : BeillesztesiSzabaly{};
    // A paste by the keyboard is a key press: the box's rule before it runs
    // first, and may leave the box to the rule of every box.
    if (billentyuvel && szabaly.billentyuElott) {
        const QPointer<QLineEdit> el(&doboz);
        const bool szabalyos = szabaly.billentyuElott();
        if (!el || el->isReadOnly())
            return;
        if (!szabalyos)
            szabaly.karakter = {};
    }
    // What stays of the box: the pasted text replaces the selection.
    QString marad = doboz.text();
    if (doboz.hasSelectedText())
        marad.remove(doboz.selectionStart(), doboz.selectedText().size());
    const SzurtSzoveg szurt = szurtSzoveg(marad, szoveg, szabaly.karakter, helye(doboz, marad));
    // Refused: the box stays as it was, its selection too, as after a
    // refused key.
    if (szurt.elutasitott)
        desktop::Services::prompts().beep();
    else if (!szurt.szoveg.isEmpty())
        doboz.insert(szurt.szoveg);
    jelez(&szabaly, szurt);
}

bool BeillesztesSzurese(QLineEdit& doboz, QEvent* esemeny)
{
    switch (esemeny->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(esemeny)->matches(QKeySequence::Paste)) {
            esemeny->accept();
            szurtBeillesztes(doboz, hozottSzoveg(QGuiApplication::clipboard()->mimeData()), true);
            return true;
        }
        return false;
    case QEvent::ContextMenu: return menuBeillesztes(doboz, *static_cast<QContextMenuEvent*>(esemeny));
    case QEvent::Drop: return ejtes(doboz, *static_cast<QDropEvent*>(esemeny));
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection where the systems have one.
        auto* m = static_cast<QMouseEvent*>(esemeny);
        QClipboard* vagolap = QGuiApplication::clipboard();
        if (m->button() != Qt::MiddleButton || !vagolap->supportsSelection() || doboz.isReadOnly())
            return false;
        doboz.deselect();
        szurtBeillesztes(doboz, hozottSzoveg(vagolap->mimeData(QClipboard::Selection)));
        return true;
    }
    default: return false;
    }
}

} // namespace forms
