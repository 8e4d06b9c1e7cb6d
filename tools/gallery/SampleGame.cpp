#include "harness/SampleGame.h"
#include "gallery/Gallery.h"

#include <algorithm>

#include "app/StoredAccount.h"
#include "base/Clock.h"
#include "base/SettingsStore.h"

namespace grumbleton {

void prepareSampleGame(Harness& stage) {
    loadSampleGame(stage.language());
    // Today's sign-in has opened already: a lobby shows itself, not the sign-in's request.
    SettingsStore::shared().setIntegerForKey(AccountKeys::kLoginTime,
                                             Clock::current().calendarSeconds());

    // Dialogs stand in front of the dimmed taproom, as in the lobby, which opens most of them.
    Sprite* backdrop = Sprite::create("ui_background_taproom_dimmed.png");
    const Size window = Director::shared().getWinSize();
    backdrop->setScale(
        std::max(window.width / backdrop->getWidth(), window.height / backdrop->getHeight()));
    stage.scene()->addChildAt(backdrop, {window.width / 2, window.height / 2},
                              std::numeric_limits<int>::min());
}

} // namespace grumbleton
