// Measures the program's start as a user sees it, under a private X server with no window
// manager: the time from process start to the mapped window and to its first painted frame,
// the peak resident memory then, and the time the first click (a quarter of a second later)
// takes to show, once with the click sound on (a first start) and once with it off. Usage:
// tubix_startup_bench PROGRAM [RUNS]
#include "spawn.h"
#include "xwatch.h"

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

// VmHWM of a process, in MiB.
double PeakResidentMiB(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// A frame counts as painted once most of the window is no longer the black of the empty screen.
bool IsPainted(const std::vector<unsigned long>& pixels) {
    const auto lit =
        std::count_if(pixels.begin(), pixels.end(), [](unsigned long p) { return p != 0; });
    return !pixels.empty() && lit * 2 > static_cast<long>(pixels.size());
}

std::optional<Sample> Measure(XWatch& watch, const std::string& program, const std::string& display,
                              bool sound) {
    char pattern[] = "/tmp/tubix-startup-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    std::filesystem::create_directories(folder / "config/Quillfen");
    if (!sound)
        std::ofstream(folder / "config/Quillfen/Tubix.conf") << "\"PlaySounds\"=dword:00000000\n";
    Environment environment = CurrentEnvironment();
    environment.erase("QT_QPA_PLATFORM");
    environment["DISPLAY"] = display;
    environment["XDG_CONFIG_HOME"] = (folder / "config").string();
    environment["XDG_RUNTIME_DIR"] = folder.string();

    Sample sample;
    const Clock::time_point start = Clock::now();
    const pid_t process = Spawn({program}, environment);
    const std::optional<Window> window = watch.WaitForMap("Tubix", start + Patience);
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
        result = sample;
    }
    Stop(process);
    std::filesystem::remove_all(folder);
    return result;
}

double Median(std::vector<Sample> samples, double Sample::*field) {
    std::sort(samples.begin(), samples.end(),
              [field](const Sample& a, const Sample& b) { return a.*field < b.*field; });
    return samples[samples.size() / 2].*field;
}

void Report(const char* title, const std::vector<Sample>& samples) {
    std::printf("%s (%zu runs)\n", title, samples.size());
    std::printf("  %-8s %10s %10s %12s %10s %14s\n", "run", "mapped ms", "frame ms", "VmHWM MiB",
                "click ms", "VmHWM after");
    for (std::size_t i = 0; i < samples.size(); ++i)
        std::printf("  %-8zu %10.1f %10.1f %12.1f %10.1f %14.1f\n", i + 1, samples[i].mapMs,
                    samples[i].frameMs, samples[i].peakMiB, samples[i].clickMs,
                    samples[i].peakAfterClickMiB);
    std::printf("  %-8s %10.1f %10.1f %12.1f %10.1f %14.1f\n", "median",
                Median(samples, &Sample::mapMs), Median(samples, &Sample::frameMs),
                Median(samples, &Sample::peakMiB), Median(samples, &Sample::clickMs),
                Median(samples, &Sample::peakAfterClickMiB));
}

// Starts Xvfb on a display it picks itself; returns ":N", or empty.
std::string StartServer(pid_t* server) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    *server = Spawn({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-br",
                     "-nolisten", "tcp", "-noreset"},
                    CurrentEnvironment(), pipeFds[1]);
    close(pipeFds[1]);
    std::string number;
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeFds[0]);
    return number.empty() ? std::string() : ":" + number;
}

// Runs the two series on the server at `display`; false when a run saw no window.
bool RunSeries(const std::string& program, const std::string& display, int runs) {
    XWatch watch(display);
    if (!watch.IsOpen()) return false;
    bool complete = true;
    for (const bool sound : {true, false}) {
        std::vector<Sample> samples;
        for (int i = 0; i < runs; ++i)
            if (const std::optional<Sample> sample = Measure(watch, program, display, sound))
                samples.push_back(*sample);
        complete = complete && samples.size() == static_cast<std::size_t>(runs);
        if (!samples.empty())
            Report(sound ? "First start, click sound on" : "Click sound off", samples);
    }
    return complete;
}

} // namespace
} // namespace startup

int main(int argc, char** argv) {
    using namespace startup;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string program = std::filesystem::absolute(argv[1]).string();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    pid_t server = -1;
    const std::string display = StartServer(&server);
    const bool complete = !display.empty() && RunSeries(program, display, runs);
    Stop(server);
    if (!complete)
        std::fprintf(stderr, "%s: the window did not appear in every run\n", program.c_str());
    return complete ? 0 : 1;
}
