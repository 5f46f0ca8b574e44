// File access of the store.
//
// Fault seam: every file write of the store goes through the five calls
// below (create, write, fsync, rename, mkdir), so that a test can make one
// of them fail the way a full or broken disk does. Code that writes stored
// files uses these calls, never the system calls directly.
//
//     qostore_io_fail_at(3, ENOSPC);  // the third seam call from now fails
//     ...                             // run the operation under test
//     qostore_io_fail_at(0, 0);       // disarm
//
// qostore_io_calls() counts the seam calls since the last
// qostore_io_fail_at(), so a test can count an operation's calls once and
// then fail each of them in turn. A failed call does nothing and returns -1
// with errno set to the given error. The counter is process-wide and atomic.
#pragma once

#include <cstddef>
#include <cstdio>
#include <sys/types.h>

int qostore_io_create(const char* path, int flags, mode_t mode);
ssize_t qostore_io_write(int fd, const void* data, size_t size);
int qostore_io_fsync(int fd);
int qostore_io_rename(const char* from, const char* to);
int qostore_io_mkdir(const char* path, mode_t mode);

// The nth seam call from now (1 = the next one) fails with error; 0 or a
// negative nth disarms (and restarts the count).
void qostore_io_fail_at(int nth, int error);
int qostore_io_calls();
// The fsync calls of the seam since the process started.
int qostore_io_fsyncs();

// Writes all bytes through the seam, retrying on EINTR; false on an error or
// a zero count.
bool qostore_io_write_all(int fd, const void* data, size_t size);

// Opens an existing regular file for reading without following a link
// (and without blocking on a FIFO): qo_open_regular. Null with errno set
// otherwise.
FILE* qostore_open_read(const char* path);

// A file written through the seam. Four ways:
// - openReplace(path): the content goes to "path.tmp" beside path and
//   commit() puts it in place with fflush, fsync and rename, so a failure at
//   any step leaves the old file as it was. The new file keeps the old one's
//   mode (a locked name stays locked); a new one gets mode (less the umask).
//   A folder at path fails the open with EISDIR, a FIFO, socket or device
//   with EINVAL, and stays as it is.
// - openInPlace(path): path itself is created or truncated (never through a
//   link); commit() flushes, syncs and closes it. For transfer files, which
//   their caller removes.
// - openNew(path, mode): path is created and must not exist yet (nothing
//   planted there is followed or reused); commit() as for openInPlace.
// - attach(fd, own): writes to a descriptor opened elsewhere (an answer on
//   standard output or a file); commit() flushes it, syncs it when it is a
//   regular file, and closes it when own is set.
// A replacing writer destroyed before a successful commit removes path.tmp.
// A file's mode never grants more than the mode given (a kept sticky lock
// bit aside), so a private file stays private over an older file's mode.
class CStoreFileWriter {
public:
    CStoreFileWriter() = default;
    ~CStoreFileWriter();
    CStoreFileWriter(const CStoreFileWriter&) = delete;
    CStoreFileWriter& operator=(const CStoreFileWriter&) = delete;

    int openReplace(const char* path, mode_t mode = 0666);
    int openInPlace(const char* path);
    int openNew(const char* path, mode_t mode);
    int attach(int fd, bool own);
    // The stream to write the content into; null until opened.
    FILE* stream() const { return m_stream; }
    int commit();

    // The path a writer's open stream will have once committed (so that a
    // report written into it can place its images beside it); false for
    // any other stream.
    static bool pathOf(FILE* stream, char* out, size_t size);

private:
    enum class EMode { Replace, InPlace, New };
    int open(const char* path, EMode how, mode_t mode);
    int openStream();
    void discard();

    FILE* m_stream = nullptr;
    int m_fd = -1;
    bool m_replace = false;
    bool m_attached = false;
    bool m_own = true;
    char m_path[256] = {};
    char m_tmpPath[256] = {};
};
