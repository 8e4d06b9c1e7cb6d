// The floor under `leanClient`: what the software renderer costs merely to change the pixels that
// the lobby and the eight-seat battle change, each drawn once, and nothing more. Each screen is
// first run as `leanClient` runs it, in the same order, while the boxes that the display drew again
// and sent to the window are kept, frame by frame. Those frames are then played again on the same
// window at the same pace: each box filled once into the picture kept in the window's back buffer,
// and the boxes sent to the window as the display sends them. `floor` fills each box with one
// opaque quad of a plain colour that changes every frame, unblended; `art` with one quad of a
// picture like the room's, a third of it translucent, at a texel a pixel, blended as the engine
// blends, its tint changing every frame: the price of a pixel of art drawn once. Each is reported
// in the units of `leanClient` beside the real figure of the same run, and a table on the output
// gives what each recording draws, the price of a window and of a frame that draws next to nothing,
// so that each floor can be checked by hand. With FLOOR_EVERY_FRAME set, every frame recorded is
// listed with its boxes. With FLOOR_PIXELS set, the boxes kept are the squares of 16 pixels in
// which the window's picture changed, read back after every frame (see `recordInto`).

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/Battles.h"
#include "bench/Frames.h"
#include "bench/LeanFrames.h"
#include "bench/LobbyVisit.h"
#include "bench/TestDrawing.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/window/Display.h"
#include "engine/window/WindowParts.h"

