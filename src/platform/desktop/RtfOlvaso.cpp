#include "platform/desktop/RtfOlvaso.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QTextCursor>
#include <QTextDocument>

#include <cctype>
#include <cerrno>
#include <functional>
#include <iconv.h>

namespace desktop {

namespace {

// Bytes of an 8-bit code page into text; a byte the code page lacks becomes "?".
class Kodlap {
public:
    explicit Kodlap(int kodlap) { valt(kodlap); }
    ~Kodlap()
    {
        if (m_cd != iconv_t(-1))
            iconv_close(m_cd);
    }
    Kodlap(const Kodlap&) = delete;
    Kodlap& operator=(const Kodlap&) = delete;

    void valt(int kodlap)
    {
        if (m_cd != iconv_t(-1))
            iconv_close(m_cd);
        // 65001 is the Windows number of UTF-8.
        const QByteArray nev = kodlap == 65001 ? QByteArray("UTF-8") : "CP" + QByteArray::number(kodlap);
        m_cd = iconv_open("UTF-8", nev.constData());
        if (m_cd == iconv_t(-1))
            m_cd = iconv_open("UTF-8", "CP1250");
    }

    QString szoveg(const QByteArray& bajtok)
    {
        if (m_cd == iconv_t(-1))
            return QString::fromLatin1(bajtok);
        QByteArray ki;
        QByteArray be = bajtok;
        char* inp = be.data();
        size_t inLeft = size_t(be.size());
        char buf[1024];
        while (inLeft > 0) {
            char* out = buf;
            size_t outLeft = sizeof buf;
            const size_t r = iconv(m_cd, &inp, &inLeft, &out, &outLeft);
            ki.append(buf, qsizetype(sizeof buf - outLeft));
            if (r == size_t(-1) && errno != E2BIG) {
                // A byte that the code page does not define.
                ki.append('?');
                ++inp;
                --inLeft;
                iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return QString::fromUtf8(ki);
    }

private:
    iconv_t m_cd = iconv_t(-1);
};

struct Allapot {
    bool felkover = false;
    bool dolt = false;
    bool alahuzott = false;
    int felpont = 24;      // type size in half points
    bool kihagy = false;   // a destination that is not shown
    int uc = 1;            // characters that stand in for a \uN
};

// Destinations whose content is not text of the document.
bool kihagyottCel(const QByteArray& szo)
{
    static const QList<QByteArray> celok{
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header", "headerl", "headerr",
        "headerf", "footer", "footerl", "footerr", "footerf", "listtable", "listoverridetable", "rsidtbl",
        "generator", "xmlnstbl", "themedata", "colorschememapping", "latentstyles", "datastore",
        "mmathPr", "pgdsctbl", "filetbl", "revtbl", "fldinst", "bkmkstart", "bkmkend", "footnote",
        "nonshppict", "shppict", "xe", "tc", "template", "userprops", "docvar", "wgrffmtfilter"};
    return celok.contains(szo);
}

// The control words that stand for one character.
const QHash<QByteArray, char16_t>& jelek()
{
    static const QHash<QByteArray, char16_t> j{
        {"emdash", 0x2014}, {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
        {"rquote", 0x2019}, {"ldblquote", 0x201c}, {"rdblquote", 0x201d},
    };
    return j;
}

class Olvaso {
public:
    Olvaso(const QByteArray& rtf, QTextDocument& doc) : m_rtf(rtf), m_cursor(&doc), m_kodlap(1250) {}

    void olvas()
    {
        // One edit: the document is laid out once at the end, not again at
        // every change of format (which made a paragraph of many \b
        // toggles take quadratic time).
        m_cursor.beginEditBlock();
        m_allapotok.append(Allapot{});
        const qsizetype n = m_rtf.size();
        while (m_pos < n) {
            const char ch = m_rtf.at(m_pos);
            if (ch == '{') {
                kiir();
                m_helyettes = 0; // the stand-ins of a \uN end with its group
                m_allapotok.append(m_allapotok.last());
                ++m_pos;
                if (m_rtf.mid(m_pos, 2) == "\\*") {
                    m_allapotok.last().kihagy = true;
                    m_pos += 2;
                }
            } else if (ch == '}') {
                kiir();
                m_helyettes = 0;
                if (m_allapotok.size() > 1)
                    m_allapotok.removeLast();
                ++m_pos;
            } else if (ch == '\\') {
                vezerlo();
            } else if (ch == '\r' || ch == '\n') {
                ++m_pos;
            } else {
                bajt(ch);
                ++m_pos;
            }
        }
        kiir();
        m_cursor.endEditBlock();
    }

private:
    Allapot& a() { return m_allapotok.last(); }

    void bajt(char b)
    {
        if (a().kihagy || b == '\0')
            return;
        if (m_helyettes > 0) {
            --m_helyettes;
            return;
        }
        m_bajtok.append(b);
    }

    void szoveg(const QString& s)
    {
        if (a().kihagy)
            return;
        kiir();
        m_szoveg += s;
    }

    // Puts the collected text into the document in the current format.
    void kiir()
    {
        if (!m_bajtok.isEmpty()) {
            m_szoveg += m_kodlap.szoveg(m_bajtok);
            m_bajtok.clear();
        }
        if (m_szoveg.isEmpty())
            return;
        QTextCharFormat f;
        const Allapot& s = m_allapotok.last();
        f.setFontWeight(s.felkover ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.dolt);
        f.setFontUnderline(s.alahuzott);
        f.setFontPointSize(s.felpont / 2.0);
        m_cursor.insertText(m_szoveg, f);
        m_szoveg.clear();
    }

    void vezerlo()
    {
        ++m_pos; // the backslash
        if (m_pos >= m_rtf.size())
            return;
        const char ch = m_rtf.at(m_pos);
        if (!std::isalpha(static_cast<unsigned char>(ch))) {
            ++m_pos;
            switch (ch) {
            case '\'': {
                // Two hex digits; anything else is no character, and what
                // follows is read as text.
                bool ok = m_pos + 2 <= m_rtf.size() && std::isxdigit(static_cast<unsigned char>(m_rtf.at(m_pos)))
                          && std::isxdigit(static_cast<unsigned char>(m_rtf.at(m_pos + 1)));
                const int b = ok ? m_rtf.mid(m_pos, 2).toInt(&ok, 16) : 0;
                if (ok) {
                    m_pos += 2;
                    bajt(char(b));
                }
                break;
            }
            case '\\':
            case '{':
            case '}': bajt(ch); break;
            case '~': szoveg(QString(QChar(0x00a0))); break;
            case '_': szoveg(QString(QChar(0x2011))); break;
            case '\r':
            case '\n': bekezdes(); break;
            default: break; // \- optional hyphen, \* handled with the group
            }
            return;
        }
        const qsizetype kezd = m_pos;
        while (m_pos < m_rtf.size() && std::isalpha(static_cast<unsigned char>(m_rtf.at(m_pos))))
            ++m_pos;
        const QByteArray szo = m_rtf.mid(kezd, m_pos - kezd);
        bool vanSzam = false;
        int szam = 0;
        const qsizetype szamKezd = m_pos;
        if (m_pos < m_rtf.size() && (m_rtf.at(m_pos) == '-' || std::isdigit(static_cast<unsigned char>(m_rtf.at(m_pos))))) {
            ++m_pos;
            while (m_pos < m_rtf.size() && std::isdigit(static_cast<unsigned char>(m_rtf.at(m_pos))))
                ++m_pos;
            szam = m_rtf.mid(szamKezd, m_pos - szamKezd).toInt(&vanSzam);
        }
        if (m_pos < m_rtf.size() && m_rtf.at(m_pos) == ' ')
            ++m_pos;
        szoVegrehajt(szo, vanSzam, szam);
    }

    void bekezdes()
    {
        if (a().kihagy)
            return;
        kiir();
        m_cursor.insertBlock();
    }

    void formatum(const std::function<void(Allapot&)>& valtas)
    {
        kiir();
        valtas(a());
    }

    void szoVegrehajt(const QByteArray& szo, bool vanSzam, int szam)
    {
        const bool be = !vanSzam || szam != 0;
        if (kihagyottCel(szo)) {
            a().kihagy = true;
        } else if (szo == "par") {
            bekezdes();
        } else if (szo == "line") {
            szoveg(QString(QChar::LineSeparator));
        } else if (szo == "tab") {
            szoveg(QStringLiteral("\t"));
        } else if (szo == "b") {
            formatum([be](Allapot& s) { s.felkover = be; });
        } else if (szo == "i") {
            formatum([be](Allapot& s) { s.dolt = be; });
        } else if (szo == "ul") {
            formatum([be](Allapot& s) { s.alahuzott = be; });
        } else if (szo == "ulnone") {
            formatum([](Allapot& s) { s.alahuzott = false; });
        } else if (szo == "fs") {
            formatum([szam, vanSzam](Allapot& s) { s.felpont = vanSzam && szam > 0 ? szam : 24; });
        } else if (szo == "plain") {
            formatum([](Allapot& s) {
                s.felkover = s.dolt = s.alahuzott = false;
                s.felpont = 24;
            });
        } else if (szo == "uc") {
            a().uc = qMax(0, szam);
        } else if (szo == "u" && vanSzam) {
            if (const char16_t kod = char16_t(szam < 0 ? szam + 65536 : szam))
                szoveg(QString(QChar(kod)));
            m_helyettes = a().uc;
        } else if (szo == "bin") {
            // N bytes of binary data, which may hold braces and backslashes.
            if (vanSzam && szam > 0)
                m_pos = qMin(m_rtf.size(), m_pos + qsizetype(szam));
        } else if (szo == "ansicpg" && vanSzam) {
            kiir();
            m_kodlap.valt(szam);
        } else if (const char16_t jel = jelek().value(szo)) {
            szoveg(QString(QChar(jel)));
        }
        // Every other control word changes nothing that is shown here.
    }

    const QByteArray& m_rtf;
    QTextCursor m_cursor;
    Kodlap m_kodlap;
    QList<Allapot> m_allapotok;
    qsizetype m_pos = 0;
    QByteArray m_bajtok;   // code-page bytes not yet turned into text
    QString m_szoveg;      // text not yet put into the document
    int m_helyettes = 0;   // stand-in characters of a \uN still to pass over
};

} // namespace

bool rtfBeolvasas(const QByteArray& rtf, QTextDocument& doc)
{
    doc.clear();
    if (!rtf.trimmed().startsWith("{\\rtf"))
        return false;
    // Reading a file is no edit that could be undone.
    const bool visszavonhato = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    Olvaso(rtf, doc).olvas();
    doc.setUndoRedoEnabled(visszavonhato);
    return true;
}

bool rtfFajlBeolvasas(const QString& path, QTextDocument& doc)
{
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        doc.clear();
        return false;
    }
    return rtfBeolvasas(f.readAll(), doc);
}

} // namespace desktop
