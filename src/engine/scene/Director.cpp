/*
 * Runs the game in fixed steps and drives the other engine modules from one shared object. The
 * loop hands on window events, runs the steps that have come due, then draws once if something has
 * changed. Within a step, posted tasks go first, then a pending change of scene, actions and
 * timers, and last the release of objects kept for the frame. A new scene waits in its own field
 * until a step takes it up, so a callback can ask for one without losing the scene it runs in. At
 * the end everything is reset while the display is still open, and only then is the display
 * closed.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "base/Log.h"
#include "base/Memory.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Changes.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/window/Display.h"
#include "engine/window/WindowEvents.h"

namespace grumbleton::engine {

namespace {

constexpr float kNarrowestDesign = 1024;
constexpr float kWidestDesign = 1792;

/// When drawing is slow, frames are run undrawn to keep the game's pace, up to this many in a row.
constexpr int kMostFramesPerDrawing = 5;

} // namespace

Director::Director() = default;
Director::~Director() = default;

Director& Director::shared() {
    return *Singleton<Director>::getInstance();
}

int Director::run(Application& application, const WindowOptions& options) {
    keepLargeBlocksApart();
    display_.reset();
    display_ = Display::openWindow(options);
    if (!display_) {
        return EXIT_FAILURE;
    }
    const Size pixels = display_->getPixelSize();
    // The design size must be set before the application launches, because a layer takes winSize()
    // as its content size when it is built.
    setFrameSize(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    application_ = &application;
    const bool launched = application.applicationDidFinishLaunching();
    if (launched) {
        runFrames();
        application.applicationWillTerminate();
    }
    reset();
    display_.reset();
    return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Director::runFrames() {
    using Time = std::chrono::steady_clock;
    // The moment the next step belongs to; a step moves it on by 25 ms whatever the clock says. If
    // the loop wakes 60 ms after it, three quick steps run, for 0, 25 and 50 ms, and then one
    // drawing.
    auto due = Time::now();
    bool hasDrawn = false;
    dispatchWindowEvents(*display_);
    while (!ending_) {
        for (int frames = 0; frames < kMostFramesPerDrawing && due <= Time::now(); ++frames) {
            // While a scene loads, every one of these frames is a long one.
            if (isQuitPending()) {
                return;
            }
            step();
            due += kFrameDuration;
        }
        if (presentIfChanged() && !std::exchange(hasDrawn, true)) {
            logInfo("the first frame is on screen");
        }
        // A backlog of more than 125 ms is forgotten: after a stall of a second the game does not
        // race through forty steps. If the time is still in the past, the sleep below returns at
        // once.
        due = std::max(due, Time::now() - kFrameDuration * kMostFramesPerDrawing);
        std::this_thread::sleep_until(due);
        dispatchWindowEvents(*display_);
    }
}

void Director::handOnWindowEvents() {
    if (display_) {
        dispatchWindowEvents(*display_);
    }
}

bool Director::presentIfChanged() {
    // The mark of a change is asked for last, so that in the background, or without a display, it
    // is left for a later call.
    if (inBackground_ || display_ == nullptr || !Changes::take()) {
        return false;
    }
    return display_->present(runningScene_, winSize_);
}

void Director::setFrameSize(int width, int height) {
    Changes::markChanged();
    // At least one pixel each way keeps the division below from meeting a zero height. The design
    // height is fixed and the width follows the window's shape: 1920 by 1080 gives about 1365,
    // while 800 by 1000 gives 614, which is raised to 1024.
    frameSize_ = {std::max(1, width), std::max(1, height)};
    const float designWidth = kDesignHeight * frameSize_.width / frameSize_.height;
    winSize_ = {std::clamp(designWidth, kNarrowestDesign, kWidestDesign), kDesignHeight};
}

// The last call before the next step wins. A scene overtaken here has not entered, so it gets no
// exit; it is kept to the end of the frame for a caller that may still be using it. Null withdraws
// the pending change.
void Director::replaceScene(Scene* scene) {
    if (nextScene_) {
        nextScene_->keepUntilEndOfFrame();
    }
    nextScene_ = scene;
}

void Director::enterBackground() {
    if (!std::exchange(inBackground_, true)) {
        TouchDispatcher::shared().touchCancelled();
        if (application_ != nullptr) {
            application_->applicationDidEnterBackground();
        }
    }
}

void Director::enterForeground() {
    Changes::markChanged();
    if (std::exchange(inBackground_, false) && application_ != nullptr) {
        application_->applicationWillEnterForeground();
    }
}

void Director::runOnMainThread(std::function<void()> task) {
    const std::scoped_lock lock(tasksMutex_);
    tasks_.push_back(std::move(task));
}

void Director::runTasks() {
    // The list is taken out under the lock but run without it, so a task may post another without
    // a deadlock. That one lands in the new list and waits for the next step.
    std::unique_lock lock(tasksMutex_);
    const auto tasks = std::exchange(tasks_, {});
    lock.unlock();
    for (const auto& task : tasks) {
        task();
    }
}

void Director::step() {
    // Posted tasks wait too while frames are stopped, so the call that starts them again cannot
    // itself be such a task.
    if (!animating_ || inBackground_) {
        return;
    }
    ++frameCount_;
    Scheduler::shared().beginFrame();
    runTasks();
    if (nextScene_) {
        switchScene();
    }
    ActionManager::shared().update(kFrameSeconds);
    Scheduler::shared().update(kFrameSeconds);
    Object::releaseFrameObjects();
}

void Director::switchScene() {
    // The field is emptied before any hook runs, so a scene that calls replaceScene while entering
    // sets up the change for the next step. Asking for the scene that is already running does
    // nothing: it neither exits nor enters again.
    Ref<Scene> next = std::exchange(nextScene_, nullptr);
    if (next == runningScene_) {
        return;
    }
    dropRunningScene();
    if (display_) {
        display_->forgetParts();
    }
    Changes::markChanged();
    runningScene_ = std::move(next);
    Node::sendEnter(*runningScene_);
    Node::sendTransitionFinished(*runningScene_);
    // The scene has let go of the last one's pictures as it entered.
    if (display_) {
        GraphicsDevice::letGoOfLastBatch();
    }
}

void Director::dropRunningScene() {
    if (runningScene_) {
        Node::sendExit(*runningScene_);
        runningScene_->cleanup();
        runningScene_.reset();
    }
    // Objects kept for the frame go now, not at the end of the step, so the old scene's leftovers
    // do not outlast the entry of the new one.
    Object::releaseFrameObjects();
}

Image Director::capture() {
    Display* display = getDisplay();
    if (display == nullptr) {
        return {};
    }
    Image image = display->render({runningScene_}, winSize_, frameSize_, kBlack);
    // A window shows its colours whatever alpha the blending has left.
    std::for_each_n(image.data(), image.width() * image.height(),
                    [](Rgba& pixel) { pixel.a = 255; });
    return image;
}

int Director::getDrawCallCount() const {
    return display_ ? display_->getDrawCallCount() : 0;
}

Display* Director::getDisplay() {
    // A failed opening is remembered, so later calls return null without trying again.
    if (!display_ && !displayFailed_) {
        display_ = Display::openOffscreen();
        displayFailed_ = !display_;
    }
    return display_.get();
}

bool Director::hasWindow() const {
    return display_ && display_->isWindow();
}

void Director::purgeCachedData() {
    // Holders go before what they hold: a texture counts as unused when nothing but its cache
    // holds it, so hooks and sprite frames have to let go first.
    for (const auto& hook : purgeHooks_) {
        hook();
    }
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    TextureCache::shared().removeUnusedTextures();
    if (hasWindow()) {
        returnFreeMemory();
    }
}

void Director::addPurgeHook(std::function<void()> hook) {
    purgeHooks_.push_back(std::move(hook));
}

void Director::addResetHook(std::function<void()> hook) {
    resetHooks_.push_back(std::move(hook));
}

void Director::reset() {
    dropRunningScene();
    nextScene_.reset();
    Keyboard::shared().clearFocus();
    TouchDispatcher::shared().reset();
    NotificationCenter::shared().clear();
    ActionManager::shared().stopAll();
    Scheduler::shared().cancelAll();
    // These drop what was just stopped, with whatever its callbacks hold.
    ActionManager::shared().update(0);
    Scheduler::shared().beginFrame();
    for (const auto& hook : resetHooks_) {
        hook();
    }
    purgeCachedData();
    AnimationCache::shared().removeAllAnimations();
    SpriteFrameCache::shared().removeAllSpriteFrames();
    TextureCache::shared().removeAllTextures();
    Object::releaseFrameObjects();

    application_ = nullptr;
    animating_ = true;
    inBackground_ = false;
    ending_ = false;
    frameCount_ = 0;
    const WindowOptions defaults;
    setFrameSize(defaults.width, defaults.height);
    // Tasks are cleared last, which also drops those that hooks or exiting nodes posted during the
    // reset.
    const std::scoped_lock lock(tasksMutex_);
    tasks_.clear();
}

Size winSize() {
    return Director::shared().getWinSize();
}

float winWidth() {
    return winSize().width;
}

float winHeight() {
    return winSize().height;
}

Point winCenter() {
    return winSize().center();
}

} // namespace grumbleton::engine
