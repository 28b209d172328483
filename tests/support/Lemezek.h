#pragma once
// File systems of their own for the tests that write onto a disk unlike the
// data folder's: a FAT stick, a disk that fills up, a read-only one. Each is
// unmounted when its object goes, a test that fails included. Where one
// cannot be made here, kesz() is false and hiany() says why: the test skips.
#include "platform/desktop/OutsideFile.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testing {

// A FAT file system, as on the sticks users carry: an image made with
// mkfs.vfat in a temporary folder of its own, mounted there by fusefat
// (writable, or read-only), for as long as the object lives.
class FatLemez {
public:
    explicit FatLemez(int kilobajt = 2048, bool irhato = true);
    ~FatLemez();
    FatLemez(const FatLemez&) = delete;
    FatLemez& operator=(const FatLemez&) = delete;

    bool kesz() const { return m_kesz; }
    QString hiany() const { return m_hiany; }
    QString mappa() const; // where it is mounted

    // Fills the stick to its last cluster with a file of its own; false
    // when it could not.
    bool megtolt();
    // Pulls the stick out: its FUSE program ends, and every call on the
    // mount fails as on a stick gone (ENOTCONN). True once that is so.
    bool kihuz();

private:
    QString kep() const;

    QTemporaryDir m_dir;
    bool m_kesz = false;
    QString m_hiany;
};

// A small tmpfs mounted on a folder, in a mount namespace of this test
// process's own (`opciok`: mount's options, "size=..." where the disk is to
// fill up; `csakOlvashato`: a read-only one). Only the owner of everything
// may make one.
class KisLemez {
public:
    KisLemez(const QString& mappa, const QByteArray& opciok, bool csakOlvashato = false);
    ~KisLemez();
    KisLemez(const KisLemez&) = delete;
    KisLemez& operator=(const KisLemez&) = delete;

    bool kesz() const { return m_kesz; }
    QString hiany() const { return m_hiany; }
    // Mounts it again read-only, with what it holds: a disk that was
    // written and now is only read. False when it cannot be.
    bool irasvedette();

private:
    QByteArray m_mappa;
    bool m_kesz = false;
    QString m_hiany;
};

// A disk unlike the data folder's, played by the calls of the writer of
// outside files (desktop::fileCalls) while the object lives: each call fails
// with its errno (fchmod as FAT's does, link where there are no hard links,
// the rename that replaces nothing where the disk lacks it, any rename), 0
// leaves the system's call.
class MasLemez {
public:
    MasLemez(int fchmod, int link, int csereNelkul, int atnevezes = 0);
    ~MasLemez();
    MasLemez(const MasLemez&) = delete;
    MasLemez& operator=(const MasLemez&) = delete;

private:
    desktop::FileCalls m_rendszer;
};

} // namespace testing
