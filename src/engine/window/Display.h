#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"

struct SDL_Window;

namespace grumbleton::engine {

class Node;
struct WindowOptions;

/// A window of its own that tells of a failure and waits to be closed; false, at once, where no
/// window can be shown.
bool showErrorWindow(const std::string& title, const std::string& message);

/// An OpenGL ES 2 context, in a window or off screen. Only one exists at a time.
class Display {
public:
    /// Both give null after logging one line that says what to do.
    static std::unique_ptr<Display> openWindow(const WindowOptions& options);
    static std::unique_ptr<Display> openOffscreen();

    explicit Display(bool isWindow) : isWindow_(isWindow) {}
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    bool isWindow() const { return isWindow_; }
    Size getPixelSize() const;
    /// Maps a world of that size to the window's mouse coordinates, y down.
    Transform worldToWindow(Size worldSize) const;

    /// Shows the scene, which may be null, in the window: as large as fits, between black bars.
    /// Only the parts of the picture that can differ from the one shown before are drawn again
    /// (into a picture of the window's size that is kept, then copied to the window); false, with
    /// nothing done, when no part can.
    bool present(Node* scene, Size worldSize);
    /// What `present` does before it copies the picture to the window, at `pixelSize`.
    bool update(Node* scene, Size worldSize, Size pixelSize);
    /// The picture kept for the window; empty before the first.
    Image getShownPicture() const;
    /// The same into a picture of `pixelSize`.
    Image render(const std::vector<Node*>& nodes, Size worldSize, Size pixelSize, Rgba background);
    int getDrawCallCount() const { return renderer_.getDrawCallCount(); }
    /// In square points of the world; see Renderer::getAreaDrawn.
    double getAreaDrawn() const { return renderer_.getAreaDrawn(); }

private:
    bool startVideo();
    bool createContext(const WindowOptions& options, unsigned flags);
    /// Within `area` of the world, when there is one.
    void draw(const std::vector<Node*>& nodes, Size worldSize, Size pixelSize, Rgba background,
              const Rect* area = nullptr);
    /// Where the picture kept must be drawn again to show the scene: null for everywhere.
    std::optional<std::vector<Rect>> areasToDraw(Node* scene, Size worldSize, Size pixelSize);

    bool isWindow_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GraphicsDevice> device_;
    Renderer renderer_;
    std::unique_ptr<LayerTarget> shown_;
    DrawnPieces shownPieces_;
    Size shownWorld_;
};

/// The largest centred rectangle of the world's proportions in `space`, on whole pixels.
Rect fitWithBars(Size worldSize, Size space);

} // namespace grumbleton::engine
