/*
 * Builds information boxes whose height depends on their text: the text is made and measured
 * first, then the frame is created to fit and the text put in. Depths such as kTextTop count down
 * from the top edge while nodes are placed from the bottom, hence the many subtractions from the
 * height. The last two functions pick the hero box and the additional skills that go with a
 * picture's tag.
 */
#include "battle/table/show/InfoPanels.h"

#include "base/Format.h"
#include "battle/RolePictures.h"
#include "battle/table/show/TextColumn.h"
#include "battle/table/talk/BattleWords.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/LayoutTable.h"
#include "data/PlayerInfo.h"
#include "data/RPGInitData.h"
#include "data/TowerTable.h"
#include "foundation/Build.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

constexpr float kPanelWidth = 600;
constexpr float kLeastHeight = 250;
constexpr float kTextScale = 1.2F;
// The panel's width less kMargin on either side: 600 - 2 × 30.
constexpr float kTextWidth = 540;
constexpr float kMargin = 30;
constexpr std::size_t kRolesTitle = 0;
/// The names of difficulties 1 to 3 among the lobby's labels.
constexpr std::array<std::size_t, 3> kDifficultyTexts{29, 28, 30};
constexpr Color kDifficultyColor{243, 203, 155};

NineSliceSprite* createTitledPanel(const std::string& title, float height) {
    NineSliceSprite* const panel =
        NineSliceSprite::create("gameui_tips_frame.png", {kPanelWidth, height});
    panel->setPosition(winCenter());
    addColorLabel(panel, title, {kPanelWidth / 2, height - 40},
                  {.scale = 2.1F, .fitWidth = kTextWidth});
    return panel;
}

/// Three stars and the difficulty's name, on one line.
void addDifficulty(Node* panel, float y, int difficulty, bool allStars) {
    constexpr float kStarScale = 1.3F;
    float x = kMargin;
    for (int star = 0; star < 3; ++star) {
        // Difficulty 0 lights all three stars, as allStars does; difficulty 2 lights the first
        // two.
        const bool lit = allStars || difficulty == 0 || star < difficulty;
        // Each star is placed at the old x, which then moves on by the star's drawn width and 4.
        // With stars 40 wide they stand at 30, 74 and 118, and the name at 170.
        x += 4 + addSprite(panel, layoutRow(lit ? "ogqnsxkihe" : "nnlselovol").ImageName, {x, y},
                           {.scale = kStarScale, .anchor = kAnchorLeft})
                     ->getBoundingBox()
                     .size.width;
    }
    // Any other difficulty gets stars without a name. The comparison is made without turning the
    // signed number into an unsigned one.
    if (difficulty >= 1 && std::cmp_less_equal(difficulty, kDifficultyTexts.size())) {
        const std::size_t text = kDifficultyTexts[static_cast<std::size_t>(difficulty - 1)];
        addColorLabel(panel, languageText().getMainMenuLayerLabelInfo()[text], {x + 8, y},
                      {.font = kFontBody,
                       .scale = kTextScale,
                       .color = kDifficultyColor,
                       .anchor = kAnchorLeft,
                       .fitWidth = 400});
    }
}

TextColumn createGameInfoText(const RPGInitData* task) {
    if (task == nullptr) {
        return {};
    }
    std::vector<std::string> lines = task->getAdditionalConditions().elements();
    // The objective goes first, so that it is the label coloured below; it also means there is at
    // least one line, even for a task without conditions.
    lines.insert(lines.begin(), task->getGameObjectives());
    TextColumn labels = createTipText(kTextScale, kTextWidth, lines);
    labels.front()->setColor(kYellow);
    return labels;
}

} // namespace

Node* createLockedSlotPanel(int heroesNeeded) {
    const TextColumn text =
        createTipText(1.15F, 300,
                      {formatText(languageText().getHeroItemUnlock(), heroesNeeded,
                                  gameData().heroes().getAlreadyPurchaseHeroCountNumber())});
    NineSliceSprite* const panel = NineSliceSprite::create("gameui_drawscard_bg.png");
    // The text's height with a margin above and below: 80 high makes a panel of 140.
    const float height = countTextHeight(text, 0) + 2 * kMargin;
    panel->setContentSize({360, height});
    panel->setPosition(winCenter());
    showCardText(panel, text, kMargin, kMargin, 10, height);
    return panel;
}

