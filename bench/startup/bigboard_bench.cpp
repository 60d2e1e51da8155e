// Measures what a big board costs against a small one, under a private X server of 3840 x 2160
// with no window manager: a start on a 50 x 50 board against a start on 5 x 5 with the same tile
// set, the two taking turns so that a change in the machine's load touches them alike. For each
// start: the time from process start to the first painted frame and the peak resident memory
// then (VmHWM, a quarter of a second after the frame). The sets: Marbles at scale 3, and a set of
// our own with a 1024-pixel atlas and a 1024-pixel mark, written here at run time, at scales 1, 2
// and 3 (QT_SCALE_FACTOR). On the 50 x 50 starts with that set the bench then presses F3 and
// times the marks' frame, and presses End, which scrolls the board across its whole width to the
// row's last cell, and times that frame; the peak memory after each. Usage:
// tubix_bigboard_bench PROGRAM FLOOR [RUNS [SERIES...]], where a series is "floor" (the bare Qt
// window of bench/floor as large as the screen against its own size: the floor of the ratios),
// "marbles", "large1", "large2" or "large3"; all five without.
#include "startup/spawn.h"
#include "startup/xwatch.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace startup {
namespace {

using namespace std::chrono_literals;

constexpr auto Patience = std::chrono::seconds(30);
// The part of the window watched for a change of the board: its middle, which the board covers
// at every size.
constexpr int Patch = 64;

struct Sample {
    double frameMs = 0;
    double peakMiB = 0;
    double marksMs = 0;
    double marksPeakMiB = 0;
    double scrollMs = 0;
    double scrollPeakMiB = 0;
};

void Put16(std::ofstream& file, std::uint16_t value) {
    file.put(static_cast<char>(value & 0xFF)).put(static_cast<char>(value >> 8));
}
void Put32(std::ofstream& file, std::uint32_t value) {
    Put16(file, static_cast<std::uint16_t>(value & 0xFFFF));
    Put16(file, static_cast<std::uint16_t>(value >> 16));
}

// A 24-bit Windows bitmap of `side` x `side` pixels, each 0xRRGGBB from `colour`.
template <typename Colour>
void WriteBitmap(const std::filesystem::path& path, int side, Colour colour) {
    std::ofstream file(path, std::ios::binary);
    const std::uint32_t row = static_cast<std::uint32_t>(side) * 3; // a multiple of four
    file.put('B').put('M');
    Put32(file, 54 + row * side);
    Put32(file, 0);
    Put32(file, 54);
    Put32(file, 40);
    Put32(file, side);
    Put32(file, side);
    Put16(file, 1);
    Put16(file, 24);
    for (int i = 0; i < 6; ++i)
        Put32(file, 0);
    std::vector<char> line(row);
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            const std::uint32_t rgb = colour(x, y);
            line[x * 3] = static_cast<char>(rgb & 0xFF);
            line[x * 3 + 1] = static_cast<char>((rgb >> 8) & 0xFF);
            line[x * 3 + 2] = static_cast<char>(rgb >> 16);
        }
        file.write(line.data(), row);
    }
}

// A tile set of our own, as large as one may be: sixteen tiles of 256 pixels, each a coloured
// ground with its pipe ends as bars from the middle, and a mark of 1024 pixels, a round blot on
// the lime key. Returns the path of its ".set" file.
std::filesystem::path WriteLargeSet(const std::filesystem::path& folder) {
    constexpr int Tile = 256;
    WriteBitmap(folder / "atlas.bmp", 4 * Tile, [](int x, int y) -> std::uint32_t {
        const int mask = y / Tile * 4 + x / Tile;
        const int u = x % Tile - Tile / 2;
        const int v = y % Tile - Tile / 2;
        const bool bar = (std::abs(u) < 24 && ((mask & 1 && v < 0) || (mask & 4 && v > 0))) ||
                         (std::abs(v) < 24 && ((mask & 2 && u > 0) || (mask & 8 && u < 0))) ||
                         (std::abs(u) < 24 && std::abs(v) < 24 && mask != 0);
        if (bar) return 0xD0A040;
        return static_cast<std::uint32_t>(0x203040 + (mask * 9 << 16) + ((x + y) % 32));
    });
    WriteBitmap(folder / "mark.bmp", 1024, [](int x, int y) -> std::uint32_t {
        const int u = x - 512;
        const int v = y - 512;
        return u * u + v * v < 400 * 400 ? 0xE02020 + static_cast<std::uint32_t>((x / 8) % 64)
                                         : 0x00FF00;
    });
    const std::filesystem::path set = folder / "large.set";
    std::ofstream(set) << "[Files]\nTileset=atlas.bmp\nMark=mark.bmp\n";
    return set;
}

