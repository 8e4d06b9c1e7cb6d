/*
 * Opens an OpenGL ES 2 context and keeps a picture of the scene that is drawn again only where it
 * may differ. present calls update, which has areasToDraw walk the scene without drawing and
 * compare the noted pieces with those of the last frame; the resulting areas are drawn into the
 * kept picture, and showBoxes sends it to the window. A missing list of areas means everywhere, an
 * empty one nowhere. update and the render functions put back the framebuffer that was bound
 * before them.
 */
#include "engine/window/Display.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "base/Log.h"
#include "base/Memory.h"
#include "engine/core/Changes.h"
#include "engine/render/JoinedAreas.h"
#include "engine/scene/Director.h"

namespace grumbleton::engine {

namespace {

constexpr const char* kDriverAdvice = "install the packages libgles2, libegl1 and libgl1-mesa-dri";

/// The pixels of the bound framebuffer, top row first.
Image readPixels(int width, int height) {
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        // OpenGL counts rows from the bottom, so with a height of 3 the image's row 0 is read from
        // y 2.
        glReadPixels(0, height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, row));
    }
    return image;
}

/// With no desktop SDL quietly picks a driver that shows nothing.
bool fellBackToInvisibleDriver() {
    // Video must have started, as SDL gives a null name before that; openWindow tests it first. A
    // driver named by the hint or its environment variable was asked for, and is no fallback.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") &&
           SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

} // namespace

Rect fitWithBars(Size worldSize, Size space) {
    // The smaller ratio decides: a world of 800 by 600 in a space of 1920 by 1000 is scaled by
    // about 1.67 to 1333 by 1000, and starts at x 293, half of the spare 587 pixels rounded down.
    const float scale = std::min(space.width / worldSize.width, space.height / worldSize.height);
    const Size size{std::round(worldSize.width * scale), std::round(worldSize.height * scale)};
    return {
        {std::floor((space.width - size.width) / 2), std::floor((space.height - size.height) / 2)},
        size};
}

// Rounding outwards takes in pixels the area covers in part: x from 10.2 to 20.5, at scale 1
// beside a bar of 50, becomes 60 to 71. The clamp keeps the box out of the bars.
PixelBox pixelBoxOf(const Rect& area, Size worldSize, Size pixelSize) {
    const Rect view = fitWithBars(worldSize, pixelSize);
    const Rect box =
        (Transform::translation(view.origin) *
         Transform::scaling(view.size.width / worldSize.width, view.size.height / worldSize.height))
            .bounds(area);
    const auto edge = [](float value, float least, float most) {
        return static_cast<int>(std::clamp(value, least, most));
    };
    return {edge(std::floor(box.minX()), view.minX(), view.maxX()),
            edge(std::floor(box.minY()), view.minY(), view.maxY()),
            edge(std::ceil(box.maxX()), view.minX(), view.maxX()),
            edge(std::ceil(box.maxY()), view.minY(), view.maxY())};
}

std::unique_ptr<Display> Display::openWindow(const WindowOptions& options) {
    // SDL's own handlers turn SIGTERM and SIGINT into a request to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    // The click that gives the window the focus also reaches the game as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    auto display = std::make_unique<Display>(true);
    if (!display->startVideo() || fellBackToInvisibleDriver()) {
        logError("Cannot open a window: start the game from a graphical desktop, or set DISPLAY");
        return nullptr;
    }
    // A high-DPI window can have more pixels than window coordinates, which is why getPixelSize
    // and worldToWindow ask SDL for different sizes.
    const unsigned flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                           (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!display->createContext(options, flags)) {
        logError("Cannot start OpenGL ES 2 ({}): {}", SDL_GetError(), kDriverAdvice);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    display->parts_ = WindowParts::find(display->window_);
    logInfo("the window shows {}",
            display->parts_.canShowParts() ? "the parts drawn again" : "whole pictures");
    // SDL 2 may turn text input on together with video, so it is turned off here until something
    // asks for it.
    SDL_StopTextInput();
    SDL_PumpEvents();
    return display;
}

std::unique_ptr<Display> Display::openOffscreen() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override outranks an environment variable. It is lifted as soon as video has started, or
    // fellBackToInvisibleDriver could later take it for a driver the user chose.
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

// SDL reads the attributes while it creates the window and the context, so they are set first. A
// step that fails leaves null for those after it, and the destructor releases what was made.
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
    shown_.reset();
    device_.reset();
    // The context goes before the window it was made for, and video last, as both depend on it.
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

// Mouse coordinates run down from the top: for a world of 100 by 100 in a window of 200 by 200, y
// 0 maps to 200 and y 100 to 0. The window's size in its own coordinates is used, not its pixels.
Transform Display::worldToWindow(Size worldSize) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Rect area = fitWithBars(worldSize, {width, height});
    return Transform::translation({area.minX(), area.maxY()}) *
           Transform::scaling(area.size.width / worldSize.width,
                              -area.size.height / worldSize.height);
}

