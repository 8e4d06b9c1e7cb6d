#include "lobby/guide/GuideFlow.h"

#include <ctime>

#include "app/StoredAccount.h"
#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "lobby/CommonUILayer.h"
#include "lobby/MainMenuScene.h"
#include "lobby/choosers/PVCPeopleNumberModeSelectLayer.h"

namespace grumbleton {
namespace {

using Mode = RPGUnlockGameModeEnum;

constexpr float kTowerDelay = 1.15F;
constexpr float k3V3Delay = 2.15F;
constexpr float kMultiplayerDelay = 3.1F;

int stars() {
    return playerInfo().getPlayerAlreadyGotRPGStartNumberBySpecifiedLatestRPGProgressInfo(
        GameType::Story);
}

/// Whether the stars are exactly those that bring the mode. A mode that no milestone brings is
/// open from the start and has no moment of its own: the only star count it would match, none,
/// is that of a player whom the lobby sends straight on to the story map.
bool starsJustBring(Mode mode) {
    const int need = gameData().story().getSpecifiedGameModeNeedRPGStarNumber(mode);
    return need > 0 && stars() == need;
}

/// A step is due only when the stars bring its mode and the lobby can open what it points at.
bool isDue(const MainMenuScene& lobby, Mode mode, LobbyEntry entry) {
    return starsJustBring(mode) && lobby.isOffered(entry);
}

bool storeFlag(const char* key) {
    return SettingsStore::shared().getBoolForKey(key);
}

void writeFlag(const char* key) {
    SettingsStore& store = SettingsStore::shared();
    store.setBoolForKey(key, true);
    store.flush();
}

void setClickGate(bool open) {
    gameData().setMarkCurrentGameWhetherResponseClickEventFlag(open);
}

} // namespace

bool isSameLocalDay(std::int64_t first, std::int64_t second) {
    const auto localDate = [](std::int64_t seconds) {
        const auto time = static_cast<std::time_t>(seconds);
        std::tm local{};
        localtime_r(&time, &local);
        return std::tuple{local.tm_year, local.tm_mon, local.tm_mday};
    };
    return localDate(first) == localDate(second);
}

// The dispatcher

void GuideFlow::handleGameEnforcementGuideEvent() {
    if (lobby().hasGuide()) {
        return; // A screen that the player just left has put its own step up.
    }
    if (!lobby().getCommonUILayer()->isVisible()) {
        // The lobby is made again under the story map or a task of it, coming back from a story
        // game. A step put up now would not be seen and would keep the buttons shut, and the flag
        // it sets would turn into the map's own step, which sends the player into a task and
        // back to it after every game, never to the lobby. The steps wait for the lobby.
        return;
    }
    GameConfigDataManage& data = gameData();
    const HeroCardInfo* hero = data.heroes().getSingleHeroDetailInfo(kGuideHero);
    const bool bought = hero != nullptr && hero->getHeroBoughtStatus();
    const int practiceLevel = hero != nullptr ? hero->getCurrentHeroPracticeLevel() : 0;
    const int rageSkillLevel =
        data.heroLevels().getRageSkillUnlockLevelByRageSkillID(kGuideRageSkill, kGuideHero);

    const MainMenuScene& shell = lobby();
    if (hero != nullptr && !bought && isDue(shell, Mode::Manual, LobbyEntry::Manual)) {
        setClickGate(false);
        handleForcedGuidPlayerBuyHeroKingLeoOnGameManual();
        data.setMarkCurrentWhetherForcedGuidToSeeHeroFlag(true);
    } else if (hero != nullptr && practiceLevel == 1 &&
               isDue(shell, Mode::Academy, LobbyEntry::Academy)) {
        setClickGate(false);
        handleForcedGuidPlayerPracticeKingLeoHeroOnGameAcademy();
        data.setMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag(true);
    } else if (bought && rageSkillLevel > 0 && practiceLevel >= rageSkillLevel &&
               !data.heroes().getSpecifiedHeroSepcifiedRageSkillIDWhetherBuy(kGuideHero,
                                                                             kGuideRageSkill) &&
               shell.isOffered(LobbyEntry::Manual)) {
        handleForcedGuidPlayerBuyHeroKingLeoOnGameManual();
        data.setMarkCurrentWhetherForcedGuidToSeeHeroFlag(true);
    } else if (isDue(shell, Mode::Tower, LobbyEntry::Tower) &&
               !storeFlag(AccountKeys::kTowerVisited)) {
        showCarouselStepLater(Mode::Tower, kTowerDelay,
                              &GuideFlow::handleForcedGuidPlayerClickGameVarezoModeBtnSprite);
    } else if (isDue(shell, Mode::Asynchronous3V3, LobbyEntry::Asynchronous3V3) &&
               !storeFlag(AccountKeys::k3V3Visited)) {
        showCarouselStepLater(
            Mode::Asynchronous3V3, k3V3Delay,
            &GuideFlow::handleForcedGuidPlayerClickGameAsynchronous3V3ModeBtnSprite);
    } else if (isDue(shell, Mode::MultiPlayer, LobbyEntry::Multiplayer) &&
               !storeFlag(AccountKeys::kMultiplayerVisited)) {
        showCarouselStepLater(Mode::MultiPlayer, kMultiplayerDelay,
                              &GuideFlow::handleForcedGuidPlayerClickGameMultiPlayerModeBtnSprite);
    } else if (stars() >= data.story().getSpecifiedGameModeNeedRPGStarNumber(Mode::OneVersusOne) &&
               data.getMarkCurrentWhetherExistPVP1V1ModeUnlockFlag()) {
        if (ModeCarousel* carousel = lobby().getCarousel()) {
            carousel->moveBtnForType(Mode::OneVersusOne);
        }
        data.setMarkCurrentWhetherExistPVP1V1ModeUnlockFlag(false);
    } else {
        openDailySignIn();
    }
}

void GuideFlow::showCarouselStepLater(Mode mode, float seconds, void (GuideFlow::*step)()) {
    setClickGate(false);
    if (ModeCarousel* carousel = lobby().getCarousel()) {
        carousel->moveBtnForType(mode);
    }
    stepComing_ = true;
    lobby().runAfter(seconds, {this, [this, step] {
                                   stepComing_ = false;
                                   (this->*step)();
                               }});
}

/// Once a local calendar day: the whole date counts, so the same day of a later month is a new
/// day too.
void GuideFlow::openDailySignIn() {
    const std::int64_t now = Clock::current().calendarSeconds();
    SettingsStore& store = SettingsStore::shared();
    const std::int64_t last = store.getIntegerForKey(GuideKeys::kLastSignIn);
    if (returnGuideMark_ || isSameLocalDay(now, last) ||
        gameData().getGameDisplayerLayerEnumValue() != GameDisplayerLayerEnum::Lobby) {
        return;
    }
    lobby().open(LobbyEntry::DailySignInOfTheDay);
    store.setIntegerForKey(GuideKeys::kLastSignIn, now);
    store.flush();
}

// The steps on the top bar

void GuideFlow::handleForcedGuidPlayerBuyHeroKingLeoOnGameManual() {
    lobby().showGuide("ForcedGuidClickGameManeralBtn",
                      {this, [this] { lobby().open(LobbyEntry::Manual); }});
}

void GuideFlow::handleForcedGuidPlayerPracticeKingLeoHeroOnGameAcademy() {
    lobby().showGuide("ForcedGuidClickGameAcademyModeBtn",
                      {this, [this] { lobby().open(LobbyEntry::Academy); }});
}

void GuideFlow::handleForcedGuidPlayerClickGameVarezoModeBtnSprite() {
    lobby().showGuide("ForcedGuidClickPVCVarezoModeBtn",
                      {this, [this] { lobby().open(LobbyEntry::Tower); }});
}

void GuideFlow::handleForcedGuidPlayerClickGameAsynchronous3V3ModeBtnSprite() {
    lobby().showGuide("ForcedGuidClickAsynchronous3V3GameModeBtn",
                      {this, [this] {
                           writeFlag(AccountKeys::k3V3Visited);
                           lobby().open(LobbyEntry::Asynchronous3V3);
                       }});
}

void GuideFlow::handleForcedGuidPlayerClickGameMultiPlayerModeBtnSprite() {
    lobby().showGuide("ForcedGuidClickGameMultiPlayerModeBtn",
                      {this, [this] { lobby().open(LobbyEntry::Multiplayer); }});
}

void GuideFlow::handleForcedGuidPlayerClickPVC5PeopleModeBtnSprite(
    PVCPeopleNumberModeSelectLayer* chooser) {
    WeakRef<PVCPeopleNumberModeSelectLayer> held = chooser;
    lobby().showGuide("ForcedGuidClickPVC5PeopleGameBtn",
                      {this, [this, held] {
                           lobby().removeGuide();
                           if (PVCPeopleNumberModeSelectLayer* practice = held.get()) {
                               practice->chooseMode(GameRoomMode::DojoFivePlayers);
                           }
                       }});
}

void GuideFlow::delayShowPlayerLordShipPlayerGuideLayer() {
    if (storeFlag(GuideKeys::kLordshipSeen) || !lobby().isOffered(LobbyEntry::Lordship)) {
        setClickGate(true);
        return;
    }
    lobby().showGuide("ForcedGuidePlayerClickPlayerInfoLordShipBtn",
                      {this, &GuideFlow::removePlayerinfoGuideFingerResponse});
}

void GuideFlow::removePlayerinfoGuideFingerResponse(Node* guide) {
    writeFlag(GuideKeys::kLordshipSeen);
    guide->removeFromParent();
    lobby().open(LobbyEntry::Lordship);
}

void GuideFlow::handleGameManualReturnBtnForcedGuidClickRPGBtnOnMainMenuScene() {
    if (ModeCarousel* carousel = lobby().getCarousel()) {
        carousel->moveBtnForType(Mode::Story);
    }
    lobby().showGuide("GameManualReturnForcedGuidClickGameRPGBtn",
                      {this, [this](Node* step) {
                           returnGuideMark_ = false;
                           lobby().open(LobbyEntry::Story, step);
                       }});
}

} // namespace grumbleton