namespace grumbleton {
namespace {

using namespace bench;
using Wall = std::chrono::steady_clock;

/// What the display drew again in a frame and sent to the window.
struct DrawnFrame {
    bool shown = false;
    std::vector<PixelBox> filled; ///< Where it drew into the picture kept, in pixels.
    std::vector<PixelBox> sent;   ///< What it sent to the window.
    double windowsDrawn = 0;      ///< What the renderer drew for it, every layer, in windows.
};

using Recording = std::vector<DrawnFrame>;

double pixelsIn(const std::vector<PixelBox>& boxes) {
    double pixels = 0;
    for (const PixelBox& box : boxes) {
        pixels += static_cast<double>(box[2] - box[0]) * (box[3] - box[1]);
    }
    return pixels;
}

double windowPixels() {
    const Size pixels = Director::shared().getDisplay()->getPixelSize();
    return static_cast<double>(pixels.width) * pixels.height;
}

/// The side of the squares of pixels by which FLOOR_PIXELS tells where the picture changed.
constexpr int kSquare = 16;

/// The squares where `now` differs from `before` in any pixel, each row's runs of them as one box,
/// which grows down over the runs of the same width right below it; from the bottom left, where
/// both pictures are read top row first.
std::vector<PixelBox> squaresChanged(const Image& before, const Image& now) {
    const int width = now.width();
    const int height = now.height();
    if (before.width() != width || before.height() != height) {
        return {{0, 0, width, height}};
    }
    std::vector<PixelBox> boxes;
    for (int top = 0; top < height; top += kSquare) {
        const int rows = std::min(kSquare, height - top);
        const auto add = [&](int left, int right) {
            const auto above = std::ranges::find_if(boxes, [&](const PixelBox& box) {
                return box[0] == left && box[2] == right && box[1] == height - top;
            });
            if (above != boxes.end()) {
                (*above)[1] = height - top - rows;
            } else {
                boxes.push_back({left, height - top - rows, right, height - top});
            }
        };
        int run = -1;
        for (int left = 0; left < width; left += kSquare) {
            const auto bytes =
                sizeof(Rgba) * static_cast<std::size_t>(std::min(kSquare, width - left));
            bool differs = false;
            for (int row = top; row < top + rows && !differs; ++row) {
                const std::size_t first = static_cast<std::size_t>(row) * width + left;
                differs = std::memcmp(before.data() + first, now.data() + first, bytes) != 0;
            }
            if (differs && run < 0) {
                run = left;
            } else if (!differs && run >= 0) {
                add(run, left);
                run = -1;
            }
        }
        if (run >= 0) {
            add(run, width);
        }
    }
    return boxes;
}

/// Keeps, after each frame, what the display drew again and sent. With FLOOR_PIXELS set, what
/// is kept instead is where the picture kept for the window changed, in squares of `kSquare`
/// pixels, to be filled and sent; a frame in which no pixel changed is kept as one not shown. The
/// picture is then read after every frame shown, which the real figures include.
FrameNote recordInto(Recording& recording) {
    const bool byPixels = std::getenv("FLOOR_PIXELS") != nullptr;
    auto before = std::make_shared<Image>(
        byPixels ? Director::shared().getDisplay()->getShownPicture() : Image());
    return [&recording, byPixels, before](bool shown) {
        const Display& display = *Director::shared().getDisplay();
        DrawnFrame frame{.shown = shown};
        if (shown && byPixels) {
            Image now = display.getShownPicture();
            frame.filled = squaresChanged(*before, now);
            frame.sent = frame.filled;
            frame.shown = !frame.filled.empty();
            *before = std::move(now);
        } else if (shown) {
            const Size pixels = display.getPixelSize();
            const auto& areas = display.getDrawnAreas();
            for (const Rect& area : areas.value_or(std::vector<Rect>{Rect{Point{}, winSize()}})) {
                frame.filled.push_back(pixelBoxOf(area, winSize(), pixels));
            }
            frame.sent = display.getShownBoxes();
        }
        if (shown) {
            frame.windowsDrawn =
                display.getAreaDrawn() / (static_cast<double>(winWidth()) * winHeight());
        }
        recording.push_back(std::move(frame));
    };
}

/// `frames` frames that each draw `box` and send it.
Recording everyFrameDraws(const PixelBox& box, int frames) {
    return Recording(static_cast<std::size_t>(frames),
                     DrawnFrame{.shown = true, .filled = {box}, .sent = {box}});
}

enum class Quad { Plain, Art };

constexpr const char* kFragmentHead =
    "precision highp float; uniform sampler2D u_texture; varying vec4 v_color; "
    "varying vec2 v_texCoord; void main() { ";

/// Plays recorded frames again into the window's back buffer, where the display keeps its picture,
/// with programs and a picture of its own; the display draws the whole window at its next frame.
class Replay {
public:
    Replay()
        : parts_(WindowParts::find(SDL_GL_GetCurrentWindow())),
          size_(Director::shared().getDisplay()->getPixelSize()),
          plain_(buildSpriteProgram(kFragmentHead + std::string("gl_FragColor = v_color; }"))),
          art_(buildSpriteProgram(
              kFragmentHead +
              std::string("gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }"))) {
        const int width = static_cast<int>(size_.width);
        const int height = static_cast<int>(size_.height);
        glGenTextures(1, &picture_);
        glBindTexture(GL_TEXTURE_2D, picture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        const std::vector<Rgba> pixels = roomLikePixels(width, height);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    }
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;
    ~Replay() {
        glDeleteTextures(1, &picture_);
        glDeleteProgram(plain_);
        glDeleteProgram(art_);
        Director::shared().getDisplay()->showWholeNext();
    }

    /// Whether the window shows parts of its back buffer, as the display then keeps its picture
    /// there and sends only what it drew again.
    bool canShow() const { return parts_.canShowParts(); }

    /// A pixel of the back buffer, from its bottom left.
    static Rgba pixelAt(int x, int y) {
        GraphicsDevice::bindFramebuffer(0);
        Rgba pixel;
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel;
    }

    /// Fills each box of `frame` once with one quad, and sends the boxes the display sent; gives
    /// the area filled, in windows.
    double show(const DrawnFrame& frame, Quad quad, int number) {
        GraphicsDevice::bindFramebuffer(0);
        glViewport(0, 0, static_cast<GLsizei>(size_.width), static_cast<GLsizei>(size_.height));
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        const Rgba color = quad == Quad::Plain ? Rgba{90 + number % 2, 60, 30, 255}
                                               : Rgba{255 - number % 2, 255, 255, 255};
        corners_.clear();
        for (const PixelBox& box : frame.filled) {
            const auto at = [&](int x, int y) {
                return Corner{static_cast<float>(x), static_cast<float>(y),
                              static_cast<float>(x) / size_.width,
                              static_cast<float>(y) / size_.height, color};
            };
            corners_.insert(corners_.end(),
                            {at(box[0], box[1]), at(box[2], box[1]), at(box[0], box[3]),
                             at(box[0], box[3]), at(box[2], box[1]), at(box[2], box[3])});
        }
        if (!corners_.empty()) {
            const GLuint program = quad == Quad::Plain ? plain_ : art_;
            glUseProgram(program);
            glUniform2f(glGetUniformLocation(program, "u_worldSize"), size_.width, size_.height);
            if (quad == Quad::Plain) {
                glDisable(GL_BLEND);
            } else {
                glBindTexture(GL_TEXTURE_2D, picture_);
                glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            }
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &corners_[0].x);
            glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner),
                                  &corners_[0].color);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &corners_[0].u);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
            glEnable(GL_BLEND);
        }
        parts_.show(frame.sent);
        return pixelsIn(frame.filled) / (static_cast<double>(size_.width) * size_.height);
    }

