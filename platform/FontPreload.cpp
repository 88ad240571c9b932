#include "FontPreload.h"

#include <fstream>
#include <system_error>
#include <utility>

#ifdef SFERANDI_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace sferandi::platform {

namespace {

void ReadFontConfiguration() {
#ifdef SFERANDI_HAVE_FONTCONFIG
    // The configuration Qt's font list is made from. Fontconfig loads it
    // once per process: a second loading started meanwhile, by Qt, ends in
    // the same configuration.
    FcInit();
#endif
}

// Lets every thread of normal priority, in this program or another, go
// first. Linux keeps a priority for each thread; elsewhere the call would
// lower the whole program's, so it is left out there.
void GiveWay() {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
}

// The cap on the program's address space (ulimit -v), if any.
std::optional<std::uint64_t> AddressSpaceLimit() {
#ifdef __linux__
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        return limit.rlim_cur;
    }
#endif
    return std::nullopt;
}

// The address space the program takes now.
std::uint64_t AddressSpaceInUse() {
#ifdef __linux__
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    if (statm >> pages) {
        return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    }
#endif
    return 0;
}

std::function<void()> ReadingIfThereIsRoom() {
    if (FontPreload::RoomForThread(AddressSpaceLimit(), AddressSpaceInUse())) {
        return ReadFontConfiguration;
    }
    return {};
}

}  // namespace

bool FontPreload::RoomForThread(std::optional<std::uint64_t> limit, std::uint64_t inUse) {
    return !limit || (*limit > inUse && *limit - inUse >= kThreadRoom);
}

FontPreload::FontPreload() : FontPreload(ReadingIfThereIsRoom()) {}

FontPreload::FontPreload(std::function<void()> readConfiguration) {
    if (!readConfiguration) {
        return;
    }
    std::promise<void> configuration;
    std::future<void> configured = configuration.get_future();
    try {
        thread_ = std::thread([read = std::move(readConfiguration),
                               configuration = std::move(configuration)]() mutable {
            GiveWay();
            read();
            configuration.set_value();
        });
        configured_ = std::move(configured);
    } catch (const std::system_error&) {
        // No second thread: Qt reads the configuration when it first needs it.
    }
}

FontPreload::~FontPreload() { Finish(); }

bool FontPreload::AwaitConfiguration(std::chrono::milliseconds patience) {
    return configured_.valid() &&
           configured_.wait_for(patience) == std::future_status::ready;
}

void FontPreload::Finish() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace sferandi::platform
