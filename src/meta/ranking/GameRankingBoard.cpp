/*
 * Builds a ranking board from one server reply: a scrolling list of player rows, and a footer with
 * the season's countdown and the player's own reward. Each row picks its icon, score and rates by
 * the kind of board its entry names, and marks the player's own entry with another frame. The two
 * update methods share the same helpers and end by adding the list. They lay the footer out from
 * right to left, each piece placed against the bounds of the one before, so the order of those
 * steps matters.
 */
#include "meta/ranking/GameRankingBoard.h"

#include <fmt/format.h>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/Nickname.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/StandingTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/ranking/RankingRules.h"
#include "widgets/ActivityTip.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

constexpr Color kRowInk{42, 22, 5};
constexpr Color kRateInk{105, 67, 35};
constexpr int kListPriority = -5;
constexpr float kViewHeight = 425;
constexpr float kNicknameUnits = 190;
constexpr float kPortraitRise = 7.74F;
constexpr int kEventZ = 255;

/// Takes a footer back to its bare plaque, before a board writes its own line on it.
void clearFooter(Node* footer) {
    // Pieces are told apart by tag alone: whatever does not carry the plate's tag is removed,
    // including the labels of an earlier update.
    for (Node* child : footer->getChildren()) {
        if (child->getTag() != GameRankingShowContentLayer::kFooterPlateTag) {
            footer->removeChild(child);
        }
    }
}

enum Text {
    kEmptyBoard = 12,
    kSeasonLeft = 9,
    kRewardTitle = 31,
    kDailyReward = 32,
    kNoReward = 33,
    kSeasonReward = 30
};
// These index the 3V3 text list and the next enum the manual's list, unlike the ranking texts
// above. A number is only valid with its own list.
enum TeamText { kAttacksWon = 40, kDefencesWon = 41 };
enum ManualText { kHeroCount = 60, kAverageLevel = 61 };

/// The time left of the season, in the footer's middle, its right end 78 points short of the
/// centre. A board that names the player's reward moves it left of that.
ExLabelBMFont* addSeasonLeft(Node* footer, const RankAllInfoFromServer& reply) {
    // In a footer 800 wide the right end is at 322, and the fit width of 260 keeps the left end at
    // 62 or beyond. The right anchor lets the callers move the label by that end alone.
    return addLabel(
        footer, formatText(rankingText(kSeasonLeft), reply.rankTailByte1, reply.rankTailByte2),
        {footer->getWidth() / 2 - 78, footer->getHeight() / 2},
        {.font = kFontBody, .scale = 13.0F / 14, .anchor = kAnchorRight, .fitWidth = 260});
}

bool isOwnRow(const RankSinglePlayerInfoFromServer& entry) {
    return entry.rankPlayerID == playerInfo().getPlayerID();
}

// An unknown portrait gives an empty path rather than a null dereference.
std::string portraitOf(int portraitId) {
    const PortraitInfo* record = gameData().portraits().getSinglePortraitInfoObject(portraitId);
    return record != nullptr ? record->getImagePath() : std::string();
}

} // namespace

// A row

GameRankingSinglePlayerSprite::GameRankingSinglePlayerSprite(RankSinglePlayerInfoFromServer entry)
    : TouchSprite(isOwnRow(entry) ? "ui_leaderboard_frame02.png" : "ui_leaderboard_frame01.png",
                  kPriority, true),
      entry_(std::move(entry)) {}

bool GameRankingSinglePlayerSprite::init() {
    if (!TouchSprite::init()) {
        return false;
    }
    // The player's id serves as the tag by which getRow finds the row later.
    setTag(entry_.rankPlayerID);
    addBadge();
    addScore();
    addRates();
    addPlayer();
    return true;
}

void GameRankingSinglePlayerSprite::addBadge() {
    const std::uint8_t rank = entry_.rankPosition;
    // Rank 0 falls outside this range and gets the plain badge, as do ranks from 4 on.
    const bool isTop = rank >= 1 && rank <= 3;
    const Point at{26 + getWidth() * 0.05F, getHeight() / 2 + 6};
    Sprite* badge =
        addSprite(this, isTop ? "ui_leaderboard_top_bg.png" : "ui_leaderboard_top_bg_02.png", at);
    addLabel(badge, rankBadgeText(rank), badge->getContentCenter(),
             {.font = kFontBody, .scale = 2, .fitWidth = 60});
    if (isTop) {
        // The rank is an 8-bit number, which fmt prints as digits and not as a character: rank 2
        // gives vip2.png.
        addSprite(badge, fmt::format("vip{}.png", rank), badge->getContentCenter(),
                  {.scale = 1.5F, .z = 1});
    }
}

