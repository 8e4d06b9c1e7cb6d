/*
 * Builds a mode's banner in two layers: a picture and name that stay for its whole life, and a
 * details node that is thrown away and rebuilt whenever the figures are read again. The access
 * given at construction decides whether the details hold the player's figures or the reason for
 * the lock. Sliding and fading are guarded by one flag, so repeated calls do not restart a running
 * animation.
 */
#include "lobby/carousel/ModeBanner.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr float kBannerScale = 0.83F;
constexpr int kLockZ = 10;
constexpr float kRecordScale = 1.25F;

// Entries of the lobby's labels and of the academy's.
constexpr int kStarsOfNeeded = 72;
constexpr int kBestRank = 34;
constexpr int kStarsNeeded = 40;

int starsEarned() {
    return playerInfo().getPlayerAlreadyGotRPGStartNumberBySpecifiedLatestRPGProgressInfo(
        GameType::Story);
}

} // namespace

// Losses and escapes both count as games not won. Records of 3 wins and 1 loss, then 3 wins and 1
// escape, give 6 of 8, or 75%. Returning early without a win also keeps an empty list from
// dividing by zero.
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
    return wins == 0 ? "" : percentText(100.0 * wins / games);
}

ModeBanner::ModeBanner(RPGUnlockGameModeEnum mode, std::function<ModeSummary()> summary, int number,
                       ModeAccess access)
    : Sprite("ui_buttonbg_mainmenu_mode2_tipa_01.png"),
      mode_(mode),
      summary_(std::move(summary)),
      number_(number),
      access_(access) {}

bool ModeBanner::init() {
    setCascadeOpacityEnabled(true);
    setScale(kBannerScale);
    addSprite(this, fmt::format("ui_buttonbg_mainmenu_mode2_tipa_03_mode{:02}.png", number_),
              getContentCenter() + Point{5, 0}, {.scale = 0.96F});
    addLabel(this, summary().name, {325, 53}, {.scale = 2, .fitWidth = 290});
    createLockAndUnlockState();
    return true;
}

// Leaves isOut_ as it is, so a banner that already counts as out stays tucked away when slideOut
// is called.
void ModeBanner::tuckAway() {
    setPosition(-getWidth(), getHeight() / 2);
}

void ModeBanner::slideOut() {
    if (std::exchange(isOut_, true)) {
        return;
    }
    // A fade from fadeAway may still be running and would go on lowering the opacity during the
    // slide.
    stopAllActions();
    tuckAway();
    // The banner's width is taken at its drawn scale: 400 wide gives 400 * 0.83 / 2 - 15 = 151. It
    // arrives there, recoils 10 to the left and settles, 0.6 s in all. The fadeIn of no length
    // undoes the transparency that an earlier fadeAway left.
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

// The old details must go first, since createLockAndUnlockState adds a new node without looking
// for one. The access is not worked out again, so a locked banner remains locked after this.
void ModeBanner::refresh() {
    removeAndForget(details_);
    createLockAndUnlockState();
}

void ModeBanner::createLockAndUnlockState() {
    details_ = addChild(Node::create(), kLockZ);
    details_->setCascadeOpacityEnabled(true);
    if (access_ == ModeAccess::Open) {
        // Read once, so that the figure, the best score and the rank come from the same call.
        const ModeSummary shown = summary();
        addFigure(shown.figure);
        createTopRankAndTopScoreLabel(shown);
    } else {
        createNeedStarUnlockLabel();
    }
}

ModeSummary ModeBanner::summary() const {
    return summary_ ? summary_() : ModeSummary{};
}

void ModeBanner::addFigure(const ModeFigure& figure) {
    Sprite* panel = addSprite(details_, "ui_frame_common_bg01.png", {398, 134});
    panel->setCascadeOpacityEnabled(true);

    Sprite* icon = addSprite(panel, figure.icon, {});
    // Placed after creation because the position depends on the icon's own width.
    icon->setPosition(icon->getWidth() / 4, panel->getHeight() / 2 + figure.iconLift);

    const Point place = panel->getContentCenter() + Point{7, 0};
    // A mode without a figure gets a picture in its place, so the panel is not left blank.
    if (figure.text.empty()) {
        addSprite(panel, "ui_label_portrait_whipptree.png", place, {.scale = 0.5F});
    } else {
        addColorLabel(
            panel, figure.text, place,
            {.font = figure.font, .scale = figure.scale, .fitWidth = panel->getWidth() - 48});
    }
}

void ModeBanner::createTopRankAndTopScoreLabel(const ModeSummary& summary) {
    if (summary.best) {
        addBest(summary.best->title, summary.best->value);
    }
    addRank(summary.bestRank);
}

void ModeBanner::addBest(int titleEntry, std::uint32_t value) {
    if (value == 0) {
        return;
    }
    auto* number =
        addLabel(details_, std::to_string(value), {},
                 {.scale = kRecordScale, .color = {76, 230, 0}, .anchor = Point{0, 0.5F}});
    // Title and number meet at this point: the title ends there and the number starts there. A
    // number drawn 60 wide puts it at 414, so the number ends at 474 however many digits it has.
    const Point joint{474 - number->getDrawnSize().width, 108};
    number->setPosition(joint);
    addLabel(details_, languageText().getGameRankingLayerAllTextInfo()[titleEntry], joint,
             {.scale = kRecordScale, .anchor = Point{1, 0.5F}, .fitWidth = 220});
}

// Zero stands for no rank, and then neither words nor medal are added.
void ModeBanner::addRank(std::uint32_t rank) {
    if (rank == 0) {
        return;
    }
    constexpr Point kPlace{192, 80};
    // The medal's ribbon reaches the edge of its picture, and a letter's outline starts before the
    // label's: the words stand this far right of the medal, so that neither runs into the other.
    constexpr Point kWordsGap{6, 0};
    // Ranks 1 to 3 have medals of their own and the rest share the fourth: rank 2 uses num02,
    // while rank 57 uses num04 with "57" still in the words.
    constexpr std::uint32_t kPlainMedal = 4;
    addLabel(details_,
             languageText().getGameRankingLayerAllTextInfo()[kBestRank] + std::to_string(rank),
             kPlace + kWordsGap,
             {.scale = kRecordScale, .color = {255, 255, 0}, .anchor = Point{0, 0.5F}});
    addSprite(details_,
              fmt::format("ui_leaderboard_icon_num{:02}.png", std::min(rank, kPlainMedal)), kPlace,
              {.anchor = Point{1, 0.5F}});
}

void ModeBanner::createNeedStarUnlockLabel() {
    addSprite(details_, "ui_buttonbg_mainmenu_mode2_tipa_black.png", getContentCenter(),
              {.scale = 2});
    const LabelOptions reason{.scale = 1.65F, .color = {255, 150, 120}, .fitWidth = 290};
    // For a mode that is not offered, stars would not help, so the method ends before it mentions
    // them.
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
