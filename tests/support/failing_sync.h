#pragma once

#include <sqlite3.h>

#include <cerrno>

namespace talmerion {

// While it lives, SQLite's files are the host's own, reached through a layer that fails their
// syncs when it is told to: as a disk that finds no room for what it holds in memory (ENOSPC), or
// that cannot write it (EIO). Everything else goes to the host's files as it is.
class FailingSync {
 public:
  FailingSync() {
    real_ = sqlite3_vfs_find(nullptr);
    layer_ = *real_;
    layer_.zName = "failing-sync";
    layer_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    layer_.pAppData = this;
    layer_.xOpen = &FailingSync::open;
    sqlite3_vfs_register(&layer_, 1);
  }
  ~FailingSync() {
    sqlite3_vfs_unregister(&layer_);
    sqlite3_vfs_register(real_, 1);
  }
  FailingSync(const FailingSync&) = delete;
  FailingSync& operator=(const FailingSync&) = delete;

  // From the n-th sync on (1 is the next), fails `count` syncs with the error number.
  void fail(int error, int n = 1, int count = 1) {
    error_ = error;
    syncsToFailure_ = n;
    failures_ = count;
    readsFail_ = false;
  }
  // Once a sync has failed, so does every read after it, as on a disk that has gone.
  void failReadsToo() { readsFail_ = true; }
  int failed() const { return failed_; }

 private:
  // The file as SQLite sees it: our methods, then the host's file.
  struct File {
    sqlite3_file base;
    FailingSync* layer;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
  static sqlite3_file* real(sqlite3_file* file) { return of(file).real(); }

  bool failsNow() {
    if (failures_ == 0 || --syncsToFailure_ > 0) return false;
    --failures_;
    ++failed_;
    syncsToFailure_ = 1;
    return true;
  }

  static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                  int* flagsOut) {
    auto* layer = static_cast<FailingSync*>(vfs->pAppData);
    File& wrapped = of(file);
    wrapped.layer = layer;
    const int code = layer->real_->xOpen(layer->real_, name, wrapped.real(), flags, flagsOut);
    wrapped.base.pMethods = wrapped.real()->pMethods != nullptr ? &METHODS : nullptr;
    return code;
  }

  static int sync(sqlite3_file* file, int flags) {
    if (of(file).layer->failsNow()) {
      errno = of(file).layer->error_;
      return SQLITE_IOERR_FSYNC;
    }
    return real(file)->pMethods->xSync(real(file), flags);
  }

  static int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    const FailingSync& layer = *of(file).layer;
    if (layer.readsFail_ && layer.failed_ > 0) return SQLITE_IOERR_READ;
    return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
  }

  static constexpr sqlite3_io_methods METHODS = {
      .iVersion = 3,
      .xClose = [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
      .xRead = &FailingSync::read,
      .xWrite =
          [](sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
            return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
          },
      .xTruncate = [](sqlite3_file* f,
                      sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); },
      .xSync = &FailingSync::sync,
      .xFileSize = [](sqlite3_file* f,
                      sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); },
      .xLock = [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); },
      .xUnlock = [](sqlite3_file* f,
                    int lock) { return real(f)->pMethods->xUnlock(real(f), lock); },
      .xCheckReservedLock =
          [](sqlite3_file* f, int* out) {
            return real(f)->pMethods->xCheckReservedLock(real(f), out);
          },
      .xFileControl =
          [](sqlite3_file* f, int op, void* argument) {
            return real(f)->pMethods->xFileControl(real(f), op, argument);
          },
      .xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
      .xDeviceCharacteristics =
          [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
      .xShmMap =
          [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
            return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
          },
      .xShmLock = [](sqlite3_file* f, int offset, int n,
                     int flags) { return real(f)->pMethods->xShmLock(real(f), offset, n, flags); },
      .xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
      .xShmUnmap = [](sqlite3_file* f,
                      int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); },
      .xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount,
                   void** out) { return real(f)->pMethods->xFetch(real(f), offset, amount, out); },
      .xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset,
                     void* page) { return real(f)->pMethods->xUnfetch(real(f), offset, page); },
  };

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs layer_{};
  int error_ = 0;
  int syncsToFailure_ = 0;
  int failures_ = 0;
  int failed_ = 0;
  bool readsFail_ = false;
};

}  // namespace talmerion
