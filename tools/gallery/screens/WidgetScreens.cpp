/*
 * Stages the shared widgets and celebrations: cards, descriptions, tips, purchase dialogs,
 * counters, mode explanations and reward animations. Most of the screens are rows of kScreens, and
 * the pages of the explanations are registered from a table by a lambda that runs at start-up. The
 * callbacks usually go through present(), which lays the table, adds the node and waits; those
 * that need several nodes or another order call setTable() themselves. Layers that read the
 * player's level, grade or gold take them from the shared playerInfo(), so the scripts set these
 * at a chosen moment.
 */
#include "battle/panels/choices/HeroIcons.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/ShopTable.h"
#include "data/StoryTable.h"
#include "foundation/Build.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "gallery/Gallery.h"
#include "modes/dojo/PVCPracticeDojoModeSelectlayer.h"
#include "widgets/CardCharacterDescribeLayer.h"
#include "widgets/CardSprite.h"
#include "widgets/ConfirmBuylayer.h"
#include "widgets/GameCardTipInfoLayer.h"
#include "widgets/GameCurrencyLackInfoLayer.h"
#include "widgets/GameHeroAtlasInfoLayer.h"
#include "widgets/GamePlayExplainLayer.h"
#include "widgets/GamePlayerBufferSprite.h"
#include "widgets/GameRageSkillImageLayer.h"
#include "widgets/GameUiTip.h"
#include "widgets/MoneyShowLayer.h"
#include "widgets/PvC3v3HeroCardSprite.h"
#include "widgets/celebrations/EnergyConsumeMainAnimationLayer.h"
#include "widgets/celebrations/GameHeroOrModeAnimationLayer.h"
#include "widgets/celebrations/GameRewardAnimationLayer.h"
#include "widgets/celebrations/LevelUpAnimations.h"
#include "widgets/celebrations/PlayerGotChestAnimationLayer.h"

