/*
 * Leaves behind an overlay, a backdrop without a popup and a node that outlives its scene, one
 * after the other, and expects the watchman to name each.
 */
#include "journeys/monkey/Watchman.h"

#include "foundation/dialogs/NetTransLayer.h"
#include "foundation/dialogs/Popups.h"
#include "support/ScreenTest.h"

namespace grumbleton {
namespace {

using testing::HasSubstr;

/// The monkey's runs prove something only if the watchman can raise the alarm.
TEST_F(ScreenTest, TheWatchmanSeesWhatIsLeftBehind) {
    Watchman watchman(*this);
    // The first look only records the newcomer and must find nothing wrong; the second claims 2400
    // more frames without playing them.
    const auto aMinuteLater = [&] {
        step();
        EXPECT_EQ(watchman.look(1), "");
        return watchman.look(2400);
    };
    NetTransLayer::showOn(scene());
    EXPECT_THAT(aMinuteLater(), HasSubstr("NetTransLayer"));
    NetTransLayer::removeFrom(scene());

    BackdropStack backdrops;
    // This reference keeps the backdrop alive when its scene is replaced below; otherwise there
    // might be nothing left to report.
    const Ref<Node> kept = backdrops.push(scene(), 0);
    EXPECT_THAT(aMinuteLater(), HasSubstr("backdrop"));

    runScene(Scene::create());
    EXPECT_THAT(watchman.look(1), HasSubstr("outlived their scene: ColorLayer"));
}

} // namespace
} // namespace grumbleton
