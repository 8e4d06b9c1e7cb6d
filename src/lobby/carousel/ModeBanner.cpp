#include "lobby/carousel/ModeBanner.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

using Mode = RPGUnlockGameModeEnum;

constexpr float kBannerScale = 0.83F;
constexpr int kLockZ = 10;
constexpr float kRecordScale = 1.25F;

// Entries of the lobby's labels.
constexpr int kMultiplayerName = 19;
constexpr int kOneVersusOneName = 20;
constexpr int kTowerName = 22;
constexpr int kStarsOfNeeded = 72;
// Entries of the ranking's.
constexpr int kBestRank = 34;
constexpr int kBestScore = 35;
constexpr int kBestFloor = 36;
// Entries of the 3v3 screen's, the tower's and the academy's.
constexpr int k3V3Name = 28;
constexpr int kFloorFormat = 17;
constexpr int kStarsNeeded = 40;

int starsEarned() {
    return playerInfo().getPlayerAlreadyGotRPGStartNumberBySpecifiedLatestRPGProgressInfo(
        GameType::Story);
}

std::string nameOf(Mode mode) {
    switch (mode) {
    case Mode::Tower:
        return languageText().getMainMenuLayerLabelInfo()[kTowerName];
    case Mode::Asynchronous3V3:
        return languageText().getGameAsynchronous3V3InfoLayerContentTextInfo()[k3V3Name];
    case Mode::MultiPlayer:
        return languageText().getMainMenuLayerLabelInfo()[kMultiplayerName];
    case Mode::OneVersusOne:
        return languageText().getMainMenuLayerLabelInfo()[kOneVersusOneName];
    default:
        return languageText().getUIStringAdventure();
    }
}

/// The one number that sums up a mode.
struct Figure {
    const char* icon;
    std::string text;
    const char* font = kFontAmount;
    float scale = 1;
    float iconLift = 0;
};

Figure figureOf(Mode mode) {
    const PlayerInfo& player = playerInfo();
    switch (mode) {
    case Mode::Tower:
        return {
            "ui_icon_mainmenu_tower.png",
            formatText(languageText().getGameGameVarezoProgressInfoLayerTextInfo()[kFloorFormat],
                       "ffffff", player.getPlayerCurrentVarezoFloor()),
            kFontCaption, 1.32F};
    case Mode::Asynchronous3V3:
        return {.icon = "ui_icon_mainmenu_3v3_score.png",
                .text = std::to_string(player.getPlayerAsynchronous3V3Credit()),
                .iconLift = 2};
    case Mode::MultiPlayer:
        return {"ui_icon_mainmenu_pvp_score.png",
                std::to_string(player.getCurrentStandardModePlayerScore())};
    case Mode::OneVersusOne:
        return {"ui_icon_mainmenu_win_rate.png", winRateText(player.getSpecial1V1FreeModeInfo())};
    default:
        return {"ui_icon_mainmenu_rpg_star.png",
                fmt::format("{}/{}", starsEarned(),
                            gameData().story().getGameRPGAllTaskStarTotalNumber())};
    }
}

} // namespace

std::string winRateText(const ArrayList<GameWinRataInfo>& records) {
    int wins = 0;
    int games = 0;
    int counted = 0;
    for (const GameWinRataInfo& record : records) {
        if (++counted <= 2) {
            wins += record.wins;
            games += record.wins + record.losses + record.escapes;
        }
    }
    return wins == 0 ? "" : fmt::format("{:.1f}%", 100.0 * wins / games);
}

ModeBanner::ModeBanner(RPGUnlockGameModeEnum mode, int number, ModeAccess access)
    : Sprite("ui_buttonbg_mainmenu_mode2_tipa_01.png"),
      mode_(mode),
      number_(number),
      access_(access) {}

bool ModeBanner::init() {
    setCascadeOpacityEnabled(true);
    setScale(kBannerScale);
    addSprite(this, fmt::format("ui_buttonbg_mainmenu_mode2_tipa_03_mode{:02}.png", number_),
              getContentCenter() + Point{5, 0}, {.scale = 0.96F});
    addLabel(this, nameOf(mode_), {325, 53}, {.scale = 2, .fitWidth = 290});
    createLockAndUnlockState();
    return true;
}

void ModeBanner::tuckAway() {
    setPosition(-getWidth(), getHeight() / 2);
}

void ModeBanner::slideOut() {
    if (std::exchange(isOut_, true)) {
        return;
    }
    stopAllActions();
    tuckAway();
    const Point rest{getWidth() * kBannerScale / 2 - 15, getHeight() / 2};
    runAction(sequence(fadeIn(0), moveTo(0.4F, rest), moveTo(0.1F, rest - Point{10, 0}),
                       moveTo(0.1F, rest)));
}

