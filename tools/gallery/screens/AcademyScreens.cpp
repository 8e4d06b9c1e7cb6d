#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "gallery/Gallery.h"
#include "modes/academy/AcademyState.h"
#include "modes/academy/GameAcademyHeroPracticeLayer.h"
#include "net/AcademyMessages.h"

namespace grumbleton {
namespace {

using Slot = GameAcademySingleHeroSlotInfo;

/// One room of each kind: practising, done, free and locked for diamonds.
AcademyState& rooms() {
    static AcademyState state;
    state.replace(
        ClientGotServerAcademyInfoResponse({{.slotID = 1,
                                             .slotLevel = 3,
                                             .heroID = 2,
                                             .practiceHours = 4,
                                             .currencyPaid = GameRewardType::Gold,
                                             .secondsLeft = 3725},
                                            {.slotID = 2,
                                             .slotLevel = 1,
                                             .heroID = 3,
                                             .practiceHours = 1,
                                             .currencyPaid = GameRewardType::Diamonds},
                                            {.slotID = 3, .slotLevel = 5},
                                            {.slotID = 4}},
                                           {{.AccelerationPropsTimeInfo = 10, .count = 2},
                                            {.AccelerationPropsTimeInfo = 60, .count = 1}}));
    gameData().heroes().getSingleHeroDetailInfo(2)->setCurrentHeroWhetherPracticeStatusFlag(
        HeroPracticeStatusInfo::Practising);
    gameData().heroes().getSingleHeroDetailInfo(3)->setCurrentHeroWhetherPracticeStatusFlag(
        HeroPracticeStatusInfo::Finished);
    return state;
}

GameAcademyHeroPracticeLayer* showScreen(Harness& stage) {
    auto* screen = GameAcademyHeroPracticeLayer::create(rooms(), AcademyActions{});
    stage.add(screen);
    stage.wait(1);
    return screen;
}

const GalleryScreen kScreen("academy", [](Harness& stage) { showScreen(stage); });

/// Touches a button of a room, by its picture, in any language.
void touchRoom(Harness& stage, std::uint8_t room, std::string_view button) {
    GameAcademyHeroPracticeLayer* screen = showScreen(stage);
    stage.tap(stage.findByPicture(button,
                                  screen->getGameAcademyHeroSlotSpriteBySpecifiedHeroSlotID(room)));
}

const GalleryScreen kPractice("academy-practice", [](Harness& stage) {
    touchRoom(stage, 3, "ui_button_shop_go.png");
    stage.wait(1);
});

const GalleryScreen kCompletion("academy-completion", [](Harness& stage) {
    touchRoom(stage, 2, "ui_button_shop_go.png");
    stage.wait(1);
});

const GalleryScreen kFinishNow("academy-finish-now", [](Harness& stage) {
    touchRoom(stage, 1, "ui_button_shop_PopUpBox_buy_diamond.png");
    stage.wait(1);
});

const GalleryScreen kOpen("academy-open", [](Harness& stage) {
    touchRoom(stage, 4, "ui_button_shop_PopUpBox_buy_diamond.png");
    stage.wait(1);
});

/// The tip of a locked room, before the row's hint comes back.
const GalleryScreen kLockedTip("academy-locked-tip", [](Harness& stage) {
    touchRoom(stage, 4, "u_icon_magicacademy_lock.png");
    stage.wait(0.5F);
});

} // namespace
} // namespace grumbleton
