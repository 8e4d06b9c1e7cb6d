/*
 * Keeps textures by name, each with the file it came from, so that a picture is read once and read
 * again when the search paths come to prefer another file. A file that fails to load is remembered
 * in `damagedFiles_` and passed over until `removeAllTextures`. Reloading goes in steps:
 * `prepareReload` lists the textures, then each `reloadNextTexture` takes one.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>

#include "base/ResourceMisses.h"
#include "base/SearchPaths.h"
#include "base/Singleton.h"
#include "engine/scene/Director.h"

namespace grumbleton::engine {

TextureCache& TextureCache::shared() {
    return *Singleton<TextureCache>::getInstance();
}

Texture* TextureCache::addImage(std::string_view name) {
    if (Texture* cached = textureForKey(name)) {
        return cached;
    }
    const auto found = SearchPaths::shared().find(name);
    Texture* texture = found ? load(name, *found) : nullptr;
    if (found && texture == nullptr) {
        // A damaged copy, as a download may leave, gives way to the next folder's.
        for (const std::filesystem::path& file : SearchPaths::shared().findAll(name)) {
            // The first file has just failed, so it is skipped. A miss is recorded only when no
            // folder has a copy that loads.
            if (file != *found && (texture = load(name, file)) != nullptr) {
                break;
            }
        }
    }
    if (texture == nullptr) {
        recordResourceMiss("picture", name);
    }
    return texture;
}

Texture* TextureCache::load(std::string_view name, const std::filesystem::path& file) {
    Texture* texture = damagedFiles_.contains(file) ? nullptr : Texture::createFromFile(file);
    if (texture == nullptr) {
        // Remembered so that later requests do not open the file again.
        damagedFiles_.insert(file);
        return nullptr;
    }
    // Loading screens are there so that the first frame that shows a picture does not stall.
    texture->uploadAhead();
    entries_[std::string(name)] = {texture, file};
    return texture;
}

Texture* TextureCache::addTexture(std::string_view key, Texture* texture) {
    // The first texture under a key stays: a second one is not stored, so callers must go on with
    // what is returned.
    if (Texture* cached = textureForKey(key); cached != nullptr || texture == nullptr) {
        return cached;
    }
    entries_[std::string(key)] = {texture, {}};
    return texture;
}

Texture* TextureCache::textureForKey(std::string_view key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        return nullptr;
    }
    const Entry& entry = found->second;
    // Textures from `addTexture` have no file and skip this test. When no usable file is left, the
    // empty optional differs as well and the entry goes.
    if (!entry.file.empty() && preferredFile(key) != entry.file) {
        removeTextureForKey(key);
        return nullptr;
    }
    return entry.texture;
}

// Has to pass over damaged files just as `addImage` does. Otherwise a texture loaded from the
// second folder would never match the first folder's file, and each lookup would drop it and load
// it again.
std::optional<std::filesystem::path> TextureCache::preferredFile(std::string_view name) const {
    auto first = SearchPaths::shared().find(name);
    if (!first || !damagedFiles_.contains(*first)) {
        return first;
    }
    for (std::filesystem::path& file : SearchPaths::shared().findAll(name)) {
        if (!damagedFiles_.contains(file)) {
            return std::move(file);
        }
    }
    return std::nullopt;
}

std::vector<TextureCache::Held> TextureCache::listTextures() const {
    std::vector<Held> held;
    for (const auto& [key, entry] : entries_) {
        held.push_back({key, entry.texture->getPixelsWide(), entry.texture->getPixelsHigh(),
                        entry.texture->getBytesPerPixel(), !entry.texture->hasSingleOwner()});
    }
    std::ranges::sort(held, [](const Held& a, const Held& b) {
        // Largest first, reckoned in 64 bits: 50,000 by 50,000 is 2,500,000,000, more than a
        // 32-bit int holds.
        return std::int64_t{a.pixelsWide} * a.pixelsHigh >
               std::int64_t{b.pixelsWide} * b.pixelsHigh;
    });
    return held;
}

void TextureCache::removeTextureForKey(std::string_view key) {
    if (const auto found = entries_.find(key); found != entries_.end()) {
        // Comes before the erasing, which may let go of the last reference while a caller still
        // uses the pointer in this frame.
        found->second.texture->keepUntilEndOfFrame();
        entries_.erase(found);
    }
}

void TextureCache::removeUnusedTextures() {
    // Raw pointers do not count as owners, and nothing is kept until the end of the frame here.
    std::erase_if(entries_,
                  [](const auto& entry) { return entry.second.texture->hasSingleOwner(); });
}

void TextureCache::removeAllTextures() {
    damagedFiles_.clear();
    // The map is already empty when the loop starts, while the old entries live until it ends.
    for (const auto& [key, entry] : std::exchange(entries_, {})) {
        entry.texture->keepUntilEndOfFrame();
    }
}

void TextureCache::prepareReload() {
    reloadIndex_ = 0;
    reloadList_.clear();
    for (const auto& [key, entry] : entries_) {
        reloadList_.emplace_back(entry.texture.get());
    }
}

bool TextureCache::reloadNextTexture() {
    if (reloadIndex_ >= getReloadCount()) {
        return false;
    }
    // An empty place in the list still counts as a step, so progress reaches the full count.
    if (Texture* texture = reloadList_[reloadIndex_++]) {
        texture->reload();
        if (Director::shared().hasWindow()) {
            texture->upload();
        }
    }
    return true;
}

} // namespace grumbleton::engine
