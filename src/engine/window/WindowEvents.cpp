/*
 * Drains SDL's event queue and turns each event into a call on the touch dispatcher, the keyboard
 * or the director, with pointer positions mapped from the window to the world first. Once the
 * queue is empty, SDL's text input is brought into line with the keyboard focus that those events
 * left behind. Two queries look at the queue without taking from it, so whatever they see is still
 * there for the next dispatch.
 */
#include "engine/window/WindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "engine/core/Changes.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/window/Display.h"

namespace grumbleton::engine {

namespace {

// Both enter keys arrive as Key::Return. A key that is not listed passes unheard, because
// printable characters come as text input events instead.
constexpr std::array<std::pair<SDL_Keycode, Key>, 10> kKeys{{
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_TAB, Key::Tab},
    {SDLK_ESCAPE, Key::Escape},
}};

void dispatchKey(const SDL_Keysym& pressed) {
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) != 0) {
        // SDL hands over a copy of the clipboard that the caller has to release with SDL_free,
        // hence the custom deleter.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        Keyboard::shared().textTyped(text ? text.get() : "");
    }
    for (const auto& [code, key] : kKeys) {
        if (code == pressed.sym) {
            Keyboard::shared().keyPressed(key);
        }
    }
}

// The foreground can be entered several times in a row, for instance when a window is both
// restored and given the focus, and without a background before it.
void dispatchWindowChange(const SDL_WindowEvent& change) {
    // Uncovered, resized or restored: the window's picture is to be drawn again.
    Changes::markChanged();
    if (change.event == SDL_WINDOWEVENT_MINIMIZED) {
        Director::shared().enterBackground();
    } else if (change.event == SDL_WINDOWEVENT_RESTORED ||
               change.event == SDL_WINDOWEVENT_MAXIMIZED ||
               change.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Director::shared().enterForeground();
    }
}

/// SDL reports the first finger as the left mouse button, which is all the game wants of fingers.
void dispatch(const SDL_Event& event, const Transform& toWorld) {
    TouchDispatcher& touches = TouchDispatcher::shared();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // A press counts only with the left button and inside the world's rectangle, so one in a
        // margin around the picture begins no touch.
        if (const Point location = toWorld.apply({event.button.x, event.button.y});
            event.button.button == SDL_BUTTON_LEFT && Rect({}, winSize()).contains(location)) {
            touches.touchBegan(location);
        }
        break;
    case SDL_MOUSEMOTION:
        touches.touchMoved(toWorld.apply({event.motion.x, event.motion.y}));
        break;
    case SDL_MOUSEBUTTONUP:
        // A release is passed on wherever it happens, unlike a press, so a drag that leaves the
        // world's rectangle still gets its end.
        if (event.button.button == SDL_BUTTON_LEFT) {
            touches.touchEnded(toWorld.apply({event.button.x, event.button.y}));
        }
        break;
    case SDL_MOUSEWHEEL:
        // Only the pointer's position is mapped; the amounts turned go through just as SDL reports
        // them.
        touches.wheelTurned(toWorld.apply({event.wheel.mouseX, event.wheel.mouseY}),
                            {event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
        dispatchKey(event.key.keysym);
        break;
    case SDL_TEXTINPUT:
        Keyboard::shared().textTyped(event.text.text);
        break;
    case SDL_TEXTEDITING:
        Keyboard::shared().textComposed(event.edit.text);
        break;
    case SDL_WINDOWEVENT:
        dispatchWindowChange(event.window);
        break;
    case SDL_QUIT:
        Director::shared().end();
        break;
    default:
        break;
    }
}

// Starts or stops text input only where SDL's state differs from the focus. The text area is sent
// again on each call while something has the focus, so the input method's window can follow a box
// that moves.
void followKeyboardFocus(const Transform& toWindow) {
    const bool active = SDL_IsTextInputActive() == SDL_TRUE;
    if (Keyboard::shared().getFocus() == nullptr) {
        if (active) {
            SDL_StopTextInput();
        }
        return;
    }
    const Rect box = toWindow.bounds(Keyboard::shared().getFocusArea());
    const SDL_Rect area{static_cast<int>(box.minX()), static_cast<int>(box.minY()),
                        static_cast<int>(box.size.width), static_cast<int>(box.size.height)};
    SDL_SetTextInputRect(&area);
    if (!active) {
        SDL_StartTextInput();
    }
}

} // namespace

void dispatchWindowEvents(Display& display) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // The mark is set before the event is handed on, for every window event, whatever its
        // kind.
        if (event.type == SDL_WINDOWEVENT) {
            display.showWholeNext();
        }
        dispatch(event, display.worldToWindow(winSize()).inverse());
    }
    // This waits for the whole batch, so a focus that moves from one box to another within it does
    // not switch the input method off and on.
    followKeyboardFocus(display.worldToWindow(winSize()));
}

std::size_t windowEventsWaiting() {
    const int waiting = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    // SDL returns -1 on failure, which would become a huge number if it were cast without the
    // clamp.
    return static_cast<std::size_t>(std::max(waiting, 0));
}

bool isQuitPending() {
    // SDL_QuitRequested gathers new events and then only peeks, so the quit event stays queued and
    // dispatchWindowEvents still ends the director with it.
    return Director::shared().hasWindow() && SDL_QuitRequested();
}

} // namespace grumbleton::engine
