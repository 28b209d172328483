#include "exchange/KivetelBeadasFormX.h"
#include "ui_KivetelBeadasFormX.h"

#include "common/Alapbeallitasok.h"
#include "common/DobozRutinok.h"
#include "common/KulsoErtekek.h"
#include "common/MezoSzabalyok.h"
#include "common/Jogosultsag.h"
#include "common/KilepesLezaras.h"
#include "common/SegedletMegnyitas.h"
#include "common/TablakMegnyitasa.h"
#include "common/TorlesMegerositessel.h"
#include "common/ZarolasKezeles.h"
#include "exchange/AdatcsereAllomany.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldRule.h"
#include "platform/db/FileNames.h"
#include "platform/db/SetWrite.h"
#include "platform/db/Statement.h"
#include "platform/db/TextRule.h"
#include "platform/db/Value.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/VbEgysegek.h"
#include "platform/forms/Vedelem.h"
#include "shell/MezoSegedek.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"
#include "shell/TablaCsatolas.h"

#include <QDir>
#include <QHeaderView>
#include <QSet>
#include <QStringDecoder>
#include <QStyle>
#include <cmath>

namespace polvex {

using adatcsere::Olvasas;
using desktop::Prompts;
using desktop::Services;
using Ikon = desktop::Prompts::Icon;

namespace {

const QString kFigyelem = QStringLiteral("FIGYELEM!");
const QString kUjCikk = QStringLiteral("Adatimport új cikk és bevét");
const QString kKeszletezes = QStringLiteral("Adatimport csak készletezés és bevét");

const ZarolasUzenet& kZarolt = zarolas::SorZarolt;

const KilepesLezarasTag kKilepes{QStringLiteral("KivetelBeadasFormX"),
                                 {{QStringLiteral("RegisztData")}, {QStringLiteral("CikkData")},
                                  {QStringLiteral("BeData")}, {QStringLiteral("IntData")}}};
const SegedletTag kSegedlet{QStringLiteral("KivetelBeadasFormX"), QStringLiteral("&Segédlet (Help)"),
                            QStringLiteral("KivetelBeadasFormX")};
const TorlesKerdes kTorlesKerdes{QStringLiteral("Törölhető a kijelölt sor véglegesen (Delete Row)?"),
                                 QStringLiteral("FIGYELEM! A törlés visszavonhatatlan!")};

// A column written from the exchange row: the target column, the exchange
// column it comes from, and how that is read.
struct Atvitel {
    const char* cel;
    const char* forras;
    Olvasas olvasas;
};

// The new article.
const Atvitel kUjCikkOszlopok[] = {
    {"cikkszám", "Cikkszám", Olvasas::Szoveg},
    {"megnevezés", "MEGNEVEZES", Olvasas::Szoveg},
    {"vámtarifaszám", "ITJ", Olvasas::Szoveg},
    {"mennyiségi egység", "MENNY_EGYS", Olvasas::Szoveg},
    {"NETTO", "NETTO", Olvasas::Szam},
    {"AFA", "AFA", Olvasas::Szam},
    {"MENNYISEG", "MENNYISEG", Olvasas::Szam},
    {"BRUTTO", "BRUTTO", Olvasas::Szam},
    {"SZJ", "ITJ", Olvasas::Szoveg},
    {"PENZNEM", "Devizanem", Olvasas::Szoveg},
    {"BESZNETTO", "BESZERZAR", Olvasas::Szam},
    {"ARRESSZAZA", "ARRES", Olvasas::Szam},
    {"ARUKOD", "ARUKOD", Olvasas::Szoveg},
    {"EgységnyiSúly", "EgységnyiSúly", Olvasas::Szam},
    {"TermékdíjTétel", "TermékdíjTétel", Olvasas::Szam},
    {"TermékdíjKód", "TermékdíjKód", Olvasas::Szoveg},
    {"KedvezménySzázalék", "KedvezménySzázalék", Olvasas::Szam},
    {"KVTDMentesség", "KVTDMentesség", Olvasas::Szoveg},
    {"MentességMértékeSzázalék", "MentességMértékeSzázalék", Olvasas::Szam},
    {"KVTDAdónemKód", "KVTDAdónemKód", Olvasas::Szoveg},
    {"KVTDKedvezmény", "KVTDKedvezmény", Olvasas::Szam},
    {"BruttoDevizaEgységár", "BruttoDevizaEgységár", Olvasas::Szam},
    {"TermékdijTételDeviza", "TermékdijTételDeviza", Olvasas::Szam},
    {"Árfolyam", "Árfolyam", Olvasas::Szam},
    {"CsomagolásaVan", "CsomagolásaVan", Olvasas::Nyers},
    {"CSKID", "CSKID", Olvasas::Szoveg},
    {"CsomagolóAnyag", "CsomagolóAnyag", Olvasas::Szoveg},
    {"Devizanem", "Devizanem", Olvasas::Szoveg},
    {"NettoDevizaEgységár", "NettoDevizaEgységár", Olvasas::Szam},
};

// The receipt line; its date and its stocked mark are set besides.
const Atvitel kBevetOszlopok[] = {
    {"MEGNEVEZES", "MEGNEVEZES", Olvasas::Szoveg},
    {"ARUKOD", "ARUKOD", Olvasas::Szoveg},
    {"GKTIPUS", "GKTIPUS", Olvasas::Szoveg},
    {"MENNYISEG", "MENNYISEG", Olvasas::Szam},
    {"MENNY_EGYS", "MENNY_EGYS", Olvasas::Szoveg},
    {"NETTO", "NETTO", Olvasas::Szam},
    {"AFA", "AFA", Olvasas::Szam},
    {"BRUTTO", "BRUTTO", Olvasas::Szam},
    {"POLCSZAM", "POLCSZAM", Olvasas::Szoveg},
    {"ITJ", "ITJ", Olvasas::Szoveg},
    {"BESZERZAR", "BESZERZAR", Olvasas::Szam},
    {"AFABESZ", "AFABESZ", Olvasas::Szam},
    {"Cikkszám", "Cikkszám", Olvasas::Szoveg},
    {"Devizanem", "Devizanem", Olvasas::Szoveg},
    {"DNETTO", "NettoDevizaEgységár", Olvasas::Szam},
    {"DBRUTTO", "BruttoDevizaEgységár", Olvasas::Szam},
    {"EgységnyiSúly", "EgységnyiSúly", Olvasas::Szam},
    {"TermékdíjTétel", "TermékdíjTétel", Olvasas::Szam},
    {"TermékdíjKód", "TermékdíjKód", Olvasas::Szoveg},
    {"KedvezménySzázalék", "KedvezménySzázalék", Olvasas::Szam},
    {"KVTDMentesség", "KVTDMentesség", Olvasas::Szoveg},
    {"MentességMértékeSzázalék", "MentességMértékeSzázalék", Olvasas::Szam},
    {"TermékdijTételDeviza", "TermékdijTételDeviza", Olvasas::Szam},
    {"Árfolyam", "Árfolyam", Olvasas::Szam},
    {"CsomagolásaVan", "CsomagolásaVan", Olvasas::Nyers},
    {"CSKID", "CSKID", Olvasas::Szoveg},
    {"CsomagolóAnyag", "CsomagolóAnyag", Olvasas::Nyers},
    {"KVTDAdónemKód", "KVTDAdónemKód", Olvasas::Szoveg},
    {"KVTDKedvezmény", "KVTDKedvezmény", Olvasas::Szam},
    {"ELADONEV", "SAJATNEV", Olvasas::Szoveg},
    {"ELADOIRSZ", "SAJATIRSZ", Olvasas::Szoveg},
    {"ELADOSZEKH", "SAJATSZEKH", Olvasas::Szoveg},
    {"ELADOCIM", "SAJATCIM", Olvasas::Szoveg},
    {"ELADOADOSZ", "SAJATADOSZ", Olvasas::Szoveg},
};

// A row of the exchange file that cannot be booked as it is: what is wrong
// with it, naming the row. Trying again does not help; the row can be
// deleted from the exchange data.
struct ImportHiba {
    QString szoveg;
};

// A field that an exchange value goes into, as a refusal names it: by the
// caption the user knows the field by (the receipt window's box for a
// receipt line's field), within quotes.
QString celNeve(const QString& tabla, const char* cel)
{
    const QString f = mezoNeve(tabla, QString::fromUtf8(cel));
    return QStringLiteral("„%1”").arg(f.isEmpty() ? QString::fromUtf8(cel) : f);
}

// One exchange row, by column name without regard to case. Its values are
// read as the exchange code reads its columns (AdatcsereAllomany.h), and a
// value that is not what its column holds is refused, never read as 0 or
// as another text: a quantity that is no number, a name that is no text.
// Every value is held to the rules of typed values besides: no character
// that no key types in a text, and a value that its field's rule takes.
class CsereSor {
public:
    CsereSor(const QStringList& nevek, const QVariantList& ertekek, int sorszam) : m_sorszam(sorszam)
    {
        for (int i = 0; i < nevek.size(); ++i)
            m_ertekek.insert(nevek.at(i).toLower(), ertekek.at(i));
    }
    int sorszam() const { return m_sorszam; }
    // The value of `oszlop`; a fault names the field as `mezo` (the field it
    // goes into), else as the exchange column.
    QVariant ertek(const char* oszlop, Olvasas o, const QString& mezo = {}) const
    {
        const QString nev = mezo.isEmpty() ? QString::fromUtf8(oszlop) : mezo;
        const auto it = m_ertekek.constFind(QString::fromUtf8(oszlop).toLower());
        if (it == m_ertekek.constEnd()) // the exchange file is checked to have every column
            throw db::DbError(db::DbError::Kind::Query,
                              QStringLiteral("%1: no such column: %2").arg(adatcsere::Fajl, QString::fromUtf8(oszlop)));
        QVariant v = it.value();
        switch (o) {
        case Olvasas::Szam: {
            const bool ures = db::isNullValue(v) || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
            const SzamErtek szam = ures ? SzamErtek(0.0) : NullbolSzam(v);
            if (v.typeId() == QMetaType::QByteArray || szam.ures())
                hibas(nev, QStringLiteral("nem szám"), v);
            if (const auto ok = db::numberFault(nullptr, szam.szam()))
                hibas(nev, *ok, v);
            return szam.szam();
        }
        case Olvasas::Szoveg:
        case Olvasas::Nyers:
            v = szovegkent(nev, v);
            if (const QString ok = db::untypeableReason(v.toString()); o == Olvasas::Szoveg && !ok.isEmpty())
                hibas(nev, ok, v);
            break;
        case Olvasas::Datum: break;
        }
        return adatcsere::olvas(v, o);
    }
    // The row's value for a column of `tabla` as it reads it, held to the
    // rule of that column's field besides; a fault names that field.
    void ellenoriz(const Atvitel& a, const QString& tabla) const
    {
        const QString mezo = celNeve(tabla, a.cel);
        const QVariant v = ertek(a.forras, a.olvasas, mezo);
        if (a.olvasas != Olvasas::Szam && a.olvasas != Olvasas::Szoveg)
            return;
        if (const auto ok = db::valueFault(tabla, QString::fromUtf8(a.cel), v))
            hibas(mezo, *ok, v);
    }
    // A value that leaves the finite range after arithmetic with this row.
    [[noreturn]] void nemVeges(const QString& mi) const
    {
        throw ImportHiba{QStringLiteral("a(z) %1. sorral %2 nem véges szám lenne").arg(m_sorszam).arg(mi)};
    }
    // The row's value that a table refuses (a text too long, a value out of
    // its rules): `miert` names its field; empty when the table does not.
    [[noreturn]] void elutasitva(const QString& tabla, const QString& miert) const
    {
        if (!miert.isEmpty())
            throw ImportHiba{QStringLiteral("a(z) %1. sor: %2").arg(m_sorszam).arg(miert)};
        throw ImportHiba{QStringLiteral("a(z) %1. sor adatait a(z) %2 tábla nem fogadja el "
                                        "(túl hosszú szöveg vagy meg nem engedett érték)")
                             .arg(m_sorszam)
                             .arg(tabla)};
    }

private:
    [[noreturn]] void hibas(const QString& nev, const QString& mi, const QVariant& v) const
    {
        throw ImportHiba{ertekHiba(m_sorszam, nev, mi, v)};
    }
    // A text as it is; a blob only when it is UTF-8 text; neither with a NUL
    // (it would end the text for SQLite and make another article name).
    QVariant szovegkent(const QString& nev, const QVariant& v) const
    {
        if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            auto dekoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString t = dekoder(b);
            if (dekoder.hasError() || b.contains('\0'))
                hibas(nev, QStringLiteral("nem szöveg"), v);
            return t;
        }
        if (v.typeId() == QMetaType::QString && v.toString().contains(QChar(0)))
            hibas(nev, QStringLiteral("nem szöveg (NUL jelet tartalmaz)"), v);
        return v;
    }