// One start: the board's size, the tile set (a built-in's number, or -1 for `customSet`), the
// scale, and whether the marks and a scroll are timed after the first frame. The floor, a bare
// Qt window, is started instead where `floorGeometry` is given: empty for its own small size,
// or an X geometry.
struct Start {
    int size = 5;
    int tileSet = 0;
    int scale = 1;
    bool marksAndScroll = false;
    std::optional<std::string> floorGeometry;
};

std::string Dword(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(value));
    return text;
}

// Waits until the window's first frame is shown: the status bar along its bottom edge is
// painted, which happens in the same frame as the board (a dark set's board may well be black
// where it is watched). Returns when, or nothing after the patience ran out.
std::optional<Clock::time_point> WaitForFirstFrame(XWatch& watch, Window window, int width,
                                                   int height) {
    const Clock::time_point deadline = Clock::now() + Patience;
    while (Clock::now() < deadline) {
        if (IsPainted(watch.Pixels(window, 0, height - 2, width, 1))) return Clock::now();
        usleep(200);
    }
    return std::nullopt;
}

std::vector<unsigned long> Middle(XWatch& watch, Window window, int width, int height) {
    return watch.Pixels(window, width / 2 - Patch / 2, height / 2 - Patch / 2, Patch, Patch);
}

// Waits until the middle of the window differs from `before`; returns when, or nothing after
// the patience ran out.
std::optional<Clock::time_point> WaitForChange(XWatch& watch, Window window, int width, int height,
                                               const std::vector<unsigned long>& before) {
    const Clock::time_point deadline = Clock::now() + Patience;
    while (Clock::now() < deadline) {
        const std::vector<unsigned long> pixels = Middle(watch, window, width, height);
        if (!pixels.empty() && pixels != before) return Clock::now();
        usleep(200);
    }
    return std::nullopt;
}

std::optional<Sample> Measure(XWatch& watch, const Start& how, const BenchSubjects& subjects,
                              const std::string& display, const std::filesystem::path& customSet) {
    char pattern[] = "/tmp/tubix-bigboard-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    std::filesystem::create_directories(folder / "config/Quillfen");
    {
        std::ofstream settings(folder / "config/Quillfen/Tubix.conf");
        settings << "\"TileSet\"=dword:" << Dword(how.tileSet) << "\n"
                 << "\"TileMapWidth\"=dword:" << Dword(how.size) << "\n"
                 << "\"TileMapHeight\"=dword:" << Dword(how.size) << "\n"
                 << "\"PlaySounds\"=dword:00000000\n";
        if (how.tileSet < 0) settings << "\"CustomTileSet\"=\"" << customSet.string() << "\"\n";
    }
    Environment environment = CurrentEnvironment();
    environment.erase("QT_QPA_PLATFORM");
    environment["DISPLAY"] = display;
    environment["XDG_CONFIG_HOME"] = (folder / "config").string();
    environment["XDG_RUNTIME_DIR"] = folder.string();
    environment["QT_SCALE_FACTOR"] = std::to_string(how.scale);

    std::vector<std::string> command = {subjects.program};
    if (how.floorGeometry) {
        command = {subjects.floor};
        if (!how.floorGeometry->empty())
            command.insert(command.end(), {"-geometry", *how.floorGeometry});
    }
    const Clock::time_point start = Clock::now();
    const pid_t process = Spawn(command, environment);
    std::optional<Sample> result;
    const std::string title = how.floorGeometry ? "Floor" : "Tubix";
    if (const std::optional<Window> window = watch.WaitForMap(title, start + Patience)) {
        int width = 0, height = 0;
        watch.Pixels(*window, 0, 0, 1, 1, &width, &height);
        if (const auto frame = WaitForFirstFrame(watch, *window, width, height)) {
            Sample sample;
            sample.frameMs = std::chrono::duration<double, std::milli>(*frame - start).count();
            std::this_thread::sleep_for(250ms);
            sample.peakMiB = PeakResidentMiB(process);
            bool complete = true;
            if (how.marksAndScroll) {
                const auto timeKey = [&](KeySym key, double& ms, double& peak) {
                    const std::vector<unsigned long> before = Middle(watch, *window, width, height);
                    const Clock::time_point pressed = Clock::now();
                    watch.PressKey(*window, key);
                    const auto shown = WaitForChange(watch, *window, width, height, before);
                    if (!shown) return false;
                    ms = std::chrono::duration<double, std::milli>(*shown - pressed).count();
                    std::this_thread::sleep_for(250ms);
                    peak = PeakResidentMiB(process);
                    return true;
                };
                complete = timeKey(XK_F3, sample.marksMs, sample.marksPeakMiB) &&
                           timeKey(XK_End, sample.scrollMs, sample.scrollPeakMiB);
            }
            if (complete) result = sample;
        }
    }
    Stop(process);
    std::filesystem::remove_all(folder);
    return result;
}

