/*
 * Keeps the gallery's screens by name, each entered by the constructor of a GalleryScreen.
 */
#include "gallery/Gallery.h"

#include "base/Log.h"

namespace grumbleton {

namespace {

// Built on first use, because global GalleryScreen objects in different files are constructed in
// no fixed order.
std::map<std::string, GalleryScreen::SetUp>& screens() {
    static std::map<std::string, GalleryScreen::SetUp> byName;
    return byName;
}

} // namespace

GalleryScreen::GalleryScreen(const std::string& name, SetUp setUp) {
    // On a duplicate name the first screen stays.
    if (!screens().emplace(name, std::move(setUp)).second) {
        logError("Two gallery screens are called {}", name);
    }
}

const std::map<std::string, GalleryScreen::SetUp>& GalleryScreen::all() {
    return screens();
}

} // namespace grumbleton
