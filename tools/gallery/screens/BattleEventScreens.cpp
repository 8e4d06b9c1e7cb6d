/*
 * Registers the battle's gallery screens: effects, judgements, deaths, tips and lessons on a
 * staged table. `midGame` sets up the table for all of them, directly or through `judging` and
 * `lesson`, and events are then sent to it by hand. Some screens stop at one moment by waiting a
 * set time; others collect moments in a `Film`, whose grid takes the table's place at the end.
 * Between two filmed rows `clearAway` empties the table, so that one effect does not run into the
 * next.
 */
#include "battle/table/show/InfoPanels.h"
#include "battle/table/show/TableTips.h"
#include "battle/table/show/TableTutorial.h"
#include "battle/table/talk/BattleTexts.h"
#include "data/GameConfigDataManage.h"
#include "data/RPGInitData.h"
#include "foundation/Build.h"
#include "gallery/Gallery.h"
#include "harness/StagedEvents.h"

namespace grumbleton {
namespace {

// Named once because a judgement refers to its card by id in several calls, which must all mean
// the same card.
constexpr CardId kLaxative = deckCard(LAXATIVE);
constexpr CardId kRoulette = deckCard(RUSSIANROULETTE);

// Taken by value: the caller's seats and game type are kept, while the hand and the rage are
// overwritten here.
GameLayer& midGame(Harness& stage, int turnSeat, Staging staging = {}) {
    staging.hand = {deckCard(BASH), deckCard(DODGE, CardSuitHeart, 2),
                    deckCard(BEER, CardSuitHeart, 4), deckCard(PICKPOCKET, CardSuitClub, 11)};
    staging.rage = 2;
    StagedTable* const staged = StagedTable::show(stage, staging);
    staged->startTurn(turnSeat);
    return staged->table();
}

/// Pictures of the table, laid out in a grid in place of it.
class Film {
public:
    // The grid has as many rows as columns, so 4 columns hold 16 pictures and 2 columns hold 4.
    Film(Harness& stage, int columns) : stage_(stage), columns_(columns) {}

