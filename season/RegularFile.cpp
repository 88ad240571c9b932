#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sferandi::season {

namespace {

// Closes the descriptor whichever way the reading ends.
struct Descriptor {
    explicit Descriptor(int value) : fd(value) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    int fd;
};

FileAccessFault OpenFault(int errorNumber) {
    if (errorNumber == ENOENT) {
        return FileAccessFault{"non esiste"};
    }
    return SystemFault("non si può aprire", errorNumber);
}

}  // namespace

std::variant<QByteArray, FileAccessFault> ReadRegularFile(const std::filesystem::path& path,
                                                    qint64 limit) {
    // Looked at before it is opened: opening some devices already acts.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return OpenFault(errno);
    }
    if (const std::string refusal = NotRegularText(status.st_mode); !refusal.empty()) {
        return FileAccessFault{refusal};
    }
    // Without waiting, should a pipe have taken the file's place meanwhile.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.fd < 0) {
        return OpenFault(errno);
    }
    if (::fstat(file.fd, &status) != 0) {
        return SystemFault("non si può leggere", errno);
    }
    if (const std::string refusal = NotRegularText(status.st_mode); !refusal.empty()) {
        return FileAccessFault{refusal};
    }
    // One byte past the limit is enough to know the file is too large.
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(std::min<qint64>(status.st_size, limit) + 1));
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + filled,
                                   static_cast<std::size_t>(bytes.size() - filled));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return SystemFault("non si può leggere", errno);
        }
        if (got == 0) {
            break;
        }
        filled += got;
        // The file grew while it was read: the buffer grows up to the limit.
        if (filled == bytes.size() && filled <= limit) {
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(2 * filled, limit + 1)));
        }
    }
    if (filled > limit) {
        return FileAccessFault{"è più grande di " + std::to_string(limit) + " byte", true};
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace sferandi::season
