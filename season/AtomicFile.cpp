#include "AtomicFile.h"

#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sferandi::season {

namespace {

constexpr std::string_view kCreating = "non si può creare";
constexpr std::string_view kWriting = "non si può scrivere";

// The file a symbolic link leads to, the path itself otherwise; a link to
// nothing yet leads to the file it names.
std::filesystem::path Target(const std::filesystem::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return path;
    }
    std::error_code error;
    std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    return error ? path : target;
}

// Whether `status` is the file behind one of the program's standard
// streams: replacing it would lose what the program writes there.
bool IsStandardStream(const struct stat& status) {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        struct stat open {};
        if (::fstat(stream, &open) == 0 && open.st_dev == status.st_dev &&
            open.st_ino == status.st_ino) {
            return true;
        }
    }
    return false;
}

// A temporary file in `folder`, beside the file it will replace, so that
// the rename stays on one disk; hidden, and named after that file, cut
// short so that a name near the system's limit of 255 bytes still has room.
int CreateTemporary(const std::filesystem::path& folder, const std::string& name,
                    std::filesystem::path& temporary) {
    const std::string stem = name.substr(0, 200);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder / ("." + stem + "." +
                              std::to_string(QRandomGenerator::global()->generate()) + ".tmp");
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Writes all of `bytes`, a short write going on where it stopped.
bool WriteAll(int fd, QByteArrayView bytes) {
    const char* next = bytes.data();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A write of nothing would repeat for ever: the disk takes no more.
            if (written == 0) errno = ENOSPC;
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The folder's entry for the renamed file reaches the disk too. A folder
// that cannot be synced on this kind of disk is no failure.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

}  // namespace

std::optional<FileAccessFault> WriteFileAtomically(const std::filesystem::path& path,
                                                   QByteArrayView bytes) {
    const std::filesystem::path target = Target(path);
    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) {
        return SystemFault(kCreating, errno);
    }
    if (exists) {
        if (const std::string refusal = NotRegularText(status.st_mode); !refusal.empty()) {
            return FileAccessFault{refusal};
        }
        if (IsStandardStream(status)) {
            return FileAccessFault{"è un'uscita del programma stesso, non un file"};
        }
    }
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::filesystem::path temporary;
    const int fd = CreateTemporary(folder, target.filename().string(), temporary);
    if (fd < 0) {
        return SystemFault(kCreating, errno);
    }
    // The new file keeps the old one's permissions, and its owner where the
    // program may set it.
    if (exists) {
        ::fchmod(fd, status.st_mode & 07777);
        if (::fchown(fd, status.st_uid, status.st_gid) != 0) {
            // Only the owner itself or root may give a file away: the file
            // then belongs to whoever saves it, as a new one would.
        }
    }
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = !written ? writeError : errno;
        ::unlink(temporary.c_str());
        return SystemFault(kWriting, error);
    }
    if (!SyncFolder(folder)) {
        return SystemFault("è stato scritto, ma il disco non ne conferma la registrazione", errno);
    }
    return std::nullopt;
}

}  // namespace sferandi::season
