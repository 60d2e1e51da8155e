// Measures the program's start as a user sees it, under a private X server with no window
// manager: the time from process start to the mapped window and to its first painted frame,
// the peak resident memory then, and the time the first click (a quarter of a second later)
// takes to show: once at a first start, with no settings and the click sound on, and once at a
// later start, with the settings that a first start stores and the click sound off. Beside it,
// in the same runs, a bare Qt window (bench/floor) started the same way: the floor that no Qt
// Widgets program can beat; the game's time and memory are reported as ratios to it. Everything
// is measured at scale 1 and at scale 2 (QT_SCALE_FACTOR). Usage:
// tubix_startup_bench PROGRAM FLOOR [RUNS]
#include "startup/spawn.h"
#include "startup/xwatch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace startup {
namespace {

constexpr auto Patience = std::chrono::seconds(30);

struct Sample {
    double mapMs = 0;
    double frameMs = 0;
    double peakMiB = 0;
    double clickMs = 0;
    double peakAfterClickMiB = 0;
};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One way of starting a program: which one, the title of its window, whether to click it once
// its first frame shows, whether it starts for the first time (no settings, the click sound on)
// or later (the settings a first start stores, the click sound off), and the scale of its screen.
struct Start {
    std::string program;
    std::string title;
    bool click = true;
    bool first = true;
    int scale = 1;
};

std::optional<Sample> Measure(XWatch& watch, const Start& how, const std::string& display) {
    char pattern[] = "/tmp/tubix-startup-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    std::filesystem::create_directories(folder / "config/Quillfen");
    if (!how.first)
        std::ofstream(folder / "config/Quillfen/Tubix.conf") << "\"TileSet\"=dword:00000001\n"
                                                                "\"TileMapWidth\"=dword:00000005\n"
                                                                "\"TileMapHeight\"=dword:00000005\n"
                                                                "\"PlaySounds\"=dword:00000000\n";
    Environment environment = CurrentEnvironment();
    environment.erase("QT_QPA_PLATFORM");
    environment["DISPLAY"] = display;
    environment["XDG_CONFIG_HOME"] = (folder / "config").string();
    environment["XDG_STATE_HOME"] = (folder / "state").string();
    environment["XDG_RUNTIME_DIR"] = folder.string();
    environment["QT_SCALE_FACTOR"] = std::to_string(how.scale);

    Sample sample;
    const Clock::time_point start = Clock::now();
    const pid_t process = Spawn({how.program}, environment);
    const std::optional<Window> window = watch.WaitForMap(how.title, start + Patience);
    std::optional<Sample> result;
    if (window) {
        sample.mapMs = MsSince(start);
        int width = 0, height = 0;
        std::vector<unsigned long> pixels;
        while (!IsPainted(pixels = watch.Pixels(*window, &width, &height)) &&
               Clock::now() < start + Patience)
            usleep(200);
        sample.frameMs = MsSince(start);
        sample.peakMiB = PeakResidentMiB(process);
        if (how.click) {
            // A player clicks no sooner than a quarter of a second after the board appears; work
            // that the program does right after its first frame is over by then.
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            pixels = watch.Pixels(*window);
            const Clock::time_point click = Clock::now();
            watch.Click(*window, width / 2, height / 2);
            while (watch.Pixels(*window) == pixels && Clock::now() < click + Patience)
                usleep(200);
            sample.clickMs = MsSince(click);
            sample.peakAfterClickMiB = PeakResidentMiB(process);
        }
        result = sample;
    }
    Stop(process);
    std::filesystem::remove_all(folder);
    return result;
}

void Report(const char* title, const std::vector<Sample>& samples, bool clicked) {
    std::printf("  %s (%zu runs)\n", title, samples.size());
    std::printf("    %-8s %10s %10s %12s", "run", "mapped ms", "frame ms", "VmHWM MiB");
    if (clicked) std::printf(" %10s %14s", "click ms", "VmHWM after");
    std::printf("\n");
    auto row = [clicked](const char* label, const Sample& sample) {
        std::printf("    %-8s %10.1f %10.1f %12.1f", label, sample.mapMs, sample.frameMs,
                    sample.peakMiB);
        if (clicked) std::printf(" %10.1f %14.1f", sample.clickMs, sample.peakAfterClickMiB);
        std::printf("\n");
    };
    for (std::size_t i = 0; i < samples.size(); ++i)
        row(std::to_string(i + 1).c_str(), samples[i]);
    row("median", {Median(samples, &Sample::mapMs), Median(samples, &Sample::frameMs),
                   Median(samples, &Sample::peakMiB), Median(samples, &Sample::clickMs),
                   Median(samples, &Sample::peakAfterClickMiB)});
}

// Runs the series of one scale on the server at `display`, the game's and the floor's runs
// taking turns so that a change in the machine's load touches them alike; false when a run saw
// no window.
bool RunScale(XWatch& watch, const std::string& program, const std::string& floor,
              const std::string& display, int scale, int runs) {
    const std::vector<Start> starts = {{program, "Tubix", true, true, scale},
                                       {program, "Tubix", true, false, scale},
                                       {floor, "Floor", false, true, scale}};
    std::vector<std::vector<Sample>> samples(starts.size());
    bool complete = true;
    for (int i = 0; i < runs; ++i)
        for (std::size_t s = 0; s < starts.size(); ++s) {
            const std::optional<Sample> sample = Measure(watch, starts[s], display);
            if (sample) samples[s].push_back(*sample);
            complete = complete && sample.has_value();
        }
    if (!complete) return false;
    std::printf("Scale %d\n", scale);
    Report("First start, click sound on", samples[0], true);
    Report("Later start, click sound off", samples[1], true);
    Report("Floor: a bare Qt window with a menu bar and a status bar", samples[2], false);
    // The first start is the one a new player sees; it also stores the settings.
    std::printf("  game / floor: first frame %.2fx (later start %.2fx), peak memory %.2fx\n",
                Median(samples[0], &Sample::frameMs) / Median(samples[2], &Sample::frameMs),
                Median(samples[1], &Sample::frameMs) / Median(samples[2], &Sample::frameMs),
                Median(samples[0], &Sample::peakMiB) / Median(samples[2], &Sample::peakMiB));
    return true;
}

} // namespace
} // namespace startup

int main(int argc, char** argv) {
    using namespace startup;
    const std::optional<BenchSubjects> subjects = ParseSubjects(argc, argv, 9);
    if (!subjects) return 2;
    const std::string& program = subjects->program;
    const std::string& floor = subjects->floor;
    const int runs = subjects->runs;
    pid_t server = -1;
    const std::string display = StartXServer(&server);
    bool complete = !display.empty();
    if (complete) {
        XWatch watch(display);
        complete = watch.IsOpen();
        for (const int scale : {1, 2})
            complete = complete && RunScale(watch, program, floor, display, scale, runs);
    }
    Stop(server);
    if (!complete)
        std::fprintf(stderr, "%s: the window did not appear in every run\n", program.c_str());
    return complete ? 0 : 1;
}
