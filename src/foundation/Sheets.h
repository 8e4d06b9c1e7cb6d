#pragma once

#include <string>

#include "foundation/Engine.h"

// For screens that bring their own sheets. A name has neither ".plist" nor ".png" (nor ".blocks",
// the texture of a sheet kept as blocks).

namespace grumbleton {

inline void loadSheet(const std::string& name) {
    SpriteFrameCache::shared().addSpriteFramesWithFile(name + ".plist");
}

/// Sprites that still show one of its pictures are not disturbed.
inline void unloadSheet(const std::string& name) {
    SpriteFrameCache::shared().removeSpriteFramesFromFile(name + ".plist");
    TextureCache::shared().removeTextureForKey(name + ".png");
    TextureCache::shared().removeTextureForKey(name + ".blocks");
}

} // namespace grumbleton