void GameRankingSinglePlayerSprite::addScore() {
    std::string icon;
    float scale = 1;
    std::uint32_t score = 0;
    switch (entry_.rankKind) {
    case RankBoardKind::Asynchronous3V3:
        icon = "ui_icon_mainmenu_3v3_score.png";
        score = entry_.rank3V3Score;
        break;
    case RankBoardKind::PVP:
        icon = "ui_icon_mainmenu_pvp_score.png";
        score = entry_.rankPVPScore;
        break;
    // Every kind other than the two above is shown with the lordship icon and score, whereas
    // addRates asks for the lordship kind explicitly.
    default:
        icon = gameData().standing().lordshipImageName(entry_.rankLordshipLevel);
        scale = 0.75F;
        score = entry_.rankLordshipValue;
        break;
    }
    const Point at{getWidth() - 176, getHeight() / 2 + 2};
    Sprite* picture = addSprite(this, icon, at, {.scale = scale});
    addLabel(
        this, fmt::format("{}", score),
        {picture->getBoundingBox().maxX() + 24 - picture->getBoundingBox().size.width / 2, at.y},
        {.font = kFontBody,
         .scale = 8.0F / 7,
         .color = kRowInk,
         .anchor = kAnchorLeft,
         .fitWidth = 110});
}

void GameRankingSinglePlayerSprite::addRates() {
    std::string upper;
    std::string lower;
    if (entry_.rankKind == RankBoardKind::Asynchronous3V3) {
        const TextList& texts = languageText().getGameAsynchronous3V3InfoLayerContentTextInfo();
        // The rates arrive as fractions, so 0.5 is passed on as 50.
        upper = labelledText(texts[kAttacksWon], percentText(entry_.rank3V3Value2 * 100));
        lower = labelledText(texts[kDefencesWon], percentText(entry_.rank3V3Value3 * 100));
    } else if (entry_.rankKind == RankBoardKind::Lordship) {
        const TextList& texts = languageText().getGameManualLayerContentTextInfo();
        upper = formatText(texts[kHeroCount], entry_.rankLordshipExtra);
        lower = formatText(texts[kAverageLevel], decimalText(entry_.rankLordshipRate, 1));
    } else {
        // The remaining kinds, PVP among them, have no rates, and their rows leave this place
        // empty.
        return;
    }
    // The lines end 34 left of the score icon's centre, which addScore puts at the width less 176.
    // Changing one offset calls for a look at the other.
    const float x = getWidth() - 210;
    const LabelOptions look{.font = kFontBody,
                            .scale = 0.8F,
                            .color = kRateInk,
                            .anchor = kAnchorRight,
                            .fitWidth = 150};
    addLabel(this, upper, {x, getHeight() / 2 + 14}, look);
    addLabel(this, lower, {x, getHeight() / 2 - 10}, look);
}

void GameRankingSinglePlayerSprite::addPlayer() {
    // The name is cut by its measured length before the label is made, since the label itself is
    // given no width to fit.
    auto* name = LabelTTF::create(getSpecifyLengthNickName(entry_.rankNickName, kNicknameUnits),
                                  "Arial", 26);
    name->setColor(kRowInk);
    addNode(this, name, {getWidth() * 0.65F - 322, getHeight() / 2}, {.anchor = kAnchorLeft});
    const Point frame{132, getHeight() / 2 - 4};
    addSprite(this, "ui_mainmenu_portrait_frame.png", frame, {.scale = 0.5F});
    // The player's own row takes the portrait from the local data, so it shows the one in use now
    // even if the reply carries another.
    const int portrait = isOwnRow(entry_) ? playerInfo().getImageIndex() : entry_.rankPortraitID;
    // The portrait sits a little above the frame's centre: in a row 100 high the frame is at 46
    // and the portrait at 53.74.
    addSprite(this, portraitOf(portrait), frame + Point{0, kPortraitRise}, {.scale = 0.45F});
}

// The list

GameRankScrollContentLayer::GameRankScrollContentLayer(
    ArrayList<RankSinglePlayerInfoFromServer> entries, NodeCallback rowClicked)
    : entries_(std::move(entries)), rowClicked_(std::move(rowClicked)) {}

