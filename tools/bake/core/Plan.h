#pragma once

#include "bake/core/BakeError.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace grumbleton::bake {

struct OutputFile {
    /// Without a folder.
    std::string name;
    std::string bytes;
};
using OutputFiles = std::vector<OutputFile>;

/// Work that yields one or more files.
struct Job {
    /// Blamed when the job fails or another makes the same file.
    Location origin;
    /// From commonFolder or languageFolder.
    std::string folder;
    /// Everything that decides the names and bytes of the files, beginning with a version such as
    /// "font 1" that is raised whenever the code that makes them changes. A job runs only if its
    /// recipe is not in the cache; jobs with one recipe run once and fill all their folders.
    std::string recipe;
    /// Runs on any thread, after planning has ended. It may throw.
    std::function<OutputFiles()> make;
};

/// Collects the jobs of one bake and the faults found on the way. Safe to use from many threads.
class Plan {
public:
    void add(Job job);

    /// Records that a sheet holds a frame, for the frame index. Throws when the name is taken.
    void addFrame(const std::string& frame, const std::string& frameList, const Location& where);

    /// Runs one step and records what it throws, so that one bad entry neither hides the next nor
    /// stops the rest from being baked. False when it threw.
    bool attempt(const Location& where, const std::function<void()>& step);

    /// A line for the closing summary.
    void note(std::string line);

    struct Frame {
        std::string frameList;
        Location where;
    };
    const std::vector<Job>& jobs() const { return jobs_; }
    const std::map<std::string, Frame>& frames() const { return frames_; }
    const std::set<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& notes() const { return notes_; }

private:
    std::mutex mutex_;
    std::vector<Job> jobs_;
    std::map<std::string, Frame> frames_;
    std::set<std::string> errors_;
    std::vector<std::string> notes_;
};

/// The error for a name that is defined twice.
BakeError duplicateName(const std::string& name, const Location& second, const Location& first);

} // namespace grumbleton::bake