Node* createRolePanel() {
    constexpr float kTextTop = 88;
    constexpr float kRowHeight = 58;
    const TextColumn heading =
        createTipText(kTextScale, kTextWidth, {languageText().getRoleTipTitle()});
    const float rowsTop = kTextTop + countTextHeight(heading, 8);
    // Room for two rows and 20 beneath them. A heading 50 high gives rowsTop 138 and a height of
    // 274; a short heading falls back on kLeastHeight.
    const float height = std::max(kLeastHeight, rowsTop + 2 * kRowHeight + 20);
    Node* const panel =
        createTitledPanel(languageText().getGameUITipTitleInfoTxt()[kRolesTitle], height);
    showCardText(panel, heading, kTextTop, kMargin, 0, height);

    for (std::size_t role = 0; role < GameRoleNone; ++role) {
        // Even roles stand left, odd ones right, the first two in the upper row. At height 274 and
        // rowsTop 138, role 3 lands at {392, 49}. The formula has places for four roles; a fifth
        // would cover the third.
        const Point place{kPanelWidth * (role % 2 == 0 ? 0.25F : 0.75F) - 58,
                          height - rowsTop - kRowHeight * (role < 2 ? 0.5F : 1.5F)};
        addColorLabel(
            panel, roleNameByTp(static_cast<GameRole>(role)), place,
            {.font = kFontBody, .scale = kTextScale, .anchor = kAnchorLeft, .fitWidth = 185});
        Sprite* const icon = addSprite(panel, kRoleMarkers[role], place, {.scale = 1.5F});
        // The icon's width is known only once it exists, so it starts at the label's place and is
        // then moved left of it.
        icon->setPositionX(place.x - icon->getWidth() * 1.2F);
    }
    return panel;
}

Node* createObjectivesPanel(const RPGInitData* task, int taskNumber, int difficulty,
                            bool allStars) {
    constexpr float kStarsDepth = 108;
    constexpr float kTextTop = 140;
    constexpr float kGap = 6;
    const TextColumn text = createGameInfoText(task);
    // The gap measured here must be the one passed to showCardText, or the text and the panel's
    // height would disagree. Text 120 high gives 284.
    const float height = std::max(kLeastHeight, kTextTop + countTextHeight(text, kGap) + 24);
    // Task number 23 is shown as 2-3 after the level's word.
    Node* const panel = createTitledPanel(
        formatText("%s%d-%d", languageText().getRPGlevel(), taskNumber / 10, taskNumber % 10),
        height);
    addDifficulty(panel, height - kStarsDepth, difficulty, allStars);
    showCardText(panel, text, kTextTop, kMargin, kGap, height);
    return panel;
}

void addLockOverlay(GameUiTip* box) {
    constexpr int kOverlayZ = 10;
    const Size size = box->getuiFrame()->getContentSize();
    // Icon and notice share this panel's z and are added after it, so they are drawn over it.
    addPanel(box, "ui_frame_portrait_tips.png", size, winCenter(), {.z = kOverlayZ});
    addSprite(box, "gameui_icon_tipplaycardprohibit.png", winCenter(),
              {.scale = 2.3F, .z = kOverlayZ});
    addLabel(box, gameString("UiString_6Qhs84p37G"), winCenter() - Point{0, 100},
             {.scale = 2, .fitWidth = size.width - 2 * kMargin, .z = kOverlayZ});
}

ArrayList<SkillIDS> extraBossSkills(int bossId) {
    const auto* const boss =
        gameData().tower().getCurrentGamePagodaDetailDataInfo()->getBossInfoForId(
            static_cast<std::uint32_t>(bossId));
    if (boss == nullptr) {
        return {};
    }
    const ArrayList<std::uint32_t> ids = boss->getSpecifiedHeroSkillIDList(
        playerInfo().getCurrentPlayerGameVarezoProgressInfo().passedFloorCount);
    ArrayList<SkillIDS> skills;
    // Starts at 1 to leave out the first skill: ids 7, 12, 15 give 12 and 15, and a list of one
    // gives none.
    for (int index = 1; index < ids.count(); ++index) {
        skills.add(static_cast<SkillIDS>(ids[index]));
    }
    return skills;
}

GameUiTip* createHeroListTip(int tag, bool networked) {
    if (tag < 0) {
        return nullptr;
    }
    // A tag of 2328 means tower hero 5, while 5 itself is an ordinary hero. Ordinary ids must
    // therefore stay below the offset.
    const bool towerHero = tag >= kTowerHeroTagOffset;
    const auto heroId = static_cast<std::uint16_t>(towerHero ? tag - kTowerHeroTagOffset : tag);
    if (towerHero || networked) {
        return GameUiTip::createHeroTip(heroId, 0, 0, 0, true, false);
    }
    // An ordinary tag outside a networked game is also looked up as a boss; an id with no boss
    // entry adds no skills.
    return GameUiTip::createHeroTipManySkill(heroId, 0, GameUiTip::kNoPlayer, 0, 0,
                                             extraBossSkills(heroId));
}

} // namespace grumbleton
