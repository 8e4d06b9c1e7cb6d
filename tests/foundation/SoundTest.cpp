/*
 * Exercises the audio engine through its plain calls and through its Ext calls, which obey the two
 * sound switches in the settings. A listener set by the fixture records the name of each file
 * reported as played, so a test can compare what it asked for with what sounded. Tests that depend
 * on the output device set SDL_AUDIODRIVER before their first sound and finish with end(), so that
 * the next sound opens the audio anew.
 */
#include <cstdlib>

#include "base/Files.h"
#include "base/ResourceMisses.h"
#include "data/GameConfigDataManage.h"
#include "data/Settings.h"
#include "engine/scene/Director.h"
#include "engine/window/WindowEvents.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "support/OwnFilesTest.h"

namespace grumbleton {
namespace {

using ::testing::ElementsAre;

constexpr const char* kTheme = "BGM_MainTheme.mp3";

class SoundTest : public OwnFilesTest {
protected:
    SoundTest() {
        audio().setPlayListener([this](std::string_view file) { played_.emplace_back(file); });
    }
    // The switches live in a shared manager that outlasts the fixture, so a test that leaves one
    // off would pass it on without this purge.
    ~SoundTest() override { GameConfigDataManage::purgePlistDataManager(); }

    static SettingInfo& switches() {
        return *GameConfigDataManage::sharedPlistDataManager()->getSettingInfo();
    }

    // Effects and music share this list in the order reported; a sound held back by its switch
    // adds nothing.
    std::vector<std::string> played_;
};

TEST_F(SoundTest, EachSwitchSilencesOnlyItsOwnKind) {
    switches().SoundEffectStatus = false;
    EXPECT_EQ(audio().ExtPlayEffect(sounds::kButton), 0u);
    audio().ExtPlayBackgroundMusic(kTheme, true);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.8f);

    switches().SoundEffectStatus = true;
    switches().SoundStatus = false;
    EXPECT_NE(audio().ExtPlayEffect(sounds::kError), audio().ExtPlayEffect(sounds::kError));
    // The button sound is absent because effects were off when it was asked for. The theme began
    // before SoundStatus went off and plays on until paused: that switch holds back starts, not
    // music under way.
    EXPECT_THAT(played_, ElementsAre(kTheme, sounds::kError, sounds::kError));
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().ExtPauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_F(SoundTest, MusicAskedForWhileOffComesBackLoopingAtTheSameVolume) {
    switches().SoundStatus = false;
    audio().ExtPlayBackgroundMusic(kTheme, false);
    audio().ExtResumePlayBackgroundMusic();
    EXPECT_TRUE(played_.empty());

    switches().SoundStatus = true;
    audio().setBackgroundMusicVolume(0.3f);
    // The file asked for while music was off is remembered, but not its `false`: resuming loops
    // it. The 0.3 set just before also survives.
    audio().ExtResumePlayBackgroundMusic();
    EXPECT_EQ(audio().getBackgroundMusic(), kTheme);
    EXPECT_TRUE(audio().isBackgroundMusicLooping());
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.3f);
}

TEST_F(SoundTest, StartsAgainAfterItsEndWithOrWithoutADevice) {
    for (const char* driver : {"none", "dummy"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        // Any value but 1 will do here: it lets the check after end() show that the volume was
        // reset.
        audio().setEffectsVolume(0.5f);
        audio().playBackgroundMusic(kTheme, true);
        audio().end();
        EXPECT_FALSE(audio().isBackgroundMusicPlaying());
        EXPECT_EQ(audio().getEffectsVolume(), 1);

        audio().playBackgroundMusic(kTheme, true);
        EXPECT_TRUE(audio().isBackgroundMusicPlaying()) << driver;
        EXPECT_NE(audio().playEffect(sounds::kButton, true), 0u);
        audio().unloadEffect(sounds::kButton);
        // Ending here lets the next pass open the audio under the other driver name.
        audio().end();
    }
}

// Each battle ends the sound and the lobby opens the device again, which announces its devices in
// the window's queue: frames run by hand take them as the frame loop does, or the queue would keep
// two more a battle.
TEST_F(SoundTest, DevicesOpenedAgainLeaveNothingWaitingInTheWindowsQueue) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_NE(engine::Director::shared().getDisplay(), nullptr);
    for (int battle = 0; battle < 2; ++battle) {
        audio().playBackgroundMusic(kTheme, true);
        ASSERT_TRUE(audio().isBackgroundMusicPlaying());
        wait(1);
        audio().end();
        wait(1);
    }
    EXPECT_EQ(engine::windowEventsWaiting(), 0u);
}

TEST_F(SoundTest, MissingAndDamagedFilesAreHarmless) {
    supply("noise.mp3", "not a sound");
    audio().playEffect("noise.mp3");
    audio().playBackgroundMusic("noise.mp3", true);
    audio().playBackgroundMusic("", true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().playEffect("absent.mp3"), 0u);
    // Only the absent file counts as a miss; the damaged one and the empty name are not listed.
    EXPECT_THAT(takeResourceMisses(), ElementsAre("sound absent.mp3"));
}

// A sound damaged in the download folder must not silence the packaged one.
TEST_F(SoundTest, ADamagedCopyGivesWayToTheNextFoldersWholeOne) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directory(dataFolder() / "downloaded");
    // The text opens with the tag marker of an MP3 but holds no audio, while the button's copy is
    // an empty file.
    ASSERT_TRUE(writeFile(dataFolder() / "downloaded" / kTheme, "ID3 cut short"));
    ASSERT_TRUE(writeFile(dataFolder() / "downloaded" / sounds::kButton, ""));
    std::vector<std::filesystem::path> folders = SearchPaths::shared().getSearchPaths();
    // The search takes folders in order, so the damaged copies must come first to be met before
    // the whole ones.
    folders.insert(folders.begin(), dataFolder() / "downloaded");
    SearchPaths::shared().setSearchPaths(folders);
    audio().preloadEffect(sounds::kButton);
    audio().playBackgroundMusic(kTheme, true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_NE(audio().playEffect(sounds::kButton), 0u);
    audio().unloadEffect(sounds::kButton);
    audio().end();
    EXPECT_THAT(takeResourceMisses(), testing::IsEmpty());
}

} // namespace
} // namespace grumbleton
