/*
 * Puts up the choices a player meets in a battle, from roles, heroes and the duel draft to rage
 * skills, cards and buffs. The screens feed made-up data straight into the table's opening,
 * choices and mode panels, then tap icons to show a selection. Choices made before the deal use an
 * undealt table, later ones a staged table as it comes. The draft screens share one half-finished
 * draft and go on from its state.
 */
#include "battle/panels/SelectItem.h"
#include "battle/panels/choices/CardSelectInterface.h"
#include "battle/table/input/CardChoices.h"
#include "battle/table/opening/ModePanels.h"
#include "data/CardTable.h"
#include "data/HeroLevelTable.h"
#include "gallery/Gallery.h"
#include "harness/StagedTable.h"

namespace grumbleton {
namespace {

// The order matters, because screens take cards by place: kSeatCards uses place 4 as the weapon
// and place 5 as the judge card, and kShared has place 0 picked.
const CardIds kCards{deckCard(BASH),      deckCard(BLUFF, CardSuitHeart, 2), deckCard(BEER),
                     deckCard(RUMMAGING), deckCard(DART, CardSuitHeart, 12), deckCard(LAXATIVE)};

// The count is not checked and must lie between 0 and 6, the size of kCards. Four gives BASH,
// BLUFF, BEER and RUMMAGING.
CardIds firstCards(int count) {
    return std::vector(kCards.begin(), kCards.begin() + count);
}

// The staging is a copy, so dealt can be forced to false whatever the caller passed, while the
// other settings go through unchanged.
GameLayer& emptyTable(Harness& stage, Staging staging = {}) {
    staging.dealt = false;
    return StagedTable::show(stage, staging)->table();
}

// The icon type chooses what is searched for, and the index is a place in the order findAll
// returns. The search is repeated for each tap, as a tap may change what is on the stage. Two taps
// take 0.5 + 0.5 + 0.8 = 1.8 seconds of waiting.
template <class Icon>
void tapIcon(Harness& stage, int index, int times = 1) {
    for (int tap = 0; tap < times; ++tap) {
        stage.wait(0.5F);
        stage.tap(stage.findAll<Icon>().at(index));
    }
    stage.wait(0.8F);
}

// Leaves the draft under way: seat 0 has taken hero 2, seat 1 has taken 21 and 24, and the choice
// is back with seat 0. The three seconds after the roles let them pass before the candidates
// appear.
GameLayer& startDraft(Harness& stage) {
    GameLayer& table = emptyTable(stage, {.seats = 2, .mode = ModeType::OneVersusOneLocal});
    table.opening().updateAllRole({{0, GameRoleGuard}, {1, GameRoleIntruder}});
    stage.wait(3);
    TableOpening::DuelCandidates own;
    TableOpening::DuelCandidates opponent;
    // Gives seat 0 the heroes 2 to 8 and the opponent 20 to 26; the picks here and in kColumns
    // must come from these ranges. The last of the own heroes, number 8, is the only one whose
    // flag is false.
    for (std::uint16_t index = 0; index < 7; ++index) {
        own.add({static_cast<std::uint16_t>(2 + index), 1, index < 6, 4, 1});
        opponent.add({static_cast<std::uint16_t>(20 + index), 12, true, 4, 1});
    }
    table.opening().displayHeroSelectInterface1V1(0, own, opponent);
    table.opening().srv_playerChoiceHero1V1(0, {2});
    table.opening().srv_playerChoiceHero1V1(1, {21});
    table.opening().srv_playerChoiceHero1V1(1, {24});
    table.opening().setPlayerSelectHero1V1(0);
    stage.wait(3.5F);
    return table;
}

const GalleryScreen kRoles("choice-roles", [](Harness& stage) {
    emptyTable(stage).opening().updateAllRole({{0, GameRoleTraitor},
                                               {1, GameRoleIntruder},
                                               {2, GameRoleLord},
                                               {3, GameRoleGuard},
                                               {4, GameRoleIntruder}});
    stage.wait(1.4F);
});

const GalleryScreen kHero("choice-hero", [](Harness& stage) {
    emptyTable(stage).opening().displayHeroSelectInterface(
        {{2, true}, {3, true}, {4, true}, {0, false}, {0, false}}, GameType::PracticeDojo);
    tapIcon<HeroSelectIcon>(stage, 1);
});

// The records for heroes 2, 3 and 4 are set before the popup opens and match the three heroes it
// offers.
const GalleryScreen kTowerHero("choice-hero-tower", [](Harness& stage) {
    playerInfo().updateCurrentGameVarezoAllHeroInfo({{2, 1}, {3, 2}, {4, 4}});
    emptyTable(stage, {.seats = 2,
                       .mode = ModeType::Tower,
                       .gameType = GameType::Tower,
                       .answerTime = kNoTimeLimit})
        .opening()
        .displayHeroSelectInterface({{2, true}, {3, true}, {4, true}}, GameType::Tower);
    stage.wait(0.5F);
});

// The local hero must be the one whose skills are looked up, hence 3 in both places. The first
// entry keeps its skill but has its flags set to true, so that the icon tapped at the end is in a
// known state. Hero 3 needs at least one skill in the table, as front() has no meaning on an empty
// list.
void offerRageSkills(Harness& stage, GameLayer& table) {
    table.state().localHeroId = 3;
    auto skills = gameData().heroLevels().getSpecifiedHeroAllPossibleSelectRageAbilityInfo(3, 15);
    skills.front() = {true, skills.front().rageSkillID, true, true};
    table.opening().displayRageAbilitySelectInterface(skills);
    tapIcon<RageAbilityIcon>(stage, 0);
}

const GalleryScreen kRageSkill("choice-rage-skill",
                               [](Harness& stage) { offerRageSkills(stage, emptyTable(stage)); });

const GalleryScreen kTowerRageSkill("choice-rage-skill-tower", [](Harness& stage) {
    offerRageSkills(stage, emptyTable(stage, {.seats = 2,
                                              .mode = ModeType::Tower,
                                              .gameType = GameType::Tower,
                                              .answerTime = kNoTimeLimit}));
});

// One side has only seven heroes, so place 9 exists because findAll returns the icons of both
// sides.
const GalleryScreen kDraft("choice-draft", [](Harness& stage) {
    startDraft(stage);
    tapIcon<HeroSelectIcon>(stage, 9);
});

// Hands the choice to seat 1 first, so that the tap falls while the opponent is choosing.
const GalleryScreen kDraftWaiting("choice-draft-waiting", [](Harness& stage) {
    startDraft(stage).opening().setPlayerSelectHero1V1(1);
    tapIcon<HeroSelectIcon>(stage, 2);
});

const GalleryScreen kColumns("choice-duel-columns", [](Harness& stage) {
    TableOpening& opening = startDraft(stage).opening();
    // Completes the draft: with the earlier picks seat 0 holds 2, 3, 4 and 5, and seat 1 holds 21,
    // 24, 20 and 22. The first pair is spelled out so that the type of the list can be deduced;
    // the bare braces after it depend on that.
    for (const auto& [seat, hero] : {std::pair{0, 3}, {0, 4}, {1, 20}, {1, 22}, {0, 5}}) {
        opening.srv_playerChoiceHero1V1(seat, {static_cast<std::uint16_t>(hero)});
    }
    opening.displayHeroSelectInterface({{2, true}}, GameType::PracticeDojo);
    // The heroes sent out are ones already drafted, 2 against 21. After seat 1's hero is marked
    // dead, its next one is 24, also from its own picks.
    opening.srv_playerSelectedHero({{0, 2, 0, 4, 1}, {1, 21, 0, 4, 12}});
    opening.markDuelHeroDead(1);
    opening.srv_OnePlayerSelectedHero({1, 24, 0, 4, 12});
    opening.addStartCardToPlayer(kCards, {{1, 4}});
    stage.wait(3);
});

const GalleryScreen kStartHand("choice-start-hand", [](Harness& stage) {
    // The heroes are chosen by then, and their names show round the popup.
    StagedTable::show(stage)->table().opening().receveInitCardToPlayer(firstCards(4));
    tapIcon<CardSprite>(stage, 0, 2);
    tapIcon<CardSprite>(stage, 1);
});

const GalleryScreen kShared("choice-shared-cards", [](Harness& stage) {
    GameLayer& table = StagedTable::show(stage)->table();
    table.choices().displayCardSelectInterface(firstCards(5));
    stage.wait(2);
    // Another player's pick comes before seat 0 is asked, so the choice is shown with one of the
    // five cards already taken.
    table.events().playerPickAGCard(4, kCards[0]);
    table.choices().playerSelectAG(0);
    stage.wait(2);
    tapIcon<CardSprite>(stage, 4);
});

const GalleryScreen kSeatCards("choice-seat-cards", [](Harness& stage) {
    GameLayer& table = StagedTable::show(stage)->table();
    // The popup is told the seat but is not handed these two cards, so they must lie with the hero
    // before it opens.
    table.heroBySeat(1)->setEquipment(CardSubTypeWeapon, kCards[4]);
    table.heroBySeat(1)->addJudgeCard(LAXATIVE, kCards[5], false);
    table.choices().displayCardSelectInterface(1, true, true, true, 2, {});
    stage.wait(2);
    tapIcon<CardSprite>(stage, 1, 2);
    tapIcon<CardSprite>(stage, 4);
});

const GalleryScreen kSpecialCards("choice-special-cards", [](Harness& stage) {
    StagedTable::show(stage);
    gameData().cards().checkCurrentPlayerSpecifiedCardUnLockStatus();
    // The counts are written after the unlock check, so that nothing it does can replace them. One
    // card is held at zero and another at three, which shows both states side by side.
    gameData().cards().getAllSpecialCardInfo()[0]->currentPossessNumber = 0;
    gameData().cards().getAllSpecialCardInfo()[2]->currentPossessNumber = 3;
    stage.add(CardSelectInterface::createSpecial(false))->createProgressBar(30, "");
    stage.wait(1);
});

const GalleryScreen kNoUsesLeft("choice-special-cards-none-left", [](Harness& stage) {
    StagedTable::show(stage);
    gameData().cards().checkCurrentPlayerSpecifiedCardUnLockStatus();
    // Three of this card are held while the uses are zero, so the refusal comes from the uses and
    // not from a lack of cards.
    gameData().cards().getAllSpecialCardInfo()[2]->currentPossessNumber = 3;
    playerInfo().setPlayerSpecifiedCardCanUseTimes(0);
    stage.add(CardSelectInterface::createSpecial(false))->createProgressBar(30, "");
    stage.wait(1);
    // A second tap on a card plays it, and with no uses left the notice rises instead.
    tapIcon<CardSprite>(stage, 2, 2);
    stage.wait(0.3F);
});

const GalleryScreen kBuffs("choice-buffs", [](Harness& stage) {
    emptyTable(stage).modePanels().showPVCBuffView({0, 1, 2});
    stage.wait(0.5F);
});

// No popup is asked for here: the prompt comes from starting seat 0's turn in this mode.
const GalleryScreen kFirePrompt("choice-fire-prompt", [](Harness& stage) {
    StagedTable::show(stage, {.seats = 6,
                              .mode = ModeType::ThreeVersusThree,
                              .gameType = GameType::Asynchronous3V3,
                              .answerTime = kNoTimeLimit})
        ->startTurn(0);
    stage.wait(1);
});

} // namespace
} // namespace grumbleton
