/*
 * Brings an output folder in line with a plan. Jobs are grouped into tasks by recipe; a task whose
 * key is in the old manifest and whose files exist is kept, and the others run in parallel through
 * the cache. Then names are checked for clashes, the new manifest is written and, if the plan
 * holds no errors, stale files are removed. A task with empty paths gets no line in the manifest
 * and so runs again next time. runPlan deletes the seal and does not write a new one; that is left
 * to its caller.
 */
#include "bake/core/Runner.h"

#include "bake/core/Parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

namespace grumbleton::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifestName = ".manifest";
constexpr const char* kSealName = ".seal";

/// The files in the output folder, by the task that wrote them.
using Manifest = std::map<std::string, std::vector<std::string>>;

/// All the jobs that share one recipe.
struct Task {
    // These point into the plan's job list, which must not grow while tasks exist.
    std::vector<const Job*> jobs;
    std::string key;
    /// Relative to the output folder.
    std::vector<std::string> paths;
};

Manifest readManifest(const fs::path& output) {
    Manifest manifest;
    std::ifstream stream(output / kManifestName);
    std::string key;
    std::string path;
    // ignore() skips the one space after the key and getline takes the rest, so paths may contain
    // spaces.
    while (stream >> key && std::getline(stream.ignore(), path)) {
        manifest[key].push_back(path);
    }
    return manifest;
}

void writeManifest(const fs::path& output, const std::vector<Task>& tasks) {
    std::string text;
    for (const Task& task : tasks) {
        for (const std::string& path : task.paths) {
            text += fmt::format("{} {}\n", task.key, path);
        }
    }
    storeBytes(output / kManifestName, text);
}

bool allExist(const fs::path& output, const std::vector<std::string>& paths) {
    return std::ranges::all_of(paths, [&](const auto& path) { return fs::exists(output / path); });
}

std::string bundle(const OutputFiles& files) {
    std::string bytes;
    for (const OutputFile& file : files) {
        // With the size in front, the bytes may hold anything, line breaks included. A file a.txt
        // that holds "hi" becomes "2 a.txt", a line break and "hi".
        bytes += fmt::format("{} {}\n", file.bytes.size(), file.name);
        bytes += file.bytes;
    }
    return bytes;
}

OutputFiles unbundle(const std::string& bytes) {
    OutputFiles files;
    std::istringstream stream(bytes);
    // Reading exactly `size` bytes leaves the stream at the next header. At the end no size can be
    // read and the loop stops.
    for (std::size_t size = 0; stream >> size;) {
        OutputFile& file = files.emplace_back();
        std::getline(stream.ignore(), file.name);
        file.bytes.resize(size);
        stream.read(file.bytes.data(), static_cast<std::streamsize>(size));
    }
    return files;
}

std::vector<Task> groupByRecipe(const std::vector<Job>& jobs) {
    std::map<std::string_view, Task> byRecipe;
    for (const Job& job : jobs) {
        byRecipe[job.recipe].jobs.push_back(&job);
    }
    std::vector<Task> tasks;
    for (auto& [recipe, task] : byRecipe) {
        // Sorting keeps the order in which jobs were added out of the key. The folders are part of
        // it: one more folder gives a new key, so the task is installed again, even if its bytes
        // come from the cache.
        std::ranges::stable_sort(task.jobs, {}, &Job::folder);
        std::string identity = hashOf(recipe);
        for (const Job* job : task.jobs) {
            identity += job->folder;
        }
        task.key = hashOf(identity);
        tasks.push_back(std::move(task));
    }
    // A long recipe tends to be a long job, which should not be the last to start.
    std::ranges::stable_sort(tasks, std::greater(),
                             [](const Task& task) { return task.jobs.front()->recipe.size(); });
    return tasks;
}

/// Writes the file into the first folder and links it into the others.
void install(const OutputFile& file, Task& task, const fs::path& output) {
    // A slash would change the folder depth that audienceOf counts on, and a line break would
    // split the file's line in the manifest.
    if (file.name.empty() || file.name.find_first_of("/\n") != std::string::npos) {
        throw std::runtime_error("'" + file.name + "' is not a plain file name");
    }
    const fs::path first = output / task.jobs.front()->folder / file.name;
    storeBytes(first, file.bytes);
    for (const Job* job : task.jobs) {
        // Paths are added file by file and, within a file, in job order. reportClashes relies on
        // this.
        task.paths.push_back(job->folder + "/" + file.name);
        const fs::path target = output / task.paths.back();
        if (target == first) {
            continue;
        }
        fs::create_directories(target.parent_path());
        // create_hard_link fails when the target exists.
        fs::remove(target);
        std::error_code failure;
        fs::create_hard_link(first, target, failure);
        // Not every file system can link, so a copy takes its place.
        if (failure) {
            storeBytes(target, file.bytes);
        }
    }
}

/// "common" or the language of a path such as "android/en/font/title.fnt".
std::string audienceOf(const fs::path& path) {
    // Drops title.fnt, then font, and takes the last part of android/en. This needs exactly one
    // folder between the audience and the file.
    return path.parent_path().parent_path().filename().string();
}

