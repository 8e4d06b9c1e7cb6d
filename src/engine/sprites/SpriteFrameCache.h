#pragma once

#include <memory>
#include <string_view>

#include "base/Singleton.h"
#include "engine/sprites/SpriteFrame.h"

namespace grumbleton::engine {

/// Pictures by name. Removing one never disturbs the sprites that show it, and a change of the
/// search paths never leaves a stale one behind.
///
/// A frame list is a property list `{texture, density?, frames: {name: {x, y, width, height}}}` in
/// pixels from the top left. A trimmed frame adds `sourceWidth`, `sourceHeight` and the top left
/// corner of its pixels within that, `offsetX` and `offsetY`. "FrameIndex.plist" maps each frame
/// to its list.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// A loaded frame, else a picture file, else a frame of a list loaded on demand. Null, and a
    /// recorded miss, when there is none. An empty name gives null and is no miss.
    SpriteFrame* spriteFrameByName(std::string_view name);
    /// The same without the miss, for pictures that may be absent.
    SpriteFrame* findSpriteFrame(std::string_view name);

    /// Loads a frame list and its texture, unless it is loaded. A missing list is a recorded miss.
    void addSpriteFramesWithFile(std::string_view listName);
    void addSpriteFrame(SpriteFrame* frame, std::string_view name);

    void removeSpriteFramesFromFile(std::string_view listName);
    void removeSpriteFrameByName(std::string_view name);
    void removeUnusedSpriteFrames();
    void removeAllSpriteFrames();

private:
    friend class Singleton<SpriteFrameCache>;

    SpriteFrameCache();
    ~SpriteFrameCache();

    struct State;
    std::unique_ptr<State> state_;
};

/// Short for `SpriteFrameCache::shared().spriteFrameByName(name)`.
SpriteFrame* spriteFrame(std::string_view name);
/// The size in points of a named picture; zero when it is missing.
Size pictureSize(std::string_view name);

} // namespace grumbleton::engine
