#include "harness/SampleGame.h"
#include "gallery/Gallery.h"

#include "app/StoredAccount.h"
#include "base/Clock.h"
#include "base/SettingsStore.h"

namespace grumbleton {

void prepareSampleGame(Harness& stage) {
    loadSampleGame(stage.language());
    // Today's sign-in has opened already: a lobby shows itself, not the sign-in's request.
    SettingsStore::shared().setIntegerForKey(AccountKeys::kLoginTime,
                                             Clock::current().calendarSeconds());

    // Dialogs and dark artwork would be lost on black.
    constexpr Color kTableWood = Color::fromHex(0x5a3418);
    stage.scene()->addChild(ColorLayer::create(kTableWood), std::numeric_limits<int>::min());
}

} // namespace grumbleton
