/*
 * Checks how pictures are found, cached, released and reported, using real files written into two
 * language folders. Tests write plain pictures or sheets, choose the folders through the search
 * paths, then draw a sprite and read back a pixel to learn which file was used. A sheet comes with
 * a frame index that leads from the picture name to the sheet's plist, so a sprite can be
 * requested without loading the sheet first. Search paths and both caches are shared objects, so
 * the order of path changes, removals and draws matters within a test.
 */
#include "base/ResourceMisses.h"
#include "base/SearchPaths.h"
#include "support/ScreenTest.h"

namespace grumbleton {
namespace {

using namespace engine;
using ::testing::ElementsAre;

Plist dictionaryOf(std::initializer_list<std::pair<const char*, Plist>> entries) {
    Plist dictionary = Plist::dictionary();
    for (const auto& [key, value] : entries) {
        dictionary.set(key, value);
    }
    return dictionary;
}

class PictureCacheTest : public ScreenTest {
protected:
    PictureCacheTest() {
        for (const char* folder : {"en", "de"}) {
            std::filesystem::create_directory(dataFolder() / folder);
        }
        // Both folders must exist before pictures are written into them; "en" alone is searched
        // until a test changes that.
        use("en");
    }

    // Replaces the whole list, so files in the other folder can no longer be found.
    void use(const char* folder) { SearchPaths::shared().setSearchPaths({dataFolder() / folder}); }

    void writePicture(const std::string& path, Rgba color) {
        // A failed ASSERT leaves only this helper, not the test that called it, and needs the void
        // return type.
        ASSERT_TRUE(Image(40, 40, color).savePng(dataFolder() / path));
    }

    /// A sheet of density 2 whose "title.png" is 10 x 10 points, trimmed out of 30 x 20.
    void writeSheet(const std::string& folder, const std::string& name, Rgba color) {
        // The sheet is 40 x 40 pixels of one colour, so the colour drawn tells which sheet a frame
        // came from.
        writePicture(folder + "/" + name + ".png", color);
        // These values are in pixels and density 2 halves them: the 20 x 20 frame becomes 10 x 10
        // points, the 60 x 40 source 30 x 20, and the offset of 10 becomes 5.
        const Plist title = dictionaryOf({{"x", "4"},
                                          {"y", "4"},
                                          {"width", "20"},
                                          {"height", "20"},
                                          {"offsetX", "10"},
                                          {"offsetY", "0"},
                                          {"sourceWidth", "60"},
                                          {"sourceHeight", "40"}});
        writeFile(dataFolder() / folder / (name + ".plist"),
                  writePlist(dictionaryOf({{"texture", name + ".png"},
                                           {"density", "2"},
                                           {"frames", dictionaryOf({{"title.png", title}})}})));
        // Overwrites the folder's index, so after a second sheet is written there, "title.png"
        // leads to the newer one.
        writeFile(dataFolder() / folder / "FrameIndex.plist",
                  writePlist(dictionaryOf({{"title.png", name + ".plist"}})));
    }

