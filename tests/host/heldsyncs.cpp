// Preloaded into a larderly process by a test: every call that waits for the
// disk (fsync, fdatasync, sync_file_range, msync, sync, syncfs) is held until
// the test lets them go, as on a slow or busy disk. The test keeps the FIFO
// named by LARDERLY_HELD_SYNCS open for writing while it holds them and closes
// it to let them go; a call made once nobody holds it goes straight through.
// Each call is noted, with the file it syncs, in LARDERLY_HELD_SYNCS_LOG.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void note(const char* call, int fd) {
    const char* log = std::getenv("LARDERLY_HELD_SYNCS_LOG");
    if (log == nullptr)
        return;
    char target[1024] = "-";
    if (fd >= 0) {
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        const ssize_t length = ::readlink(link, target, sizeof target - 1);
        target[length > 0 ? length : 0] = '\0';
    }
    char line[1200];
    const int size = std::snprintf(line, sizeof line, "%s %s\n", call, target);
    const int out = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (out < 0)
        return;
    // One write per line: lines of several threads do not interleave.
    (void)!::write(out, line, size_t(size));
    ::close(out);
}

// Waits while the test holds the FIFO open for writing: a read there ends only
// once no writer is left.
void waitWhileHeld(const char* call, int fd) {
    const int savedErrno = errno;
    const char* fifo = std::getenv("LARDERLY_HELD_SYNCS");
    // Opened without waiting for a writer, then read blocking: with no writer
    // the read answers at once.
    const int in = fifo != nullptr ? ::open(fifo, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    if (in >= 0) {
        ::fcntl(in, F_SETFL, 0);
        note(call, fd);
        char byte = 0;
        ssize_t got = 0;
        do
            got = ::read(in, &byte, 1);
        while (got > 0 || (got < 0 && errno == EINTR));
        ::close(in);
    }
    errno = savedErrno;
}

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int fsync(int fd) {
    static const auto real = next<int (*)(int)>("fsync");
    waitWhileHeld("fsync", fd);
    return real(fd);
}

int fdatasync(int fd) {
    static const auto real = next<int (*)(int)>("fdatasync");
    waitWhileHeld("fdatasync", fd);
    return real(fd);
}

int sync_file_range(int fd, off64_t offset, off64_t count, unsigned int flags) {
    static const auto real = next<int (*)(int, off64_t, off64_t, unsigned int)>("sync_file_range");
    waitWhileHeld("sync_file_range", fd);
    return real(fd, offset, count, flags);
}

int msync(void* address, size_t length, int flags) {
    static const auto real = next<int (*)(void*, size_t, int)>("msync");
    if ((flags & MS_SYNC) != 0)
        waitWhileHeld("msync", -1);
    return real(address, length, flags);
}

void sync() {
    static const auto real = next<void (*)()>("sync");
    waitWhileHeld("sync", -1);
    real();
}

int syncfs(int fd) {
    static const auto real = next<int (*)(int)>("syncfs");
    waitWhileHeld("syncfs", fd);
    return real(fd);
}
}
