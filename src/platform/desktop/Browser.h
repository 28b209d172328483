#pragma once
#include <QString>
#include <QStringList>

namespace desktop {

// Opens a web page in the user's browser: the desktop's default browser,
// then each program of a list, each only when the one before did not start.
class Browser {
public:
    virtual ~Browser() = default;
    // True when a browser started.
    virtual bool open(const QString& url, const QStringList& fallbacks) = 0;
};

class SystemBrowser : public Browser {
public:
    bool open(const QString& url, const QStringList& fallbacks) override;
};

} // namespace desktop
