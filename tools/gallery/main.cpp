#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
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
};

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

    bool applicationDidFinishLaunching() override {
        stage_.emplace(options_.stage);
        keepClockRunning();
        return setUp(options_.names.front(), *stage_);
    }

    void applicationWillTerminate() override { stage_.reset(); }

private:
    /// The harness itself advances the clock only for the frames that it steps.
    void keepClockRunning() {
        Director::shared().runOnMainThread([this] {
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

bool writePicture(const std::string& name, const Options& options) {
    Harness stage(options.stage);
    const bool ready = setUp(name, stage);
    const fs::path file = options.output / (name + ".png");
    const bool saved = stage.savePng(file);
    if (saved) {
        fmt::print("{} ({} draw calls)\n", file.string(), Director::shared().getDrawCallCount());
    }
    if (options.tree) {
        fmt::print("{}", stage.describe());
    }
    const std::vector<std::string> misses = takeResourceMisses();
    for (const std::string& miss : misses) {
        fmt::print("{}: missing {}\n", name, miss);
    }
    std::vector<std::string> faults;
    if (options.check) {
        faults = findLayoutFaults(stage, options.stage.width, options.stage.height);
        for (const std::string& fault : faults) {
            fmt::print("{} ({}): {}\n", name, options.stage.language, fault);
        }
    }
    return ready && saved && misses.empty() && faults.empty();
}

/// Screens change process-wide data, so each gets a process of its own.
bool writePictureApart(const std::string& name, const Options& options) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        std::exit(writePicture(name, options) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || WIFSIGNALED(status)) {
        logError("{}: crashed", name);
        return false;
    }
    return WEXITSTATUS(status) == EXIT_SUCCESS;
}

bool writePictures(const Options& options) {
    std::error_code reportedOnWriting;
    fs::create_directories(options.output, reportedOnWriting);
    if (options.names.size() == 1) {
        return writePicture(options.names.front(), options);
    }
    bool allWell = true;
    for (const std::string& name : options.names) {
        allWell = writePictureApart(name, options) && allWell;
    }
    return allWell;
}

/// The screens that the patterns name; nothing when one of them names none.
std::optional<std::vector<std::string>> expand(const std::vector<std::string>& patterns) {
    std::vector<std::string> names;
    for (const std::string& pattern : patterns) {
        const std::size_t before = names.size();
        for (const auto& [name, setUp] : GalleryScreen::all()) {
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
    options.names = *names;
    if (options.list) {
        for (const std::string& name : options.names) {
            fmt::print("{}\n", name);
        }
        return EXIT_SUCCESS;
    }
    if (!options.output.empty()) {
        return writePictures(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (options.names.size() != 1) {
        logError("Name one screen to open, or give --out or --list");
        return EXIT_FAILURE;
    }
    Viewer viewer(options);
    return Director::shared().run(
        viewer, {options.names.front(), options.stage.width, options.stage.height});
}

} // namespace
} // namespace grumbleton

int main(int argumentCount, char** arguments) {
    grumbleton::Options options;
    std::vector<int> size{options.stage.width, options.stage.height};
    CLI::App command("Shows the game's screens with sample data, in a window or as pictures.");
    command.add_option("names", options.names, "Screens; 'shop*' means all that begin so");
    command.add_flag("--list", options.list, "Print the screens' names");
    command.add_option("--out", options.output, "Write NAME.png here, with no display")
        ->type_name("DIR");
    command.add_flag("--tree", options.tree, "With --out, also print each screen's nodes");
    command.add_flag("--check", options.check,
                     "With --out, also fail on words outside their panel, their button or the "
                     "window, and on words that overlap");
    command.add_option("--size", size, "Pixels, 1024x768 by default")
        ->type_name("WxH")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(64, 8192));
    command.add_option("--language", options.stage.language, "A language folder, en by default");
    CLI11_PARSE(command, argumentCount, arguments);
    options.stage.width = size[0];
    options.stage.height = size[1];
    return grumbleton::run(std::move(options));
}
