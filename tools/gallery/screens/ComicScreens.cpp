/*
 * Shows the comic at three moments of its run, 12.5, 25 and 36 seconds after it is added, the
 * first followed by a tap on the middle of the window.
 */
#include "app/comic/CGDisplayLayer.h"
#include "gallery/Gallery.h"

namespace grumbleton {
namespace {

void showComicAfter(Harness& stage, float seconds) {
    stage.add(CGDisplayLayer::create());
    stage.wait(seconds);
}

const GalleryScreen kFirstPage("comic-1", [](Harness& stage) {
    showComicAfter(stage, 12.5F);
    stage.tap(winCenter());
});
const GalleryScreen kSecondPage("comic-2", [](Harness& stage) { showComicAfter(stage, 25); });
const GalleryScreen kLastPage("comic-3", [](Harness& stage) { showComicAfter(stage, 36); });

} // namespace
} // namespace grumbleton
