#include "widgets/PictureListKeeper.h"

#include <utility>

#include "data/GameConfigDataManage.h"
#include "data/SceneryTable.h"

namespace grumbleton {

PictureListKeeper::PictureListKeeper(std::string_view listKey)
    : sheets_(gameData().scenery().pictureList(listKey)) {
    for (const std::string& sheet : sheets_) {
        SpriteFrameCache::shared().addSpriteFramesWithFile(sheet + ".plist");
    }
}

void PictureListKeeper::cleanup() {
    Node::cleanup();
    for (const std::string& sheet : std::exchange(sheets_, {})) {
        SpriteFrameCache::shared().removeSpriteFramesFromFile(sheet + ".plist");
        TextureCache::shared().removeTextureForKey(sheet + ".png");
    }
}

} // namespace grumbleton