namespace grumbleton {
namespace {

using Status = GeneralCardEnhanceStatusNeum;

constexpr std::uint16_t kKeelhaul = 19;
// The place of the milestone that opens the academy among the story's rewards.
constexpr std::uint16_t kAcademyStars = 27;
/// How far above its given point the energy icon starts to rise.
constexpr Point kEnergyRiseStart{0, 90};

void setTable(Harness& stage) {
    Sprite* table = stage.add(Sprite::create("game_background_00_table.png"), winCenter());
    // The larger of the two ratios makes the picture cover the window both ways and crops the
    // rest. A 1024 by 768 picture in a 1280 by 720 window has ratios 1.25 and 0.94; it is scaled
    // by 1.25 to 1280 by 960, and 120 is lost at the top and at the bottom.
    table->setScale(std::max(winWidth() / table->getWidth(), winHeight() / table->getHeight()));
}

/// Shows the node on the table, as it looks that much later.
template <class T>
T* present(Harness& stage, T* node, float seconds = 0.3F) {
    // The table must come first, or it would cover the node. The node is handed back so that a
    // caller can go on working with it after the wait.
    setTable(stage);
    stage.add(node);
    stage.wait(seconds);
    return node;
}

// Callers in this namespace use the result without a check, so an ID passed here must be in the
// hero table.
HeroCardInfo* hero(std::uint32_t id) {
    return gameData().heroes().getSingleHeroDetailInfo(id);
}

void showCards(Harness& stage) {
    setTable(stage);
    // The looks below are set by index, so the order here matters: the first four get a shadow,
    // the two playable marks and the smoke, and the card back stays plain.
    const CardId ids[] = {0x6ec8, 0x0017, 0x012c, 0x001e, kCardBackId};
    std::vector<CardSprite*> cards;
    // Five cards 200 apart run from -400 to 400, which centres the row.
    Point place = winCenter() + Point{-400, 170};
    for (const CardId id : ids) {
        cards.push_back(stage.add(CardSprite::create(id, 1, false), place));
        place.x += 200;
    }
    cards[0]->createShadow();
    cards[1]->setIsCanPlay(true);
    cards[2]->setIsCanPlay(true, true);
    cards[3]->smoke();

    // Four hero cards 220 apart run from -330 to 330, centred under the row above. The first two
    // stay plain beside the two marked as selected.
    place = winCenter() + Point{-330, -170};
    std::vector<PvC3v3HeroCardSprite*> heroes;
    for (const int id : {1, 2, 3, 4}) {
        heroes.push_back(stage.add(PvC3v3HeroCardSprite::create(hero(id)), place));
        place.x += 220;
    }
    heroes[2]->showCurrentSelectedParticleSystem(true);
    heroes[3]->updateCurrentPvC3v3HeroCardSpriteDisplaySelectedStatus(true);
    stage.wait(0.5F);
}

void showDescriptions(Harness& stage) {
    setTable(stage);
    // `top` is the middle of the panel's upper edge, measured from the window's centre, so panels
    // of different heights line up at the top. A panel 390 by 315 with top (-240, 340) has its
    // middle at (-240, 182.5) and lies on paper 430 by 345.
    const auto onPaper = [&stage](Node* panel, Point top) {
        const Size size = panel->getContentSize();
        const Point middle = winCenter() + top - Point{0, size.height / 2};
        addPanel(stage.scene(), "ui_frame_secondpopup_04.png", {size.width + 40, size.height + 30},
                 middle);
        // The panel is placed by its lower left corner while the paper is placed by its middle,
        // hence the half size taken off. It is added after the paper to lie over it.
        stage.add(panel, middle - size.center());
    };
    const CardTable& cards = gameData().cards();
    onPaper(CardCharacterDescribeLayer::create(39, hero(39)->getHeroCardBackgroundInfo(),
                                               hero(39)->getCurrentHeroSkillInfo(), {390, 315}),
            {-240, 340});
    onPaper(CardCharacterDescribeLayer::create(cards.getSingleGeneralCardInfo(BASH), true),
            {240, 340});
    // This one shares the right column with the card above and hangs from 150 below the middle.
    onPaper(CardCharacterDescribeLayer::create(
                cards.getSingleGameRageSkillInfoByGameRageSkillID(36), {392, 120}, true),
            {240, -150});
}

/// The rows of rage skills scroll in a window of the list's own height, in the middle of the
/// screen where the list takes its touches; the window is as wide as the three columns.
void showRageSkills(Harness& stage) {
    setTable(stage);
    auto* skills = GameRageSkillImageLayer::create(gameData().cards().getAllGameRageSkillInfo());
    const RageSkillSprite* first = skills->getFirstCreatedRageSkillSprite();
    // The first sprite stands for the width of all. With a width of 100 the columns need 60 + 360
    // = 420. If there is no sprite, 0 lets the list's own view width win in the max below.
    const float columns = first == nullptr ? 0 : 60 + first->getWidth() * 3.6F;
    const Size view{std::max(GameRageSkillImageLayer::getViewSize().width, columns),
                    GameRageSkillImageLayer::getViewSize().height};
    addPanel(stage.scene(), "ui_frame_secondpopup_03.png", {view.width + 60, view.height + 60},
             winCenter());
    // Added after the paper, and placed by its lower left corner so that both share the window's
    // centre.
    stage.add(VerticalScrollView::createWithBar(skills, view, 0), winCenter() - view.center());
    stage.wait(1);
}

void showCounters(Harness& stage) {
    // The row is kept because its gold counter is looked up again at the end.
    MoneyShowLayer* row = present(stage, MoneyShowLayer::createWithBalances(true, 1), 1);
    row->addGameCurrencySprite(GameCurrencySprite::create("ui_icon_lordship_00.png", true, 1),
                               true);
    Point place = winCenter() + Point{-330, -250};
    // The place is not reset between the two styles, so all twelve marks stand in one line, 60
    // apart from -330 to 330: six in one style, then the same six in the other.
    for (const bool listStyle : {false, true}) {
        for (int number = 1; number <= 6; ++number) {
            const auto kind = static_cast<GameBufferMarkEnumType>(number);
            // Kind 5 gets 0 to show a mark with nothing left on it; the others get 7 times their
            // number, so 42 for kind 6.
            const auto hours = static_cast<std::uint16_t>(number == 5 ? 0 : number * 7);
            // Kinds 1 and 2 are counted in times and not in hours, so for them the value means 7
            // and 14 uses. The two constructors take different structs, which is why the choice is
            // made around the whole create().
            stage.add(number <= 2
                          ? GamePlayerBufferSprite::create(
                                listStyle, AccordingTimesCountGameBufferInfo{kind, hours}, 1)
                          : GamePlayerBufferSprite::create(
                                listStyle, AccordingTimeCountGameBufferInfo{kind, hours, 0}, 1),
                      place);
            place.x += 60;
        }
    }
    // Changed while the counter is already on the stage, so that the counter has an old balance to
    // roll from.
    playerInfo().setGold(13'000);
    // Taken once the gold has rolled to its new balance.
    stage.wait(3);
    // Pressed and held, so the tip of the gold counter is in the picture.
    stage.press(Harness::centerOf(row->getChildByTag(MoneyShowLayer::kGoldTag)));
}

void showExplanation(Harness& stage, PVPModeSelectRoomType mode, bool turned) {
    present(stage, GamePlayExplainLayer::create(mode, nullptr));
    // An explanation opens on its first page; a tap on the right arrow brings the second.
    if (turned) {
        stage.tap(stage.findByTag(GamePlayExplainLayer::kRightButtonTag));
    }
}

void showMilestone(Harness& stage, GameRewardType type, RPGUnlockGameModeEnum mode,
                   std::uint16_t value, const char* picture) {
    RPGUnlockRewardInfo milestone;
    // The flag is set for every type but Free, so both the hero and the gold milestone carry it.
    milestone.setRewardUnlockOrFlag(type != GameRewardType::Free);
    milestone.setRPGRewardType(type);
    // Mode and value are lists in the milestone, and a sample needs one entry in each.
    milestone.setUnLockModeEnumValueArrayList({mode});
    milestone.setRPGRewardValue({value});
    milestone.setRPGRewardImage(picture);
    milestone.setRPGRewardText(gameString("UiString_Story_Reward_academy"));
    present(stage, GameHeroOrModeAnimationLayer::create(nullptr, nullptr, &milestone), 0.9F);
}

void showRewards(Harness& stage, float seconds) {
    ArrayList<GameRewardSpriteInfo> rewards;
    // One reward of each listed kind, all starting from the window's centre. The numbers are cast
    // to the reward type, and 6, 8 and 9 are left out.
    for (const int kind : {1, 2, 3, 4, 5, 7, 10}) {
        rewards.add({static_cast<GameRewardType>(kind), 1, winCenter()});
    }
    setTable(stage);
    // The two balances stand 220 apart near the right edge. They go up before the animation, so
    // that the rewards fly over them.
    stage.add(MoneyShowLayer::createWithBalances(true, 1, {winWidth() - 232, 730},
                                                 {winWidth() - 452, 730}));
    stage.add(GameRewardAnimationLayer::create(rewards));
    stage.wait(seconds);
}

// The rows are built in this order when the program starts. A row takes either a helper whose sole
// parameter is the Harness or a lambda that supplies the helper's further arguments.
const GalleryScreen kScreens[] = {
    {"widget-cards", showCards},
    {"widget-descriptions", showDescriptions},
    {"widget-counters", showCounters},
    {"widget-tip-card",
     [](Harness& stage) {
         present(stage, GameCardTipInfoLayer::create(BASH, Status::Enhanced, false, true));
     }},
    {"widget-tip-hero-skills",
     [](Harness& stage) {
         const ArrayList<SkillIDS> skills{SkillGhost, static_cast<SkillIDS>(116)};
         present(stage, GameHeroTipInfoLayer::create(2, 12, skills));
     }},
    {"widget-tip-hero",
     [](Harness& stage) {
         present(stage, GameUiTip::createHeroTip(1, 9, 116, 2, true, true, {SkillGhost}));
     }},
    {"widget-tip-selection",
     [](Harness& stage) {
         // Its frame is left unseen: the hero choices show it on their own band.
         setTable(stage);
         // The details are drawn straight onto the scene and don't come back as one node to add,
         // so present() can't be used and the table and the wait are written out.
         addHeroDetails(stage.scene(), 19, 5, -1, -1);
         stage.wait(0.3F);
     }},
    {"widget-buy-hero",
     [](Harness& stage) {
         present(stage,
                 ConfirmBuylayer::create(
                     gameData().heroes().getSingleHeroDetailInfo(kKeelhaul)->getHeroCardName(), 480,
                     12000));
     }},
    {"widget-buy-item",
     [](Harness& stage) {
         present(stage,
                 ConfirmBuylayer::create(gameData().shop().getShopSinglePurchaseItemInfo(10003)));
     }},
    {"widget-shortage",
     [](Harness& stage) {
         present(stage, GameCurrencyLackInfoLayer::create(
                            SingleRewardInfo{GameRewardType::Diamonds, 50}, kPopupPriority));
     }},
    {"widget-atlas-skills",
     [](Harness& stage) { present(stage, GameHeroAtlasInfoLayer::create(2)); }},
    {"widget-atlas-levels",
     [](Harness& stage) {
         present(stage, GameHeroAtlasInfoLayer::create(2));
         // The tab is found by its caption from the texts, so the tap follows whatever language is
         // shown. Without it this is the same picture as the skills screen.
         stage.tapText(gameString("UiString_Atlas_Levels"));
     }},
    {"widget-rage-skills", showRageSkills},
    {"celebration-rewards-landed", [](Harness& stage) { showRewards(stage, 1.3F); }},
    {"celebration-rewards-flying", [](Harness& stage) { showRewards(stage, 2.2F); }},
    {"celebration-level",
     [](Harness& stage) {
         // The number is set before the banner is created, and the animation is started before the
         // banner goes on the stage, so the 0.9 seconds cover its opening.
         playerInfo().setPlayerLordShipNumber(40);
         auto* banner = GamePlayerLevelUpAnimationLayer::create();
         banner->showPlayerLordShipIncreaseAnimation();
         present(stage, banner, 0.9F);
     }},
    {"celebration-vip",
     [](Harness& stage) {
         // Set ahead of create(), which takes no grade of its own.
         playerInfo().setPlayerCurrentVIPGradeValue(12);
         present(stage, GamePlayerVIPGradeUpdateAnimationLayer::create(), 0.8F);
     }},
    {"celebration-hero",
     [](Harness& stage) { present(stage, GameHeroOrModeAnimationLayer::create(36), 0.8F); }},
    {"celebration-milestone-hero",
     [](Harness& stage) {
         showMilestone(stage, GameRewardType::Hero, RPGUnlockGameModeEnum::Hero, 9, "");
     }},
    {"celebration-milestone-gold",
     [](Harness& stage) {
         showMilestone(stage, GameRewardType::Gold, {}, 500, "ui_goods_gold_3.png");
     }},
    {"celebration-milestone-mode",
     [](Harness& stage) {
         // The story's own milestone that opens the academy, with its caption from the texts.
         const RPGUnlockRewardInfo* academy =
             gameData().story().getAllRPGUnlockRewardInfo(GameType::Story).at(kAcademyStars);
         present(stage, GameHeroOrModeAnimationLayer::create(nullptr, nullptr, academy), 0.9F);
     }},
    {"celebration-chest-closed",
     [](Harness& stage) { present(stage, PlayerGotChestAnimationLayer::create(4), 0.2F); }},
    {"celebration-chest-open",
     [](Harness& stage) {
         present(stage, PlayerGotChestAnimationLayer::create(4));
         // The closed chest is caught at 0.2 seconds in the screen above; here it stands for 0.3,
         // then the tap opens it and half a second shows the lid's effect.
         stage.tap(winCenter());
         stage.wait(0.5F);
     }},
    {"celebration-energy",
     [](Harness& stage) {
         // Where energy is spent, over the practice set-up's energy counter: the icon rises
         // from the counter and is taken at the top of its rise, as its burst begins.
         setTable(stage);
         stage.add(PVCPracticeDojoModeSelectlayer::create(
             GameRoomMode::DojoFivePlayers, GameRoleNone, PlayerEnergyInfo{7, 10, 240}));
         // The set-up needs to settle first: the counter is found by its picture and its centre is
         // read just once, for the animation's place.
         stage.wait(1);
         const Point counter = Harness::centerOf(stage.findByPicture("ui_vigor_cost_pveai.png"));
         // The animation starts 90 above the point it is given, so the point is lowered by as
         // much. For a counter at height 600 it gets 510, and the icon begins to rise from 600.
         stage.add(EnergyConsumeMainAnimationLayer::create(counter - kEnergyRiseStart));
         stage.wait(0.36F);
     }},
};

/// Every page of every mode's explanation: its texts are laid out from the data, page by page.
struct ExplanationPage {
    // Points to a string literal, so copies of the struct can be kept without owning the text.
    const char* name;
    PVPModeSelectRoomType mode;
    // False for the page that opens first, true for the one behind the right arrow.
    bool turned;
};
// Six modes with two pages each make twelve rows. The names don't all follow the pattern: "first"
// is page one of the multiplayer mode and "last" is page two of the 3v3 mode. A new mode needs two
// rows here.
constexpr ExplanationPage kExplanationPages[] = {
    {"widget-explain-first", PVPModeSelectRoomType::MultiPlayer, false},
    {"widget-explain-last", PVPModeSelectRoomType::Asynchronous3V3, true},
    {"widget-explain-practice-1", PVPModeSelectRoomType::PracticeDojo, false},
    {"widget-explain-practice-2", PVPModeSelectRoomType::PracticeDojo, true},
    {"widget-explain-multiplayer-2", PVPModeSelectRoomType::MultiPlayer, true},
    {"widget-explain-tower-1", PVPModeSelectRoomType::Tower, false},
    {"widget-explain-tower-2", PVPModeSelectRoomType::Tower, true},
    {"widget-explain-duel-1", PVPModeSelectRoomType::OneVersusOneFree, false},
    {"widget-explain-duel-2", PVPModeSelectRoomType::OneVersusOneFree, true},
    {"widget-explain-cards-1", PVPModeSelectRoomType::None, false},
    {"widget-explain-cards-2", PVPModeSelectRoomType::None, true},
    {"widget-explain-3v3-1", PVPModeSelectRoomType::Asynchronous3V3, false},
};
// The value itself is of no use: initialising the constant is what makes the loop run at start-up.
// The table above is constexpr and so is ready by then.
const bool kExplanationPagesShown = [] {
    for (const ExplanationPage& page : kExplanationPages) {
        // The GalleryScreen is a temporary that is gone at the end of the statement, so its
        // constructor does the work. The callback runs later, which is why it holds its own copy
        // of the row.
        GalleryScreen(page.name,
                      [page](Harness& stage) { showExplanation(stage, page.mode, page.turned); });
    }
    return true;
}();

} // namespace
} // namespace grumbleton