void ModeBanner::fadeAway() {
    if (std::exchange(isOut_, false)) {
        stopAllActions();
        runAction(fadeOut(0.2F));
    }
}

void ModeBanner::refresh() {
    removeAndForget(details_);
    createLockAndUnlockState();
}

void ModeBanner::createLockAndUnlockState() {
    details_ = addChild(Node::create(), kLockZ);
    details_->setCascadeOpacityEnabled(true);
    if (access_ == ModeAccess::Open) {
        addFigure();
        createTopRankAndTopScoreLabel();
    } else {
        createNeedStarUnlockLabel();
    }
}

void ModeBanner::addFigure() {
    Sprite* panel = addSprite(details_, "ui_frame_common_bg01.png", {398, 134});
    panel->setCascadeOpacityEnabled(true);

    const Figure figure = figureOf(mode_);
    Sprite* icon = addSprite(panel, figure.icon, {});
    icon->setPosition(icon->getWidth() / 4, panel->getHeight() / 2 + figure.iconLift);

    const Point place = panel->getContentCenter() + Point{7, 0};
    if (figure.text.empty()) {
        addSprite(panel, "ui_label_portrait_whipptree.png", place, {.scale = 0.5F});
    } else {
        addColorLabel(
            panel, figure.text, place,
            {.font = figure.font, .scale = figure.scale, .fitWidth = panel->getWidth() - 48});
    }
}

void ModeBanner::createTopRankAndTopScoreLabel() {
    const PlayerInfo& player = playerInfo();
    if (mode_ == Mode::Tower) {
        addBest(kBestFloor, player.getVarezoHistoryHighestFloors());
    } else if (mode_ == Mode::Asynchronous3V3) {
        addBest(kBestScore, player.getAsynchronous3V3ModeHistoryHighestIntegral());
        addRank(player.getAsynchronous3V3ModeHistoryHighestRank());
    } else if (mode_ == Mode::MultiPlayer) {
        addBest(kBestScore, player.getPvpMultiplayerModeHistoryHighestIntegral());
        addRank(player.getPvpMultiplayerModeHistoryHighestRank());
    }
}

void ModeBanner::addBest(int titleEntry, std::uint32_t value) {
    if (value == 0) {
        return;
    }
    auto* number =
        addLabel(details_, std::to_string(value), {},
                 {.scale = kRecordScale, .color = {76, 230, 0}, .anchor = Point{0, 0.5F}});
    const Point joint{474 - number->getDrawnSize().width, 108};
    number->setPosition(joint);
    addLabel(details_, languageText().getGameRankingLayerAllTextInfo()[titleEntry], joint,
             {.scale = kRecordScale, .anchor = Point{1, 0.5F}, .fitWidth = 220});
}

void ModeBanner::addRank(std::uint32_t rank) {
    if (rank == 0) {
        return;
    }
    constexpr Point kPlace{192, 80};
    constexpr std::uint32_t kPlainMedal = 4;
    addLabel(details_,
             languageText().getGameRankingLayerAllTextInfo()[kBestRank] + std::to_string(rank),
             kPlace, {.scale = kRecordScale, .color = {255, 255, 0}, .anchor = Point{0, 0.5F}});
    addSprite(details_,
              fmt::format("ui_leaderboard_icon_num{:02}.png", std::min(rank, kPlainMedal)), kPlace,
              {.anchor = Point{1, 0.5F}});
}

void ModeBanner::createNeedStarUnlockLabel() {
    addSprite(details_, "ui_buttonbg_mainmenu_mode2_tipa_black.png", getContentCenter(),
              {.scale = 2});
    const LabelOptions reason{.scale = 1.65F, .color = {255, 150, 120}, .fitWidth = 290};
    if (access_ == ModeAccess::NotOffered) {
        addLabel(details_, gameString("UiString_Lobby_ClosedTitle"), {328, 120}, reason);
        return;
    }
    addLabel(details_, languageText().getGameAcademyHeroPracticeLayerTextInfo()[kStarsNeeded],
             {328, 134}, reason);
    const Sprite* star = addSprite(details_, "ui_icon_star_on.png", {258, 98}, {.scale = 1.5F});
    const std::string count =
        formatText(languageText().getMainMenuLayerLabelInfo()[kStarsOfNeeded], starsEarned(),
                   gameData().story().getSpecifiedGameModeNeedRPGStarNumber(mode_));
    addColorLabel(
        details_, "(" + count + ")", star->getPosition() + Point{star->getWidth() / 2 + 10, 0},
        {.font = kFontAmount, .scale = 1.1F, .color = {255, 216, 0}, .anchor = Point{0, 0.5F}});
}

} // namespace grumbleton
