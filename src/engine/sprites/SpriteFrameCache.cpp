/*
 * Finds pictures by name, keeping the frames it has read in one map and the lists they came from
 * in another, tied by the list's name. A lookup first catches up with the search paths, then tries
 * the loaded frames, then a texture or picture file of that name, and at last loads the list that
 * the index gives. Taking a frame out marks its list incomplete, so that a later load reads the
 * list again and fills the gaps. The index must be fresh before a list is loaded, as it decides
 * which list may supply a frame.
 */
#include "engine/sprites/SpriteFrameCache.h"

#include <optional>
#include <set>

#include "base/ResourceMisses.h"
#include "base/SearchPaths.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/FrameIndex.h"

namespace grumbleton::engine {

namespace {

// The texture must have its density by now: at density 2 an `x` of 64 pixels becomes 32 points.
SpriteFrame* readFrame(const Plist& row, Texture* texture, const std::string& name) {
    const auto points = [&](std::string_view key) {
        return row[key].toFloat() / texture->getDensity();
    };
    const Rect rect{points("x"), points("y"), points("width"), points("height")};
    if (!row.contains("sourceWidth")) {
        return SpriteFrame::create(texture, rect, name);
    }
    const Size original{points("sourceWidth"), points("sourceHeight")};
    // Turns the margin above the picture into the one below it, as offsets count from the bottom
    // left: a source 100 high with `offsetY` 10 and a height of 60 gives 100 - 10 - 60 = 30.
    const Point offset{points("offsetX"), original.height - points("offsetY") - rect.size.height};
    return make<SpriteFrame>(texture, rect, offset, original, name);
}

} // namespace

struct SpriteFrameCache::State {
    struct Frame {
        Ref<SpriteFrame> frame;
        std::string list; ///< Empty for a frame added by hand.
    };

    struct List {
        // Where the list was found when it was loaded; `followSearchPaths` compares this, and the
        // texture's path, with what the search paths give later.
        std::optional<std::filesystem::path> file;
        std::string textureName;
        std::optional<std::filesystem::path> textureFile;
        bool complete = true; ///< False once some of its frames were removed.
    };

    std::map<std::string, Frame, std::less<>> frames;
    std::map<std::string, List, std::less<>> lists;
    FrameIndex index;
    // Empty before the first catch-up and after a full clear. An empty value equals no generation,
    // so the index is then refreshed.
    std::optional<unsigned> generation;

    SpriteFrame* loadedFrame(std::string_view name) const {
        const auto found = frames.find(name);
        return found != frames.end() ? found->second.frame.get() : nullptr;
    }

    /// A language's sheet may take over a frame that a common sheet has too.
    bool belongsElsewhere(std::string_view name, std::string_view list) const {
        // A frame that the index does not know, or one added by hand, stays where it is.
        const std::string_view owner = index.listOf(name);
        return !owner.empty() && !list.empty() && owner != list;
    }

    template <class Condition>
    void removeFrames(Condition condition) {
        std::erase_if(frames, [&](const auto& entry) {
            if (!condition(entry.first, entry.second)) {
                return false;
            }
            if (const auto list = lists.find(entry.second.list); list != lists.end()) {
                list->second.complete = false;
            }
            return true;
        });
    }

    void unload(const std::string& listName) {
        removeFrames(
            [&](const std::string&, const Frame& frame) { return frame.list == listName; });
        lists.erase(listName);
    }

    void load(const std::string& listName) {
        if (const auto known = lists.find(listName);
            known != lists.end() && known->second.complete) {
            return;
        }
        const SearchPaths& paths = SearchPaths::shared();
        const Plist content = paths.readPlist(listName);
        const std::string& textureName = content["texture"].text();
        // Noted before the texture is checked, so that a list that fails to load counts as
        // complete too and is not read again at each request.
        lists[listName] = {paths.find(listName), textureName, paths.find(textureName)};
        Texture* texture =
            textureName.empty() ? nullptr : TextureCache::shared().addImage(textureName);
        if (texture == nullptr) {
            return;
        }
        const float density = content["density"].toFloat();
        // Set before the rows are read, since `readFrame` divides by it; zero or less becomes 1.
        texture->setDensity(density > 0 ? density : 1);
        const Plist& rows = content["frames"];
        for (const std::string& name : rows.keys()) {
            // A frame already present wins, so reading an incomplete list again adds what is gone
            // and leaves the rest, and frames added by hand, as they are.
            if (!frames.contains(name) && !belongsElsewhere(name, listName)) {
                frames[name] = {readFrame(rows[name], texture, name), listName};
            }
        }
    }