void Display::draw(const std::vector<Node*>& nodes, Size worldSize, Size pixelSize, Rgba background,
                   const Rect* area) {
    device_->beginFrame(worldSize, fitWithBars(worldSize, pixelSize), background, area);
    renderer_.setVisibleArea(area != nullptr ? *area : Rect{Point{}, worldSize});
    for (Node* node : nodes) {
        if (node != nullptr) {
            node->visit(renderer_, {});
        }
    }
    // What is still batched must reach the framebuffer bound now, before a caller reads it or
    // binds another.
    renderer_.flush();
}

// Notes this frame's pieces with a renderer that has no device, swaps them for the last frame's
// and joins the differences into areas, with kMostAreas as the limit. The swap happens even when
// all must be drawn, so that the next frame has something to compare with.
std::optional<std::vector<Rect>> Display::areasToDraw(Node* scene, Size worldSize, Size pixelSize) {
    DrawnPieces pieces;
    partCount_ = 1;
    // Taking the number out leaves 0 when there is no scene, so the next frame does not rely on a
    // walk that never took place.
    const std::uint32_t lastWalk = std::exchange(notedWalk_, 0);
    if (scene != nullptr) {
        Renderer noting;
        noting.notePieces(&pieces);
        // The trees that did not change are taken from the last frame's notes, unless something
        // changed that no node marked.
        noting.keepNotes(&shownPieces_, lastWalk,
                         Changes::getUnattributedCount() == unattributedAtWalk_ &&
                             Changes::getTextureGeneration() == texturesAtWalk_);
        noting.beginParts();
        scene->visit(noting, {});
        noting.flush();
        partCount_ = noting.getPart() + 1;
        notedWalk_ = noting.getWalk();
        unattributedAtWalk_ = Changes::getUnattributedCount();
        texturesAtWalk_ = Changes::getTextureGeneration();
        treesTaken_ += noting.getTreesTaken();
    }
    const int width = static_cast<int>(pixelSize.width);
    const int height = static_cast<int>(pixelSize.height);
    // The kept pixels can be built on only in the same context, at the same pixel and world size,
    // and, outside the window's buffer, while their picture exists.
    const bool fresh = shownContext_ == 0 || shownContext_ != GraphicsDevice::currentContext() ||
                       !(shownPixels_ == pixelSize) || !(shownWorld_ == worldSize) ||
                       (!keepsInWindow() && !shown_);
    const DrawnPieces before = std::exchange(shownPieces_, std::move(pieces));
    shownWorld_ = worldSize;
    partDamage_.clear();
    // Pictures belong to parts by index, so a different number of parts makes the old ones
    // useless, along with what was noted about them.
    if (fresh || partCount_ != static_cast<int>(partPictures_.size())) {
        partPictures_.clear();
        hidden_.clear();
        overFirst_ = false;
        firstStill_ = 0;
    }
    if (partCount_ == 1) {
        under_ = {}; // A scene without trees apart keeps no pictures of parts.
        above_ = {};
    }
    if (fresh) {
        shownPixels_ = pixelSize;
        shownContext_ = GraphicsDevice::currentContext();
        shown_ = keepsInWindow() ? nullptr : std::make_unique<LayerTarget>(width, height);
        return std::nullopt;
    }
    const Rect bounds{Point{}, worldSize};
    std::vector<TintMarks> marks;
    if (partCount_ == 1) {
        std::vector<Rect> changed = changedAreas(before, shownPieces_, nullptr, nullptr, &marks);
        shownPieces_.keepMarks(std::move(marks));
        return joinAreas(std::move(changed), bounds, kMostAreas);
    }
    std::vector<std::vector<Rect>> hidden;
    std::vector<Rect> changed = changedAreas(before, shownPieces_, &partDamage_, &hidden, &marks);
    shownPieces_.keepMarks(std::move(marks));
    // With no pictures of parts, none can be out of date under a cover.
    if (!partPictures_.empty()) {
        reviewHidden(std::move(hidden));
    }
    // A piece that moved to another part changes no pixel of the window, but the frame must be
    // drawn for the parts' pictures to follow.
    for (const std::vector<Rect>& areas : partDamage_) {
        changed.insert(changed.end(), areas.begin(), areas.end());
    }
    return joinAreas(std::move(changed), bounds, kMostAreas);
}

// In OpenGL, 0 names the window's own framebuffer.
unsigned Display::shownFramebuffer() const {
    return shown_ ? shown_->framebuffer() : 0;
}

bool Display::update(Node* scene, Size worldSize, Size pixelSize) {
    drawnAreas_ = areasToDraw(scene, worldSize, pixelSize);
    if (showWhole_ && keepsInWindow()) {
        drawnAreas_ = std::nullopt; // The window's buffer may have lost its pixels.
    }
    const auto& areas = drawnAreas_;
    if (areas && areas->empty()) {
        return false;
    }
    GLint outer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outer);
    renderer_.resetDrawCallCount();
    // The trees that show nothing in a part drawn again are passed over.
    renderer_.passByNotesOf(notedWalk_);
    // More than one part implies a scene, since areasToDraw leaves the count at 1 for null. The
    // parts' pictures are brought up to date before showParts lays them.
    if (partCount_ > 1) {
        keepParts(*scene, worldSize, pixelSize, !areas);
        showParts(*scene, worldSize, pixelSize, !areas);
    } else {
        GraphicsDevice::bindFramebuffer(shownFramebuffer());
        if (!areas) {
            draw({scene}, worldSize, pixelSize, kBlack);
        }
        for (const Rect& area : areas.value_or(std::vector<Rect>{})) {
            draw({scene}, worldSize, pixelSize, kBlack, &area);
        }
    }
    // The notes describe this scene alone, so they must not decide what is passed over when render
    // later draws other nodes.
    renderer_.passByNotesOf(0);
    GraphicsDevice::bindFramebuffer(static_cast<GLuint>(outer));
    return true;
}