private:
    struct Corner {
        float x, y, u, v;
        Rgba color;
    };

    WindowParts parts_;
    Size size_;
    GLuint plain_;
    GLuint art_;
    GLuint picture_ = 0;
    std::vector<Corner> corners_;
};

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The recorded frames played again one after another, as `costOfFrames` presents them.
FrameCost replayFrames(Replay& replay, const Recording& recording, Quad quad) {
    std::vector<double> taken;
    FrameCost cost;
    const auto frames = static_cast<double>(recording.size());
    const double processorStart = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
    for (std::size_t frame = 0; frame < recording.size(); ++frame) {
        const auto start = Wall::now();
        const double drawn = recording[frame].shown
                                 ? replay.show(recording[frame], quad, static_cast<int>(frame))
                                 : 0;
        taken.push_back(std::chrono::duration<double, std::milli>(Wall::now() - start).count());
        cost.drawCalls = std::max(cost.drawCalls, drawn > 0 ? 1 : 0);
        cost.windowsDrawn = std::max(cost.windowsDrawn, drawn);
        cost.meanWindowsDrawn += drawn / frames;
    }
    glFinish();
    cost.milliseconds = median(taken);
    cost.processorMilliseconds = (secondsOn(CLOCK_PROCESS_CPUTIME_ID) - processorStart) * 1e3 /
                                 static_cast<double>(recording.size());
    cost.meanRedrawn = cost.meanWindowsDrawn;
    return cost;
}

/// The recorded frames played again at the frame loop's pace, as `loadOf` runs them.
Load replayAtPace(Replay& replay, const Recording& recording, Quad quad) {
    return atPace(static_cast<int>(recording.size()), [&](int frame) -> std::optional<double> {
        if (!recording[static_cast<std::size_t>(frame)].shown) {
            return std::nullopt;
        }
        return replay.show(recording[static_cast<std::size_t>(frame)], quad, frame);
    });
}

/// What a recording draws, for the table and to check a floor by hand.
struct Drawn {
    int frames = 0;
    int shown = 0;
    double changed = 0; ///< Windows filled, in all.
    double drawn = 0;   ///< Windows the renderer drew for them, every layer, in all.
};

