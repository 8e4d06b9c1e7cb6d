// What each screen of the gallery costs once its entrance is over and nobody touches it: the
// processor time of every thread at the frame loop's own pace, the share of frames drawn and the
// windows drawn a frame, one line a screen, the dearest first. QUIET_SCREENS names the screens
// as the gallery does ("shop*" for all that begin so, several apart by spaces; all by default),
// QUIET_SECONDS how long each is measured (3) and QUIET_PARTS how many run side by side (1):
// the processor time is each one's own, but the renderer's threads then share the cores. "seen"
// is the share of the window that looks different at the end than at the start of the rest.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/Frames.h"
#include "bench/LeanFrames.h"
#include "engine/render/Image.h"
#include "engine/window/Display.h"
#include "gallery/Gallery.h"

namespace grumbleton {
namespace {

/// The entrance of every screen is over by then: the longest slides in over about a second.
constexpr float kEntranceSeconds = 3;

struct Rest {
    std::string name;
    bench::Load load;
    double windows = 0; ///< The mean area drawn a frame, in windows, counting frames not drawn.
    /// The share of the window whose pixels differ between the first and the last frame, the scene
    /// drawn whole each time: where it is nothing, the frames drawn showed nothing new.
    double seen = 0;
    bool measured = false;
};

int envInteger(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::max(1, std::atoi(value)) : otherwise;
}

std::vector<std::string> screensNamed() {
    const char* named = std::getenv("QUIET_SCREENS");
    std::istringstream patterns(named != nullptr ? named : "*");
    std::vector<std::string> names;
    for (std::string pattern; patterns >> pattern;) {
        for (const auto& [name, setUp] : GalleryScreen::all()) {
            const bool matches = pattern.ends_with('*')
                                     ? name.starts_with(pattern.substr(0, pattern.size() - 1))
                                     : name == pattern;
            if (matches && std::ranges::find(names, name) == names.end()) {
                names.push_back(name);
            }
        }
    }
    return names;
}

double shareDiffering(const Image& one, const Image& other) {
    if (one.width() != other.width() || one.height() != other.height() || one.isEmpty()) {
        return 1;
    }
    const std::size_t pixels = static_cast<std::size_t>(one.width()) * one.height();
    std::size_t differing = 0;
    for (std::size_t each = 0; each < pixels; ++each) {
        const Rgba a = one.data()[each];
        const Rgba b = other.data()[each];
        differing += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
    }
    return static_cast<double>(differing) / static_cast<double>(pixels);
}

/// Opens the screen in the window, waits out its entrance, and measures it at the loop's pace.
Rest measureAtRest(benchmark::State& state, const std::string& name, int frames) {
    Rest rest{name, {}, 0, false};
    inWindow(state, [&] {
        Harness stage;
        try {
            prepareSampleGame(stage);
            GalleryScreen::all().at(name)(stage);
        } catch (const std::exception&) {
            return;
        }
        stage.wait(kEntranceSeconds);
        Director::shared().presentIfChanged();
        const Image first = stage.capture();
        const double window = static_cast<double>(winWidth()) * winHeight();
        double area = 0;
        rest.load = bench::atPace(frames, [&](int) -> std::optional<double> {
            stage.step();
            if (!Director::shared().presentIfChanged()) {
                return std::nullopt;
            }
            const double drawn = Director::shared().getDisplay()->getAreaDrawn() / window;
            area += drawn;
            return drawn;
        });
        rest.windows = area / frames;
        rest.seen = shareDiffering(first, stage.capture());
        rest.measured = true;
    });
    return rest;
}

/// Each screen in a process of its own, since screens change process-wide data; the child
/// writes its figures into a pipe.
struct Child {
    pid_t pid = -1;
    int pipe = -1;
    std::string name;
};

Child start(benchmark::State& state, const std::string& name, int frames) {
    int ends[2];
    if (::pipe(ends) != 0) {
        return {};
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(ends[0]);
        const Rest rest = measureAtRest(state, name, frames);
        const std::string line =
            rest.measured
                ? std::to_string(rest.load.cores) + " " + std::to_string(rest.load.drawn) + " " +
                      std::to_string(rest.windows) + " " + std::to_string(rest.load.pace) + " " +
                      std::to_string(rest.seen)
                : std::string("-");
        std::ignore = ::write(ends[1], line.data(), line.size());
        ::_exit(EXIT_SUCCESS);
    }
    ::close(ends[1]);
    return {pid, ends[0], name};
}

Rest finish(const Child& child) {
    Rest rest{child.name, {}, 0, false};
    std::string line;
    char buffer[256];
    for (ssize_t read = 0; (read = ::read(child.pipe, buffer, sizeof buffer)) > 0;) {
        line.append(buffer, static_cast<std::size_t>(read));
    }
    ::close(child.pipe);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    std::istringstream figures(line);
    rest.measured = static_cast<bool>(figures >> rest.load.cores >> rest.load.drawn >>
                                      rest.windows >> rest.load.pace >> rest.seen);
    return rest;
}

void quietScreens(benchmark::State& state) {
    const int frames =
        envInteger("QUIET_SECONDS", 3) * static_cast<int>(std::chrono::seconds(1) / kFrameDuration);
    const int parts = envInteger("QUIET_PARTS", 1);
    const std::vector<std::string> names = screensNamed();
    for ([[maybe_unused]] auto run : state) {
        std::vector<Rest> rests;
        std::vector<Child> running;
        for (std::size_t next = 0; next < names.size() || !running.empty();) {
            while (next < names.size() && static_cast<int>(running.size()) < parts) {
                running.push_back(start(state, names[next++], frames));
            }
            rests.push_back(finish(running.front()));
            running.erase(running.begin());
        }
        std::ranges::sort(rests, [](const Rest& one, const Rest& other) {
            return one.load.cores > other.load.cores;
        });
        std::printf("%-44s %7s %7s %8s %6s %7s\n", "At rest", "cores", "drawn", "windows", "pace",
                    "seen");
        int failed = 0;
        for (const Rest& rest : rests) {
            if (!rest.measured) {
                ++failed;
                std::printf("%-44s not measured: its set-up failed\n", rest.name.c_str());
                continue;
            }
            std::printf("%-44s %7.3f %7.3f %8.3f %6.2f %7.4f\n", rest.name.c_str(), rest.load.cores,
                        rest.load.drawn, rest.windows, rest.load.pace, rest.seen);
        }
        state.counters["screens"] = static_cast<double>(rests.size());
        state.counters["not_measured"] = failed;
    }
}
BENCHMARK(quietScreens)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace grumbleton