    QHash<QString, QVariant> m_ertekek;
    int m_sorszam;
};

// Adds a row to a table with the values of `atvitel` and `tobbi`. Every
// column named is the table's (a name it lacks is a fault of the program,
// never passed over); a row that the table refuses is the row's fault.
qint64 sorFelvetel(db::Database& fo, const QString& tablaNev, const CsereSor& sor,
                   const std::vector<Atvitel>& atvitel, const QVariantMap& tobbi)
{
    const db::TableInfo& tabla = fo.table(tablaNev);
    QStringList oszlopok, jelek;
    QVariantList ertekek;
    auto hozzaad = [&](const QString& nev, const QVariant& v) {
        const int i = tabla.indexOf(nev);
        if (i < 0)
            throw db::DbError(db::DbError::Kind::Query, QStringLiteral("%1: no such column: %2").arg(tabla.name, nev));
        oszlopok.append(db::quoteIdentifier(tabla.columns.at(i).name));
        jelek.append(QStringLiteral("?"));
        ertekek.append(db::toStored(v, tabla.columns.at(i).kind, nev));
    };
    try {
        for (const Atvitel& a : atvitel)
            hozzaad(QString::fromUtf8(a.cel), sor.ertek(a.forras, a.olvasas));
        for (auto it = tobbi.begin(); it != tobbi.end(); ++it)
            hozzaad(it.key(), it.value());
        return db::writeSet(fo, {db::SetWrite::Kind::Add, tablaNev,
                                 QStringLiteral("(%1) VALUES (%2)")
                                     .arg(oszlopok.join(QLatin1Char(',')), jelek.join(QLatin1Char(','))),
                                 {}, ertekek})
            .front();
    } catch (const db::DbError& e) {
        // The field is named as the user knows the field it goes into.
        if (e.isRefusedValue())
            sor.elutasitva(tabla.name, ElutasitasOka(e.inTable(tablaNev)));
        throw;
    }
}

} // namespace

