/*
 * Drives the reload of textures from a scheduled update, one step a call, and shows how far it has
 * come. The texture cache holds the list and the position in it; the layer only reads them, so
 * `prepareReload` comes before the first display.
 */
#include "foundation/debug/ReloadLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/UnitTexts.h"

namespace grumbleton {
namespace {

constexpr int kLayerZ = 10;
constexpr int kLayerTag = 88;
constexpr float kFontSize = 32;

} // namespace

bool ReloadLayer::init() {
    TextureCache::shared().prepareReload();
    addChildAt(LabelTTF::create(gameString("UiString_Reload_Title"), "", kFontSize),
               winCenter() + Point{0, 70});
    progress_ = addChildAt(LabelTTF::create("", "", kFontSize), winCenter() - Point{0, 30});
    showProgress();
    schedule(&ReloadLayer::updateReload);
    // Without a running scene the layer is given no parent here.
    if (Scene* scene = Director::shared().getRunningScene()) {
        scene->addChild(this, kLayerZ, kLayerTag);
    }
    return true;
}

void ReloadLayer::updateReload() {
    // The first false ends the layer.
    if (TextureCache::shared().reloadNextTexture()) {
        showProgress();
    } else {
        removeFromParent();
    }
}

void ReloadLayer::showProgress() {
    const TextureCache& cache = TextureCache::shared();
    const int count = cache.getReloadCount();
    // Index 3 of 8 gives 37.5; an empty list counts as finished, which also avoids dividing by
    // zero.
    const double percent = count == 0 ? 100.0 : 100.0 * cache.getReloadIndex() / count;
    progress_->setString(percentText(std::min(percent, 100.0), 2));
}

} // namespace grumbleton