    // Captures the current moment without letting time pass.
    void shoot() { shots_.emplace_back(Texture::create(stage_.capture())); }
    /// One row: the coming moments, `interval` apart.
    void shootRow(float interval) {
        // Waits before each picture, so the first shows the moment one interval in: 0.25 with 4
        // columns gives 0.25, 0.5, 0.75 and 1 second.
        for (int column = 0; column < columns_; ++column) {
            stage_.wait(interval);
            shoot();
        }
    }
    void show() {
        // Puts an empty scene in place of the table, so this has to be the last step; the pictures
        // survive as textures.
        stage_.runScene(Scene::create());
        const auto columns = static_cast<float>(columns_);
        // Both sides are divided by the number of columns, which keeps the window's proportions in
        // each cell.
        const Size cell{winWidth() / columns, winHeight() / columns};
        for (int index = 0; const Ref<Texture>& shot : shots_) {
            Sprite* const picture = Sprite::createWithTexture(shot);
            // Picture 5 in 4 columns lands in row 1, column 1, both counted from 0. Rows run
            // downwards, hence the subtraction from the window's height.
            const int row = index / columns_;
            const Point corner{cell.width * static_cast<float>(index % columns_),
                               winHeight() - cell.height * static_cast<float>(row)};
            // Scaled by width alone, leaving a gap of 2: in a window 1024 wide with 4 columns a
            // cell is 256 wide and its picture 254.
            addNode(stage_.scene(), picture, corner,
                    {.scale = (cell.width - 2) / picture->getWidth(), .anchor = kAnchorTopLeft});
            ++index;
        }
    }

private:
    Harness& stage_;
    int columns_;
    std::vector<Ref<Texture>> shots_;
};

// The wait gives what is still moving three seconds to leave before the next row is filmed.
void clearAway(Harness& stage, GameLayer& table) {
    table.texts().delPcsMsg(PhaseEndAreaEffect);
    table.zones().cleanUpTable();
    stage.wait(3);
}

struct Play {
    CARDDETAILTYPE kind;
    bool enhanced = false;
    float interval = 0.38F;
};

/// Seat 1 plays each card at seat 3.
void filmCards(Harness& stage, std::initializer_list<Play> plays) {
    // Each play fills one row of the four, so a call can show at most four plays.
    GameLayer& table = midGame(stage, 1);
    Film film(stage, 4);
    for (const Play& play : plays) {
        // Kinds from `CHEATCARD_ENRAGE` upwards are ability cards, for which an id is put together
        // here, so this depends on the order of the enum.
        const CardId id = play.kind >= CHEATCARD_ENRAGE ? Card::makeID(CardTypeAbility, play.kind,
                                                                       CardSuitDark, CardNumSpecial)
                                                        : deckCard(play.kind);
        table.events().addOthCards(1, 1);
        stage.wait(1.5F);
        table.events().PlayerPlayOneCard(1, {id}, {3}, play.enhanced);
        // Playing the card only presents it; the rage it gives to seat 3 is an event of its own.
        if (play.kind == CHEATCARD_ENRAGE) {
            table.events().changeRage(3, 1);
        }
        film.shootRow(play.interval);
        clearAway(stage, table);
    }
    film.show();
}

void filmWeapons(Harness& stage) {
    constexpr std::tuple<CARDDETAILTYPE, SkillIDS, float> kWeapons[] = {
        {BARSTOOL, SkillBarStool, 0.28F},
        {BARMANSHANKER, SkillBarmanShanker, 0.42F},
        {TRASH, SkillTrash, 0.32F},
        {DART, SkillDarkNew, 0.5F}};
    GameLayer& table = midGame(stage, 1);
    Film film(stage, 4);
    for (const auto& [kind, skill, interval] : kWeapons) {
        // The weapon is laid down and cleared away before its skill is used on seat 4, so the row
        // shows the skill alone.
        table.events().PlayerPlayOneCard(1, {deckCard(kind)}, {}, false);
        clearAway(stage, table);
        table.events().PlayerUseSkill(1, skill, {}, {4}, false);
        film.shootRow(interval);
    }
    film.show();
}

void filmSeats(Harness& stage) {
    GameLayer& table = midGame(stage, 1);
    EventPresenter& events = table.events();
    // The scenes capture the locals by reference and are run only within this function.
    const std::function<void()> scenes[] = {
        [&] {
            // The amount is signed: -2 takes health away, and the 1 in the next scene gives it
            // back. Several seats are hit at once so that one row shows them together.
            events.playerLostBlood(0, -2, false);
            events.playerLostBlood(2, -1, false);
            events.playerLostBlood(4, -3, false);
        },
        [&] {
            events.playerLostBlood(2, 1, false);
            events.PlayerPlayOneCard(4, {deckCard(BEER)}, {}, false);
            events.PlayerPlayOneCard(1, {deckCard(STIMPACK)}, {}, false);
        },
        [&] {
            events.PlayerUseSkill(1, SkillInspire, {}, {3}, false);
            events.PlayerUseSkill(2, SkillRageMoon, {}, {}, false);
            events.PlayerUseSkill(4, SkillTrayNew, {}, {0}, false);
        },
        [&] {
            // The wait lets the card's arrival pass, so the row that follows films how it is taken
            // away.
            table.judgements().addJudgeCard(4, RUSSIANROULETTE, kRoulette, false);
            stage.wait(3);
            table.judgements().disJudge(true, 4, kRoulette);
        }};
    Film film(stage, 4);
    for (const auto& begin : scenes) {
        begin();
        film.shootRow(0.25F);
        clearAway(stage, table);
    }
    film.show();
}

// Brings seat 2 to the point where its judgement card has been turned but not settled. The
// laxative has to lie before the seat before the judging phase begins; callers then settle it or
// interrupt it.
GameLayer& judging(Harness& stage) {
    GameLayer& table = midGame(stage, 2);
    table.judgements().addJudgeCard(2, LAXATIVE, kLaxative, false);
    stage.wait(3);
    table.events().phaseChange(2, GamePhaseJudge);
    turnJudgement(table, 2, kLaxative, deckCard(DODGE, CardSuitDiamond, 9));
    return table;
}

void showJudgement(Harness& stage) {
    settleJudgement(judging(stage), 2, kLaxative, true);
    stage.wait(2.9F);
}

// The judgement stays unsettled while seat 0 is asked whether to use a skill, so the prompt
// appears over the turned card.
void showJudgementWithPrompt(Harness& stage) {
    GameLayer& table = judging(stage);
    stage.wait(1.2F);
    table.prompts().askUseAbilityeEvent(0, SkillDeceiver);
    stage.wait(2);
}

void showDeath(Harness& stage) {
    GameLayer& table = midGame(stage, 1);
    // Both the local seat and another one fall, since only seat 0 has an open hand to discard. The
    // table is cleared after the first fall but not after the second, which is the one shown.
    for (const int seat : {0, 3}) {
        stage.wait(3);
        table.events().playerLostBlood(seat, -4, false);
        table.events().changePlayerStatus(seat, PlayerStatusDead, 1);
        if (seat == 0) {
            table.events().PlayerDisCard(seat, toIdList(table.zones().hand()));
            clearAway(stage, table);
        }
    }
    // Taken when the fall is over, while the line that tells of it still stands.
    stage.wait(2.4F);
}

void filmSeatTips(Harness& stage) {
    GameLayer& table = midGame(stage, 1);
    HeroLayer* const panel = table.heroBySeat(1);
    // The panel needs equipment and judgement cards first, or the tips would have nothing to tell.
    panel->setEquipment(CardSubTypeWeapon, deckCard(BARSTOOL));
    panel->setEquipment(CardSubTypeArmour, deckCard(TOILETPAPER));
    panel->addJudgeCard(RUSSIANROULETTE, kRoulette, true);
    // A Bash laid down as a laxative: the kind is passed apart from the card's id.
    panel->addJudgeCard(LAXATIVE, deckCard(BASH), false);
    Film film(stage, 2);
    TableTips& tips = table.tips();
    tips.equipTouchBegan(panel);
    film.shoot();
    // Each tip is closed before the next one opens; the last may stay, as `show` replaces the
    // table anyway.
    tips.equipTouchEnd(panel);
    tips.buffTouchBeganFunc(panel);
    film.shoot();
    tips.buffTouchEndFunc(panel);
    tips.showTouchHealthPointTip(panel);
    film.shoot();
    tips.delHealthPointTip();
    tips.funcHeroTouchedTip(panel);
    film.shoot();
    film.show();
}

void filmTableTips(Harness& stage) {
    GameLayer& table = midGame(stage, 1);
    Film film(stage, 2);
    TableTips& tips = table.tips();
    tips.showRoleTip();
    film.shoot();
    tips.showCantPlayTip(1);
    film.shoot();
    tips.delCantPlayTip();
    tips.showExInfo();
    film.shoot();
    tips.removeExInfo();
    // No story task runs on this table, so the objectives panel gets its text from data made up
    // here.
    RPGInitData task;
    task.setGameObjectives(gameString("UiString_Story_Note_drunk"));
    task.setAdditionalConditions(
        {gameString("UiString_Story_Note_hurry"), gameString("UiString_Story_Note_difficulty2")});
    table.addChild(createObjectivesPanel(&task, 21, 2, false), table_z::kTip);
    film.shoot();
    film.show();
}

// A story table with three seats. The task is set before any line or operation of the tutorial is
// asked for.
GameLayer& lesson(Harness& stage) {
    GameLayer& table = midGame(stage, 0, {.seats = 3, .gameType = GameType::Story});
    table.tutorial().setTaskId(GameType::Story, 21);
    return table;
}

void filmLessons(Harness& stage) {
    // Seat and gesture for each of the four pictures, which fill a grid of 2 by 2.
    constexpr std::pair<int, int> kSeatsAndGestures[] = {
        {0, 100018}, {1, 100016}, {2, 100002}, {0, 100025}};
    GameLayer& table = lesson(stage);
    Film film(stage, 2);
    for (const auto& [seat, gesture] : kSeatsAndGestures) {
        // A line of the first lessons, in the language shown.
        const auto dialogue = makeDialogue(gameString("UiString_Lesson_12002"));
        dialogue->setGestureType(gesture);
        // Only gesture 100025 comes with a large card, the Dodge; the others pass -1 instead of a
        // card kind.
        dialogue->setBigCardType(gesture == 100025 ? DODGE : -1);
        table.tutorial().naviDialogue(*dialogue, seat);
        stage.wait(1);
        film.shoot();
        // Closed after the picture, so that the next line starts on a table without this one.
        table.tutorial().closeNaviLog();
    }
    film.show();
}

void showGuidedPlay(Harness& stage) {
    constexpr int kStrengthenedBash = 5;
    lesson(stage).tutorial().naviOperation(kStrengthenedBash);
    stage.wait(1.8F);
}

/// Two frames after a line of the lesson is said, as the prompt to touch opens under its words.
void showOpeningPrompt(Harness& stage) {
    // The line belongs to seat 2 here, where the next function gives it to seat 0, the local one.
    const auto dialogue = makeDialogue(gameString("UiString_Lesson_12002"));
    dialogue->setGestureType(100018);
    lesson(stage).tutorial().naviDialogue(*dialogue, 2);
    stage.wait(0.05F);
}

/// The local seat's line on its way up from the seat to its place, across the prompt to touch.
void showBubbleCrossingPrompt(Harness& stage) {
    const auto dialogue = makeDialogue(gameString("UiString_Lesson_12002"));
    lesson(stage).tutorial().naviDialogue(*dialogue, 0);
    stage.wait(0.16F);
}

/// The table's menu, opened while a line of the lesson is said beside it.
void showMenuInLesson(Harness& stage) {
    GameLayer& table = midGame(stage, 1, {.seats = 4, .gameType = GameType::Story});
    table.tutorial().setTaskId(GameType::Story, 24);
    const auto dialogue = makeDialogue(gameString("UiString_Lesson_24001"));
    table.tutorial().naviDialogue(*dialogue, 2);
    // The buttons have to be enabled before the tap below can open the menu.
    table.setAllButtonOnQuickMenuLayerWetherEnable(true);
    stage.wait(1);
    stage.tap(stage.findByPicture("ui_button_systemmenu_open_b.png"));
    stage.wait(0.6F);
}

// Constructing the array registers its screens. Functions that need only the harness are listed
// directly; `filmCards` also needs its plays and is wrapped in a lambda.
const GalleryScreen kScreens[] = {
    {"battle-effects-1",
     [](Harness& stage) {
         // At 0.18 a row spans 0.72 seconds, for short effects.
         filmCards(stage,
                   {{BASH, false, 0.18F}, {DODGE, true, 0.18F}, {SPLASHASHTRAY}, {PICKPOCKET}});
     }},
    {"battle-effects-2",
     [](Harness& stage) {
         // The last two run longer and get wider steps: 0.6 covers 2.4 seconds and 0.5 covers 2.
         filmCards(
             stage,
             {{ARMWRESTLING}, {RUMMAGING}, {RELEASETHEHOUNDS, false, 0.6F}, {RAMPAGE, true, 0.5F}});
     }},
    {"battle-effects-3",
     [](Harness& stage) {
         filmCards(stage, {{BEERFOREVERYONE}, {BLUFF}, {ROB}, {SOOTHE, true}});
     }},
    {"battle-effects-4",
     [](Harness& stage) {
         filmCards(stage,
                   {{LAXATIVE}, {RUSSIANROULETTE}, {CHEATCARD_ENRAGE}, {CHEATCARD_BUYONEGETONE}});
     }},
    {"battle-effects-seats", filmSeats},
    {"battle-effects-weapons", filmWeapons},
    {"battle-judgement", showJudgement},
    {"battle-judgement-prompt", showJudgementWithPrompt},
    {"battle-death", showDeath},
    {"battle-tips-seat", filmSeatTips},
    {"battle-tips-table", filmTableTips},
    {"battle-tutorial-lessons", filmLessons},
    {"battle-tutorial-play", showGuidedPlay},
    {"battle-tutorial-prompt-opening", showOpeningPrompt},
    {"battle-tutorial-bubble-rising", showBubbleCrossingPrompt},
    {"battle-tutorial-menu", showMenuInLesson},
};

} // namespace
} // namespace grumbleton
