#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "engine/scene/Layer.h"

namespace grumbleton::engine {

class Display;
class Image;

inline constexpr float kDesignHeight = 768;
/// Every frame advances the game by exactly this many seconds.
inline constexpr float kFrameSeconds = 0.025f;
inline constexpr std::chrono::milliseconds kFrameDuration{25};

/// The program, as the Director sees it.
class Application {
public:
    virtual ~Application() = default;

    /// The window exists and its size is known: start the first scene. False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    /// Called before the last scene is destroyed.
    virtual void applicationWillTerminate() {}
};

struct WindowOptions {
    std::string title = "Grumbleton";
    int width = 1024;
    int height = 768;
    bool fullscreen = false;
};

/// Owns the running scene and the frame loop. A frame is: input, a pending change of scene,
/// actions, timers, drawing, and the release of nodes that nothing holds.
class Director {
public:
    static Director& shared();

    /// Opens the window and runs frames until `end`, the close button, SIGTERM or SIGINT. Returns
    /// the process's exit code; without a window it prints one line saying what to do.
    int run(Application& application, const WindowOptions& options);
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }

    /// The design space: 768 high, and from 1024 (4:3) to 1792 (21:9) wide.
    Size getWinSize() const { return winSize_; }
    /// Sets the design space from a window's pixels, which is also the size of a capture. `run`
    /// does this by itself.
    void setFrameSize(int width, int height);

    /// Null before the first scene's first frame.
    Scene* getRunningScene() const { return runningScene_; }
    /// Also starts the first scene. Takes effect at the start of the next frame: the old scene
    /// exits and is destroyed, then the new one enters.
    void replaceScene(Scene* scene);

    /// While stopped, frames do nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    /// What minimising and restoring the window do. Repeats are ignored.
    void enterBackground();
    void enterForeground();
    /// Whom those two tell when the frames are stepped by hand.
    void setApplication(Application* application) { application_ = application; }

    /// Runs `task` at the start of the next frame. The only operation for other threads.
    void runOnMainThread(std::function<void()> task);

    /// Runs one frame without drawing. Needs no display.
    void step();
    /// What the frame loop does before its steps: hands on what has happened in the window, or in
    /// the off-screen stand-in once it is open, and empties its queue. For frames run by hand.
    void handOnWindowEvents();
    /// Shows the running scene in the window when anything drawn has changed since it was last
    /// shown (see Changes), which is what the frame loop does after its steps. True when it drew.
    bool presentIfChanged();
    std::uint64_t getFrameCount() const { return frameCount_; }
    /// Draws the running scene off screen; empty when OpenGL is not to be had.
    Image capture();
    /// Of the last frame drawn or captured.
    int getDrawCallCount() const;
    /// The window, or an off-screen stand-in opened on first use; null when there is no OpenGL.
    Display* getDisplay();
    bool hasWindow() const;

    /// Drops unused frames and textures, and runs the purge hooks.
    void purgeCachedData();
    /// For caches of other engine modules. Hooks stay for the life of the process.
    void addPurgeHook(std::function<void()> hook);
    void addResetHook(std::function<void()> hook);
    /// Destroys the scenes, forgets every timer, action, observer and cache (through both kinds of
    /// hook), and returns to the state at start.
    void reset();

private:
    friend class Singleton<Director>;

    Director();
    ~Director();

    void runFrames();
    void runTasks();
    void switchScene();
    void dropRunningScene();

    Application* application_ = nullptr;
    std::unique_ptr<Display> display_;
    bool displayFailed_ = false;
    Size winSize_{1024, 768};
    Size frameSize_{1024, 768};
    Ref<Scene> runningScene_;
    Ref<Scene> nextScene_;
    bool animating_ = true;
    bool inBackground_ = false;
    bool ending_ = false;
    std::uint64_t frameCount_ = 0;
    std::vector<std::function<void()>> purgeHooks_;
    std::vector<std::function<void()>> resetHooks_;
    std::mutex tasksMutex_;
    std::vector<std::function<void()>> tasks_;
};

Size winSize();
float winWidth();
float winHeight();
Point winCenter();

} // namespace grumbleton::engine
