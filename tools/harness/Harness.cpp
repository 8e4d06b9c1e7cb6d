/*
 * Runs the shared engine one frame at a time on a clock that moves only when step moves it. The
 * constructor sets up the process-wide singletons in order and enters an empty scene; the
 * destructor resets the director, settings and clock again. Input methods hand one event to the
 * touch dispatcher or keyboard and then step, so the game has reacted by the time they return. The
 * searches all walk the visible tree through visibleNodes, while describe prints hidden nodes as
 * well.
 */
#include "harness/Harness.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "base/Random48.h"
#include "base/ResourceMisses.h"
#include "base/SearchPaths.h"
#include "base/SettingsStore.h"
#include "harness/ClassName.h"

namespace grumbleton {

using namespace engine;
namespace fs = std::filesystem;

namespace {

int framesIn(float seconds) {
    // Rounds up to whole frames, less a hundredth of a frame for float error: a quotient of
    // 18.000002 gives 18, not 19, while 18.5 gives 19. Zero seconds gives no frames.
    return static_cast<int>(std::ceil(seconds / kFrameSeconds - 0.01f));
}

/// A folder of the resource set and those directly in it.
void appendFolders(std::vector<fs::path>& folders, const fs::path& parent) {
    // Directory iteration has no fixed order, so the newly added part is sorted to keep the search
    // order the same on every machine. Folders added by earlier calls keep their place in front.
    const auto first = std::ssize(folders);
    folders.push_back(parent);
    // With an error code, a missing folder makes an empty iteration instead of an exception; the
    // parent itself is still listed.
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(packagedResourceRoot() / parent, absent)) {
        if (entry.is_directory()) {
            folders.push_back(parent / entry.path().filename());
        }
    }
    std::sort(folders.begin() + first, folders.end());
}

// A hidden node cuts off its whole subtree, even children that are themselves marked visible.
// Parents are added before their children, which the searches rely on when they take the last
// match.
void collectVisible(Node& node, std::vector<Node*>& nodes) {
    if (node.isVisible()) {
        nodes.push_back(&node);
        for (Node* child : node.getChildren()) {
            collectVisible(*child, nodes);
        }
    }
}

void describeTree(const Node& node, std::size_t depth, std::string& lines) {
    const Rect box = node.getWorldBoundingBox();
    lines += fmt::format("{}{} at ({:.0f}, {:.0f}) {:.0f}x{:.0f}", std::string(2 * depth, ' '),
                         classNameOf(node), box.center().x, box.center().y, box.size.width,
                         box.size.height);
    if (node.getTag() != kNoTag) {
        lines += fmt::format(" tag {}", node.getTag());
    }
    if (node.isTouchEnabled()) {
        lines += fmt::format(" touch {}", node.getTouchPriority());
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        lines += " " + sprite->getPictureName();
    }
    if (const std::string text = node.getDisplayedText(); !text.empty()) {
        lines += fmt::format(" \"{}\"{}\n", text, node.isVisible() ? "" : " hidden");
        return; // Its children are glyphs.
    }
    lines += node.isVisible() ? "\n" : " hidden\n";
    for (const Node* child : node.getChildren()) {
        describeTree(*child, depth + 1, lines);
    }
}

} // namespace

Harness::Harness(const HarnessOptions& options) {
    Director& director = Director::shared();
    // SDL takes these from the environment when it starts, so they are set before the director
    // does anything. The dummy driver plays no sound, and interrupt signals keep their usual
    // effect on the process.
    if (!director.hasWindow()) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    }
    director.reset();
    director.setFrameSize(options.width, options.height);
    // The clock is a member of this harness, so the destructor has to uninstall it before the
    // member goes away.
    Clock::install(&clock_);
    // A fixed seed gives each new harness the same sequence of random numbers.
    Random48::shared().seed(1);
    SearchPaths::shared().setRoot(packagedResourceRoot());
    SearchPaths::shared().setWritablePath(dataFolder());
    SettingsStore::shared().open(dataFolder() / "settings.plist");
    useLanguage(options.language);
    takeResourceMisses();
    // This already runs a frame, so the clock, search paths, settings and language must all be in
    // place by now.
    runScene(Scene::create());
}

// The members still exist while this body runs, so the director is reset and the settings store
// reopened elsewhere before the clock and the temporary folder are destroyed.
Harness::~Harness() {
    Director::shared().reset();
    SettingsStore::shared().open({});
    Clock::install(nullptr);
}