KivetelBeadasFormX::KivetelBeadasFormX(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::KivetelBeadasFormX>()),
      IntData(new forms::DataControl(QStringLiteral("IntData"), this)),
      CikkData(new forms::DataControl(QStringLiteral("CikkData"), this)),
      BeData(new forms::DataControl(QStringLiteral("BeData"), this)),
      RegisztData(new forms::DataControl(QStringLiteral("RegisztData"), this)),
      m_racs(new forms::RecordsetModel(IntData, this))
{
    ui->setupUi(this);
    const QStringList oszlopok = adatcsere::oszlopok().mid(0, adatcsere::KivetOszlopok);
    m_racs->setColumns(oszlopok, oszlopok);
    m_racs->attach(ui->DBGrid1);
    ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->DBGrid1->verticalHeader()->setVisible(true);
    ui->IntData->setControl(IntData);
    ui->IntData->setCaption(QString(107, QLatin1Char(' ')) +
                            QStringLiteral("Importálásra váró adatok az interfész állományban (hozott)"));
    CikkData->bind(ui->Label1, QStringLiteral("MENNYISEG"));
    QPalette pal = ui->Label1->palette();
    pal.setColor(QPalette::Window, QColor(255, 192, 255));
    ui->Label1->setPalette(pal);
    ui->Label1->setAutoFillBackground(true);

    const struct {
        QToolButton* gomb;
        QAction* menu;
        QStyle::StandardPixmap kep;
        void (KivetelBeadasFormX::*parancs)();
    } parancsok[] = {
        {ui->Command1, ui->KeszlebE, QStyle::SP_ArrowDown, &KivetelBeadasFormX::KeszlebE},
        {ui->Command4, ui->ToroL, QStyle::SP_DialogDiscardButton, &KivetelBeadasFormX::ToroL},
        {ui->Command2, ui->Segedlet, QStyle::SP_DialogHelpButton, &KivetelBeadasFormX::segedlet},
        {ui->Command3, ui->Kilepes, QStyle::SP_DialogCloseButton, &KivetelBeadasFormX::ablakElhagyasa},
    };
    for (const auto& p : parancsok) {
        p.gomb->setIcon(style()->standardIcon(p.kep));
        forms::parancs(p.gomb, &QAbstractButton::clicked, this, p.parancs);
        forms::parancs(p.menu, &QAction::triggered, this, p.parancs);
    }
    connect(IntData, &forms::DataControl::storeFailed, this, [](const db::DbError& e) { ZarolasKezeles(kZarolt, e); });
}

