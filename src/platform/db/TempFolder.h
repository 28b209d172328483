#pragma once
#include <QString>

namespace db {

// A private folder in the system's temporary folder, named by a prefix and a
// random part, removed with all it holds when the object goes. Its process
// holds a lock on the folder itself for as long as the folder is in use,
// taken the moment the folder is made, so that the folder of a process that
// was killed, and could not remove it, is known by its free lock (also one
// killed while it made or removed the folder, which left it empty): the next
// folder made with the same prefix (by any process) first removes every
// folder of that prefix whose lock nobody holds any more. A folder is never
// judged by its name or age alone.
class TempFolder {
public:
    explicit TempFolder(const QString& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    bool isValid() const { return m_lock >= 0; }
    QString path() const { return m_path; }
    QString filePath(const QString& name) const;

    // Removes this user's folders of `prefix` whose owners are gone; returns
    // how many.
    static int removeAbandoned(const QString& prefix);
    // The name of the lock file that earlier versions kept locked inside the
    // folder: a folder whose lock file is held is in use too.
    static QString lockName();

private:
    QString m_path;
    int m_lock = -1; // the folder, locked
};

} // namespace db
