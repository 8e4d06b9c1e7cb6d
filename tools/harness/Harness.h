#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "base/Files.h"
#include "engine/Engine.h"

namespace grumbleton {

struct HarnessOptions {
    int width = 1024;
    int height = 768;
    /// The name of a language folder.
    std::string language = "en";
};

/// Drives the real frame loop by hand, with no window: a manual clock, a temporary data folder, the
/// baked resources and, at first, an empty scene. Nothing is drawn unless a picture is asked for.
/// Only one may exist at a time.
class Harness {
public:
    using Node = engine::Node;
    using Point = engine::Point;

    explicit Harness(const HarnessOptions& options = {});
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    virtual ~Harness();

    ManualClock& clock() { return clock_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_.path(); }
    const std::string& language() const { return language_; }
    /// Puts that language's folders and the common ones on the search paths.
    void useLanguage(std::string_view language);

    // Scenes

    engine::Scene* scene() const;
    /// Replaces the scene and runs the frame in which it enters.
    template <class T>
    T* runScene(T* next) {
        engine::Director::shared().replaceScene(next);
        step();
        return next;
    }
    /// Adds a node to the running scene, where it stands or at a position.
    template <class T>
    T* add(T* node) {
        return scene()->addChild(node);
    }
    template <class T>
    T* add(T* node, Point position) {
        return scene()->addChildAt(node, position);
    }

    // Time. A node that nothing holds is destroyed by the next frame.

    /// Each frame hands on the display's events first, as the frame loop does.
    void step(int frames = 1);
    void wait(float seconds);
    /// Runs frames until the condition holds; false when that much game time has passed first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Runs before every frame, for instance to let a server catch up.
    void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

    // Input, in world space. Each event is followed by one frame. A node stands for the middle of
    // its content, and whatever is in front gets the touch. A null node throws.

    void press(Point location);
    void slideTo(Point location);
    void release();
    void tap(Point location);
    void tap(const Node* node) { tap(centerOf(node)); }
    /// Taps the front-most visible node that shows the text; throws when there is none.
    void tapText(std::string_view text);
    void hold(Point location, float seconds);
    void hold(const Node* node, float seconds) { hold(centerOf(node), seconds); }
    void drag(Point from, Point to, float seconds = 0.25f);
    void turnWheel(Point location, float notchesUp);
    void type(std::string_view text);
    void pressKey(engine::Key key);
    static Point centerOf(const Node* node);

    // Finding visible nodes at or below `root`, which is the scene by default. Of several matches
    // the single-result forms give the one drawn last, and null when there is none.

    /// In drawing order, parents first.
    template <class T = Node>
    std::vector<T*> findAll(Node* root = nullptr) const {
        std::vector<T*> found;
        for (Node* node : visibleNodes(root)) {
            if (auto* match = dynamic_cast<T*>(node)) {
                found.push_back(match);
            }
        }
        return found;
    }
    template <class T>
    T* find(Node* root = nullptr) const {
        return findIf<T>([](const T&) { return true; }, root);
    }
    template <class T = Node, class Condition>
    T* findIf(Condition condition, Node* root = nullptr) const {
        T* last = nullptr;
        for (T* node : findAll<T>(root)) {
            last = condition(*node) ? node : last;
        }
        return last;
    }
    template <class T = Node>
    T* findByTag(int tag, Node* root = nullptr) const {
        return findIf<T>([tag](const T& node) { return node.getTag() == tag; }, root);
    }
    /// A node that shows exactly this text, else one whose text contains it.
    Node* findByText(std::string_view text, Node* root = nullptr) const;
    engine::Sprite* findByPicture(std::string_view name, Node* root = nullptr) const;
    std::vector<std::string> visibleTexts(Node* root = nullptr) const;
    /// The tree as indented lines of class, tag, place, picture and text, for failure messages.
    std::string describe(Node* root = nullptr) const;

    // Pictures

    engine::Image capture();
    bool savePng(const std::filesystem::path& file);

private:
    std::vector<Node*> visibleNodes(Node* root) const;

    ManualClock clock_;
    TemporaryFolder dataFolder_;
    std::string language_;
    std::function<void()> frameHook_;
    Point finger_;
};

} // namespace grumbleton
