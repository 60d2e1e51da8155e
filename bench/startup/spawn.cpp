/*
 * Process helpers for the startup benches on Linux: reading the command line and the environment,
 * starting children with fork and execve, killing and reaping them, reading peak memory from
 * /proc, and starting Xvfb on a display it reports through a pipe.
 */
#include "spawn.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace startup {

std::optional<BenchSubjects> ParseSubjects(int argc, char** argv, int defaultRuns) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM FLOOR [RUNS]\n", argv[0]);
        return std::nullopt;
    }
    // A RUNS of 0, a negative one or text that atoi reads as 0 gives 1 run.
    return BenchSubjects{std::filesystem::absolute(argv[1]).string(),
                         std::filesystem::absolute(argv[2]).string(),
                         argc > 3 ? std::max(1, std::atoi(argv[3])) : defaultRuns};
}

double PeakResidentMiB(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    // A line such as "VmHWM:    5120 kB" gives stod the blanks and number, stopping at " kB": 5120
    // / 1024 = 5 MiB. A missing file or line gives 0.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

Environment CurrentEnvironment() {
    Environment environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        const auto equals = text.find('=');
        // Entries without '=' are skipped; a name seen twice keeps its last value.
        if (equals != std::string::npos)
            environment[text.substr(0, equals)] = text.substr(equals + 1);
    }
    return environment;
}

pid_t Spawn(const std::vector<std::string>& arguments, const Environment& environment,
            int stdoutFd) {
    // The strings and pointer arrays are built before fork, so the child only sets its death
    // signal and stdout before execve. argv[0] is run as a path, with no PATH search.
    std::vector<std::string> texts;
    for (const auto& [name, value] : environment)
        texts.push_back(name + '=' + value);
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (std::string& text : texts)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    // fork rather than posix_spawn: the child must ask to die with this process.
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (stdoutFd != -1) dup2(stdoutFd, STDOUT_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return child;
}

void Stop(pid_t child) {
    // 0 and -1 are skipped because kill would signal a process group or every process.
    if (child <= 0) return;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

std::string StartXServer(pid_t* server, const std::string& screen) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    *server = Spawn({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", screen, "-br", "-nolisten",
                     "tcp", "-noreset"},
                    CurrentEnvironment(), pipeFds[1]);
    // The parent drops its write end so that the read below ends at end-of-file if Xvfb exits
    // without writing.
    close(pipeFds[1]);
    std::string number;
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeFds[0]);
    // Xvfb writes the number and a newline: "1\n" gives ":1".
    return number.empty() ? std::string() : ":" + number;
}

} // namespace startup
