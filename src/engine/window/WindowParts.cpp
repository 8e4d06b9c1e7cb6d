/*
 * Copies rectangles of the back buffer to an X11 window through a GLX extension. The search fills
 * in the copy function, the display and the drawable together or leaves them all empty, and `show`
 * calls the function without testing it, so callers ask `canShowParts` first.
 */
#include "engine/window/WindowParts.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

namespace grumbleton::engine {

namespace {

constexpr std::string_view kCopyExtension = "GLX_MESA_copy_sub_buffer";

using QueryExtensions = const char* (*)(::Display* display, int screen);
using CurrentContext = void* (*)();

// Compares whole names between spaces, since a plain substring search would also accept a longer
// name that contains the wanted one. A null list counts as empty.
bool listsExtension(const char* extensions, std::string_view wanted) {
    std::string_view rest = extensions != nullptr ? extensions : "";
    while (!rest.empty()) {
        const std::size_t end = rest.find(' ');
        if (rest.substr(0, end) == wanted) {
            return true;
        }
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return false;
}

} // namespace

WindowParts WindowParts::find(SDL_Window* window) {
    WindowParts parts;
    SDL_SysWMinfo info;
    // SDL reads the version from the struct before it fills in the rest, so it has to be set
    // first.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return parts;
    }
    // Only a context of the window system's own GL interface draws into the window itself.
    auto current = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    auto query =
        reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    // GLX may return an address even for a function it does not support, so the extension list has
    // the last word.
    if (current == nullptr || current() == nullptr || query == nullptr || copy == nullptr ||
        !listsExtension(query(info.info.x11.display, DefaultScreen(info.info.x11.display)),
                        kCopyExtension)) {
        return parts;
    }
    parts.copy_ = copy;
    parts.display_ = info.info.x11.display;
    parts.drawable_ = info.info.x11.window;
    return parts;
}

void WindowParts::show(std::span<const PixelBox> boxes) const {
    glFlush();
    for (const PixelBox& box : boxes) {
        // Edges become a corner and a size: {10, 20, 110, 70} copies 100 by 50 pixels from (10,
        // 20). Empty or reversed boxes are skipped.
        if (box[2] > box[0] && box[3] > box[1]) {
            copy_(display_, drawable_, box[0], box[1], box[2] - box[0], box[3] - box[1]);
        }
    }
}

} // namespace grumbleton::engine
