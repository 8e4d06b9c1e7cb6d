/*
 * Turns the command line into options, resolves the screen names and either opens one screen in a
 * window or pictures and checks a list of them. Control passes from `main` to `run`, which expands
 * the patterns, takes the shard and then picks listing, `writePictures` or a `Viewer`. Both ways
 * of showing a screen go through `setUp`, so they start from the same sample game. Failures travel
 * back as false and end as the exit code, with the details printed or logged where they occur.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "base/Log.h"
#include "base/ResourceMisses.h"
#include "gallery/Gallery.h"
#include "gallery/LayoutCheck.h"

namespace grumbleton {
namespace {

namespace fs = std::filesystem;

struct Options {
    HarnessOptions stage;
    std::vector<std::string> names;
    fs::path output;
    bool list = false;
    bool tree = false;
    bool check = false;
    /// With `check`: only where the words sit and how large they are, without drawing anything.
    bool wordsOnly = false;
    /// Screens whose faults others are mending: reported, but not failed on.
    std::vector<std::string> known;
    /// This part of every `shards`-th screen, counting from 1.
    std::vector<int> shard{1, 1};
};

// The sample game has to be in place before the screen's own function runs, as that function
// builds on its data. An exception from either, or from `at` for an unregistered name, is logged
// and becomes false, so the caller can go on with what was built so far.
bool setUp(const std::string& name, Harness& stage) {
    try {
        prepareSampleGame(stage);
        GalleryScreen::all().at(name)(stage);
        return true;
    } catch (const std::exception& error) {
        logError("{}: {}", name, error.what());
        return false;
    }
}

/// Sets a screen up by hand and then leaves it to the window's frame loop.
class Viewer : public Application {
public:
    explicit Viewer(const Options& options) : options_(options) {}

    // The harness is built here and not in the constructor, so it comes into being only once the
    // application has launched.
    bool applicationDidFinishLaunching() override {
        stage_.emplace(options_.stage);
        keepClockRunning();
        return setUp(options_.names.front(), *stage_);
    }

    void applicationWillTerminate() override { stage_.reset(); }

private:
    /// The harness itself advances the clock only for the frames that it steps.
    void keepClockRunning() {
        // The task queues itself again at its end, which keeps it going for as long as the loop
        // runs. It captures `this` and uses `stage_`, so it needs both alive.
        Director::shared().runOnMainThread([this] {
            // The clock is only ever moved forward. At frame 120 with the clock at 118 frames it
            // gains two; if the steps taken during setup already brought it to 120 or beyond, it
            // stays.
            const Clock::Duration due = kFrameDuration * Director::shared().getFrameCount();
            if (due > stage_->clock().now()) {
                stage_->clock().advance(due - stage_->clock().now());
            }
            keepClockRunning();
        });
    }

    const Options& options_;
    std::optional<Harness> stage_;
};

// A failed setup does not end the run: the picture, the tree and the checks still follow and show
// how far the screen got. `saved` starts as true so that a run without an output folder is not
// failed for it.
bool writePicture(const std::string& name, const Options& options) {
    Harness stage(options.stage);
    const bool ready = setUp(name, stage);
    bool saved = true;
    if (!options.output.empty()) {
        const fs::path file = options.output / (name + ".png");
        saved = stage.savePng(file);
        if (saved) {
            fmt::print("{} ({} draw calls)\n", file.string(),
                       Director::shared().getDrawCallCount());
        }
    }
    if (options.tree) {
        fmt::print("{}", stage.describe());
    }
    // Collected before the layout check, which may draw the screen again. Missing resources fail
    // the screen even without `--check`.
    const std::vector<std::string> misses = takeResourceMisses();
    for (const std::string& miss : misses) {
        fmt::print("{}: missing {}\n", name, miss);
    }
    std::vector<std::string> faults;
    if (options.check) {
        const LayoutCheck check{options.stage.width, options.stage.height, !options.wordsOnly};
        faults = findLayoutFaults(stage, check);
        for (const std::string& fault : faults) {
            fmt::print("{} ({}): {}\n", name, options.stage.language, fault);
        }
    }
    return ready && saved && misses.empty() && faults.empty();
}

/// Screens change process-wide data, so each gets a process of its own.
bool writePictureApart(const std::string& name, const Options& options) {
    // Text still in the buffers would be copied into the child and printed a second time when the
    // child exits.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Exiting here keeps the child from returning into the loop of `writePictures` and going
        // through the remaining screens itself.
        std::exit(writePicture(name, options) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    // A failed `fork` stops the condition before `waitpid`. Waiting here also means that screens
    // run one after another.
    if (child < 0 || waitpid(child, &status, 0) < 0 || WIFSIGNALED(status)) {
        logError("{}: crashed", name);
        return false;
    }
    return WEXITSTATUS(status) == EXIT_SUCCESS;
}

bool writePictures(const Options& options) {
    if (!options.output.empty()) {
        // This overload reports through the error code instead of throwing; a folder that could
        // not be made shows up when a picture is saved.
        std::error_code reportedOnWriting;
        fs::create_directories(options.output, reportedOnWriting);
    }
    bool allWell = true;
    std::vector<std::string> knownAndWell;
    for (const std::string& name : options.names) {
        // A single screen has no successor to disturb, so it runs in this process.
        const bool well = options.names.size() == 1 ? writePicture(name, options)
                                                    : writePictureApart(name, options);
        // Compared as whole names: a pattern such as 'shop*' is not expanded here.
        const bool known = std::ranges::find(options.known, name) != options.known.end();
        if (known && well) {
            knownAndWell.push_back(name);
        } else if (known) {
            fmt::print("{}: known to fail, and listed as such\n", name);
        }
        // `well` is computed beforehand, so one failure does not keep later screens from running.
        allWell = (well || known) && allWell;
    }
    for (const std::string& name : knownAndWell) {
        fmt::print("{}: listed as failing, but passes at {}x{}\n", name, options.stage.width,
                   options.stage.height);
    }
    return allWell;
}

/// Every `count`-th name, from the `part`-th on.
std::vector<std::string> shardOf(const std::vector<std::string>& names, int part, int count) {
    std::vector<std::string> chosen;
    // Part 2 of 3 over seven names takes indices 1 and 4. `part` and `count` must be at least 1,
    // or the start wraps round or the loop never advances.
    for (std::size_t index = static_cast<std::size_t>(part - 1); index < names.size();
         index += static_cast<std::size_t>(count)) {
        chosen.push_back(names[index]);
    }
    return chosen;
}

/// The screens that the patterns name; nothing when one of them names none.
std::optional<std::vector<std::string>> expand(const std::vector<std::string>& patterns) {
    std::vector<std::string> names;
    for (const std::string& pattern : patterns) {
        // An unchanged size after the inner loop means that this pattern matched nothing. A name
        // matched by two patterns is listed twice.
        const std::size_t before = names.size();
        for (const auto& [name, setUp] : GalleryScreen::all()) {
            // Only a star at the end is a wildcard: 'shop*' compares the prefix 'shop', and a lone
            // '*' leaves an empty prefix, which fits every name.
            if (pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1))
                                       : name == pattern) {
                names.push_back(name);
            }
        }
        if (names.size() == before) {
            logError("No screen is called {}: see --list", pattern);
            return std::nullopt;
        }
    }
    return names;
}

int run(Options options) {
    const auto names =
        expand(options.names.empty() ? std::vector<std::string>{"*"} : options.names);
    if (!names) {
        return EXIT_FAILURE;
    }
    // The shard is cut from the expanded list, so every part must be given the same patterns for
    // the parts to cover it together.
    options.names = shardOf(*names, options.shard[0], options.shard[1]);
    if (options.list) {
        for (const std::string& name : options.names) {
            fmt::print("{}\n", name);
        }
        return EXIT_SUCCESS;
    }
    if (!options.output.empty() || options.check) {
        return writePictures(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (options.names.size() != 1) {
        logError("Name one screen to open, or give --out, --check or --list");
        return EXIT_FAILURE;
    }
    // The viewer keeps a reference to `options`, which lives until `run` returns.
    Viewer viewer(options);
    return Director::shared().run(
        viewer, {options.names.front(), options.stage.width, options.stage.height});
}

} // namespace
} // namespace grumbleton

int main(int argumentCount, char** arguments) {
    grumbleton::Options options;
    // Starts from the defaults, so that copying it back after parsing changes nothing when
    // `--size` is absent.
    std::vector<int> size{options.stage.width, options.stage.height};
    CLI::App command("Shows the game's screens with sample data, in a window or as pictures.");
    command.add_option("names", options.names, "Screens; 'shop*' means all that begin so");
    command.add_flag("--list", options.list, "Print the screens' names");
    command.add_option("--out", options.output, "Write NAME.png here, with no display")
        ->type_name("DIR");
    command.add_flag("--tree", options.tree, "With --out, also print each screen's nodes");
    command.add_flag("--check", options.check,
                     "Fail on words outside their panel, their button or the window, on words "
                     "that overlap, on letters under 10 pixels high at 1024x768, and on words "
                     "of too little contrast");
    command.add_flag("--words-only", options.wordsOnly,
                     "With --check, only where the words sit and how large they are: nothing is "
                     "drawn, so no contrast is measured, and it runs several times faster");
    command.add_option("--size", size, "Pixels, 1024x768 by default")
        ->type_name("WxH")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(64, 8192));
    command.add_option("--known", options.known,
                       "With --check, screens that may fail for now; one that passes is named");
    command.add_option("--shard", options.shard, "Only the K-th of every N screens")
        ->type_name("K/N")
        ->delimiter('/')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(1, 64));
    command.add_option("--language", options.stage.language, "A language folder, en by default");
    // On a parse error or `--help` this macro returns from `main` with the exit code.
    CLI11_PARSE(command, argumentCount, arguments);
    // The range check looks at each number alone, so 3/2 gets through parsing and has to be
    // refused here.
    if (options.shard[0] > options.shard[1]) {
        grumbleton::logError("--shard {}/{} names no part", options.shard[0], options.shard[1]);
        return EXIT_FAILURE;
    }
    options.stage.width = size[0];
    options.stage.height = size[1];
    return grumbleton::run(std::move(options));
}
