#pragma once
#include <QString>

namespace desktop {

// File operations on paths the user types: used as folders and files for
// copying, never as commands.
class FileOps {
public:
    virtual ~FileOps() = default;
    // Copies a file, replacing the target; false when it cannot.
    virtual bool copyOverwrite(const QString& from, const QString& to);
    virtual bool exists(const QString& path);
    virtual bool makeFolder(const QString& path);
    virtual bool move(const QString& from, const QString& to);
};

} // namespace desktop
