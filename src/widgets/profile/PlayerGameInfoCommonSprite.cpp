/*
 * Draws the career pages of three game modes and lines them up side by side. PlayerScoreShowLayer
 * makes a page for each mode and fills it with that mode's create method. The multiplayer and 3v3
 * pages share a heading of ranks and scores, with a table in either half; the 1v1 page has three
 * single bars instead. Numbers travel as a Share, a count out of a total, which addTube turns into
 * a bar and addShareText into text. The hero cards of the 3v3 page also raise a tip, which needs a
 * tip parent set beforehand.
 */
#include "widgets/profile/PlayerGameInfoCommonSprite.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/touch/TouchSprite.h"
#include "model/GameEnums.h"
#include "widgets/GameUiTip.h"
#include "widgets/profile/ProfileParts.h"

namespace grumbleton {
namespace {

/// A shade darker than the given brown (141, 104, 55), which was faint on the parchment.
constexpr Color kCountColor{105, 77, 40};
constexpr Color kTotalColor{70, 46, 26};
constexpr int kTipZ = 355;
constexpr int kTeamTitleText = 28;
constexpr int kCareerText = 37;
constexpr int kSeasonText = 38;
constexpr int kNoTeamText = 39;
// Cards are placed by their distance from this slot, so slot 1 falls to the left of the middle and
// slot 3 to the right.
constexpr int kMiddleSlot = 2;
constexpr const char* kBoxPicture = "ui_frame_secondpopup_04.png";
/// Paler than the page, so that the counters' mid-brown reads on it.
constexpr const char* kTablePicture = "ui_profile_table.png";
constexpr const char* kTubePicture = "ui_profile_tube_bg.png";
constexpr const char* kGuardIcon = "gameui_icon_playerregion_role_guard.png";
constexpr const char* kIntruderIcon = "gameui_icon_playerregion_role_invader.png";
constexpr const char* kWinRateIcon = "ui_icon_mainmenu_win_rate.png";
constexpr const char* kEscapeIcon = "ui_icon_escape.png";
/// The heights of the bars of all wins and all escapes, under the table of roles.
constexpr float kWinsBarY = 98;
// addTable also derives the bottom of its frame from this height, so moving the bar can stretch or
// shorten the table.
constexpr float kEscapesBarY = 64;

// The rise lifts one picture off the line of its row without shifting the rows after it.
struct RowIcon {
    const char* picture;
    float scale;
    float rise;
};
// From the top: four roles, then wins and escapes of all roles together. The roles have to stand
// in the order of the records given to addRoleRecords, as nothing else ties a row of numbers to
// its icon.
constexpr RowIcon kMultiplayerRows[] = {
    {"gameui_icon_playerregion_role_lord.png", 1.4F, 0},
    {kGuardIcon, 1.4F, 2},
    {"gameui_icon_playerregion_role_traitor.png", 1.4F, 4},
    {kIntruderIcon, 1.4F, 4},
    {kWinRateIcon, 0.75F, 0},
    {kEscapeIcon, 1.15F, 1},
};

const TextList& teamTexts() {
    return languageText().getGameAsynchronous3V3InfoLayerContentTextInfo();
}

// An escape counts as a game of its own beside wins and losses: 5 wins, 2 losses and 1 escape are
// 8 games.
std::uint32_t gamesOf(const GameWinRataInfo& record) {
    return record.wins + record.losses + record.escapes;
}

// A total of 0 is divided as 1, so a player without games gets 0 percent. The count becomes a
// float before it is multiplied, which keeps a large one from overflowing 32 bits.
float percentageOf(std::uint32_t count, std::uint32_t total) {
    return static_cast<float>(count) * 100 / static_cast<float>(std::max(total, 1U));
}

} // namespace

PlayerGameInfoCommonSprite::PlayerGameInfoCommonSprite(std::string_view title, float widthFactor,
                                                       float heightFactor, int priority)
    : NineSliceSprite(kProfilePagePicture), widthFactor_(widthFactor), priority_(priority) {
    const Size usual = pictureSize(kProfilePagePicture);
    // The size has to be settled first, since the title below and the fill methods measure from
    // the page's width and height.
    setPreferredSize({usual.width * widthFactor, usual.height * heightFactor});
    if (!title.empty()) {
        const Point position{getWidth() / 2 - 2, getHeight() - 38};
        const Sprite* plate = addSprite(this, "ui_background_profile_title.png", position);
        addLabel(this, title, position,
                 {.font = kFontTitle, .scale = 1.25F, .fitWidth = plate->getWidth() - 24, .z = 1});
    }
}

// The x on which a half's box, table and bars are centred. A page 800 wide gives 202 on the left
// and 595 on the right.
float PlayerGameInfoCommonSprite::middleOf(Half half) const {
    return half == Half::Left ? getWidth() / 4 + 2 : getWidth() * 3 / 4 - 5;
}

// Fills the top of a ranked page: the best standing on the left, the current one on the right, and
// icons between them. The flag `pvp` changes nothing here but the picture of the score icon.
void PlayerGameInfoCommonSprite::createPlayerRankScoreAndRank(Standing best, Standing current,
                                                              bool pvp) {
    const float height = getHeight();
    const auto addCaption = [&](const char* picture, float x, Point anchor, int text) {
        const Sprite* plate =
            addSprite(this, picture, {x, height - 75}, {.anchor = anchor, .z = 1});
        // The plate is anchored at its outer edge, so its position is not its middle; the bounding
        // box gives the point to centre the text on.
        addLabel(this, teamTexts()[text], plate->getBoundingBox().center(),
                 {.font = kFontBody,
                  .scale = 0.8F,
                  .color = {250, 241, 206},
                  .fitWidth = plate->getWidth() - 12,
                  .z = 1});
    };
    addCaption("ui_profile_label_02.png", 26, kAnchorLeft, kCareerText);
    addCaption("ui_profile_label_01.png", getWidth() - 38, kAnchorRight, kSeasonText);

    const auto addBox = [&](const char* picture, Half half, Standing standing, Color color) {
        Node* box = addPanel(this, picture, {170, 84}, {middleOf(half), height - 84},
                             {.anchor = kAnchorTop});
        // The figures keep to the side facing the icons in the page's middle. In a box 170 wide
        // they end at 162 on the left and start at 8 on the right.
        const float x = half == Half::Left ? box->getWidth() - 8 : 8;
        const LabelOptions options{.font = kFontTitle,
                                   .scale = 1.3F,
                                   .color = color,
                                   .anchor = half == Half::Left ? kAnchorRight : kAnchorLeft,
                                   .fitWidth = 130};
        addLabel(box, std::to_string(standing.rank), {x, box->getHeight() - 22}, options);
        addLabel(box, std::to_string(standing.score), {x, 23}, options);
        return box;
    };
    // The box is kept so that the badge can be pinned to its top left corner.
    Node* bestBox = addBox("ui_frame_secondpopup_05.png", Half::Left, best, {233, 216, 24});
    addSprite(bestBox, "ui_icon_best.png", {0, bestBox->getHeight()}, {.anchor = kAnchorTopLeft});
    addBox(kBoxPicture, Half::Right, current, kWhite);

    // The large icon follows the best rank, not the current one.
    addSprite(this, getPlayerRankIconName(static_cast<int>(best.rank)),
              {getWidth() / 2, height - 104});
    addSprite(this, pvp ? "ui_icon_mainmenu_pvp_score.png" : "ui_icon_mainmenu_3v3_score.png",
              {getWidth() / 2, height - 146}, {.scale = 0.85F});
}

void PlayerGameInfoCommonSprite::createPVPMultiModeGamePlayerInfoSprite(
    const PVPMultiModeGamePlayerInfo& record) {
    // Negative values become 0 before the cast; otherwise -1 would turn into 4294967295 on the
    // page.
    const auto standing = [](int rank, int score) {
        return Standing{static_cast<std::uint32_t>(std::max(rank, 0)),
                        static_cast<std::uint32_t>(std::max(score, 0))};
    };
    createPlayerRankScoreAndRank(standing(record.bestRank, record.bestScore),
                                 standing(record.currentRank, record.currentScore), true);
    // The icons run down the middle, between the two tables. The first stands 25 above the centre
    // and the next ones 37 lower each time: -12, -49, -86, -123 and -160.
    Point position = getContentCenter() + Point{0, 25};
    for (const RowIcon& icon : kMultiplayerRows) {
        addSprite(this, icon.picture, position + Point{0, icon.rise}, {.scale = icon.scale});
        position.y -= 37;
    }
    addRoleRecords(record.careerRecords, Half::Left);
    addRoleRecords(record.seasonRecords, Half::Right);
}

// Adds up the roles while it collects their rows, then draws the table and, below the rows, the
// bars of all wins and all escapes for one half.
void PlayerGameInfoCommonSprite::addRoleRecords(const ArrayList<GameWinRataInfo>& records,
                                                Half half) {
    std::vector<Share> rows;
    Share wins;
    Share escapes;
    for (const GameWinRataInfo& role : records) {
        rows.push_back({role.wins, gamesOf(role)});
        wins = {wins.count + role.wins, wins.total + gamesOf(role)};
        // Takes the total that the line above has just updated, so the two must stay in this
        // order. Roles with 5 wins and 1 escape in 8 games, then 2 wins and 2 escapes in 4, give
        // wins of 7/12 and escapes of 3/12.
        escapes = {escapes.count + role.escapes, wins.total};
    }
    // Brings the table to a fixed number of rows: roles without a record show 0/0, and surplus
    // records get no row although the sums above include them.
    rows.resize(GameRoleNone);
    addTable(rows, half, true);
    createMultiModeGameInfoSingnalProgressBar(wins, {middleOf(half), kWinsBarY}, false, half);
    createMultiModeGameInfoSingnalProgressBar(escapes, {middleOf(half), kEscapesBarY}, true, half);
}

void PlayerGameInfoCommonSprite::createAsynchronous3V3ModeGamePlayerInfo(
    const Asynchronous3V3ModeGamePlayerInfo& record) {
    const Asynchronous3V3PlayerGameInfo& games = record.statistics;
    createPlayerRankScoreAndRank({games.bestRank, games.bestScore},
                                 {games.currentRank, games.currentScore}, false);
    // The two icons are 40 apart, the same step that addTable uses for these rows. Attack comes
    // first in both.
    addSprite(this, "ui_icon_3v3_attack.png", getContentCenter() + Point{0, 26});
    addSprite(this, "ui_icon_3v3_defense.png", getContentCenter() - Point{0, 14});
    addTable({{games.careerAttackWins, games.careerAttacks},
              {games.careerDefenceWins, games.careerDefences}},
             Half::Left, false);
    addTable({{games.seasonAttackWins, games.seasonAttacks},
              {games.seasonDefenceWins, games.seasonDefences}},
             Half::Right, false);

    if (record.lineUp.empty()) {
        addLabel(this, teamTexts()[kNoTeamText], {getWidth() / 2, 107},
                 {.scale = 1.3F, .color = {105, 67, 35}, .fitWidth = getWidth() - 80});
    }
    for (const Game3V3ModeSingleHeroInfo& hero : record.lineUp) {
        addTeamHero(hero);
    }
}

void PlayerGameInfoCommonSprite::addTeamHero(const Game3V3ModeSingleHeroInfo& hero) {
    const auto& createCard = ProfileViews::shared().teamHeroCard;
    // Without a registered card view the page simply shows no heroes.
    if (!createCard) {
        return;
    }
    TouchSprite* card = createCard(hero, priority_);
    // The tip appears as soon as the card is touched. The hero is captured by copy, because the
    // card outlives the record it was made from.
    card->setOnBegan({this, [this, hero] { showFight3V3RecordHeroTip(hero); }});
    card->setOnClick({this, &PlayerGameInfoCommonSprite::removeFight3V3RecordHeroTip});
    // The click is what takes the tip down, so it must not be limited to a finger lifted near
    // where it landed, or a drag would leave the tip standing.
    card->setClickNearStartOnly(false);
    // Neighbouring cards overlap by 20: at a width of 150, slot 1 is shifted by -130 and slot 3 by
    // 130.
    const float shift = static_cast<float>(hero.slot - kMiddleSlot) * (card->getWidth() - 20);
    addNode(this, card, {getWidth() / 2 + shift, 0}, {.anchor = kAnchorBottom});
    if (hero.slot == kMiddleSlot) {
        Sprite* mark =
            addSprite(card, "gameui_icon_playerregion_role_warrior02.png", {}, {.scale = 1.5F});
        // Placed after it is made, since its height is needed; the factor 1.5 repeats the scale it
        // was given above.
        mark->setPosition(card->getWidth() - 2, card->getHeight() - 1.5F * mark->getHeight() - 6);
        card->setScale(1.05F);
    }
}

void PlayerGameInfoCommonSprite::showFight3V3RecordHeroTip(const Game3V3ModeSingleHeroInfo& hero) {
    // Clears an earlier tip first, so that the page has one at most, and tip_ still points at it
    // when it is to be removed.
    removeFight3V3RecordHeroTip();
    // With no tip parent set, touching a card shows nothing.
    if (tipParent_) {
        tip_ = tipParent_->addChild(
            GameUiTip::createHeroTip(hero.heroID, hero.level, hero.rageSkillID, 1, true, true),
            kTipZ);
    }
}

void PlayerGameInfoCommonSprite::removeFight3V3RecordHeroTip() {
    removeAndForget(tip_);
}

// Takes its record by value because it resizes it; the caller's copy stays as it was.
void PlayerGameInfoCommonSprite::createPVP1V1ModeGamePlayerInfoSprite(
    PVP1V1ModeGamePlayerInfo record) {
    // Makes both indices below readable even when the record came with fewer entries. It has to
    // come before the references, which a resize could leave dangling.
    record.elements().resize(2);
    const GameWinRataInfo& guard = record[0];
    const GameWinRataInfo& intruder = record[1];
    // Games of both roles, the base for the escapes and the overall rate. With 6 wins and 2
    // escapes in 10 games as guard, and 3 wins and 1 escape in 10 as intruder, the page shows
    // escapes of 3/20 and a rate of 9/20, or 45 percent.
    const std::uint32_t games = gamesOf(guard) + gamesOf(intruder);
    const auto addRow = [&](const char* icon, float scale, float y, float drop, Share share) {
        addSprite(this, icon, {getWidth() / 4, y}, {.scale = scale});
        // This compares pointers, not text: the bar turns blue when the row is given the constant
        // kEscapeIcon itself.
        create1v1FreeGameInfoProgressBarSprite(share, {getWidth() / 4 + 28, y - drop},
                                               icon == kEscapeIcon);
    };
    addRow(kGuardIcon, 1.8F, getHeight() / 2 + 29, 2, {guard.wins, gamesOf(guard)});
    addRow(kIntruderIcon, 1.8F, getHeight() / 2 - 21, 4, {intruder.wins, gamesOf(intruder)});
    // Starting from 0U keeps the sum unsigned even if the fields are narrower than int; a plain
    // int would not be accepted between these braces.
    addRow(kEscapeIcon, 1.6F, 96, 6, {0U + guard.escapes + intruder.escapes, games});

    const Sprite* cup =
        addSprite(this, kWinRateIcon, {getWidth() / 2 - 70, getHeight() - 100}, {.scale = 1.3F});
    addLabel(this, percentText(percentageOf(guard.wins + intruder.wins, games)),
             {cup->getBoundingBox().maxX() + 10, cup->getPositionY()},
             {.font = kFontTitle, .scale = 1.5F, .anchor = kAnchorLeft, .z = 2});
    for (const float y : {getHeight() * 2 / 3 + 8, getHeight() / 3 - 6}) {
        addSprite(this, "ui_label_line.png", {getWidth() / 2 + 10, y}, {.scale = 0.6F, .z = 1});
    }
}

void PlayerGameInfoCommonSprite::addTable(const std::vector<Share>& rows, Half half, bool pvp) {
    // An exact comparison: a factor of precisely 1 gives the wide table, and 0.95, for instance,
    // the narrow one.
    const bool isWide = widthFactor_ == 1;
    const Size unit = pictureSize(kTablePicture);
    Size size{unit.width * (isWide ? 2.15F : 2),
              pvp ? 2.3F * unit.height + 42 : 1.25F * unit.height - 8};
    Point middle{middleOf(half), getHeight() / 4 + (pvp ? 51 : 120)};
    const float margin = isWide ? 15 : 10;
    if (pvp) {
        // The frame holds the bars of all wins and escapes too. It reaches down under the last
        // of them by the margin of its sides, growing downwards only, so that the rows keep their
        // places under its top beside the icons.
        const float top = middle.y + size.height / 2;
        // With a tube 30 high and a margin of 10, the frame reaches down to 64 - 15 - 10 = 39 or
        // lower. Taking the smaller value means that a frame already reaching further is not cut
        // short.
        const float bottom = std::min(middle.y - size.height / 2,
                                      kEscapesBarY - pictureSize(kTubePicture).height / 2 - margin);
        size.height = top - bottom;
        middle.y = (top + bottom) / 2;
    }
    Node* box = addPanel(this, kTablePicture, size, middle);
    // From here on, positions are in the box's own coordinates. Counting down from its top is what
    // keeps the rows still when the frame grows at the bottom.
    float y = size.height - (pvp ? 14 : 16);
    for (const Share& row : rows) {
        // The text sits on the side nearest the icons in both halves, at the right margin of the
        // left table and the left margin of the right one.
        addShareText(box, row, {half == Half::Left ? size.width - margin : margin, y},
                     pvp ? 0.9F : 1, half);
        // A negative scale mirrors the tube together with the filling inside it, so the two halves
        // are reflections of each other about the icons.
        addTube(box, kTubePicture, row, {size.width / 2, y - 15}, false)
            ->setScaleX(half == Half::Left ? -1 : 1);
        y -= pvp ? 35 : 40;
    }
    if (pvp) {
        // Sets the rows of roles apart from the bars of the sums. Its height is counted from the
        // bottom of the frame, so it shifts whenever that bottom does.
        addSprite(box, "txt_cuttingline.png", {size.width / 2, 76})->setScaleX(0.8F);
    }
}

void PlayerGameInfoCommonSprite::createMultiModeGameInfoSingnalProgressBar(Share share,
                                                                           Point position,
                                                                           bool blue, Half half) {
    // Points away from the page's middle, and serves both to mirror the tube and to find its inner
    // end. For a tube 200 wide in the left half, the text ends 100 to the right of the tube's
    // centre.
    const float outward = half == Half::Left ? -1 : 1;
    Sprite* tube = addTube(this, "ui_profile_tube_bg01.png", share, position, blue);
    tube->setScaleX(outward);
    addShareText(this, share, position + Point{-outward * tube->getWidth() / 2, 15}, 0.9F, half);
}

// Here `position` is the left end of the bar, not its middle. The text begins at the same x, 12
// above it, and the bar lies 10 below.
void PlayerGameInfoCommonSprite::create1v1FreeGameInfoProgressBarSprite(Share share, Point position,
                                                                        bool blue) {
    addPanel(this, kTablePicture, {221, 48}, position + Point{102, 5});
    Sprite* tube = addTube(this, kTubePicture, share, position - Point{0, 10}, blue);
    // addTube leaves the default anchor, so it is moved to the left end here; the bar then
    // stretches to the right and stays lined up with its text.
    tube->setAnchorPoint(kAnchorLeft);
    tube->setScale(1.35F, 1.25F);
    addShareText(this, share, position + Point{0, 12}, 1.35F, Half::Right);
}

// The filling is a child centred on the tube, so a caller that scales, flips or re-anchors the
// returned sprite carries it along.
Sprite* PlayerGameInfoCommonSprite::addTube(Node* parent, std::string_view picture, Share share,
                                            Point position, bool blue) {
    Sprite* tube = addSprite(parent, picture, position, {.z = 1});
    auto* filling =
        ProgressTimer::createBar(blue ? "ui_profile_tube_blue.png" : "ui_profile_tube_orange.png");
    tube->addChildAt(filling, tube->getContentCenter())
        ->setPercentage(percentageOf(share.count, share.total));
    return tube;
}

// Count and total are separate labels because their colours differ. Both are made first and moved
// afterwards, since the start depends on how wide they turn out.
void PlayerGameInfoCommonSprite::addShareText(Node* parent, Share share, Point edge, float scale,
                                              Half half) {
    const auto addPart = [&](const std::string& text, Color color) {
        return addLabel(
            parent, text, edge,
            {.font = kFontBody, .scale = scale, .color = color, .anchor = kAnchorLeft, .z = 2});
    };
    auto* count = addPart(std::to_string(share.count), kCountColor);
    count->setOutline(Outline::Never);
    Label* total = addPart(formatText("/%u", share.total), kTotalColor);
    const float countWidth = count->getDrawnSize().width;
    // With an edge of 200, a count 20 wide and a total 30 wide, the left half starts at 150 and
    // puts the total at 170; the right half uses 200 and 220.
    const float start =
        edge.x - (half == Half::Left ? countWidth + total->getDrawnSize().width : 0);
    count->setPositionX(start);
    total->setPositionX(start + countWidth);
}

PlayerScoreShowLayer::PlayerScoreShowLayer(const Asynchronous3V3ModeGamePlayerInfo& teams,
                                           const PVPMultiModeGamePlayerInfo& multiplayer,
                                           const PVP1V1ModeGamePlayerInfo& duels, float widthFactor,
                                           int priority) {
    const Size view = getViewSize();
    // Begins with no width; addPage widens the layer by one view for each page it appends.
    setContentSize({0, view.height});
    const auto addPage = [&](const std::string& title) {
        // Read before the layer grows, while its width is still the left edge of the new page.
        // With a view 800 wide the centres fall at 415, 1215 and 2015, and the layer ends up 2400
        // wide.
        const Point center = view.center() + Point{getWidth() + 15, 0};
        setContentSize({getWidth() + view.width, view.height});
        return addChildAt(PlayerGameInfoCommonSprite::create(title, widthFactor, 1.0F, priority),
                          center);
    };
    // The order of these calls is the order of the pages, which a start page index relies on. This
    // page is remembered because it holds the hero cards, so setTipParent passes the parent on to
    // it.
    teamPage_ = addPage(teamTexts()[kTeamTitleText]);
    teamPage_->createAsynchronous3V3ModeGamePlayerInfo(teams);
    addPage(languageText().getUIStringProfileCareerStandardMode5P())
        ->createPVPMultiModeGamePlayerInfoSprite(multiplayer);
    addPage(languageText().getFreeRaceTxt())->createPVP1V1ModeGamePlayerInfoSprite(duels);
}

// One page at its usual size, whatever the width factor. A page made narrower keeps a full view to
// itself, so turning by one view still lands on the next page.
Size PlayerScoreShowLayer::getViewSize() const {
    return pictureSize(kProfilePagePicture);
}

} // namespace grumbleton
