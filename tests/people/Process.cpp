/*
 * Runs a program in a forked child whose output and errors go to one file, and lets the parent
 * follow it by polling. The parent learns of the child's end only through `waitpid` in `waitFor`,
 * which keeps the result in `status_`; `isRunning`, `waitForLine` and the destructor go through
 * it. Output is read anew from the file on each call, so it can be asked for during the run and
 * after it.
 */
#include "people/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace grumbleton {

Process::Process(const std::vector<std::string>& arguments, std::filesystem::path output,
                 const std::vector<std::string>& environment)
    : output_(std::move(output)) {
    std::vector<char*> pointers;
    for (const std::string& argument : arguments) {
        pointers.push_back(const_cast<char*>(argument.c_str()));
    }
    pointers.push_back(nullptr);
    // Made before the fork: the child only calls what is safe there.
    std::vector<char*> settings(environment.size());
    std::ranges::transform(environment, settings.begin(),
                           [](const std::string& line) { return const_cast<char*>(line.c_str()); });
    // The given lines stand before the inherited ones because common C libraries' `getenv` returns
    // the first match.
    for (char** inherited = environ; *inherited != nullptr; ++inherited) {
        settings.push_back(*inherited);
    }
    settings.push_back(nullptr);
    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error("cannot start " + arguments.front());
    }
    if (pid_ == 0) {
        // Both streams share one open file and so one offset; neither overwrites the other.
        const int file = open(output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execve(pointers.front(), pointers.data(), settings.data());
        // Reached only when `execve` failed. `_exit` skips the exit handlers and stream buffers
        // copied from the parent.
        _exit(127);
    }
}

Process::~Process() {
    if (isRunning()) {
        signal(SIGKILL);
        waitFor(std::chrono::seconds(10));
    }
}

void Process::signal(int number) const {
    // Once the child is reaped its number may belong to another process, so nothing is sent.
    if (pid_ > 0 && !status_) {
        kill(pid_, number);
    }
}

bool Process::isRunning() {
    // Zero patience still asks once, since `waitFor` checks the child before the deadline.
    return !waitFor(std::chrono::milliseconds(0));
}

std::optional<int> Process::waitFor(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!status_) {
        int raw = 0;
        if (waitpid(pid_, &raw, WNOHANG) == pid_) {
            // An exit with 3 is stored as 3, an end by SIGKILL as -9.
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
}

std::string Process::output() const {
    std::ifstream file(output_);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Process::lineAfter(std::string_view text) const {
    std::istringstream lines(output());
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(text)) {
            return line.substr(text.size());
        }
    }
    return {};
}

bool Process::waitForLine(std::string_view text, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string seen = output();
        if (seen.starts_with(text) || seen.find("\n" + std::string(text)) != std::string::npos) {
            return true;
        }
        if (!isRunning()) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

} // namespace grumbleton
