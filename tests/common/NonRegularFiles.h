#pragma once

// The special files that the readers and writers of a user's file are given
// in the tests, made at a path in the test's own folder: never the system's
// own devices, which a faulty writer would replace. Each returns `path`, or
// nothing with the reason in `skip`.

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace sferandi::testing {

inline std::string MadeFifo(const std::string& path, std::string& skip) {
    if (::mkfifo(path.c_str(), 0600) != 0) {
        skip = "no pipe can be made here: " + std::string(std::strerror(errno));
        return {};
    }
    return path;
}

// A null device (character device 1, 3) of the test's own.
inline std::string MadeNullDevice(const std::string& path, std::string& skip) {
    if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        skip = "mknod is refused here (" + std::string(std::strerror(errno)) + "): not root";
        return {};
    }
    return path;
}

}  // namespace sferandi::testing
