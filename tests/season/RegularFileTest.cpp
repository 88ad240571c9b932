// Reading a file the user names: anything but a regular file is refused at
// once, before it is read (a pipe without a writer must not block, an
// endless device must not fill the memory), and no file is read past its
// limit.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <variant>

#include "CaseName.h"
#include "FileAccessFault.h"
#include "RegularFile.h"
#include "NonRegularFiles.h"

namespace {

using namespace sferandi::season;

// Small enough for a test to write a file of exactly this size. The reason expected below spells
// out "64 byte", so the two must change together.
constexpr qint64 kLimit = 64;

struct SpecialCase {
    std::string name;
    // Makes the file in `folder` and returns its path; empty to skip, with
    // the reason in `skip`.
    std::function<std::string(const std::string& folder, std::string& skip)> make;
    // Compared whole, and without the path, which the reader leaves out of its sentence.
    std::string reason;
};

class SpecialFileRead : public ::testing::TestWithParam<SpecialCase> {};

// There is no timer: a reader that opened a pipe and waited for a writer would hang this test
// instead of failing it. The temporary folder, with what `make` put in it, is deleted when the
// test ends.
TEST_P(SpecialFileRead, IsRefusedAtOnceWithItsSentence) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::string skip;
    const std::string path = GetParam().make(folder.path().toStdString(), skip);
    if (path.empty()) {
        GTEST_SKIP() << skip;
    }
    const auto read = ReadRegularFile(path, kLimit);
    ASSERT_TRUE(std::holds_alternative<FileAccessFault>(read));
    EXPECT_EQ(std::get<FileAccessFault>(read).reason, GetParam().reason);
    // An endless device could also be stopped by the limit. The flag must be false to show that
    // the refusal came from the kind of file and not from its size.
    EXPECT_FALSE(std::get<FileAccessFault>(read).tooLarge);
}

// Nothing opens the other end for writing, so a plain blocking open for reading would never
// return.
std::string Fifo(const std::string& folder, std::string& skip) {
    return sferandi::testing::MadeFifo(folder + "/tubo", skip);
}

// Making a device node normally takes root, so this row may be skipped; the /dev rows cover the
// same refusal without it.
std::string DeviceNode(const std::string& folder, std::string& skip) {
    return sferandi::testing::MadeNullDevice(folder + "/null", skip);
}

std::string Socket(const std::string& folder, std::string& skip) {
    const std::string path = folder + "/presa";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A socket's path has a fixed, short room in the address. A path that fills it exactly is
    // turned away too, since no byte would be left for the closing zero.
    if (fd < 0 || path.size() >= sizeof(address.sun_path)) {
        skip = "no socket can be made in the temporary folder";
        return {};
    }
    // copy() adds no closing zero; it is there because `address` starts out all zeros and the path
    // is shorter than the field.
    path.copy(address.sun_path, path.size());
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    // bind() made the entry in the folder, and closing the descriptor does not remove it, so the
    // path still leads to a socket.
    return bound ? path : std::string();
}

// The link's name is fixed, so a folder can hold one: a second call there fails and returns an
// empty path, as any failed symlink does.
std::string LinkTo(const std::string& folder, const std::string& target) {
    const std::string path = folder + "/collegamento";
    return ::symlink(target.c_str(), path.c_str()) == 0 ? path : std::string();
}

// The two /dev rows would go wrong in opposite ways if they were read: /dev/zero never ends,
// /dev/null ends at once and would pass for an empty file. "Missing" and "ThroughAFile" both lead
// nowhere, but in the second a part of the path exists and is no folder, which has a sentence of
// its own.
INSTANTIATE_TEST_SUITE_P(
    Season, SpecialFileRead,
    ::testing::Values(
        SpecialCase{"Fifo", Fifo, "è una pipe, non un file"},
        SpecialCase{"LinkToFifo",
                    [](const std::string& folder, std::string& skip) {
                        const std::string fifo = Fifo(folder, skip);
                        // If no pipe could be made, the empty path goes on to the test, which
                        // skips with the reason already in `skip`.
                        return fifo.empty() ? fifo : LinkTo(folder, fifo);
                    },
                    "è una pipe, non un file"},
        SpecialCase{"DevZero", [](const std::string&, std::string&) { return std::string("/dev/zero"); },
                    "è un dispositivo, non un file"},
        SpecialCase{"DevNull", [](const std::string&, std::string&) { return std::string("/dev/null"); },
                    "è un dispositivo, non un file"},
        SpecialCase{"MadeDeviceNode", DeviceNode, "è un dispositivo, non un file"},
        SpecialCase{"Folder", [](const std::string& folder, std::string&) { return folder; },
                    "è una cartella, non un file"},
        SpecialCase{"Socket", Socket, "è un socket, non un file"},
        SpecialCase{"Missing",
                    [](const std::string& folder, std::string&) { return folder + "/nessuno"; },
                    "non esiste"},
        SpecialCase{"ThroughAFile",
                    [](const std::string&, std::string&) { return std::string("/dev/null/x"); },
                    "non si può aprire: una parte del percorso non è una cartella"}),
    sferandi::testing::CaseName());

QByteArray Read(const std::string& path, qint64 limit) {
    auto read = ReadRegularFile(path, limit);
    if (const auto* fault = std::get_if<FileAccessFault>(&read)) {
        // The empty bytes returned below would match a test that expects an empty file, so the
        // failure is recorded here and not left to the caller's comparison.
        ADD_FAILURE() << fault->reason;
        return {};
    }
    return std::get<QByteArray>(read);
}

std::string Written(const QTemporaryDir& folder, const QByteArray& bytes) {
    // Always the same name: a second call in a folder replaces the first file, so each must be
    // read before the next is written.
    const std::string path = folder.filePath("file").toStdString();
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
    // Closing flushes what is still buffered; before that a reader could find the file short.
    std::fclose(file);
    return path;
}

TEST(RegularFileRead, ReadsUpToItsLimitAndRefusesOneByteMore) {
    QTemporaryDir folder;
    const QByteArray full(kLimit, 'x');
    // The limit itself is allowed: 64 bytes are read whole, and the 65 bytes further down are
    // refused.
    EXPECT_EQ(Read(Written(folder, full), kLimit), full);
    EXPECT_EQ(Read(Written(folder, QByteArray()), kLimit), QByteArray());

    const auto over = ReadRegularFile(Written(folder, full + "y"), kLimit);
    ASSERT_TRUE(std::holds_alternative<FileAccessFault>(over));
    EXPECT_TRUE(std::get<FileAccessFault>(over).tooLarge);
    EXPECT_EQ(std::get<FileAccessFault>(over).reason, "è più grande di 64 byte");
}

TEST(RegularFileRead, AFileThatSaysItIsEmptyIsReadToItsEnd) {
    // The system's own files give a size of 0 and hold more.
    const QByteArray status = Read("/proc/self/status", 1 << 20);
    EXPECT_TRUE(status.startsWith("Name:")) << status.left(40).toStdString();
    // The line break before it keeps "PPid:" and "TracerPid:" from matching, and shows that
    // reading went on past the first line.
    EXPECT_TRUE(status.contains("\nPid:"));
}

// What counts is the kind of file the link leads to; the link to a pipe in the table above is
// refused by the same rule.
TEST(RegularFileRead, ALinkToARegularFileIsFollowed) {
    QTemporaryDir folder;
    const std::string target = Written(folder, "stagione");
    EXPECT_EQ(Read(LinkTo(folder.path().toStdString(), target), kLimit), "stagione");
}

}  // namespace