KivetelBeadasFormX::~KivetelBeadasFormX() = default;

QList<forms::Ablak::OszlopTerkep> KivetelBeadasFormX::oszlopTerkepek() const
{
    OszlopTerkep cikk{QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"), {}};
    OszlopTerkep bevet{QStringLiteral("polvex.qxb"), QStringLiteral("BEVET"),
                       {QStringLiteral("BEDATUM"), QStringLiteral("Készletezve")}};
    OszlopTerkep csere{adatcsere::Fajl, adatcsere::Tabla,
                       {QStringLiteral("MEGNEVEZES"), QStringLiteral("Cikkszám"), QStringLiteral("ARUKOD")}};
    cikk.oszlopok += {QStringLiteral("megnevezés"), QStringLiteral("cikkszám"), QStringLiteral("ARUKOD"),
                      QStringLiteral("MENNYISEG")}; // the look-up and the stock raise
    for (const Atvitel& a : kUjCikkOszlopok) {
        cikk.oszlopok.append(QString::fromUtf8(a.cel));
        csere.oszlopok.append(QString::fromUtf8(a.forras));
    }
    for (const Atvitel& a : kBevetOszlopok) {
        bevet.oszlopok.append(QString::fromUtf8(a.cel));
        csere.oszlopok.append(QString::fromUtf8(a.forras));
    }
    return {cikk, bevet, csere};
}

void KivetelBeadasFormX::letrehozas()
{
    kozepre();
}

void KivetelBeadasFormX::betoltes()
{
    SetQui(1);
    auto& pe = ertekek();
    m_masolasSikertelen = pe.AdatcsereMasolasSikertelen;
    pe.AdatcsereMasolasSikertelen = false;
    // The exchange file comes from another installation: nothing reads it
    // before it has been checked.
    if (!adatcsere::megnyitasElottiEllenorzes()) {
        bezaras();
        return;
    }
    if (!TablakMegnyitasa(*this, [this] {
            IntData->open(db::Database::open(adatcsere::Fajl), db::Source{adatcsere::Tabla, {}, {}, {}});
            CikkData->open(db::Database::open(QStringLiteral("betarol.mdb")),
                           db::Source{QStringLiteral("Cikkszám"), {}, {}, {}});
            BeData->open(db::Database::open(QStringLiteral("polvex.qxb")), db::Source{QStringLiteral("BEVET"), {}, {}, {}});
            RegisztData->open(db::Database::open(QStringLiteral("regiszt.mdb")),
                              db::Source{QStringLiteral("Regisztrálás"), {}, {}, {}});
        }))
        return;
    m_racs->reload();
}

// The whole run in one write transaction over the receipt lines and the
// articles: every row is booked, or none.
bool KivetelBeadasFormX::import(QStringList& naplok, qint64& utolsoCikk)
{
    // The rows, read from a checked file through a connection that only reads.
    const QString fajl = db::findFileNoCase(QDir::currentPath(), adatcsere::Fajl);
    if (const auto hiba = adatcsere::ellenorzes(fajl)) {
        if (hiba->zarolt)
            throw db::DbError(db::DbError::Kind::Locked, QStringLiteral("%1: %2").arg(adatcsere::Fajl, hiba->ok), 0,
                              adatcsere::Fajl);
        throw ImportHiba{adatcsere::ervenytelenUzenet(hiba->ok)};
    }
    // Every value that the run books is read and checked before the first
    // row is booked; a text that is no UTF-8 comes as bytes, never garbled.
    QList<CsereSor> sorok;
    {
        const auto csere = db::Database::open(adatcsere::Fajl, {}, db::Database::Mode::ReadOnly);
        db::Statement st(*csere, QStringLiteral("SELECT * FROM \"KIVETAtadas\" ORDER BY rowid"));
        QStringList nevek;
        for (int i = 0; i < st.columnCount(); ++i)
            nevek.append(st.columnName(i));
        while (st.step()) {
            QVariantList ertekek;
            for (int i = 0; i < nevek.size(); ++i)
                ertekek.append(st.checkedValue(i));
            sorok.append(CsereSor(nevek, ertekek, int(sorok.size()) + 1));
        }
    }
    const auto ellenorzes = [](const CsereSor& sor, const auto& terkep, const QString& tabla) {
        for (const Atvitel& a : terkep)
            sor.ellenoriz(a, tabla);
    };
    // A value is named by the receipt line's field it goes into, else by
    // the article's.
    for (const CsereSor& sor : sorok) {
        ellenorzes(sor, kBevetOszlopok, QStringLiteral("BEVET"));
        ellenorzes(sor, kUjCikkOszlopok, QStringLiteral("Cikkszám"));
    }

    // The receipt lines' connection reaches the articles through the link
    // that the program makes at start, so one transaction covers both files.
    db::Database& fo = BeData->rs().database();
    const QString kCikkTabla = QStringLiteral("Cikkszám");
    const QString kBevetTabla = QStringLiteral("BEVET");
    if (!CsatolasElerheto(fo, kCikkTabla))
        throw CsatolasHiany(kCikkTabla);
    const db::TableInfo& cikk = fo.table(kCikkTabla);
    db::WriteTransaction tr(fo, QStringList{kBevetTabla, kCikkTabla}); // both files' locks
    // The mode of the run: whether the article table was empty at its start.
    const bool uresTorzs = fo.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(cikk.qualifiedName())).toInt() == 0;
    const QString kereses = QStringLiteral("SELECT rowid FROM %1 WHERE \"megnevezés\" = ?1 AND \"cikkszám\" = ?2 "
                                           "AND \"ARUKOD\" = ?3 ORDER BY rowid LIMIT 1")
                                .arg(cikk.qualifiedName());
    const std::vector<Atvitel> cikkOszlopok(std::begin(kUjCikkOszlopok), std::end(kUjCikkOszlopok));
    const std::vector<Atvitel> bevetOszlopok(std::begin(kBevetOszlopok), std::end(kBevetOszlopok));
    const QVariantMap bevetTobbi{{QStringLiteral("BEDATUM"), Services::clock().today()},
                                 {QStringLiteral("Készletezve"), true}};
    for (const CsereSor& sor : sorok) {
        // An article made earlier in this run is found too, in either mode.
        const QVariant talalt =
            fo.scalar(kereses, {sor.ertek("MEGNEVEZES", Olvasas::Szoveg), sor.ertek("Cikkszám", Olvasas::Szoveg),
                                sor.ertek("ARUKOD", Olvasas::Szoveg)});
        if (talalt.isNull()) {
            if (!uresTorzs)
                naplok.append(kUjCikk);
            utolsoCikk = sorFelvetel(fo, kCikkTabla, sor, cikkOszlopok, {});
            sorFelvetel(fo, kBevetTabla, sor, bevetOszlopok, bevetTobbi);
            if (uresTorzs)
                naplok.append(kUjCikk);
        } else {
            utolsoCikk = talalt.toLongLong();
            // The stock raised in one statement, never read and written back.
            db::writeSet(fo, {db::SetWrite::Kind::Change, kCikkTabla,
                              QStringLiteral("\"MENNYISEG\" = coalesce(\"MENNYISEG\", 0) + ?"),
                              {}, {sor.ertek("MENNYISEG", Olvasas::Szam)}, {utolsoCikk}});
            const QVariant keszlet = fo.scalar(
                QStringLiteral("SELECT \"MENNYISEG\" FROM %1 WHERE rowid = ?").arg(cikk.qualifiedName()), {utolsoCikk});
            if (!std::isfinite(keszlet.toDouble()))
                sor.nemVeges(QStringLiteral("a cikk készlete"));
            naplok.append(kKeszletezes);
            sorFelvetel(fo, kBevetTabla, sor, bevetOszlopok, bevetTobbi);
        }
    }
    tr.commit();
    return true;
}