    void followSearchPaths() {
        const SearchPaths& paths = SearchPaths::shared();
        // Stores the new generation while comparing the old one, so the work below is done once
        // per change.
        if (std::exchange(generation, paths.generation()) == paths.generation()) {
            return;
        }
        // Must come first: `belongsElsewhere` asks the index, and an old one would keep frames
        // that another list now owns.
        index.refresh();
        removeFrames([this](const std::string& name, const Frame& frame) {
            return belongsElsewhere(name, frame.list);
        });
        // Walks a copy, because `unload` and `load` change `lists` on the way.
        for (auto [name, list] : std::map(lists)) {
            const auto file = paths.find(name);
            if (file == list.file && paths.find(list.textureName) == list.textureFile) {
                // The index may have handed it frames that it was denied before.
                lists[name].complete = false;
                continue;
            }
            // The list or its texture now comes from another place, so its frames go and are read
            // anew; a list without a file is forgotten.
            unload(name);
            if (file) {
                load(name);
            }
        }
    }
};

SpriteFrameCache::SpriteFrameCache() : state_(std::make_unique<State>()) {}
// Defined here because deleting a `State` needs its full definition, which the header lacks.
SpriteFrameCache::~SpriteFrameCache() = default;

SpriteFrameCache& SpriteFrameCache::shared() {
    return *Singleton<SpriteFrameCache>::getInstance();
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(std::string_view name) {
    SpriteFrame* frame = findSpriteFrame(name);
    if (frame == nullptr && !name.empty()) {
        recordResourceMiss("picture", name);
    }
    return frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    // Comes before the look at the loaded frames, which might otherwise yield one from a file
    // since replaced.
    state_->followSearchPaths();
    if (SpriteFrame* frame = state_->loadedFrame(name)) {
        return frame;
    }
    TextureCache& textures = TextureCache::shared();
    const std::string_view list = state_->index.listOf(name);
    // A frame may be called like the texture of its own sheet, and then the frame is meant.
    const bool namedLikeItsSheet = std::filesystem::path(list).replace_extension(".png") == name;
    if (!namedLikeItsSheet &&
        (textures.textureForKey(name) != nullptr || SearchPaths::shared().find(name))) {
        // This frame is not entered in `frames`, so the next request builds another one around the
        // texture.
        return SpriteFrame::create(textures.addImage(name), std::string(name));
    }
    if (!list.empty()) {
        state_->load(std::string(list));
    }
    return state_->loadedFrame(name);
}

void SpriteFrameCache::addSpriteFramesWithFile(std::string_view listName) {
    // `load` asks the index about each new name, so the index has to be current even when no
    // picture was looked up before.
    state_->followSearchPaths();
    state_->load(std::string(listName));
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
    if (frame != nullptr) {
        // Replaces a frame of the same name. With its list left empty, a change of the search
        // paths does not remove it.
        state_->frames[std::string(name)] = {frame, {}};
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view listName) {
    state_->unload(std::string(listName));
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    // The frame's list becomes incomplete, so a later lookup can bring the frame back through the
    // index.
    state_->removeFrames(
        [name](const std::string& key, const State::Frame&) { return key == name; });
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    state_->removeFrames([](const std::string&, const State::Frame& entry) {
        return entry.frame->hasSingleOwner();
    });
    // A sheet none of whose frames is left is forgotten too: each change of the search paths
    // looks every remembered sheet up again, and a session meets more sheets with every battle.
    std::set<std::string_view> inUse;
    for (const auto& [name, entry] : state_->frames) {
        // These views point into the strings held by `frames`, which must not change until the
        // lists are sorted out below.
        inUse.insert(entry.list);
    }
    std::erase_if(state_->lists, [&](const auto& list) { return !inUse.contains(list.first); });
}

void SpriteFrameCache::removeAllSpriteFrames() {
    state_->frames.clear();
    state_->lists.clear();
    // Makes the next lookup refresh the index even if the search paths stay the same.
    state_->generation.reset();
}

SpriteFrame* spriteFrame(std::string_view name) {
    return SpriteFrameCache::shared().spriteFrameByName(name);
}

Size pictureSize(std::string_view name) {
    const SpriteFrame* frame = spriteFrame(name);
    // The size before trimming: a picture 100 wide, trimmed to 60, still reports 100.
    return frame != nullptr ? frame->getOriginalSize() : Size{};
}

} // namespace grumbleton::engine