    // Clears the scene first so that an earlier sprite cannot supply the colour. Centred at (15,
    // 10), the 30 x 20 title has its lower left corner at the origin and its trimmed part covers x
    // 5 to 15 and y 10 to 20, so (10, 15) is the middle of it. A plain picture covers that point
    // too.
    Color colorOf(std::string_view picture) {
        scene()->removeAllChildren();
        add(Sprite::create(picture), {15, 10});
        return colorAt({10, 15});
    }
};

TEST_F(PictureCacheTest, LoadsASheetOnDemandAndHonoursDensityAndTrim) {
    writeSheet("en", "sheet", kRed);
    EXPECT_EQ(pictureSize("title.png"), Size(30, 20));
    EXPECT_EQ(colorOf("title.png"), kRed);
    // These points lie left of, right of and below the trimmed part, but inside the 30 x 20
    // source, so they must stay background.
    for (const Point margin : {Point{2, 15}, Point{18, 15}, Point{10, 8}}) {
        EXPECT_EQ(colorAt(margin), kBlack);
    }
}

TEST_F(PictureCacheTest, FilesAreReadWithTheirAlphaPremultiplied) {
    writePicture("en/glass.png", Rgba(200, 100, 0, 128).premultiplied());
    // Over black, 200 x 128 / 255 is about 100 and 100 x 128 / 255 about 50. Applying alpha twice
    // would give about half of that.
    EXPECT_THAT(colorOf("glass.png"), isNearColor({100, 50, 0}));
}

TEST_F(PictureCacheTest, NothingStaleIsServedAfterTheSearchPathsChange) {
    writePicture("en/flag.png", kRed);
    writePicture("de/flag.png", kYellow);
    writeSheet("en", "sheet", kGreen);
    writeSheet("de", "sheet", kBlue);
    EXPECT_EQ(colorOf("flag.png"), kRed);
    EXPECT_EQ(colorOf("title.png"), kGreen);
    use("de");
    EXPECT_EQ(colorOf("flag.png"), kYellow);
    EXPECT_EQ(colorOf("title.png"), kBlue);

    // A folder in front takes the frame over into another sheet, while the old one is still there.
    writeSheet("en", "override", kWhite);
    // With these gone, "sheet.plist" exists only in "de", while the index in "en" now names the
    // override; a remembered link to the old sheet would show blue or green instead of white.
    std::filesystem::remove(dataFolder() / "en/sheet.plist");
    std::filesystem::remove(dataFolder() / "en/sheet.png");
    SearchPaths::shared().setSearchPaths({dataFolder() / "en", dataFolder() / "de"});
    EXPECT_EQ(colorOf("title.png"), kWhite);
}

TEST_F(PictureCacheTest, UnloadingLeavesSpritesWholeAndPicturesLoadable) {
    writeSheet("en", "sheet", kRed);
    // A weak reference does not keep the texture alive, so it shows when the last real owner lets
    // go.
    const WeakRef<Texture> texture = add(Sprite::create("title.png"), {15, 10})->getTexture();
    SpriteFrameCache::shared().removeSpriteFramesFromFile("sheet.plist");
    TextureCache::shared().removeAllTextures();
    step();
    // Both caches have dropped the picture, so the sprite on screen must be keeping its texture
    // itself.
    EXPECT_EQ(colorAt({10, 15}), kRed);

    EXPECT_EQ(colorOf("title.png"), kRed);
    step();
    // The old sprite left the scene inside colorOf(), and the new one must have loaded a texture
    // of its own.
    EXPECT_FALSE(texture);

    const WeakRef<Texture> reloaded = find<Sprite>()->getTexture();
    // Replacing the scene releases the sprite, so that purging the caches can free the texture.
    runScene(Scene::create());
    Director::shared().purgeCachedData();
    EXPECT_FALSE(reloaded);
    EXPECT_EQ(colorOf("title.png"), kRed);
}

TEST_F(PictureCacheTest, MissingAndDamagedPicturesGiveEmptySpritesAndAreRecorded) {
    writePicture("en/cut.png", kRed);
    // Fifty bytes keep the PNG signature and header chunk, 33 bytes together, but cut off the data
    // after them.
    std::filesystem::resize_file(dataFolder() / "en/cut.png", 50);
    writeFile(dataFolder() / "en/text.png", "not a picture");
    for (const char* name : {"absent.png", "cut.png", "text.png", ""}) {
        EXPECT_EQ(add(Sprite::create(name))->getContentSize(), Size()) << name;
        add(NineSliceSprite::create(name, {50, 50}));
        add(ProgressTimer::create(name))->setPercentage(50);
    }
    EXPECT_EQ(SpriteFrameCache::shared().findSpriteFrame("optional.png"), nullptr);
    EXPECT_EQ(colorAt({1, 1}), kBlack);
    // Three node types ask for each name, yet each bad picture is listed once, in order of first
    // use. The empty name and the failed findSpriteFrame() lookup add nothing.
    EXPECT_THAT(takeResourceMisses(),
                ElementsAre("picture absent.png", "picture cut.png", "picture text.png"));
}

// A picture damaged in the download folder must not hide the packaged one, nor a sheet's list.
TEST_F(PictureCacheTest, ADamagedCopyGivesWayToTheNextFoldersWholeOne) {
    writePicture("en/flag.png", kRed);
    writeSheet("en", "sheet", kGreen);
    writePicture("de/flag.png", kBlue);
    std::filesystem::resize_file(dataFolder() / "de/flag.png", 50);
    writeFile(dataFolder() / "de/sheet.plist", "<plist><dict><key>frames</key><di");
    SearchPaths::shared().setSearchPaths({dataFolder() / "de", dataFolder() / "en"});
    // The second pass repeats the lookups after the first has filled the caches, so the fallback
    // must hold then as well.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(colorOf("flag.png"), kRed);
        EXPECT_EQ(colorOf("title.png"), kGreen);
    }
    // A damaged copy does not count as a miss when a later folder supplies a whole one.
    EXPECT_THAT(takeResourceMisses(), testing::IsEmpty());
}

} // namespace
} // namespace grumbleton
