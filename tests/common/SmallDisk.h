#pragma once

// A real small disk for the tests of saving: a tmpfs mounted on a fresh
// temporary folder and unmounted when it goes. Mounting needs root (the
// project's CI runs as root); where it is refused, refusal() says why and
// the test skips with that reason.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace sferandi::testing {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes) {
        char folder[] = "/tmp/sferandi-disco-XXXXXX";
        if (::mkdtemp(folder) == nullptr) {
            refusal_ = "no temporary folder: " + std::string(std::strerror(errno));
            return;
        }
        path_ = folder;
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("tmpfs", folder, "tmpfs", MS_NOSUID, options.c_str()) != 0) {
            refusal_ = "mounting a tmpfs is refused here (" + std::string(std::strerror(errno)) +
                       "): the save tests on a full disk need root";
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (path_.empty()) return;
        if (refusal_.empty()) ::umount2(path_.c_str(), MNT_DETACH);
        ::rmdir(path_.c_str());
    }

    bool Mounted() const { return refusal_.empty(); }
    const std::string& Refusal() const { return refusal_; }
    const std::string& Path() const { return path_; }

    // Takes all the room left with one file, so that the next write finds
    // the disk full. Returns whether the disk was filled.
    bool Fill() const {
        const int fd = ::open((path_ + "/riempitivo").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0) return false;
        const std::string block(4096, 'r');
        for (std::size_t size = block.size(); size > 0; size /= 2) {
            while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    std::string path_;
    std::string refusal_;
};

}  // namespace sferandi::testing
