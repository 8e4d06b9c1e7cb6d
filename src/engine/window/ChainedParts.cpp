// The parts of a scene below an empty tree apart kept as a chain of pictures, each holding the
// parts below it, and the last part drawn in the window over the topmost.

#include <utility>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/JoinedAreas.h"
#include "engine/scene/Node.h"
#include "engine/window/Display.h"

namespace grumbleton::engine {

void Display::keepChain(Node& scene, const std::vector<bool>& drawing, Size worldSize,
                        Size pixelSize) {
    const Rect bounds{Point{}, worldSize};
    const int width = static_cast<int>(shownPixels_.width);
    const int height = static_cast<int>(shownPixels_.height);
    overFirst_ = false;
    firstStill_ = 0;
    // Where the pictures below changed, and so every picture above them must be drawn again; and
    // the topmost picture so far, which the next part is drawn over.
    std::vector<Rect> below;
    const LayerTarget* under = nullptr;
    bool belowFresh = false;
    const std::size_t last = partPictures_.size() - 1;
    for (std::size_t index = 0; index <= last; ++index) {
        KeptPart& kept = partPictures_[index];
        std::vector<Rect> areas =
            index < partDamage_.size() ? std::move(partDamage_[index]) : std::vector<Rect>{};
        kept.part = static_cast<int>(index);
        // A part that draws nothing, as the tree apart that divides the scene, needs no picture:
        // what changed in it, where its pieces went, is drawn again in the pictures above it.
        if (index == last || (index > 0 && !drawing[index])) {
            kept.picture.reset();
            below.insert(below.end(), areas.begin(), areas.end());
            continue;
        }
        const bool fresh = !kept.picture || belowFresh;
        if (!kept.picture) {
            kept.picture = std::make_unique<LayerTarget>(width, height);
        }
        if (fresh && index < hidden_.size()) {
            hidden_[index].clear();
        }
        std::vector<Rect> drawn;
        if (fresh) {
            drawn = {bounds};
        } else {
            areas.insert(areas.end(), below.begin(), below.end());
            drawn = areas.empty() ? std::vector<Rect>{}
                                  : joinAreas(std::move(areas), bounds, kMostAreas);
        }
        if (!drawn.empty()) {
            GraphicsDevice::bindFramebuffer(kept.picture->framebuffer());
            if (under == nullptr) {
                drawPart(scene, kept.part, drawn, worldSize, pixelSize, Rgba{});
            } else {
                for (Rect& area : drawn) {
                    area = onWholePixels(area, worldSize, pixelSize);
                }
                drawOver(*under, scene, kept.part, drawn, worldSize, pixelSize);
            }
        }
        belowFresh = fresh;
        below = std::move(drawn);
        under = kept.picture.get();
    }
    partsNew_ = belowFresh;
}

void Display::showLastOverFirst(Node& scene, Size worldSize, Size pixelSize, bool whole) {
    const Rect bounds{Point{}, worldSize};
    const int last = static_cast<int>(partPictures_.size()) - 1;
    GraphicsDevice::bindFramebuffer(shownFramebuffer());
    if (whole) {
        // The bars beside the world, if any, are cleared once.
        device_->beginFrame(worldSize, fitWithBars(worldSize, pixelSize), kBlack);
    }
    // The window is drawn again where it is shown anew, the changes of every part joined, not over
    // the squares of 16 points they touch; and whole where the topmost picture was drawn anew.
    std::vector<Rect> areas = whole || partsNew_ ? std::vector<Rect>{bounds} : *drawnAreas_;
    for (Rect& area : areas) {
        area = onWholePixels(area, worldSize, pixelSize);
    }
    const KeptPart* top = &partPictures_.front();
    for (const KeptPart& kept : partPictures_) {
        if (kept.picture) {
            top = &kept;
        }
    }
    drawOver(*top->picture, scene, last, areas, worldSize, pixelSize);
}

} // namespace grumbleton::engine