void KivetelBeadasFormX::KeszlebE()
{
    if (!ModositasiJog(QStringLiteral("Készletezés (adatimport)")))
        return;
    auto& p = Services::prompts();
    p.setBusy(false);
    if (IntData->rs().recordCount() == 0) {
        p.beep();
        p.message(QStringLiteral("Nincs készletre vehető importálandó adat!"), kFigyelem, Ikon::Warning);
        return;
    }
    p.beep();
    if (p.ask(QStringLiteral("Indulhat az adat import készletezéssel?"),
              QStringLiteral("FIGYELEM! A művelet nem vonható vissza és nem szakítható meg!")) != Prompts::Answer::Yes)
        return;
    if (m_masolasSikertelen) {
        p.beep();
        if (p.ask(QStringLiteral("Az adatállomány másolása nem sikerült! A látható adatok egy korábbi másolásból "
                                 "valók, és lehet, hogy már készletre kerültek. Mégis készletre veszi őket?"),
                  kFigyelem) != Prompts::Answer::Yes)
            return;
    }
    p.setBusy(true);
    QStringList naplok;
    qint64 utolsoCikk = 0;
    // Nothing of the run is stored when it fails; the message says why: a
    // row that cannot be booked, another workstation's lock (try again), or
    // what else went wrong.
    std::optional<ZarolasUzenet> hiba;
    try {
        import(naplok, utolsoCikk);
    } catch (const ImportHiba& h) {
        hiba = ZarolasUzenet{QStringLiteral("Az adatimport nem sikerült, semmi nem került készletre! Hibás adat az "
                                            "interfész állományban:\n%1").arg(h.szoveg),
                             kFigyelem, Ikon::Critical};
    } catch (const db::DbError& e) {
        if (e.ok() == db::DbError::Ok::Zarolt)
            hiba = kZarolt;
        else
            hiba = HibaOka(e).value_or(ZarolasUzenet{
                QStringLiteral("Az adatimport nem sikerült, semmi nem került készletre! Próbálja újra!\n%1").arg(e.userMessage()),
                kFigyelem, Ikon::Critical});
    }
    if (hiba) {
        ZarolasKezeles(*hiba);
        return;
    }
    db::Database* regiszt = RegisztData->isOpen() ? &RegisztData->rs().database() : nullptr;
    for (const QString& akcio : naplok)
        NaploBejegyzes(regiszt, naplo::Beadas, akcio);
    // The article handled last shows its stock; the exchange list stands
    // past its last row.
    CikkData->refresh();
    if (utolsoCikk > 0)
        CikkData->moveToBookmark(utolsoCikk);
    BeData->refresh();
    IntData->moveLast();
    IntData->moveNext();
    p.setBusy(false);
}

