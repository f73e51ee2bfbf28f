// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/SongFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

bool songFileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return !S_ISDIR(st.st_mode);
}

namespace {

// Closes the descriptor and gives up the lease on every way out of the read.
class OpenSongFile {
public:
    explicit OpenSongFile(int fd) : fd_(fd) {}
    ~OpenSongFile() {
        if (leased_)
            ::fcntl(fd_, F_SETLEASE, F_UNLCK);
        ::close(fd_);
    }
    OpenSongFile(const OpenSongFile&) = delete;
    OpenSongFile& operator=(const OpenSongFile&) = delete;

    int fd() const { return fd_; }
    void setLeased() { leased_ = true; }

private:
    int fd_;
    bool leased_ = false;
};

enum class Lease { Held, FileOpenForWriting, Unsupported };

// Linux has no share modes. A read lease is the nearest thing: it cannot be taken while
// anyone has the file open for writing, and while we hold it a writer's open waits for us.
Lease takeReadLease(int fd) {
    // A lease break signals the holder, by default with SIGIO, which would end the process.
    // SIGURG is ignored by default; the break only means we should be quick, and we are.
    if (::fcntl(fd, F_SETSIG, SIGURG) != 0)
        return Lease::Unsupported;
    if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0)
        return Lease::Held;
    // EACCES (not our file, no CAP_LEASE) or EINVAL (no leases on this file system):
    // the refusal cannot be had here, so the file is read without it.
    return errno == EAGAIN ? Lease::FileOpenForWriting : Lease::Unsupported;
}

} // namespace

std::optional<QByteArray> readSongFileHead(const QString& path, qsizetype maxBytes,
                                           const std::function<void()>& whileOpen) {
    if (path.isEmpty())
        return std::nullopt;
    // O_NONBLOCK: opening a FIFO must not wait for a writer; we refuse it right after.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    OpenSongFile file(fd);

    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;

    switch (takeReadLease(fd)) {
    case Lease::Held:
        file.setLeased();
        break;
    case Lease::FileOpenForWriting:
        return std::nullopt;
    case Lease::Unsupported:
        break;
    }
    if (whileOpen)
        whileOpen();

    try {
        QByteArray bytes;
        // The size is only a hint: the file may grow or shrink while we read. One byte more than
        // it lets the read that finds the end go without a resize.
        qsizetype capacity = st.st_size <= 0         ? 4096
                             : st.st_size < maxBytes ? qsizetype(st.st_size) + 1
                                                     : maxBytes;
        capacity = std::min(capacity, maxBytes);
        bytes.resize(capacity);
        qsizetype used = 0;
        while (used < maxBytes) {
            if (used == capacity) {
                capacity = std::min(capacity * 2, maxBytes);
                bytes.resize(capacity);
            }
            const ssize_t n = ::read(fd, bytes.data() + used, size_t(capacity - used));
            if (n > 0) {
                used += n;
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                return std::nullopt;
            }
        }
        bytes.truncate(used);
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}
