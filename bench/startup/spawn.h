#pragma once

#include <sys/types.h>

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
