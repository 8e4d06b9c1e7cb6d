/*
 * Registers the academy's gallery screens, each a name with a function that brings the hall into
 * one state. Most start from `showScreen`, which fills the state through `rooms`, and go on with
 * touches and waits; the two tutorial screens start from `showFirstVisit` and a state of their
 * own. The hero flags and experience live in process-wide game data and have to agree with the
 * slots. The functions run only when a screen is chosen by name, after the sample game is loaded.
 */
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "foundation/dialogs/PlayerGuideLayer.h"
#include "gallery/Gallery.h"
#include "modes/academy/AcademyGuide.h"
#include "modes/academy/AcademyState.h"
#include "modes/academy/GameAcademyConfirmLayerLayer.h"
#include "modes/academy/GameAcademyHeroLevelUpLayer.h"
#include "modes/academy/GameAcademyHeroPracticeCompleteGotExpInfoLayer.h"
#include "modes/academy/GameAcademyHeroPracticeLayer.h"
#include "modes/academy/GameAcademyHeroSprite.h"
#include "net/AcademyMessages.h"

namespace grumbleton {
namespace {

using Slot = GameAcademySingleHeroSlotInfo;
using Layer = GameAcademyHeroPracticeLayer;

/// One slot of each kind: practising, done, free and locked for diamonds.
AcademyState& rooms() {
    // Static because the caller receives a reference that outlives this call.
    static AcademyState state;
    // Replaces the whole state, so each call starts from the same slots. Fields left out keep
    // their defaults: slot 2 has a hero but no seconds left and counts as done, slot 3 has a level
    // but no hero, and slot 4 has neither. The 3725 seconds of slot 1 are 1 hour, 2 minutes and 5
    // seconds of its 4 hours.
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
                                            {.AccelerationPropsTimeInfo = 30, .count = 0},
                                            {.AccelerationPropsTimeInfo = 60, .count = 1}}));
    // The heroes' flags repeat what the slots say: hero 2 sits in slot 1 and hero 3 in slot 2. If
    // they disagreed, `idleHero` could offer a hero who is already studying. Heroes 1 to 3 must
    // exist in the table.
    HeroTable& heroes = gameData().heroes();
    heroes.getSingleHeroDetailInfo(2)->setCurrentHeroWhetherPracticeStatusFlag(
        HeroPracticeStatusInfo::Practising);
    heroes.getSingleHeroDetailInfo(3)->setCurrentHeroWhetherPracticeStatusFlag(
        HeroPracticeStatusInfo::Finished);
    heroes.getSingleHeroDetailInfo(1)->setCurrentHeroPracticeExperience(180);
    return state;
}

/// A hero of the player's who is free to study.
Node* idleHero(Layer* screen) {
    // Goes up from id 1 and takes the first match. Gaps in the table are skipped, and so is a free
    // hero without a card on this screen; with the data of `rooms`, heroes 2 and 3 are passed over
    // as well.
    for (std::uint16_t id = 1; id < 100; ++id) {
        const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(id);
        if (hero != nullptr && hero->getHeroBoughtStatus() &&
            hero->getCurrentHeroWhetherPracticeStatusFlag() == HeroPracticeStatusInfo::Idle) {
            if (Node* card = screen->getGameAcademyHeroSpriteBySpecifiedHeroID(id)) {
                return card;
            }
        }
    }
    return nullptr;
}

// Builds the hall, puts up the row's hint and steps one second, so that callers find a screen that
// has already run for a while.
Layer* showScreen(Harness& stage) {
    auto* screen = Layer::create(rooms());
    stage.add(screen);
    screen->showGameAcademyHeroPracticeLayerHeroSlotStatusTipInfo(GameAcademyStatusTip::RowHint);
    stage.wait(1);
    return screen;
}