Drawn drawnIn(const std::string& name, const Recording& recording) {
    const bool everyFrame = std::getenv("FLOOR_EVERY_FRAME") != nullptr;
    Drawn drawn{.frames = static_cast<int>(recording.size())};
    for (std::size_t index = 0; index < recording.size(); ++index) {
        const DrawnFrame& frame = recording[index];
        drawn.shown += frame.shown ? 1 : 0;
        drawn.changed += pixelsIn(frame.filled) / windowPixels();
        drawn.drawn += frame.windowsDrawn;
        if (everyFrame && frame.shown) {
            std::printf("%s frame %zu: %.4f windows changed, %.4f drawn, boxes", name.c_str(),
                        index, pixelsIn(frame.filled) / windowPixels(), frame.windowsDrawn);
            for (const PixelBox& box : frame.filled) {
                std::printf(" %d,%d to %d,%d", box[0], box[1], box[2], box[3]);
            }
            std::printf("\n");
        }
    }
    return drawn;
}

struct Prices {
    double window = 0;    ///< Of a window filled by the plain quad, and sent, in ms.
    double artWindow = 0; ///< The same with the quad of art.
    double frame = 0;     ///< Of a frame that fills and sends 16 x 16 pixels, plain.
};

/// One screen's recording, its floor and its art beside its real figure, at the loop's pace or
/// with every frame presented; a line of the table on the output.
void replayPaced(benchmark::State& state, Replay& replay, const std::string& name,
                 const Recording& recording, const Load& real, const Prices& prices) {
    const Load floor = replayAtPace(replay, recording, Quad::Plain);
    const Load art = replayAtPace(replay, recording, Quad::Art);
    report(state, (name + "_floor").c_str(), floor);
    report(state, (name + "_art").c_str(), art);
    const Drawn drawn = drawnIn(name + " at pace", recording);
    const double seconds = drawn.frames * std::chrono::duration<double>(kFrameDuration).count();
    state.counters[name + "_floor_windows_a_second"] = drawn.changed / seconds;
    std::printf(
        "%-14s at pace: %3d of %3d frames drawn, %7.3f windows changed (%.3f a frame drawn, %.3f "
        "a second; the renderer drew %.3f a second); cores: real %.4f, floor %.4f, art %.4f; by "
        "hand %.4f\n",
        name.c_str(), drawn.shown, drawn.frames, drawn.changed,
        drawn.shown > 0 ? drawn.changed / drawn.shown : 0, drawn.changed / seconds,
        drawn.drawn / seconds, real.cores, floor.cores, art.cores,
        (drawn.changed * prices.window + drawn.shown * prices.frame) / seconds / 1e3);
}

void replayPresented(benchmark::State& state, Replay& replay, const std::string& name,
                     const Recording& recording, const FrameCost& real, const FrameCost& fill,
                     const Prices& prices) {
    const FrameCost floor = replayFrames(replay, recording, Quad::Plain);
    const FrameCost art = replayFrames(replay, recording, Quad::Art);
    report(state, (name + "_floor").c_str(), floor, fill);
    report(state, (name + "_art").c_str(), art, fill);
    const Drawn drawn = drawnIn(name, recording);
    state.counters[name + "_floor_frames_drawn"] = drawn.shown;
    std::printf(
        "%-14s presented: %3d of %3d frames drawn, %7.3f windows changed (%.3f a frame drawn; the "
        "renderer drew %.3f a frame drawn); ms a frame: real %.2f, floor %.2f, art %.2f, by hand "
        "%.2f; in fills of %.2f ms: real %.2f, floor %.2f, art %.2f\n",
        name.c_str(), drawn.shown, drawn.frames, drawn.changed,
        drawn.shown > 0 ? drawn.changed / drawn.shown : 0,
        drawn.shown > 0 ? drawn.drawn / drawn.shown : 0, real.processorMilliseconds,
        floor.processorMilliseconds, art.processorMilliseconds,
        (drawn.changed * prices.window + drawn.shown * prices.frame) / drawn.frames,
        fill.processorMilliseconds, real.processorMilliseconds / fill.processorMilliseconds,
        floor.processorMilliseconds / fill.processorMilliseconds,
        art.processorMilliseconds / fill.processorMilliseconds);
}