bool Display::present(Node* scene, Size worldSize) {
    const Size pixelSize = getPixelSize();
    shownBoxes_.clear();
    const bool drawn = update(scene, worldSize, pixelSize);
    // An unchanged picture is still sent when the window has lost its own.
    if (!drawn && !showWhole_) {
        return false;
    }
    const PixelBox whole{0, 0, static_cast<int>(pixelSize.width),
                         static_cast<int>(pixelSize.height)};
    std::vector<PixelBox> boxes;
    if (!drawn || !drawnAreas_ || showWhole_ || !parts_.canShowParts()) {
        boxes.push_back(whole);
    } else {
        for (const Rect& area : *drawnAreas_) {
            boxes.push_back(pixelBoxOf(area, worldSize, pixelSize));
        }
    }
    // Cleared only now, after update and the choice of boxes have both read it.
    showWhole_ = false;
    showBoxes(std::move(boxes));
    if (!drawnAreas_) {
        // A frame drawn whole, every part's picture made anew, is the heaviest batch the renderer
        // bins: it would hold it, some 25 MB of the lobby's, until it takes that room again.
        GraphicsDevice::letGoOfLastBatch();
        returnFreeMemory();
    }
    return true;
}

void Display::showBoxes(std::vector<PixelBox> boxes) {
    if (!parts_.canShowParts()) {
        // A swap leaves the back buffer's content undefined, so the whole picture is copied before
        // each one.
        device_->copyWhole(*shown_);
        SDL_GL_SwapWindow(window_);
    } else {
        // The picture was drawn in the back buffer, which is never swapped.
        parts_.show(boxes);
    }
    shownBoxes_ = std::move(boxes);
}

Image Display::getShownPicture() const {
    // Before the first picture there is nothing to read, neither in a target nor in the window's
    // buffer.
    if (shownContext_ == 0 || (!shown_ && !keepsInWindow())) {
        return {};
    }
    GLint outer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outer);
    GraphicsDevice::bindFramebuffer(shownFramebuffer());
    Image image =
        readPixels(static_cast<int>(shownPixels_.width), static_cast<int>(shownPixels_.height));
    GraphicsDevice::bindFramebuffer(static_cast<GLuint>(outer));
    return image;
}

Image Display::render(const std::vector<Node*>& nodes, Size worldSize, Size pixelSize,
                      Rgba background) {
    const int width = static_cast<int>(pixelSize.width);
    const int height = static_cast<int>(pixelSize.height);
    // A target of its own leaves the picture kept for the window, and the notes compared with it,
    // untouched.
    const LayerTarget target(width, height);
    GLint outer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outer);
    GraphicsDevice::bindFramebuffer(target.framebuffer());
    renderer_.resetDrawCallCount();
    draw(nodes, worldSize, pixelSize, background);
    Image image = readPixels(width, height);
    GraphicsDevice::bindFramebuffer(static_cast<GLuint>(outer));
    return image;
}

// Saves the kept pixels in a texture, draws the scene over them, reads the result and lays the
// saved pixels back. The copy takes from the framebuffer bound just before it, so it must come
// ahead of the drawing; without the last step the next update would build on pixels it did not
// draw.
Image Display::renderWhereKept(Node* scene, Size worldSize) {
    const int width = static_cast<int>(shownPixels_.width);
    const int height = static_cast<int>(shownPixels_.height);
    GLint outer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outer);
    const LayerTarget kept(width, height);
    GraphicsDevice::bindFramebuffer(shownFramebuffer());
    GraphicsDevice::bindTexture(kept.texture());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    draw({scene}, worldSize, shownPixels_, kBlack);
    Image image = readPixels(width, height);
    device_->beginFrame(worldSize, fitWithBars(worldSize, shownPixels_), std::nullopt);
    renderer_.setVisibleArea(Rect{Point{}, worldSize});
    renderer_.drawLayer(kept, {}, true);
    renderer_.flush();
    GraphicsDevice::bindFramebuffer(static_cast<GLuint>(outer));
    return image;
}

bool showErrorWindow(const std::string& title, const std::string& message) {
    // With video started, the box is the desktop's own, and needs no helper program.
    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(),
                                                message.c_str(), nullptr) == 0;
    if (!shown) {
        logInfo("cannot show the message in a window: {}", SDL_GetError());
    }
    // SDL counts the starts of a subsystem, so this undoes only the one above and leaves the video
    // of an open Display running.
    if (hasVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return shown;
}

} // namespace grumbleton::engine
