#pragma once

#include <cstddef>

namespace grumbleton::engine {

class Display;

/// Hands what has happened in the window to the TouchDispatcher, the Keyboard and the Director, and
/// switches the input method on or off to follow the keyboard's focus.
void dispatchWindowEvents(Display& display);

/// How many events wait in the window's queue for dispatchWindowEvents. SDL keeps each until it is
/// taken, and the sound device announces its devices there each time it opens.
std::size_t windowEventsWaiting();

/// Whether the close button or a signal has asked to end the program since then. For code that
/// keeps the main thread waiting.
bool isQuitPending();

} // namespace grumbleton::engine
