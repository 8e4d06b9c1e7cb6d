#pragma once

#include <array>
#include <span>

struct SDL_Window;

namespace grumbleton::engine {

/// Left, bottom, right and top edges in pixels of a framebuffer, from its bottom left corner.
using PixelBox = std::array<int, 4>;

/// Shows parts of a window's back buffer without swapping it, where the window system can. The back
/// buffer then keeps its pixels from one frame to the next, so only what changed need be sent.
class WindowParts {
public:
    /// Nothing is found unless the window's context is current; then `canShowParts` is false.
    static WindowParts find(SDL_Window* window);

    bool canShowParts() const { return copy_ != nullptr; }
    /// Sends those parts of the back buffer to the window.
    void show(std::span<const PixelBox> boxes) const;

private:
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                          int height);

    Copy copy_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
};

} // namespace grumbleton::engine