bool GameRankScrollContentLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    const Size row = pictureSize("ui_leaderboard_frame01.png");
    const int count = entries_.count();
    for (int i = 0; i < count; ++i) {
        // Rows are made from the last entry to the first: of three entries, i = 0 takes entry 2
        // and i = 2 takes entry 0. The same i goes to rankRowY, so the two must be changed
        // together.
        auto* sprite = GameRankingSinglePlayerSprite::create(entries_.at(count - 1 - i));
        sprite->setOnClick(rowClicked_);
        addChildAt(sprite, {row.width / 2, rankRowY(i, count, row.height)});
    }
    viewSize_ = {row.width + 10, kViewHeight};
    // Each row counts for 4 less than its picture's height: ten rows of 90 give 860. With no
    // entries the height is 0.
    setContentSize({row.width, (row.height - 4) * static_cast<float>(count)});
    return true;
}

GameRankingSinglePlayerSprite* GameRankScrollContentLayer::getRow(std::uint16_t playerId) const {
    // Relies on the tag set in the row's init. A player who is not on this board gives null.
    return getChildByTag<GameRankingSinglePlayerSprite>(playerId);
}

// A board

void GameRankingShowContentLayer::addEmptyText(const RankAllInfoFromServer& reply) {
    if (reply.rankRows.empty()) {
        addLabel(this, rankingText(kEmptyBoard), {winWidth() / 2 + 60, winHeight() / 2 - 72},
                 {.font = kFontBody,
                  .scale = 10.0F / 7,
                  .width = 600,
                  .alignment = TextAlignment::Center});
    }
}

void GameRankingShowContentLayer::createScrollViewLayer(const RankAllInfoFromServer& reply) {
    // Made for an empty reply as well, so list_ points to the current list after each update.
    auto* list = GameRankScrollContentLayer::create(reply.rankRows, rowClicked_);
    list_ = list;
    auto* scroll = VerticalScrollView::createWithBar(list, list->getViewSize(), kListPriority);
    addNode(this, scroll, {winWidth() / 2 - 334, 72});
    scroll->narrowScrollBar(0.35F, 0.4F, 3);
}

void GameRankingShowContentLayer::addRewardPlate(Node* footer, float /*scale*/) {
    const float middle = footer->getHeight() / 2;
    Sprite* plate = addSprite(footer, "ui_goldbg.png", {footer->getWidth() - 120, middle - 3});
    // The well is taller than the footer: it is flattened to sit inside the footer's plaque, and
    // the word stands on the footer so that it keeps its shape.
    const float room = pictureSize("ui_leaderboard_explain.png").height - 12;
    if (plate->getHeight() > room) {
        // Only the height is squeezed, so the width still matches the picture's, on which the
        // callers rely. A plate 70 high with room for 56 is scaled to 0.8 and moved up to the
        // footer's middle.
        plate->setScaleY(room / plate->getHeight());
        plate->setPositionY(middle);
    }
    // The question button stands over the well's right end; the word keeps left of it.
    constexpr float kQuestionRoom = 28;
    // Shifting by half the button's room and narrowing by all of it leaves the left edge in place.
    // A plate 200 wide centred at 680 spans 580 to 780, and the word may use 580 to 752.
    addLabel(footer, rankingText(kRewardTitle), plate->getPosition() - Point{kQuestionRoom / 2, 0},
             {.scale = 1.5F, .fitWidth = plate->getWidth() - kQuestionRoom, .fitHeight = room});
}

void GameRankingShowContentLayer::updateStanderdRankLayer(const RankAllInfoFromServer& reply,
                                                          Node* footer) {
    addEmptyText(reply);
    // For other kinds of board the footer is left just as it was; only the list and the empty text
    // are added.
    if (reply.rankBoardKind == RankBoardKind::PVP && footer != nullptr) {
        clearFooter(footer);
        const float middle = footer->getHeight() / 2;
        ExLabelBMFont* season = addSeasonLeft(footer, reply);
        addRewardPlate(footer, 1);
        // Repeats the place that addRewardPlate gives the plate, so the 120 must stay the same in
        // both. With a footer of 800 and a plate of 200 this is 580.
        const float plateLeft = footer->getWidth() - 120 - pictureSize("ui_goldbg.png").width / 2;
        const GameStandardRankingRewardInfo* band =
            reply.ownRankPosition == 0
                ? nullptr
                : gameData().standing().getCurrentPlayerStandardRankingRewardInfo(
                      static_cast<int>(reply.ownRankPosition));
        if (band != nullptr) {
            Sprite* diamond = addSprite(footer, "ui_icon_hardcurrencybig.png",
                                        {plateLeft - 65 + 20, middle}, {.scale = 0.7F});
            ExLabelBMFont* daily = addLabel(
                footer, formatText(rankingText(kDailyReward), band->getEverydayRewards()),
                {diamond->getBoundingBox().minX() - 4, middle},
                {.font = kFontBody, .scale = 15.0F / 14, .anchor = kAnchorRight, .fitWidth = 170});
            // Moved only now, since its place depends on how wide the reward text became; it ends
            // 30 left of that text.
            season->setPosition({daily->getBoundingBox().minX() - 30, middle});
        } else {
            addLabel(
                footer, rankingText(kNoReward), {plateLeft - 10, middle},
                {.font = kFontBody, .scale = 15.0F / 14, .anchor = kAnchorRight, .fitWidth = 300});
            // The sentence can be 300 wide. With the plate's left edge at 580 it reaches from 570
            // down to 270, over the countdown's end at 322, so the countdown is hidden.
            season->setVisible(false);
        }
    }
    createScrollViewLayer(reply);
}

