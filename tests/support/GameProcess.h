// The game program run as a child process, the way a player or a script starts it, for the
// end-to-end tests: its exit status, what it printed, and a fresh profile folder per run.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct GameRun {
    int status = -1;  // exit status, or minus the signal that ended it
    std::string out, err;
};

// "a b  c" -> {"a", "b", "c"}: command-line words without quoting.
inline std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

namespace detail {
inline std::string slurp(int fd) {
    std::string s;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) s.append(buf, static_cast<size_t>(n));
    return s;
}
}  // namespace detail

// Runs the game with `args` and waits for it. Each of `env` is set in the child only; an
// empty value unsets the variable.
inline GameRun runGame(const std::vector<std::string>& args,
                       const std::vector<std::pair<std::string, std::string>>& env = {}) {
    namespace fs = std::filesystem;
    // Standard error goes to a file, so a chatty run cannot block on a full pipe.
    const fs::path errFile = fs::temp_directory_path() / ("ts-e2e-err-" + std::to_string(getpid()));
    int out[2];
    if (pipe(out) != 0) return {};
    pid_t child = fork();
    if (child < 0) return {};
    if (child == 0) {
        dup2(out[1], 1);
        int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(err, 2);
        close(out[0]);
        for (const auto& [name, value] : env) {
            if (value.empty()) unsetenv(name.c_str());
            else setenv(name.c_str(), value.c_str(), 1);
        }
        std::vector<std::string> own = args;
        std::vector<char*> argv{const_cast<char*>(TS_GAME_BINARY)};
        for (auto& a : own) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(TS_GAME_BINARY, argv.data());
        _exit(127);
    }
    close(out[1]);
    GameRun r;
    r.out = detail::slurp(out[0]);
    close(out[0]);
    int st = 0;
    waitpid(child, &st, 0);
    r.status = WIFSIGNALED(st) ? -WTERMSIG(st) : WEXITSTATUS(st);
    if (int err = open(errFile.c_str(), O_RDONLY); err >= 0) {
        r.err = detail::slurp(err);
        close(err);
    }
    fs::remove(errFile);
    return r;
}

inline GameRun runGame(const std::string& args) { return runGame(words(args)); }

// An empty profile folder's path for this test process (the game creates the folder).
inline std::string freshProfile(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("ts-e2e-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return dir.string();
}

}  // namespace testsupport
