/*
 * Plays comics in a display layer with simulated taps and simulated time, and counts how often the
 * layer asks to be closed. show() adds the layer and registers the counting callback, so a test
 * calls it before it taps or waits. What is on screen, what is heard and the count are then
 * compared at chosen moments.
 */
#include "app/comic/CGDisplayLayer.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

constexpr Point kOnHint{850, 24};

class ComicTest : public GameTest {
protected:
    // The listener set by a test captures a local of that test by reference, so it must not stay
    // behind.
    ~ComicTest() override { audio().setPlayListener({}); }

    void show(ComicScript script = ComicScript::load()) {
        add(CGDisplayLayer::create(std::move(script)))->registCloseCurrentLayerDelegate([this] {
            ++closings_;
        });
    }

    int closings_ = 0;
};

TEST_F(ComicTest, OnlyASecondTapOnTheHintSkips) {
    show();
    tap(kOnHint);
    tap(winCenter());
    wait(2.3F);
    EXPECT_EQ(findByText("skip"), nullptr);
    tap(kOnHint);
    EXPECT_EQ(closings_, 0);
    tap(kOnHint);
    // One tap more than needed: a layer that has reported its closing must not report it again.
    tap(kOnHint);
    EXPECT_EQ(closings_, 1);
}

TEST_F(ComicTest, APanelPlaysOnceItHasSlidInAndTheLastPageWaitsForATap) {
    const ComicPanel panel{.armature = "op_challenge",
                           .size = {400, 300},
                           .centre = {300, 400},
                           .delay = 0.5F,
                           .slidesFrom = Point{-300, 400},
                           .slideSeconds = 1,
                           .chain = {{"roar", false, 2}, {"ready", true, 0}}};
    show({.pages = {{{panel}, 4}}, .sounds = {{"deal", sounds::kPull}, {"unused", sounds::kPush}}});
    std::vector<std::string> heard;
    audio().setPlayListener([&](std::string_view file) { heard.emplace_back(file); });

    // The delay of 0.5 s and the slide of 1 s end at 1.5 s: 1.2 s is still within the slide, 1.8 s
    // is past it.
    wait(1.2F);
    const Armature* armature = find<Armature>();
    EXPECT_FALSE(armature->isPlaying());
    wait(0.6F);
    EXPECT_EQ(armature->getCurrentMovement(), "roar");
    EXPECT_LT(armature->getWorldPosition().distanceTo(panel.centre), 1);
    wait(2.2F);
    EXPECT_EQ(armature->getCurrentMovement(), "ready");
    // Comparing the whole list also shows that the sound of "unused" was not played.
    EXPECT_EQ(heard, std::vector<std::string>(3, sounds::kPull));

    tap(winCenter());
    EXPECT_EQ(closings_, 0);
    wait(0.8F);
    EXPECT_EQ(findByText("skip"), nullptr);
    tap(winCenter());
    EXPECT_EQ(closings_, 1);
}

TEST_F(ComicTest, AComicWithoutPagesCanStillBeClosed) {
    show({});
    tap(winCenter());
    EXPECT_EQ(closings_, 1);
}

} // namespace
} // namespace grumbleton