// Unlike the standard board, this one does not check the reply's kind, and a player without a
// reward gets no sentence: the countdown just stays where addSeasonLeft put it.
void GameRankingShowContentLayer::updatePlayerRankLayer(const RankAllInfoFromServer& reply,
                                                        Node* footer) {
    addEmptyText(reply);
    if (footer != nullptr) {
        clearFooter(footer);
        Node* seal = nullptr;
        if (gameData().judgeCurrentWetherExistPromotionsActivity(
                FirstChargeCommodityEnum::Asynchronous3V3, 0)) {
            // The seal becomes a child of the board, not of the footer, and is kept here so that
            // the countdown can be measured against it below.
            seal = addEventSeal(footer);
        }
        const float middle = footer->getHeight() / 2;
        ExLabelBMFont* season = addSeasonLeft(footer, reply);
        addRewardPlate(footer, 1);
        const GameStandardRankingRewardInfo* band =
            reply.ownRankPosition == 0
                ? nullptr
                : gameData().standing().getAsynchrous3v3PlayerStandardRankingRewardInfo(
                      static_cast<int>(reply.ownRankPosition));
        if (band != nullptr) {
            const float plateLeft =
                footer->getWidth() - 120 - pictureSize("ui_goldbg.png").width / 2;
            Sprite* diamond = addSprite(footer, "ui_icon_hardcurrencybig.png",
                                        {plateLeft - 45, middle}, {.scale = 0.7F});
            ExLabelBMFont* reward = addLabel(
                footer,
                labelledText(rankingText(kSeasonReward),
                             fmt::format("{}", band->getCompetitionSeasonOverRewards())),
                {diamond->getBoundingBox().minX() - 4, middle},
                {.font = kFontBody, .scale = 15.0F / 14, .anchor = kAnchorRight, .fitWidth = 200});
            season->setPosition({reward->getBoundingBox().minX() - 30, middle});
        }
        if (seal != nullptr) {
            // A long countdown shrinks rather than run under the seal at the footer's left end.
            constexpr float kSealGap = 6;
            // The seal and the footer have different parents, so its right edge goes through world
            // coordinates. Only x is used; the 0 for y has no meaning.
            const float left =
                footer->convertToNodeSpace({seal->getWorldBoundingBox().maxX(), 0}).x + kSealGap;
            if (season->getBoundingBox().minX() < left) {
                // The label is anchored at its right end, so shrinking moves only its left end. If
                // the limit is 120 and the label spans 100 to 300, it is fitted to 180.
                season->shrinkToFit(season->getBoundingBox().maxX() - left);
            }
        }
    }
    createScrollViewLayer(reply);
}

Node* GameRankingShowContentLayer::addEventSeal(Node* footer) {
    // Half the footer's scaled width is taken off, because the point is in the board's coordinates
    // and not the footer's. A window 960 wide and an unscaled footer of 800 give 155.
    const Point at{winWidth() / 2 + 75 - footer->getWidth() * footer->getScaleX() / 2,
                   footer->getPositionY() + 3};
    // The first callback puts up the activity tip in place of an earlier one, and the second takes
    // it down; both work through activityTip_.
    return addActivitySeal(this, {.at = at, .z = kEventZ, .priority = -101, .sparkleScale = 0.72F},
                           {this,
                            [this] {
                                replaceActivityTip(this, activityTip_,
                                                   FirstChargeCommodityEnum::Asynchronous3V3,
                                                   {35, 0});
                            }},
                           {this, [this] { removeAndForget(activityTip_); }});
}

} // namespace grumbleton