/// The game finds files and frames by name alone, so a name may repeat only across languages.
void reportClashes(std::vector<Task>& tasks, Plan& plan) {
    // Keyed by name, then by audience, with the first task to claim the name and its place. Frames
    // count as common and have no task.
    std::map<std::string, std::map<std::string, std::pair<Task*, Location>>> owners;
    std::set<Task*> clashing;
    for (const auto& [name, frame] : plan.frames()) {
        // A frame may be called like the texture of its own sheet.
        if (fs::path(frame.frameList).replace_extension(".png") != name) {
            owners[name]["common"] = {nullptr, frame.where};
        }
    }
    for (Task& task : tasks) {
        for (std::size_t index = 0; index < task.paths.size(); ++index) {
            // Undoes the order in which install adds paths: with 2 jobs, path 3 is the second file
            // of the second job, as 3 % 2 = 1. Paths taken from the manifest keep that order.
            const Location& origin = task.jobs[index % task.jobs.size()]->origin;
            const std::string name = fs::path(task.paths[index]).filename().string();
            const std::string audience = audienceOf(task.paths[index]);
            for (const auto& [other, owner] : owners[name]) {
                // The same title.fnt in en and de is fine; in en and common, or twice in en, it is
                // a clash.
                if (other == audience || other == "common" || audience == "common") {
                    const BakeError clash = duplicateName(name, origin, owner.second);
                    // Thrown only so that attempt records it; the check then goes on.
                    plan.attempt(origin, [&] { throw clash; });
                    clashing.insert({&task, owner.first});
                }
            }
            owners[name].emplace(audience, std::pair(&task, origin));
        }
    }
    // Either task may have written the file last, so neither counts as up to date.
    clashing.erase(nullptr);
    for (Task* task : clashing) {
        task->paths.clear();
    }
}

int removeStaleFiles(const fs::path& output, const std::vector<Task>& tasks) {
    std::set<fs::path> current;
    for (const Task& task : tasks) {
        for (const std::string& path : task.paths) {
            current.insert(output / path);
        }
    }
    int removed = 0;
    for (const fs::path& file : filesBelow(output / "android")) {
        // The file is deleted only if no task claims it, and counted only if the deletion took
        // place.
        removed += static_cast<int>(!current.contains(file) && fs::remove(file));
    }
    return removed;
}

} // namespace

RunCounts runPlan(Plan& plan, const Cache& cache, const fs::path& output,
                  const Progress& progress) {
    // Must be read before the file is deleted below.
    const Manifest before = readManifest(output);
    // An interrupted run must not leave a record that vouches for half-replaced files.
    fs::remove(output / kSealName);
    fs::remove(output / kManifestName);

    std::vector<Task> tasks = groupByRecipe(plan.jobs());
    std::vector<Task*> pending;
    for (Task& task : tasks) {
        const auto known = before.find(task.key);
        if (known != before.end() && allExist(output, known->second)) {
            task.paths = known->second;
        } else {
            // From here on the task list must not grow, as pending points into it.
            pending.push_back(&task);
        }
    }

    std::atomic<int> made = 0;
    std::atomic<int> written = 0;
    std::atomic<std::size_t> done = 0;
    parallelFor(pending.size(), [&](std::size_t index) {
        // Each call has a task of its own, so its paths need no lock.
        Task& task = *pending[index];
        const Job& job = *task.jobs.front();
        const bool succeeded = plan.attempt(job.origin, [&] {
            const std::string bytes = cache.obtain("job " + job.recipe, [&] {
                // Counted before the job runs, so a job that throws counts as well.
                ++made;
                return bundle(job.make());
            });
            for (const OutputFile& file : unbundle(bytes)) {
                install(file, task, output);
            }
        });
        if (!succeeded) {
            // install may have added some paths before a later file failed. Clearing them keeps a
            // half-installed task from counting as up to date.
            task.paths.clear();
        }
        written += static_cast<int>(task.paths.size());
        if (progress) {
            // Called from the worker threads, possibly at the same time, so the callback must cope
            // with that and with numbers that arrive out of order.
            progress(++done, pending.size());
        }
    });

    // Has to come before the manifest, because it empties the paths of clashing tasks, and before
    // the test for errors that decides whether stale files go.
    reportClashes(tasks, plan);
    writeManifest(output, tasks);
    RunCounts counts{made, written, plan.errors().empty() ? removeStaleFiles(output, tasks) : 0};
    for (const Task& task : tasks) {
        // Includes files that were kept, but none of a failed or clashing task. `written` was
        // counted before the clash check and may include the latter.
        counts.files += static_cast<int>(task.paths.size());
    }
    return counts;
}

bool isSealed(const fs::path& output, const std::string& fingerprint) {
    // Files are checked for presence, not for content.
    return fs::exists(output / kSealName) && loadBytes(output / kSealName) == fingerprint &&
           std::ranges::all_of(readManifest(output),
                               [&](const auto& task) { return allExist(output, task.second); });
}

void seal(const fs::path& output, const std::string& fingerprint) {
    storeBytes(output / kSealName, fingerprint);
}

} // namespace grumbleton::bake
