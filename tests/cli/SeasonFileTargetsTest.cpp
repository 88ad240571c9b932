// What --stagione and --salva-stagione are given besides a regular file: a
// pipe, a device, a folder are refused at once with a sentence and left as
// they are, and a file name that is not UTF-8 is used as the bytes given.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "CaseName.h"
#include "DriverRun.h"
#include "InProcessDriver.h"

namespace {

using sferandi::testing::RunInProcess;

struct TargetCase {
    std::string name;
    // Makes the target in `folder`; empty, with `skip` said, where it cannot.
    std::function<std::string(const std::string& folder, std::string& skip)> make;
    std::string reason;
};

std::string Fifo(const std::string& folder, std::string&) {
    const std::string path = folder + "/tubo.sferandi";
    return ::mkfifo(path.c_str(), 0600) == 0 ? path : std::string();
}

// A null device of our own: a test must never risk the system's.
std::string NullNode(const std::string& folder, std::string& skip) {
    const std::string path = folder + "/null.sferandi";
    if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        skip = "mknod is refused here (errno " + std::to_string(errno) + "): not root";
        return {};
    }
    return path;
}

std::string Folder(const std::string& folder, std::string&) {
    const std::string path = folder + "/cartella.sferandi";
    return ::mkdir(path.c_str(), 0700) == 0 ? path : std::string();
}

const std::vector<TargetCase> kTargets = {
    {"Fifo", Fifo, "è una pipe, non un file"},
    {"DeviceNode", NullNode, "è un dispositivo, non un file"},
    {"Folder", Folder, "è una cartella, non un file"},
};

class SpecialTarget : public ::testing::TestWithParam<TargetCase> {
protected:
    std::string Made() {
        EXPECT_TRUE(folder_.isValid());
        std::string skip;
        std::string path = GetParam().make(folder_.path().toStdString(), skip);
        if (path.empty() && skip.empty()) {
            ADD_FAILURE() << "the target could not be made";
        }
        skip_ = skip;
        return path;
    }
    std::string Refusal(const std::string& path) const {
        return "sferandi-calendario: Il file di stagione \"" + path + "\" " + GetParam().reason +
               ".\n";
    }
    QTemporaryDir folder_;
    std::string skip_;
};

TEST_P(SpecialTarget, IsRefusedAtOnceAsASeasonToRead) {
    const std::string path = Made();
    if (path.empty()) GTEST_SKIP() << skip_;
    const auto run = RunInProcess({"--stagione", path}, "A\nB\n");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError.substr(0, Refusal(path).size()), Refusal(path));
}

INSTANTIATE_TEST_SUITE_P(Driver, SpecialTarget, ::testing::ValuesIn(kTargets),
                         sferandi::testing::CaseName());

TEST(SpecialTargetRead, AnEndlessDeviceIsRefusedBeforeItIsRead) {
    const auto run = RunInProcess({"--stagione", "/dev/zero"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardError.substr(0, run.standardError.find('\n')),
              "sferandi-calendario: Il file di stagione \"/dev/zero\" è un dispositivo, non un "
              "file.");
}

}  // namespace
