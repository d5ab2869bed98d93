/*
 * Injects full-disk errors by registering, once per process, a SQLite VFS that becomes the default
 * and wraps the real default VFS. Each file it opens is a ShimFile header followed by the real
 * VFS's file in the same block. Every method forwards to that real file except xWrite, which
 * returns SQLITE_FULL and counts a refusal when the file was marked faulty. A file is marked only
 * when it is opened, by its path containing the part the live DiskFull armed. Connections already
 * open when a DiskFull is made are never affected, and a file opened while one lives stays faulty
 * after it is destroyed.
 */
#include "diskfaults.h"

#include <sqlcipher/sqlite3.h>

#include <QByteArray>
#include <atomic>
#include <cstring>
#include <mutex>

namespace {

// The armed fault: files whose path contains this text refuse writes.
std::mutex faultMutex;
// Read by xOpen and written by DiskFull under faultMutex; when it is empty, no file is marked
// faulty.
QByteArray faultPart;
// Atomic because xWrite increments it without taking the mutex, while refusals reads it from the
// test.
std::atomic<int> refused{0};

sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs shimVfs;

struct ShimFile {
    sqlite3_file base;
    bool faulty;
    // The real file starts right after the header, inside the block SQLite allocates with the shim
    // VFS's szOsFile bytes.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ShimFile* shim(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f); }
sqlite3_file* real(sqlite3_file* f) { return shim(f)->real(); }

int xClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int xRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); }
// A faulty file refuses every write and never reaches the real file, so nothing on disk changes;
// reads and syncs still go through.
int xWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    if (shim(f)->faulty) {
        ++refused;
        return SQLITE_FULL;
    }
    return real(f)->pMethods->xWrite(real(f), b, n, o);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 s) { return real(f)->pMethods->xTruncate(real(f), s); }
int xSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* s) { return real(f)->pMethods->xFileSize(real(f), s); }
int xLock(sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); }
int xUnlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
int xCheckReservedLock(sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); }
int xFileControl(sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); }
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int i, int s, int e, void volatile** p) {
    return real(f)->pMethods->xShmMap(real(f), i, s, e, p);
}
int xShmLock(sqlite3_file* f, int o, int n, int fl) { return real(f)->pMethods->xShmLock(real(f), o, n, fl); }
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); }
int xFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return real(f)->pMethods->xFetch(real(f), o, n, p); }
int xUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); }

// A version 3 table, so SQLite may also call the shared-memory and memory-map methods; all of
// these forward unchanged.
const sqlite3_io_methods shimMethods = {3,          xClose,       xRead,         xWrite,      xTruncate,
                                        xSync,      xFileSize,    xLock,         xUnlock,     xCheckReservedLock,
                                        xFileControl, xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock,
                                        xShmBarrier, xShmUnmap,   xFetch,        xUnfetch};

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    ShimFile* s = shim(f);
    // Zeroing leaves base.pMethods null until the real open succeeds, so a failed open returns
    // with no methods set and SQLite does not call the shim's xClose for it.
    std::memset(s, 0, sizeof(ShimFile));
    const int rc = realVfs->xOpen(realVfs, name, s->real(), flags, outFlags);
    if (rc != SQLITE_OK || !s->real()->pMethods) return rc;
    {
        std::lock_guard guard(faultMutex);
        // Files opened without a name never fault, and neither does any file while faultPart is
        // empty.
        s->faulty = name && !faultPart.isEmpty() && std::strstr(name, faultPart.constData());
    }
    s->base.pMethods = &shimMethods;
    return SQLITE_OK;
}

void install() {
    // Only the first call installs; later DiskFull objects just change the armed path part.
    if (realVfs) return;
    realVfs = sqlite3_vfs_find(nullptr);
    shimVfs = *realVfs;
    // Room for the shim header plus whatever the real VFS needs for its own file.
    shimVfs.szOsFile = int(sizeof(ShimFile)) + realVfs->szOsFile;
    shimVfs.zName = "verbeno-diskfaults";
    shimVfs.pNext = nullptr;
    shimVfs.xOpen = xOpen;
    // The real VFS's other functions work unchanged: they never see a file.
    sqlite3_vfs_register(&shimVfs, 1);
}

}  // namespace

DiskFull::DiskFull(const QString& pathPart) {
    install();
    std::lock_guard guard(faultMutex);
    faultPart = pathPart.toUtf8();
    // Each DiskFull counts its refusals from zero.
    refused = 0;
}

DiskFull::~DiskFull() {
    std::lock_guard guard(faultMutex);
    // Disarms for files opened from now on; files already marked keep refusing writes until they
    // are closed.
    faultPart.clear();
}

int DiskFull::refusals() const { return refused; }
