#pragma once
#include <QString>

namespace db {

// A private folder in the system's temporary folder, named by a prefix and a
// random part, removed with all it holds when the object goes. Its process
// keeps a lock file in it locked for as long as the folder is in use, so
// that the folder of a process that was killed, and could not remove it, is
// known by its lock: the next folder made with the same prefix (by any
// process) first removes every folder of that prefix whose lock nobody holds
// any more. A folder is never judged by its name or age alone; one without
// its lock file yet (being made) is left alone.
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
    // The lock file's name inside a folder.
    static QString lockName();

private:
    QString m_path;
    int m_lock = -1;
};

} // namespace db
