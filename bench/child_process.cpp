#include "child_process.h"

#include <chrono>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace tasvorin::bench {

ChildRun RunChild(const std::vector<std::string> &command,
                  const std::vector<std::string> &environment)
{
    std::vector<char *> argv;
    for (const std::string &arg : command)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (char **entry = environ; *entry != nullptr; ++entry)
        envp.push_back(*entry);
    for (const std::string &entry : environment)
        envp.push_back(const_cast<char *>(entry.c_str()));
    envp.push_back(nullptr);

    ChildRun result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return result;
    }
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        result.output.append(buffer, std::size_t(n));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.peakRssMiB = double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    result.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

} // namespace tasvorin::bench

namespace tasvorin::bench {

ChildRun RunProbed(const std::vector<std::string> &command, int settleMs)
{
    return RunChild(command, {"LD_PRELOAD=" TASVORIN_PAINT_PROBE,
                              "TASVORIN_PROBE_SETTLE_MS=" + std::to_string(settleMs)});
}

std::string PaintedSize(const ChildRun &run)
{
    const std::string prefix = "painted ";
    const std::size_t at = run.output.find(prefix);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + prefix.size();
    return run.output.substr(start, run.output.find('\n', start) - start);
}

} // namespace tasvorin::bench
