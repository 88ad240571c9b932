// Time from exec to the first window mapped on the X display, and the peak
// resident memory once that window is up, for any program given on the
// command line. Each program is one benchmark; random interleaving of the
// repetitions keeps a change in the machine's load from favouring one.
//
//   sferandi_startup_bench [benchmark flags] PROGRAM...
//
// Needs an X display with no window manager (xvfb-run gives one): without
// one, a client's window is mapped straight on the root window, which is
// where the mapping is seen.
#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for the first paint after the mapping, so that the memory it
// takes counts too.
constexpr auto kSettleTime = std::chrono::milliseconds(300);
constexpr int kMapTimeoutMs = 20000;

// Watches the root window for the mapping of a top-level window.
class MapWatcher {
public:
    MapWatcher() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            throw std::runtime_error("no X display: run under xvfb-run");
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
        Sync();
    }
    ~MapWatcher() { xcb_disconnect(connection_); }
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    // Forgets the events of earlier runs.
    void Drain() {
        Sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            std::free(event);
        }
    }

    // Waits for a window that is not a menu or tooltip (those bypass the
    // window manager) to be mapped; false on timeout.
    bool WaitForMap() {
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kMapTimeoutMs);
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                                    reinterpret_cast<xcb_map_notify_event_t*>(event)
                                            ->override_redirect == 0;
                std::free(event);
                if (mapped) return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - Clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(connection_) != 0) return false;
            poll(&descriptor, 1, static_cast<int>(left.count()));
        }
    }

private:
    // A round trip: every event the server sent before it has arrived.
    void Sync() {
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_connection_t* connection_;
};

// The processor time the process's main thread has had so far, in seconds,
// from the scheduler's own account: unlike the elapsed time, it does not
// grow when other programs share the machine. Work a program hands to other
// threads is not in it.
double ProcessorSeconds(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double nanoseconds = -1;
    schedstat >> nanoseconds;
    return nanoseconds / 1e9;
}

// The process's peak resident set so far, in KiB, from /proc.
long PeakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

pid_t Launch(const std::string& program) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::perror(program.c_str());
        _exit(127);
    }
    return pid;
}

struct Launched {
    double seconds;
    double processorSeconds;
    long peakKiB;
};

// One start of the program: seconds from exec to the window mapped, the
// processor time its main thread used until then, and the peak memory once it
// has settled. The program is killed afterwards.
Launched StartOnce(MapWatcher& watcher, const std::string& program) {
    watcher.Drain();
    const Clock::time_point start = Clock::now();
    const pid_t pid = Launch(program);
    if (pid < 0) throw std::runtime_error("fork failed");
    const bool mapped = watcher.WaitForMap();
    const Clock::time_point shown = Clock::now();
    const double processor = ProcessorSeconds(pid);
    if (mapped) std::this_thread::sleep_for(kSettleTime);
    const long peak = PeakResidentKiB(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!mapped) throw std::runtime_error(program + " showed no window");
    return {std::chrono::duration<double>(shown - start).count(), processor, peak};
}

void BM_StartUp(benchmark::State& state, MapWatcher* watcher, const std::string& program) {
    double peakSum = 0;
    double processorSum = 0;
    for (auto _ : state) {
        try {
            const Launched run = StartOnce(*watcher, program);
            state.SetIterationTime(run.seconds);
            peakSum += static_cast<double>(run.peakKiB);
            processorSum += run.processorSeconds * 1e3;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    state.counters["peak_rss_KiB"] =
        benchmark::Counter(peakSum, benchmark::Counter::kAvgIterations);
    state.counters["cpu_to_map_ms"] =
        benchmark::Counter(processorSum, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s [benchmark flags] PROGRAM...\n", argv[0]);
        return 2;
    }
    try {
        static MapWatcher watcher;
        for (int i = 1; i < argc; ++i) {
            const std::string program = argv[i];
            // A first start outside the timing: the libraries and fonts come
            // into the page cache for every program alike.
            StartOnce(watcher, program);
            const std::string name = "StartUp/" + program.substr(program.find_last_of('/') + 1);
            benchmark::RegisterBenchmark(name.c_str(), BM_StartUp, &watcher, program)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
