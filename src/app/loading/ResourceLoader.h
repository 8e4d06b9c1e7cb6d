#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Engine.h"

namespace grumbleton {

/// What a scene or a screen loads before it opens, in this order.
struct LoadList {
    std::vector<std::string> images = {};     ///< Sheets, without ".png" and ".plist".
    std::vector<std::string> sounds = {};     ///< With their extension.
    std::vector<std::string> animations = {}; ///< Without ".xml".
    std::vector<std::string> armatures = {};  ///< Without ".ExportJson".

    /// The sheets listed under `key` in "GameImageResourceName.plist".
    static LoadList ofPictureList(std::string_view key);
    /// The sheets and armatures of the opening comic.
    static LoadList ofOpeningComic();

    void append(const LoadList& other);
    std::size_t size() const;
};

/// Loads a list a little at a time, one item every second frame, so that the screen keeps moving.
class ResourceLoader : public Trackable {
public:
    /// Runs on the time of `owner`.
    explicit ResourceLoader(Node& owner) : owner_(owner) {}

    /// Calls `done` on the working frame after the last item. Replaces a load that is under way.
    void start(LoadList list, Callback<> done);
    bool isLoading() const;
    /// Whether the sheets of the latest list are in.
    bool hasLoadedImages() const { return started_ && next_ >= list_.images.size(); }

    /// Drops from the caches whatever this loader has brought and nothing uses any more.
    void unloadAll();

private:
    void update();
    void loadItem(std::size_t index);

    Node& owner_;
    LoadList list_;
    LoadList everything_;
    Callback<> done_;
    std::size_t next_ = 0;
    bool skipThisFrame_ = false;
    bool started_ = false;
};

} // namespace grumbleton
