#include "QuietStandardError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace sferandi::outputs {

namespace {

// Standard error is the whole process's: two spreadsheets written at once
// on two threads share one redirection, undone when the last one ends.
std::mutex quietMutex;
int quietCount = 0;
int savedStandardError = -1;

}  // namespace

QuietStandardError::QuietStandardError() {
    const std::lock_guard lock(quietMutex);
    if (quietCount++ > 0) {
        return;
    }
    std::fflush(stderr);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) {
        return;
    }
    savedStandardError = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (savedStandardError >= 0 && ::dup2(nowhere, STDERR_FILENO) < 0) {
        ::close(savedStandardError);
        savedStandardError = -1;
    }
    ::close(nowhere);
}

QuietStandardError::~QuietStandardError() {
    // The library's last error number is read after this goes.
    const int error = errno;
    const std::lock_guard lock(quietMutex);
    if (--quietCount == 0 && savedStandardError >= 0) {
        std::fflush(stderr);
        ::dup2(savedStandardError, STDERR_FILENO);
        ::close(savedStandardError);
        savedStandardError = -1;
    }
    errno = error;
}

}  // namespace sferandi::outputs
