/*
 * Gathers names of resources into lists and loads them one by one on a timer of the owner node.
 * start() takes a list, update() works through it by a running index, and loadItem() turns that
 * index into a file. The loader also adds up the lists it was started with, so that unloadAll()
 * can release what earlier loads brought, and not just the latest.
 */
#include "app/loading/ResourceLoader.h"

#include <utility>

#include <fmt/format.h>

#include "base/Memory.h"
#include "base/SearchPaths.h"
#include "data/DataSource.h"
#include "data/GameConfigDataManage.h"
#include "data/SceneryTable.h"
#include "foundation/Effects.h"

namespace grumbleton {
namespace {

constexpr const char* kTimer = "resource loader";
constexpr const char* kComicFile = "GameCGDisplay.plist"; // Optional: fine if not baked.

void appendTo(std::vector<std::string>& names, const std::vector<std::string>& more) {
    names.insert(names.end(), more.begin(), more.end());
}

} // namespace

LoadList LoadList::ofPictureList(std::string_view key) {
    gameData().readGameLoadImageResourceNameDictionaryPlist();
    return {.images = gameData().scenery().pictureList(key)};
}

LoadList LoadList::ofOpeningComic() {
    LoadList list = ofPictureList("GameSettingCGLayerLoadImageResourceNameList");
    // Without the comic's description the sheets alone are still returned.
    if (!SearchPaths::shared().find(kComicFile)) {
        return list;
    }
    const DataRow comic = gameData().source().dictionary(kComicFile);
    // Pages and views are numbered from 1 and looked up by number, with the count of keys as the
    // limit. A page with five keys is read as ViewLayer1 to ViewLayer4.
    for (std::size_t pageNumber = 1; pageNumber <= comic.keys().size(); ++pageNumber) {
        const DataRow page = comic.row(fmt::format("CGLayerPage{}", pageNumber));
        // One key of a page is not a view.
        for (std::size_t view = 1; view < page.keys().size(); ++view) {
            const std::vector<std::string> names =
                page.row(fmt::format("ViewLayer{}", view)).readArrayForPlistKey("ArmatureTexture");
            // Only the last name of a view's array is loaded; a view without any adds nothing.
            if (!names.empty()) {
                list.armatures.push_back(names.back());
            }
        }
    }
    return list;
}

void LoadList::append(const LoadList& other) {
    appendTo(images, other.images);
    appendTo(sounds, other.sounds);
    appendTo(animations, other.animations);
    appendTo(armatures, other.armatures);
}

std::size_t LoadList::size() const {
    return images.size() + sounds.size() + animations.size() + armatures.size();
}

void ResourceLoader::start(LoadList list, Callback<> done) {
    // Must come before the move below, which leaves `list` without its contents. Names are not
    // checked for duplicates, so a list started twice is recorded twice.
    everything_.append(list);
    list_ = std::move(list);
    done_ = std::move(done);
    next_ = 0;
    skipThisFrame_ = false;
    started_ = true;
    owner_.schedule(kTimer, {this, &ResourceLoader::update});
}

bool ResourceLoader::isLoading() const {
    return owner_.isScheduled(kTimer);
}

void ResourceLoader::update() {
    // exchange() returns the old flag and stores its opposite, so work is done on the first,
    // third, fifth frame and so on. Three items load on frames 1, 3 and 5, and `done` runs on
    // frame 7.
    if (std::exchange(skipThisFrame_, !skipThisFrame_)) {
        return;
    }
    if (next_ < list_.size()) {
        loadItem(next_++);
        // Reading an item frees most of what it took among the blocks it keeps: handed back now,
        // those pages do not stay resident under the screen that the load opens.
        if (Director::shared().hasWindow()) {
            returnFreeMemory();
        }
        return;
    }
    // The timer stops and done_ is emptied before the callback runs, so the callback may call
    // start() for another load without having its timer or callback wiped here.
    owner_.unschedule(kTimer);
    std::exchange(done_, {})();
}

void ResourceLoader::loadItem(std::size_t index) {
    // The index runs through the four lists as if they were one. With two images and one sound,
    // index 3 becomes 1 after the images and 0 after the sounds: the first animation. Images must
    // stay first, since hasLoadedImages() compares next_ with their count alone.
    if (index < list_.images.size()) {
        SpriteFrameCache::shared().addSpriteFramesWithFile(list_.images[index] + ".plist");
        return;
    }
    index -= list_.images.size();
    if (index < list_.sounds.size()) {
        audio().preloadBackgroundMusic(list_.sounds[index]);
        return;
    }
    index -= list_.sounds.size();
    if (index < list_.animations.size()) {
        animatePacker().loadAnimations(list_.animations[index] + ".xml");
        return;
    }
    addArmatureFileInfo(list_.armatures[index - list_.animations.size()] + ".ExportJson");
}

void ResourceLoader::unloadAll() {
    for (const std::string& sound : everything_.sounds) {
        audio().unloadEffect(sound);
    }
    for (const std::string& animation : everything_.animations) {
        animatePacker().freeAnimations(animation + ".xml");
    }
    for (const std::string& armature : everything_.armatures) {
        removeArmatureFileInfo(armature + ".ExportJson");
    }
    // Forgetting the names makes a second call release nothing twice. The sheets have no loop of
    // their own; they are left to the purge, which comes last, when the animations and armatures
    // have let go of theirs.
    everything_ = {};
    Director::shared().purgeCachedData();
}

} // namespace grumbleton