/// Touches a slot's seat, or a button of it by its picture, in any language.
Layer* touchSlot(Harness& stage, std::uint8_t slot, std::string_view button = {}) {
    Layer* screen = showScreen(stage);
    Node* seat = screen->getGameAcademyHeroSlotSpriteBySpecifiedHeroSlotID(slot);
    // The picture is looked up under the seat, because other slots can carry a button with the
    // same picture.
    stage.tap(button.empty() ? seat : stage.findByPicture(button, seat));
    stage.wait(1.5F);
    return screen;
}

const GalleryScreen kScreen("academy", [](Harness& stage) { showScreen(stage); });

/// The seal of the academy's promotion, in the upper left corner of the hall.
const GalleryScreen kPromotion("academy-promotion", [](Harness& stage) {
    // Added before the screen is created, so that the promotion is already in the player's data
    // when the hall is built.
    playerInfo().getFirstChargeDetailInfoArrayList().add({FirstChargeCommodityEnum::Academy, 0});
    showScreen(stage);
});

// Slot 3 is the free one, so touching it leads to the hero list. The choice goes straight to the
// screen's handler instead of through a tap on the card.
const GalleryScreen kHeroChoice("academy-hero-choice", [](Harness& stage) {
    Layer* screen = touchSlot(stage, 3);
    screen->onResponseHeroClickedSelectHeroInfoEvent(idleHero(screen));
    stage.wait(1);
});

// While the academy's promotion runs, its seal in the corner lies under the hero list.
const GalleryScreen kHeroChoiceInPromotion("academy-hero-choice-promotion", [](Harness& stage) {
    playerInfo().getFirstChargeDetailInfoArrayList().add({FirstChargeCommodityEnum::Academy, 0});
    Layer* screen = touchSlot(stage, 3);
    screen->onResponseHeroClickedSelectHeroInfoEvent(idleHero(screen));
    stage.wait(1);
});

// Takes the steps of the hero choice and then presses the button in slot 3 that leads on to the
// practice dialog.
const GalleryScreen kPractice("academy-practice", [](Harness& stage) {
    Layer* screen = touchSlot(stage, 3);
    screen->onResponseHeroClickedSelectHeroInfoEvent(idleHero(screen));
    stage.wait(0.5F);
    stage.tap(stage.findByPicture("ui_button_mail_g.png",
                                  screen->getGameAcademyHeroSlotSpriteBySpecifiedHeroSlotID(3)));
    stage.wait(1);
});

// Slot 1 holds the hero who is still practising.
const GalleryScreen kRunning("academy-running", [](Harness& stage) { touchSlot(stage, 1); });

// Slot 2 holds the hero whose practice is over.
const GalleryScreen kCompletion("academy-completion", [](Harness& stage) { touchSlot(stage, 2); });

/// The collection after the server's grant, with the lordship rising.
const GalleryScreen kCollected("academy-collected", [](Harness& stage) {
    Layer* screen = touchSlot(stage, 2);
    // Without a completion dialog the animation is skipped and the screen is shown as it stands.
    if (auto* dialog = screen->getCompletionDialog()) {
        dialog->playSuccessReceiveExpAnimation(2);
    }
    // Short on purpose: a longer wait would show the animation further on or finished.
    stage.wait(0.35F);
});

const GalleryScreen kFinishNow("academy-finish-now", [](Harness& stage) {
    Layer* screen = touchSlot(stage, 1);
    // Looked up under the whole screen, not under the slot, since the button belongs to what the
    // touch on slot 1 opened.
    stage.tap(stage.findByPicture("ui_button_shop_PopUpBox_buy_diamond.png", screen));
    stage.wait(1);
});

// Uses the same button picture as the upgrade below; the slot makes the difference. Slot 4 is
// locked, so its button opens it, while slot 3 is open and has a level to raise.
const GalleryScreen kOpen("academy-open",
                          [](Harness& stage) { touchSlot(stage, 4, "ui_button_mail_b.png"); });

const GalleryScreen kUpgrade("academy-upgrade",
                             [](Harness& stage) { touchSlot(stage, 3, "ui_button_mail_b.png"); });

