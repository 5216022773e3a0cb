// Measures start-up as the user sees it: from starting the process to its window being
// mapped and first painted on the X server, and the process's peak resident memory at that
// moment. Runs the programs named on the command line in turn, alternating them, since
// these machines are noisy, and prints each one's median and its ratio to the first.
//
//   startup RUNS PROGRAM...

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double milliseconds;
    long peakKiB;
};

long peakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

Sample runOnce(xcb_connection_t* x, const char* program) {
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // A program that talks on stderr would only disturb the timing, not change it.
        if (freopen("/dev/null", "w", stderr))
            execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    xcb_window_t window = XCB_NONE;
    Sample sample{-1, -1};
    const std::uint8_t damageEvent = xcb_get_extension_data(x, &xcb_damage_id)->first_event;
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        const int type = event->response_type & 0x7F;
        if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
            window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            xcb_damage_create(x, xcb_generate_id(x), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
        } else if (type == damageEvent + XCB_DAMAGE_NOTIFY &&
                   reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == window) {
            sample.milliseconds =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            sample.peakKiB = peakResidentKiB(pid);
            std::free(event);
            break;
        }
        std::free(event);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return sample;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::vector<const char*> programs(argv + 2, argv + argc);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr);
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    std::vector<std::vector<double>> times(programs.size()), memory(programs.size());
    for (int run = 0; run < runs; ++run)
        for (std::size_t i = 0; i < programs.size(); ++i) {
            // Every other round in reverse, so that neither always goes first.
            const std::size_t p = run % 2 ? programs.size() - 1 - i : i;
            const Sample s = runOnce(x, programs[p]);
            times[p].push_back(s.milliseconds);
            memory[p].push_back(double(s.peakKiB));
        }
    // The machine's speed drifts over seconds, by as much as a third on these machines; the two
    // runs of one round see the same speed, so their ratio is steadier than that of the medians.
    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> paired;
        for (int run = 0; run < runs; ++run)
            paired.push_back(times[p][std::size_t(run)] / times[0][std::size_t(run)]);
        std::printf("%-40s start %7.1f ms (x%.3f; paired x%.3f)   peak memory %7.0f KiB (x%.3f)\n",
                    programs[p], median(times[p]), median(times[p]) / median(times[0]),
                    median(paired), median(memory[p]), median(memory[p]) / median(memory[0]));
    }
    xcb_disconnect(x);
}