void KivetelBeadasFormX::ToroL()
{
    if (!ModositasiJog(QStringLiteral("Törlés")))
        return;
    if (IntData->rs().recordCount() == 0 || !IntData->rs().hasCurrentRow()) {
        TorlesJelentes({QStringLiteral("Nincs adat, vagy nem jelölt ki sort (Not Data)!"), kFigyelem, Ikon::Warning});
        return;
    }
    if (!TorlesMegerositessel({{}, {kTorlesKerdes}}))
        return;
    auto& p = Services::prompts();
    p.setBusy(true);
    const bool torolve = SorTorles(*IntData, kZarolt);
    m_racs->reload();
    if (torolve) {
        if (IntData->rs().recordCount() > 0) {
            if (IntData->rs().eof())
                IntData->moveLast();
            NaploBejegyzes(RegisztData->isOpen() ? &RegisztData->rs().database() : nullptr, naplo::Beadas,
                           QStringLiteral("Adatimport adatsor törlése"));
        } else {
            TorlesJelentes({QStringLiteral("Minden adat törölve (Deleted All)!"), kFigyelem, Ikon::Warning});
        }
    }
    p.setBusy(false);
}

void KivetelBeadasFormX::segedlet()
{
    SegedletMegnyitas(*this, kSegedlet);
}

void KivetelBeadasFormX::ablakElhagyasa()
{
    KilepesLezaras(*this, kKilepes);
}

} // namespace polvex
