#include "events/SongFile.h"

#include <QFile>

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

std::optional<QByteArray> readSongFileBytes(const QString& path) {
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

    try {
        QByteArray bytes;
        // The size is only a hint: the file may grow or shrink while we read.
        qsizetype capacity = st.st_size > 0 ? qsizetype(st.st_size) + 1 : 4096;
        bytes.resize(capacity);
        qsizetype used = 0;
        for (;;) {
            if (used == capacity) {
                capacity *= 2;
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