void leanFloor(benchmark::State& state) {
    inWindow(state, [&state] {
        for ([[maybe_unused]] auto run : state) {
            const FrameCost fill = bareFill();
            report(state, "fill", fill, fill);
            Recording still, turning, stillFrames, turningFrames, held, battle;
            Load stillLoad, turningLoad, heldLoad;
            FrameCost stillCost, turningCost, battleCost;
            {
                Visit visit;
                visit.wait(3);
                const int opening = frontSign(visit);
                stillLoad = loadOf(
                    visit, [] {}, recordInto(still));
                turningLoad = loadOf(visit, turnTheCarousel(visit), recordInto(turning));
                stillCost = costOfFrames(visit, kMeasuredFrames, {}, recordInto(stillFrames));
                turningCost = costOfFrames(visit, kMeasuredFrames, turnTheCarousel(visit),
                                           recordInto(turningFrames));
                bringSignBack(visit, opening);
                visit.holdStill();
                visit.wait(3);
                heldLoad = loadOf(
                    visit, [] {}, recordInto(held));
            }
            {
                Harness stage;
                bench::startEightSeatBattle(stage);
                battleCost = costOfFrames(stage, 2 * kMeasuredFrames, {}, recordInto(battle));
            }
            report(state, "lobby", stillLoad);
            report(state, "turning_lobby", turningLoad);
            report(state, "held_lobby", heldLoad);
            report(state, "lobby", stillCost, fill);
            report(state, "turning_lobby", turningCost, fill);
            report(state, "battle", battleCost, fill);

            Replay replay;
            if (!replay.canShow()) {
                state.SkipWithError("the floor needs a window that shows parts of its picture");
                return;
            }
            const Size size = Director::shared().getDisplay()->getPixelSize();
            const PixelBox whole{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
            const PixelBox small{whole[2] / 2, whole[3] / 2, whole[2] / 2 + 16, whole[3] / 2 + 16};
            // What the replay draws lands in the window's picture: a floor that drew nothing
            // would cost nothing.
            replayFrames(replay, everyFrameDraws(whole, 10), Quad::Plain);
            const Rgba plain = Replay::pixelAt(whole[2] / 2, whole[3] / 2);
            replayFrames(replay, everyFrameDraws(whole, 1), Quad::Art);
            if (!(plain == Rgba{91, 60, 30, 255}) ||
                Replay::pixelAt(whole[2] / 2, whole[3] / 2) == plain) {
                state.SkipWithError("the replay does not draw into the window's picture");
                return;
            }
            const Prices prices{
                .window = replayFrames(replay, everyFrameDraws(whole, kMeasuredFrames), Quad::Plain)
                              .processorMilliseconds,
                .artWindow =
                    replayFrames(replay, everyFrameDraws(whole, kMeasuredFrames), Quad::Art)
                        .processorMilliseconds,
                .frame = replayFrames(replay, everyFrameDraws(small, kMeasuredFrames), Quad::Plain)
                             .processorMilliseconds};
            state.counters["window_floor_cpu_ms"] = prices.window;
            state.counters["window_art_cpu_ms"] = prices.artWindow;
            state.counters["small_frame_floor_cpu_ms"] = prices.frame;
            std::printf(
                "A window filled and sent: %.2f ms plain, %.2f ms of art; a frame of 16 x "
                "16 pixels %.3f ms; the bare fill %.2f ms\n",
                prices.window, prices.artWindow, prices.frame, fill.processorMilliseconds);
            replayPaced(state, replay, "lobby", still, stillLoad, prices);
            replayPaced(state, replay, "turning_lobby", turning, turningLoad, prices);
            replayPaced(state, replay, "held_lobby", held, heldLoad, prices);
            replayPresented(state, replay, "lobby", stillFrames, stillCost, fill, prices);
            replayPresented(state, replay, "turning_lobby", turningFrames, turningCost, fill,
                            prices);
            replayPresented(state, replay, "battle", battle, battleCost, fill, prices);
        }
    });
}
BENCHMARK(leanFloor)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace grumbleton
