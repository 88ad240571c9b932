#pragma once

// Before it can measure a first text, Qt has the desktop's font configuration
// read: one of the largest single steps of the program's start-up, and one
// that needs neither Qt nor a display. A second thread reads it while the
// first connects to the display.
//
// The thread runs at the lowest priority: on a machine with few cores it
// would otherwise take a core from the first thread or from the display
// server, and the windows would appear later, not sooner. So that a thread
// starved by other programs never holds the windows up, the first thread
// waits for it a short while at most; past that, Qt reads the configuration
// itself, and whichever reading ends first is kept.

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <thread>

namespace sferandi::platform {

class FontPreload {
public:
    // Reads the font configuration (where Qt takes it from fontconfig),
    // when the address space has room for a second thread; otherwise Qt
    // reads it on the first thread, as without this class.
    FontPreload();
    // Runs readConfiguration on the thread instead: for tests. An empty
    // function starts no thread.
    explicit FontPreload(std::function<void()> readConfiguration);
    // Waits for the thread.
    ~FontPreload();

    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    // To be called before Qt first needs a font: waits for the
    // configuration, for `patience` at most. Returns whether it is in.
    bool AwaitConfiguration(std::chrono::milliseconds patience = kPatience);

    // Waits until the thread has finished: to be called before Qt's
    // application object goes.
    void Finish();

    // Several times what reading the configuration takes on a desktop
    // machine, and still too short for a user to notice.
    static constexpr std::chrono::milliseconds kPatience{50};

    // Whether a second thread can allocate what the reading needs, with the
    // address space capped at `limit` bytes (none: no cap) and `inUse`
    // bytes of it taken. A new thread gets a stack and a heap of its own
    // from the C library, which reserve far more than the first thread's
    // next allocation would; fontconfig does not survive a failed one.
    static bool RoomForThread(std::optional<std::uint64_t> limit, std::uint64_t inUse);
    static constexpr std::uint64_t kThreadRoom = std::uint64_t{256} << 20;

private:
    std::future<void> configured_;
    std::thread thread_;
};

}  // namespace sferandi::platform
