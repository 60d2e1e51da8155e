// Measures what the game costs while its clock runs and while it waits, under a private X server
// with no window manager: the CPU time of the whole process, every thread, over a stretch of wall
// time. Beside it, in the same runs and started the same way, a bare Qt window (bench/floor):
// with --clock it refreshes a status bar label every 10 ms from a click on, as the game's clock
// does from the first click; without it, it has no timer at all.
//
// - Running: the game's clock started by a real click on the board, against the floor's label
//   started by a click; reported as the ratio of the medians.
// - Idle: the game before its first click, and between games (a click, then F2 for a new game),
//   against the floor without a timer; reported as the difference of the medians.
//
// Every run checks what the window shows: while the clock runs it must change, while the game is
// idle it must not. Usage: tubix_clock_bench PROGRAM FLOOR [RUNS]
#include "startup/spawn.h"
#include "startup/xwatch.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace startup {
namespace {

using namespace std::chrono_literals;

constexpr auto Patience = std::chrono::seconds(30);

// One way of running a program: which one, the title of its window, what a player does after the
// first frame (a click on the middle of the window, then perhaps F2), how long the program is
// left to settle after that, and the stretch of time whose CPU time is measured.
struct Series {
    const char* name;
    std::vector<std::string> command;
    std::string title;
    bool click = false;
    bool newGame = false;
    std::chrono::milliseconds span{};
    bool changes = false; // whether the window is to change during the span
};

// The CPU time that a process has used so far, all its threads together, in milliseconds.
std::optional<double> CpuMs(pid_t process) {
    clockid_t clock;
    timespec time;
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0)
        return std::nullopt;
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Whether the window shows something else within a tenth of a second.
bool Changes(XWatch& watch, Window window) {
    const std::vector<unsigned long> before = watch.Pixels(window);
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(10ms);
        if (watch.Pixels(window) != before) return true;
    }
    return false;
}

// Runs the program once as the series says; returns its CPU time over the span, or nothing when
// its window did not show or did not behave as the series expects.
std::optional<double> Measure(XWatch& watch, const Series& series, const std::string& display) {
    char pattern[] = "/tmp/tubix-clock-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    Environment environment = CurrentEnvironment();
    environment.erase("QT_QPA_PLATFORM");
    environment.erase("QT_SCALE_FACTOR");
    environment["DISPLAY"] = display;
    environment["XDG_CONFIG_HOME"] = (folder / "config").string();
    environment["XDG_STATE_HOME"] = (folder / "state").string();
    environment["XDG_RUNTIME_DIR"] = folder.string();

    const Clock::time_point start = Clock::now();
    const pid_t process = Spawn(series.command, environment);
    const std::optional<Window> window = watch.WaitForMap(series.title, start + Patience);
    std::optional<double> result;
    if (window) {
        int width = 0, height = 0;
        while (!IsPainted(watch.Pixels(*window, &width, &height)) &&
               Clock::now() < start + Patience)
            usleep(200);
        // A player clicks no sooner than a quarter of a second after the window appears; the
        // F2 follows half a second later. What the first click and the new game load and set up
        // is over before the span begins.
        std::this_thread::sleep_for(250ms);
        if (series.click) watch.Click(*window, width / 2, height / 2);
        std::this_thread::sleep_for(500ms);
        if (series.newGame) watch.PressKey(*window, XK_F2);
        std::this_thread::sleep_for(1000ms);
        const std::optional<double> before = CpuMs(process);
        std::this_thread::sleep_for(series.span);
        const std::optional<double> after = CpuMs(process);
        if (before && after && Changes(watch, *window) == series.changes) result = *after - *before;
    }
    Stop(process);
    std::filesystem::remove_all(folder);
    return result;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Report(const Series& series, const std::vector<double>& cpuMs) {
    std::printf("  %-52s", series.name);
    for (const double value : cpuMs)
        std::printf(" %7.1f", value);
    std::printf("   median %7.1f\n", Median(cpuMs));
}

} // namespace
} // namespace startup

int main(int argc, char** argv) {
    using namespace startup;
    const std::optional<BenchSubjects> subjects = ParseSubjects(argc, argv, 5);
    if (!subjects) return 2;
    const std::string& program = subjects->program;
    const std::string& floor = subjects->floor;
    const int runs = subjects->runs;
    const std::vector<Series> series = {
        {"game, clock running, 5 s", {program}, "Tubix", true, false, 5s, true},
        {"floor, label shown every 10 ms, 5 s", {floor, "--clock"}, "Floor", true, false, 5s, true},
        {"game idle before the first click, 10 s", {program}, "Tubix", false, false, 10s, false},
        {"game idle between games (click, F2), 10 s", {program}, "Tubix", true, true, 10s, false},
        {"floor idle, no timer, 10 s", {floor}, "Floor", true, true, 10s, false},
    };

    pid_t server = -1;
    const std::string display = StartXServer(&server);
    std::vector<std::vector<double>> cpuMs(series.size());
    bool complete = !display.empty();
    if (complete) {
        XWatch watch(display);
        complete = watch.IsOpen();
        // The series take turns, so that a change in the machine's load touches them alike.
        for (int i = 0; i < runs && complete; ++i)
            for (std::size_t s = 0; s < series.size() && complete; ++s) {
                const std::optional<double> sample = Measure(watch, series[s], display);
                if (sample)
                    cpuMs[s].push_back(*sample);
                else
                    std::fprintf(stderr, "%s: the window did not show or behave as expected\n",
                                 series[s].name);
                complete = sample.has_value();
            }
    }
    Stop(server);
    if (!complete) return 1;

    std::printf("CPU time in ms of the whole process over the span, %d runs\n", runs);
    for (std::size_t s = 0; s < series.size(); ++s)
        Report(series[s], cpuMs[s]);
    const double floorIdle = Median(cpuMs[4]);
    std::printf("  game / floor while the clock runs: %.2fx\n",
                Median(cpuMs[0]) / Median(cpuMs[1]));
    std::printf("  game - floor idle over 10 s: before the first click %+.1f ms, between games "
                "%+.1f ms\n",
                Median(cpuMs[2]) - floorIdle, Median(cpuMs[3]) - floorIdle);
    return 0;
}
