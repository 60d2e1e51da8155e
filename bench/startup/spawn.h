#pragma once

#include <sys/types.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace startup {

using Environment = std::map<std::string, std::string>;

// The environment of this process.
Environment CurrentEnvironment();

// Starts a program; its standard output goes to `stdoutFd` when that is not -1. The child is
// killed when this process dies. Returns its PID, or -1.
pid_t Spawn(const std::vector<std::string>& arguments, const Environment& environment,
            int stdoutFd = -1);

// Kills a child and reaps it.
void Stop(pid_t child);

// The peak resident memory of a running process (VmHWM), in MiB; 0 when it cannot be read.
double PeakResidentMiB(pid_t process);

// The median of one field over a bench's samples.
template <typename Sample>
double Median(std::vector<Sample> samples, double Sample::*field) {
    std::sort(samples.begin(), samples.end(),
              [field](const Sample& a, const Sample& b) { return a.*field < b.*field; });
    return samples[samples.size() / 2].*field;
}

// What a bench compares, from its command line "PROGRAM FLOOR [RUNS]": the game and the bare
// window, as absolute paths, and the runs of each series.
struct BenchSubjects {
    std::string program;
    std::string floor;
    int runs;
};

// The subjects, or nothing after printing the usage when the command line names no two programs.
std::optional<BenchSubjects> ParseSubjects(int argc, char** argv, int defaultRuns);

// Starts Xvfb with one screen of `screen` (width x height x depth) on a display it picks itself;
// returns ":N", or empty.
std::string StartXServer(pid_t* server, const std::string& screen = "1024x768x24");

} // namespace startup
