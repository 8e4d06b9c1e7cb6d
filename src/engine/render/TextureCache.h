#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace grumbleton::engine {

/// Textures by file name. A name follows the search paths: when it comes to mean another file, that
/// file is served. Removing a texture never disturbs the nodes that draw it.
class TextureCache {
public:
    static TextureCache& shared();

    /// Loads the picture unless it is cached; a damaged file is passed over for the next folder's.
    /// Null, and a recorded miss, when none can be had.
    Texture* addImage(std::string_view name);
    /// Caches a texture made at run time, unless the key is taken. Returns the cached one.
    Texture* addTexture(std::string_view key, Texture* texture);
    /// Null when not cached.
    Texture* textureForKey(std::string_view key);

    struct Held {
        std::string key;
        int pixelsWide = 0;
        int pixelsHigh = 0;
        int bytesPerPixel = 4;
        bool heldElsewhere = false; ///< Whether anything but the cache holds it.
    };
    /// What the cache holds, largest first.
    std::vector<Held> listTextures() const;

    void removeTextureForKey(std::string_view key);
    void removeUnusedTextures();
    void removeAllTextures();

    // Reloading every texture, one per call, after the graphics context was recreated.

    void prepareReload();
    /// False when none was left.
    bool reloadNextTexture();
    int getReloadIndex() const { return reloadIndex_; }
    int getReloadCount() const { return static_cast<int>(reloadList_.size()); }

private:
    /// Null when the file is damaged, which is then remembered.
    Texture* load(std::string_view name, const std::filesystem::path& file);
    /// The file that the name stands for, passing over those found damaged.
    std::optional<std::filesystem::path> preferredFile(std::string_view name) const;

    struct Entry {
        Ref<Texture> texture;
        std::filesystem::path file; ///< Empty for a texture made at run time.
    };

    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::filesystem::path> damagedFiles_;
    std::vector<WeakRef<Texture>> reloadList_;
    int reloadIndex_ = 0;
};

} // namespace grumbleton::engine
