// Loaded with LD_PRELOAD into a test or the program it runs: makes one
// system call fail (or write short) on the files under one folder, the
// faults a tmpfs cannot give. Inert unless SFERANDI_FAULT_CALL is set:
//   SFERANDI_FAULT_CALL   write, short (at most 3 bytes a write), fsync,
//                         close, rename, dirsync (fsync of a folder)
//   SFERANDI_FAULT_ERRNO  the error number to fail with (EIO when unset)
//   SFERANDI_FAULT_UNDER  the folder whose files fail

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool Armed(const char* call) {
    const char* armed = std::getenv("SFERANDI_FAULT_CALL");
    return armed != nullptr && std::strcmp(armed, call) == 0;
}

int Fault() {
    const char* number = std::getenv("SFERANDI_FAULT_ERRNO");
    errno = number != nullptr ? std::atoi(number) : EIO;
    return -1;
}

bool UnderFolder(const char* path) {
    const char* folder = std::getenv("SFERANDI_FAULT_UNDER");
    return folder != nullptr && path != nullptr &&
           std::strncmp(path, folder, std::strlen(folder)) == 0;
}

// Whether `fd` is a file (or, with `folder`, a folder) under the folder.
bool Under(int fd, bool folder) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode) != folder ||
        (!folder && !S_ISREG(status.st_mode))) {
        return false;
    }
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length < 0) return false;
    path[length] = '\0';
    return UnderFolder(path);
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (Armed("write") && Under(fd, false)) return Fault();
    if (Armed("short") && size > 3 && Under(fd, false)) size = 3;
    return next(fd, data, size);
}

extern "C" int fsync(int fd) {
    static const auto next = Next<int (*)(int)>("fsync");
    if ((Armed("fsync") && Under(fd, false)) || (Armed("dirsync") && Under(fd, true))) {
        return Fault();
    }
    return next(fd);
}

extern "C" int close(int fd) {
    static const auto next = Next<int (*)(int)>("close");
    // As a network disk does: the descriptor is closed, and the error told.
    const bool fails = Armed("close") && Under(fd, false);
    const int closed = next(fd);
    return fails ? Fault() : closed;
}

extern "C" int rename(const char* from, const char* to) {
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    if (Armed("rename") && UnderFolder(from)) return Fault();
    return next(from, to);
}
