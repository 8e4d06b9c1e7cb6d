#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grumbleton {

/// A program run in a process of its own, its output and errors going to a file.
class Process {
public:
    /// `environment` holds NAME=VALUE lines added to this process's own.
    Process(const std::vector<std::string>& arguments, std::filesystem::path output,
            const std::vector<std::string>& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void signal(int number) const;
    bool isRunning();
    /// Its exit status, or nullopt when it is still running after that long.
    std::optional<int> waitFor(std::chrono::milliseconds patience);
    /// The exit status; -signal when a signal ended it.
    std::optional<int> status() const { return status_; }

    std::string output() const;
    /// Waits until the output has a line that begins with the text; false when it ended first or
    /// took longer.
    bool waitForLine(std::string_view text, std::chrono::milliseconds patience);
    /// The rest of the first line that begins with the text; empty when there is none.
    std::string lineAfter(std::string_view text) const;

private:
    int pid_ = -1;
    std::optional<int> status_;
    std::filesystem::path output_;
};

} // namespace grumbleton