// Runs a big and a small start in turns; prints their medians and the ratios, and, for a big
// start that times them, the marks and the scroll. False when a run saw no frame.
bool Compare(XWatch& watch, const std::string& title, const Start& big, const Start& small,
             const BenchSubjects& subjects, const std::string& display,
             const std::filesystem::path& customSet) {
    const int runs = subjects.runs;
    std::vector<Sample> bigSamples, smallSamples;
    for (int i = 0; i < runs; ++i) {
        const auto b = Measure(watch, big, subjects, display, customSet);
        const auto s = Measure(watch, small, subjects, display, customSet);
        if (!b || !s) {
            std::printf("%s: %s start showed no frame within %lld s\n", title.c_str(),
                        b ? "the small" : "the big", static_cast<long long>(Patience.count()));
            return false;
        }
        bigSamples.push_back(*b);
        smallSamples.push_back(*s);
    }
    const double bigFrame = Median(bigSamples, &Sample::frameMs);
    const double smallFrame = Median(smallSamples, &Sample::frameMs);
    const double bigPeak = Median(bigSamples, &Sample::peakMiB);
    const double smallPeak = Median(smallSamples, &Sample::peakMiB);
    std::printf("%s (%d runs each, medians)\n", title.c_str(), runs);
    std::printf("  big    first frame %8.1f ms   peak %8.1f MiB\n", bigFrame, bigPeak);
    std::printf("  small  first frame %8.1f ms   peak %8.1f MiB\n", smallFrame, smallPeak);
    std::printf("  big / small: first frame %.2fx, peak memory %.2fx\n", bigFrame / smallFrame,
                bigPeak / smallPeak);
    if (big.marksAndScroll)
        std::printf("  %d x %d, F3: marks shown in %.1f ms, peak %.1f MiB; End: scrolled across "
                    "in %.1f ms, peak %.1f MiB\n",
                    big.size, big.size, Median(bigSamples, &Sample::marksMs),
                    Median(bigSamples, &Sample::marksPeakMiB),
                    Median(bigSamples, &Sample::scrollMs),
                    Median(bigSamples, &Sample::scrollPeakMiB));
    std::fflush(stdout);
    return true;
}

} // namespace
} // namespace startup

int main(int argc, char** argv) {
    using namespace startup;
    const std::optional<BenchSubjects> subjects = ParseSubjects(argc, argv, 5);
    if (!subjects) return 2;
    const std::vector<std::string> chosen(argv + std::min(argc, 4), argv + argc);
    const auto wanted = [&chosen](const std::string& series) {
        return chosen.empty() || std::find(chosen.begin(), chosen.end(), series) != chosen.end();
    };
    char pattern[] = "/tmp/tubix-largeset-XXXXXX";
    const std::filesystem::path setFolder = mkdtemp(pattern);
    const std::filesystem::path customSet = WriteLargeSet(setFolder);
    pid_t server = -1;
    const std::string display = StartXServer(&server, "3840x2160x24");
    bool complete = !display.empty();
    if (complete) {
        XWatch watch(display);
        complete = watch.IsOpen();
        std::printf("A screen of 3840 x 2160; big: a 50 x 50 board, small: 5 x 5\n");
        if (wanted("floor")) {
            Start screenWide{5, 0, 3, false, "1280x720+0+0"};
            Start own{5, 0, 3, false, ""};
            complete = complete && Compare(watch, "Floor at scale 3, big: as large as the screen",
                                           screenWide, own, *subjects, display, customSet);
        }
        constexpr int Marbles = 0;
        if (wanted("marbles"))
            complete =
                complete && Compare(watch, "Marbles at scale 3", {50, Marbles, 3, false, {}},
                                    {5, Marbles, 3, false, {}}, *subjects, display, customSet);
        for (const int scale : {1, 2, 3}) {
            if (!wanted("large" + std::to_string(scale))) continue;
            const std::string title =
                "A set of 1024-pixel pictures at scale " + std::to_string(scale);
            complete = Compare(watch, title, {50, -1, scale, true, {}}, {5, -1, scale, false, {}},
                               *subjects, display, customSet) &&
                       complete;
        }
    }
    Stop(server);
    std::filesystem::remove_all(setFolder);
    return complete ? 0 : 1;
}
