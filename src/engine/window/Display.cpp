#include "engine/window/Display.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/Log.h"
#include "engine/scene/Director.h"

namespace grumbleton::engine {

namespace {

constexpr const char* kDriverAdvice = "install the packages libgles2, libegl1 and libgl1-mesa-dri";

/// A framebuffer with alpha and stencil, which is bound for as long as it exists.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height) : width_(width), height_(height) {
        glGenTextures(1, &color_);
        GraphicsDevice::fillTexture(color_, width, height, nullptr);
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Some drivers cannot do a stencil without depth; a picture without clipping beats
            // none.
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        }
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    ~OffscreenTarget() {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &stencil_);
        glDeleteTextures(1, &color_);
    }

    Image read() const {
        Image image(width_, height_);
        for (int row = 0; row < height_; ++row) {
            glReadPixels(0, height_ - 1 - row, width_, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                         &image.at(0, row));
        }
        return image;
    }

private:
    int width_;
    int height_;
    GLuint color_ = 0;
    GLuint stencil_ = 0;
    GLuint framebuffer_ = 0;
};

/// With no desktop SDL quietly picks a driver that shows nothing.
bool fellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") &&
           SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

} // namespace

Rect fitWithBars(Size worldSize, Size space) {
    const float scale = std::min(space.width / worldSize.width, space.height / worldSize.height);
    const Size size{std::round(worldSize.width * scale), std::round(worldSize.height * scale)};
    return {
        {std::floor((space.width - size.width) / 2), std::floor((space.height - size.height) / 2)},
        size};
}

std::unique_ptr<Display> Display::openWindow(const WindowOptions& options) {
    // SDL's own handlers turn SIGTERM and SIGINT into a request to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    auto display = std::make_unique<Display>(true);
    if (!display->startVideo() || fellBackToInvisibleDriver()) {
        logError("Cannot open a window: start the game from a graphical desktop, or set DISPLAY");
        return nullptr;
    }
    const unsigned flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                           (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!display->createContext(options, flags)) {
        logError("Cannot start OpenGL ES 2 ({}): {}", SDL_GetError(), kDriverAdvice);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    SDL_PumpEvents();
    return display;
}

std::unique_ptr<Display> Display::openOffscreen() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    auto display = std::make_unique<Display>(false);
    const bool started = display->startVideo();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started || !display->createContext({.width = 16, .height = 16}, SDL_WINDOW_HIDDEN)) {
        logError("Cannot draw off screen ({}): {}", SDL_GetError(), kDriverAdvice);
        return nullptr;
    }
    return display;
}

bool Display::startVideo() {
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return videoStarted_;
}

bool Display::createContext(const WindowOptions& options, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE,
                                     SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags | SDL_WINDOW_OPENGL);
    context_ = window_ != nullptr ? SDL_GL_CreateContext(window_) : nullptr;
    device_ = context_ != nullptr ? GraphicsDevice::create() : nullptr;
    renderer_ = Renderer(device_.get());
    return device_ != nullptr;
}

Display::~Display() {
    device_.reset();
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Size Display::getPixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

Transform Display::worldToWindow(Size worldSize) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Rect area = fitWithBars(worldSize, {width, height});
    return Transform::translation({area.minX(), area.maxY()}) *
           Transform::scaling(area.size.width / worldSize.width,
                              -area.size.height / worldSize.height);
}

void Display::draw(const std::vector<Node*>& nodes, Size worldSize, Size pixelSize,
                   Rgba background) {
    device_->beginFrame(worldSize, fitWithBars(worldSize, pixelSize), background);
    renderer_.resetDrawCallCount();
    renderer_.setVisibleArea({Point{}, worldSize});
    for (Node* node : nodes) {
        if (node != nullptr) {
            node->visit(renderer_, {});
        }
    }
    renderer_.flush();
}

void Display::present(Node* scene, Size worldSize) {
    draw({scene}, worldSize, getPixelSize(), kBlack);
    SDL_GL_SwapWindow(window_);
}

Image Display::render(const std::vector<Node*>& nodes, Size worldSize, Size pixelSize,
                      Rgba background) {
    const OffscreenTarget target(static_cast<int>(pixelSize.width),
                                 static_cast<int>(pixelSize.height));
    draw(nodes, worldSize, pixelSize, background);
    return target.read();
}

bool showErrorWindow(const std::string& title, const std::string& message) {
    // With video started, the box is the desktop's own, and needs no helper program.
    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(),
                                                message.c_str(), nullptr) == 0;
    if (!shown) {
        logInfo("cannot show the message in a window: {}", SDL_GetError());
    }
    if (hasVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return shown;
}

} // namespace grumbleton::engine
