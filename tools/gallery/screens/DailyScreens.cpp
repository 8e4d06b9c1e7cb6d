/*
 * Shows the sign-in calendar and the gift code dialog in several states. The calendar's state is
 * built by hand and passed to the dialog when it is created, while the gift code is typed in
 * through the harness. Both helpers return the open dialog, so that a screen can push it one step
 * further without a server's reply.
 */
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "gallery/Gallery.h"
#include "meta/redeem/GameRedeemCodeInputLayer.h"
#include "meta/signin/GameRegisterDetailInfoLayer.h"

namespace grumbleton {
namespace {

// Target of the early calendars. kSignInLate marks this hero as bought and aims at 44 instead.
constexpr std::uint16_t kFirstSignInHero = 43;

// The days taken and the total of sign-ins are separate numbers and may differ, as in kSignInLate
// with 15 and 19.
GameServerPlayerRegisterInfo sampleCalendar(std::uint8_t taken, std::uint16_t signIns,
                                            std::uint16_t target, bool today) {
    GameServerPlayerRegisterInfo state{.registeredDays = taken,
                                       .cumulativeRegisterTimes = signIns,
                                       .targetHeroId = target,
                                       .todayRegistered = today};
    // Each seventh day gives diamonds, days 3, 10 and 17 a special card, and the rest gold that
    // grows with the day: day 5 gives 500.
    for (int day = 1; day <= 21; ++day) {
        const auto amount = static_cast<std::uint16_t>(day * 100);
        state.registerRewards.add(
            day % 7 == 0   ? SingleRegisterRewardInfo{GameRewardType::Diamonds, 0, 30}
            : day % 7 == 3 ? SingleRegisterRewardInfo{GameRewardType::SpecialCard, 30, 1}
                           : SingleRegisterRewardInfo{GameRewardType::Gold, 0, amount});
    }
    // A day of every other kind that the dialog can show.
    state.registerRewards.at(8) = {GameRewardType::SpeedUpItem, 60, 2};
    state.registerRewards.at(12) = {GameRewardType::GoldBoostDays, 0, 3};
    state.registerRewards.at(19) = {GameRewardType::ExperienceBoostDays, 0, 1};
    return state;
}

/// The lobby opens these dialogs, over its dimmed taproom.
GameRegisterDetailInfoLayer* showSignIn(Harness& stage, const GameServerPlayerRegisterInfo& state) {
    auto* dialog = stage.add(GameRegisterDetailInfoLayer::create(state, {}));
    stage.wait(1);
    return dialog;
}

const GalleryScreen kSignIn("sign-in", [](Harness& stage) {
    showSignIn(stage, sampleCalendar(3, 3, kFirstSignInHero, false));
});

const GalleryScreen kSignInTaken("sign-in-taken", [](Harness& stage) {
    GameRegisterDetailInfoLayer* dialog =
        showSignIn(stage, sampleCalendar(6, 6, kFirstSignInHero, false));
    // Six days are taken beforehand, so the one signed for here is the seventh, a diamonds day.
    dialog->updateGameRegisterDetailInfoLayerWhenRegister();
    stage.wait(2);
});

const GalleryScreen kSignInLate("sign-in-late", [](Harness& stage) {
    gameData().heroes().getSingleHeroDetailInfo(kFirstSignInHero)->setHeroBoughtStatus(true);
    showSignIn(stage, sampleCalendar(15, 19, 44, false));
});

const GalleryScreen kSignInRule("sign-in-rule", [](Harness& stage) {
    GameRegisterDetailInfoLayer* dialog =
        showSignIn(stage, sampleCalendar(3, 3, kFirstSignInHero, true));
    // The button is pressed and not tapped, and the picture is left 0.3 seconds after that.
    stage.press(Harness::centerOf(dialog->getQuestionButton()));
    stage.wait(0.3F);
});

GameRedeemCodeInputLayer* showGiftCode(Harness& stage) {
    auto* dialog = stage.add(GameRedeemCodeInputLayer::create());
    stage.wait(1);
    // The box must be tapped before typing, so that the keys reach it; Return then ends the input.
    stage.tap(dialog->getEditBox());
    stage.type("TAVERN01");
    stage.pressKey(Key::Return);
    return dialog;
}

const GalleryScreen kGiftCode("gift-code", [](Harness& stage) { showGiftCode(stage); });

const GalleryScreen kGiftCodePrompt("gift-code-refused", [](Harness& stage) {
    // The error is handed to the dialog directly, so the notice does not depend on what becomes of
    // the typed code.
    showGiftCode(stage)->showPromptInfoAccordingToGameRedeemCodeErrorEnumValue(
        GameRedeemCodeErrorEnum::Other);
    stage.wait(0.9F);
});

} // namespace
} // namespace grumbleton
