#pragma once

#include <sys/types.h>

#include <map>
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

// Starts Xvfb, 1024 x 768, on a display it picks itself; returns ":N", or empty.
std::string StartXServer(pid_t* server);

} // namespace startup