// Builds the whole list anew, so a second call drops the former language. For "en" the order is
// android, android/common with its subfolders, then android/en with its subfolders.
void Harness::useLanguage(std::string_view language) {
    language_ = language;
    std::vector<fs::path> folders{"android"};
    appendFolders(folders, "android/common");
    appendFolders(folders, fs::path("android") / language);
    SearchPaths::shared().setSearchPaths(std::move(folders));
}

Scene* Harness::scene() const {
    return Director::shared().getRunningScene();
}

void Harness::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Time moves first, so the hook, the window events and the frame itself all see the same
        // new time.
        clock_.advance(kFrameDuration);
        if (frameHook_) {
            frameHook_();
        }
        Director::shared().handOnWindowEvents();
        Director::shared().step();
    }
}

void Harness::wait(float seconds) {
    step(framesIn(seconds));
}

bool Harness::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last. With two frames
    // allowed it is tested up to three times, and one that already holds costs no frame.
    for (int framesLeft = framesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        step();
    }
    return true;
}

void Harness::press(Point location) {
    // Remembered because release takes no location and lifts the finger where it was last put.
    finger_ = location;
    TouchDispatcher::shared().touchBegan(location);
    step();
}

void Harness::slideTo(Point location) {
    finger_ = location;
    TouchDispatcher::shared().touchMoved(location);
    step();
}

void Harness::release() {
    TouchDispatcher::shared().touchEnded(finger_);
    step();
}

void Harness::tap(Point location) {
    // Takes two frames: one after the press, none for the zero wait, and one after the release.
    hold(location, 0);
}

void Harness::tapText(std::string_view text) {
    const Node* node = findByText(text);
    if (node == nullptr) {
        throw std::runtime_error(fmt::format("Nothing shows \"{}\" in\n{}", text, describe()));
    }
    tap(node);
}

void Harness::hold(Point location, float seconds) {
    press(location);
    wait(seconds);
    release();
}

void Harness::drag(Point from, Point to, float seconds) {
    // At least one move is needed, as the count is also the divisor below. With four frames the
    // finger moves to 1/4, 1/2, 3/4 and then exactly to the end; zero seconds jumps there in one
    // move.
    const int frames = std::max(1, framesIn(seconds));
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        slideTo(from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
    }
    release();
}

void Harness::turnWheel(Point location, float notchesUp) {
    TouchDispatcher::shared().wheelTurned(location, {0, notchesUp});
    step();
}

void Harness::type(std::string_view text) {
    Keyboard::shared().textTyped(text);
    step();
}

void Harness::pressKey(Key key) {
    Keyboard::shared().keyPressed(key);
    step();
}

Point Harness::centerOf(const Node* node) {
    if (node == nullptr) {
        throw std::invalid_argument("The node to touch was not found");
    }
    return node->convertToWorldSpace(node->getContentCenter());
}

std::vector<Node*> Harness::visibleNodes(Node* root) const {
    std::vector<Node*> nodes;
    collectVisible(root != nullptr ? *root : *scene(), nodes);
    return nodes;
}

Node* Harness::findByText(std::string_view text, Node* root) const {
    const auto equals = [text](const Node& node) { return node.getDisplayedText() == text; };
    const auto contains = [text](const Node& node) {
        return node.getDisplayedText().find(text) != std::string::npos;
    };
    // An exact match wins even over a containing one drawn later: "Play" finds the node showing
    // "Play" although "Play again" lies in front.
    Node* exact = findIf(equals, root);
    return exact != nullptr ? exact : findIf(contains, root);
}

Sprite* Harness::findByPicture(std::string_view name, Node* root) const {
    return findIf<Sprite>([name](const Sprite& sprite) { return sprite.getPictureName() == name; },
                          root);
}

std::vector<std::string> Harness::visibleTexts(Node* root) const {
    std::vector<std::string> texts;
    for (const Node* node : visibleNodes(root)) {
        if (std::string text = node->getDisplayedText(); !text.empty()) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

std::string Harness::describe(Node* root) const {
    std::string lines;
    describeTree(root != nullptr ? *root : *scene(), 0, lines);
    return lines;
}

Image Harness::capture() {
    return Director::shared().capture();
}

bool Harness::savePng(const fs::path& file) {
    return capture().savePng(file);
}

} // namespace grumbleton
