/*
 * Runs a child through posix_spawn with up to three pipes for its standard streams and gathers
 * what it writes and how it ends. RunProcess opens the pipes, lets Spawn wire them to the child,
 * closes the child's ends in the parent, hands the rest to Exchange and finally reaps the child
 * with waitpid. Exchange waits in poll and calls Feed or Drain for the pipes that are ready; a
 * pipe counts as finished once its Fd is closed. The order matters: the parent must drop its
 * copies of the child's ends before Exchange, or the outputs would never reach their end.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

extern char** environ;

namespace sferandi::testing {

namespace {

// Reads errno at the moment of the call, so it has to follow the failed call directly, with
// nothing between them that could change errno.
[[noreturn]] void ThrowErrno(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// Owns one end of a pipe.
class Fd {
public:
    Fd() = default;
    // With copying deleted there is no implicit move either, so a descriptor has exactly one
    // owner; that is why OpenPipe fills a Pipe by reference instead of returning one.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Close(); }

    void Reset(int fd) {
        Close();
        fd_ = fd;
    }
    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    void Close() {
        if (fd_ >= 0) {
            ::close(fd_);
            // The -1 makes a second Close harmless, and poll skips an entry whose descriptor is
            // negative, which Exchange relies on.
            fd_ = -1;
        }
    }

private:
    int fd_ = -1;
};

struct Pipe {
    Fd read;
    Fd write;
};

void OpenPipe(Pipe& pipe) {
    std::array<int, 2> fds{};
    // O_CLOEXEC keeps the original pipe ends out of the child; only the dup2 copies made in Spawn
    // survive the exec. If the child inherited the write end of its own input, it would never see
    // that input end.
    if (::pipe2(fds.data(), O_CLOEXEC) != 0) {
        ThrowErrno("pipe2");
    }
    pipe.read.Reset(fds[0]);
    pipe.write.Reset(fds[1]);
}

// With overrides LANG=C and HOME, an inherited LANG entry gives way to LANG=C and HOME disappears:
// both drop the inherited entry, but only texts holding '=' are added back.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = text.substr(0, text.find('='));
        bool overridden = false;
        for (const std::string& replacement : overrides) {
            // Appending '=' to the name compares whole names, so LANGUAGE=it does not displace
            // LANG.
            overridden = overridden || replacement == name ||
                         replacement.starts_with(std::string(name) + "=");
        }
        if (!overridden) {
            merged.emplace_back(text);
        }
    }
    for (const std::string& replacement : overrides) {
        if (replacement.find('=') != std::string::npos) {
            merged.push_back(replacement);
        }
    }
    return merged;
}

// The pointers lead into the strings of the vector passed in, which must outlive them unchanged.
// The closing null is how posix_spawn finds the end of argv and envp.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// The program is a path, since posix_spawn does not search PATH, and it also becomes argv[0].
// Standard error goes to its pipe whatever the files say.
pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment, const StandardFiles& files, Pipe& in,
            Pipe& out, Pipe& err) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = MergedEnvironment(environment);
    std::vector<char*> argvPointers = PointersTo(argv);
    std::vector<char*> envpPointers = PointersTo(envp);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (files.input.empty()) {
        posix_spawn_file_actions_adddup2(&actions, in.read.Get(), STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, files.input.c_str(), O_RDONLY, 0);
    }
    if (files.output.empty()) {
        posix_spawn_file_actions_adddup2(&actions, out.write.Get(), STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, files.output.c_str(), O_WRONLY,
                                         0);
    }
    posix_spawn_file_actions_adddup2(&actions, err.write.Get(), STDERR_FILENO);

    // The test ignores SIGPIPE (see RunProcess); the child gets the usual
    // disposition back.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // The signal set above takes effect only with this flag.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int result = posix_spawn(&pid, program.c_str(), &actions, &attributes,
                                   argvPointers.data(), envpPointers.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number instead of setting errno, so ThrowErrno does not fit
    // here.
    if (result != 0) {
        throw std::system_error(result, std::generic_category(), "posix_spawn " + program);
    }
    return pid;
}

// Returns false once the pipe has reached its end.
bool Drain(Fd& fd, std::string& into) {
    std::array<char, 64 * 1024> buffer{};
    const ssize_t count = ::read(fd.Get(), buffer.data(), buffer.size());
    if (count > 0) {
        into.append(buffer.data(), static_cast<std::size_t>(count));
        return true;
    }
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
        return true;
    }
    // Reached at end of file, when read gives 0, and on errors other than an interruption or a
    // lack of data.
    fd.Close();
    return false;
}

// Writes what the pipe takes now; closes it when all is written or the
// child has stopped reading.
void Feed(Fd& fd, std::string_view& pending) {
    const ssize_t count = ::write(fd.Get(), pending.data(), pending.size());
    if (count >= 0) {
        // A write may be partial: if 65536 of 100000 bytes go through, 34464 stay pending for the
        // next round.
        pending.remove_prefix(static_cast<std::size_t>(count));
    } else if (errno != EINTR && errno != EAGAIN) {
        pending = {};  // EPIPE: the child exited without reading it all
    }
    if (pending.empty()) {
        fd.Close();
    }
}

// Moves the input in and the outputs out together, so that neither side can
// block the other on a full pipe.
void Exchange(Fd& in, Fd& out, Fd& err, std::string_view input, ProcessOutcome& outcome) {
    if (input.empty()) {
        in.Close();
    } else {
        ::fcntl(in.Get(), F_SETFL, O_NONBLOCK);
    }
    while (out.IsOpen() || err.IsOpen()) {
        // Closed descriptors are -1 here and come back with revents 0, so finished pipes need no
        // special case.
        std::array<pollfd, 3> polled{{{in.Get(), POLLOUT, 0},
                                      {out.Get(), POLLIN, 0},
                                      {err.Get(), POLLIN, 0}}};
        if (::poll(polled.data(), polled.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno("poll");
        }
        // Any event counts, not just the requested one: poll also reports POLLERR or POLLHUP when
        // the other side has gone, and Feed or Drain then finds that out and closes the pipe.
        if (polled[0].revents != 0) {
            Feed(in, input);
        }
        if (polled[1].revents != 0) {
            Drain(out, outcome.standardOutput);
        }
        if (polled[2].revents != 0) {
            Drain(err, outcome.standardError);
        }
    }
}

}  // namespace

ProcessOutcome RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          std::string_view standardInput,
                          const std::vector<std::string>& environment,
                          const StandardFiles& files) {
    // A child that exits before reading all of its input must not take the
    // test down with it.
    ::signal(SIGPIPE, SIG_IGN);

    Pipe in;
    Pipe out;
    Pipe err;
    OpenPipe(in);
    OpenPipe(out);
    OpenPipe(err);
    const pid_t pid = Spawn(program, arguments, environment, files, in, out, err);
    in.read.Close();
    out.write.Close();
    err.write.Close();

    ProcessOutcome outcome;
    // A pipe the child does not hold sees nothing go through: the input's is
    // closed at once, the output's reaches its end.
    Exchange(in.write, out.read, err.read, files.input.empty() ? standardInput : "", outcome);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            ThrowErrno("waitpid");
        }
    }
    outcome.exited = WIFEXITED(status);
    // An exit with 2 gives exited true, exitStatus 2, signal 0; a kill by signal 9 gives false,
    // -1, 9.
    outcome.exitStatus = outcome.exited ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}

}  // namespace sferandi::testing