/// The tip of a locked slot, before the row's hint comes back.
const GalleryScreen kLockedTip("academy-locked-tip", [](Harness& stage) {
    Layer* screen = showScreen(stage);
    Node* seat = screen->getGameAcademyHeroSlotSpriteBySpecifiedHeroSlotID(4);
    // Touches the seat 100 units above its centre, where `touchSlot` would touch the centre
    // itself.
    stage.tap(Harness::centerOf(seat) + Point{0, 100});
    stage.wait(0.5F);
});

/// The announcement of a hero whose academy level rose.
const GalleryScreen kLevelUp("academy-level-up", [](Harness& stage) {
    showScreen(stage);
    // The numbers describe one gain of 100: from 200 of 250 at level 1, 50 points complete the
    // level and the other 50 are the new experience at level 2, out of 300.
    stage.add(GameAcademyHeroLevelUpLayer::create(
        ArrayList<GameSingleHeroGotExpInfo>{{.heroID = 4,
                                             .levelledUpFlag = 1,
                                             .levelBefore = 1,
                                             .experienceBefore = 200,
                                             .maxExperienceBefore = 250,
                                             .levelAfter = 2,
                                             .experienceAfter = 50,
                                             .maxExperienceAfter = 300}},
        NodeCallback{}));
    stage.wait(2);
});

/// The academy as its tutorial finds it: the first room free, the others shut, King Leo new to it.
Layer* showFirstVisit(Harness& stage) {
    // Separate from the state in `rooms`, so filling one leaves the other as it was.
    static AcademyState state;
    state.replace(ClientGotServerAcademyInfoResponse(
        {{.slotID = 1, .slotLevel = 1}, {.slotID = 2}, {.slotID = 3}, {.slotID = 4}},
        {{.AccelerationPropsTimeInfo = kAcademyGuideItem, .count = 1}}));
    // Set outright, so the screen does not depend on what the sample game says about this hero.
    HeroCardInfo& leo = *gameData().heroes().getSingleHeroDetailInfo(kAcademyGuideHero);
    leo.setCurrentHeroWhetherPracticeStatusFlag(HeroPracticeStatusInfo::Idle);
    leo.setCurrentHeroPracticeLevel(1);
    leo.setHeroBoughtStatus(true);
    auto* screen = Layer::create(state);
    stage.add(screen);
    screen->showGameAcademyHeroPracticeLayerHeroSlotStatusTipInfo(GameAcademyStatusTip::RowHint);
    stage.wait(1);
    return screen;
}

/// The tutorial's first step, which the lobby lays over the screen.
const GalleryScreen kGuideRoom("academy-guide-room", [](Harness& stage) {
    showFirstVisit(stage);
    // Added after the hall, so that the guide lies over it.
    stage.add(
        PlayerGuideLayer::create("ForcedGuidClickGameAcademyHeroSoltBtn", NodeCallback{}, -9999));
    stage.wait(1);
});

/// The tutorial's step in the lesson's dialog, which the screen shows itself.
const GalleryScreen kGuideLesson("academy-guide-lesson", [](Harness& stage) {
    // Set before the hall is created, so that the flag already holds while the screen is built and
    // the lesson's steps run.
    gameData().setMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag(true);
    Layer* screen = showFirstVisit(stage);
    Node* room = screen->getGameAcademyHeroSlotSpriteBySpecifiedHeroSlotID(1);
    // Begin and end are called as a pair, as one touch on the room would deliver them.
    screen->onResponseGameAcademyHeroSlotSpriteClickedBegin(room);
    screen->onResponseGameAcademyHeroSlotSpriteClickedEnd(room);
    stage.wait(1.5F);
    screen->onResponseHeroClickedSelectHeroInfoEvent(
        screen->getGameAcademyHeroSpriteBySpecifiedHeroID(kAcademyGuideHero));
    stage.wait(1);
    stage.tap(stage.findByPicture("ui_button_mail_g.png", room));
    stage.wait(1.5F);
    // The flag is process-wide, so it is put back for whatever runs later in this process.
    gameData().setMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag(false);
});

} // namespace
} // namespace grumbleton
