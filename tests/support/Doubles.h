#pragma once
#include "platform/desktop/Services.h"
#include "platform/print/Printer.h"

#include <QMap>
#include <QList>
#include <QStringList>

namespace testing {

// The refusal of a command at rights level 3: "Az" before a vowel.
inline QString jogtalan(const QString& funkcio)
{
    const bool az = QStringLiteral("aáeéiíoóöőuúüű").contains(funkcio.at(0).toLower());
    return QStringLiteral("%1 '%2' funkcióra Önnek nincs jogosultsága!").arg(az ? QStringLiteral("Az") : QStringLiteral("A"), funkcio);
}

// A fixed today for the run of a test.
class TestClock : public desktop::FixedClock {
public:
    explicit TestClock(QDateTime at = QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)))
        : FixedClock(std::move(at))
    {
        desktop::Services::setClock(this);
    }
    ~TestClock() override { desktop::Services::setClock(nullptr); }
};

// A printer that records what it is given. `noPrinter` is a machine without a
// default printer (the orientation cannot be set either); `fail` is a printer
// that is there but fails every job.
class RecordingPrinter : public print::Printer {
public:
    struct Job {
        QString name;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        QMap<QString, QString> labels; // a page: the text of every label it shows, by name
        bool buttonsShown = false;     // a page: a button showed on the printed page
        QString text;                  // plain text
        QByteArray pdf;                // what was painted, as a PDF (pages, reports, text)
    };
    RecordingPrinter() { print::Printer::setInstance(this); }
    ~RecordingPrinter() override { print::Printer::setInstance(nullptr); }

    bool noPrinter = false;
    bool fail = false;
    QList<Job> jobs;

    bool hasDefaultPrinter() const override { return !noPrinter; }
    bool printWidget(QWidget& page, const QString& name) override;
    bool printText(const QString& text, const QString& name) override;
    bool printPages(const PaintPages& paint, QPageLayout::Orientation o, const QString& name) override;
};

// The end of the program, recorded instead of ending the test.
class RecordingEnd : public desktop::ProgramEnd {
public:
    RecordingEnd() { desktop::Services::setProgramEnd(this); }
    ~RecordingEnd() override { desktop::Services::setProgramEnd(nullptr); }
    void end(int code) override
    {
        m_requested = true;
        m_code = code;
    }
};

// A browser that records the pages asked for; `starts` lists which programs start.
class RecordingBrowser : public desktop::Browser {
public:
    RecordingBrowser() { desktop::Services::setBrowser(this); }
    ~RecordingBrowser() override { desktop::Services::setBrowser(nullptr); }
    QStringList opened;
    QStringList tried;
    QStringList starts{QStringLiteral("default")};
    bool open(const QString& url, const QStringList& fallbacks) override
    {
        QStringList order{QStringLiteral("default")};
        order += fallbacks;
        for (const QString& p : order) {
            tried.append(p);
            if (starts.contains(p)) {
                opened.append(url);
                return true;
            }
        }
        return false;
    }
};

} // namespace testing
