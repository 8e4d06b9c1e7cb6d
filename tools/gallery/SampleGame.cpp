#include "harness/SampleGame.h"
#include "gallery/Gallery.h"

namespace grumbleton {

void prepareSampleGame(Harness& stage) {
    loadSampleGame(stage.language());

    // Dialogs and dark artwork would be lost on black.
    constexpr Color kTableWood = Color::fromHex(0x5a3418);
    stage.scene()->addChild(ColorLayer::create(kTableWood), std::numeric_limits<int>::min());
}

} // namespace grumbleton
