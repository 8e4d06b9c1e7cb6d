/*
 * Sets up a whole battle from one seed and notes the plays that the game does not carry out.
 * Before the base scene is built, the profile is given heroes and special cards, and a local
 * server is made to fit the kind of battle. Once the table exists, answer() writes down each play
 * on its way to the game; a message that it took effect clears the note, and a note still there
 * when a stage begins goes to the refused plays. The profile, the shared random generator and the
 * environment hook are global, so making such a scene changes them for whatever runs next.
 */
#include "support/battle/SeededBattleScene.h"

#include <fmt/ranges.h>

#include "base/Random48.h"
#include "base/SettingsStore.h"
#include "battle/table/input/SpecialCardControl.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/SceneryTable.h"
#include "data/TowerTable.h"
#include "net/GameEventMessages.h"
#include "rules/game/GameEnvironment.h"
#include "rules/hosts/LocalGameServer.h"
#include "widgets/GamePlayExplainLayer.h"

namespace grumbleton {
namespace {

constexpr int kTopLevel = 30;
// Both the number of bosses and the divisor that turns a seed into a floor.
constexpr int kTowerFloors = 12;
constexpr int kSpecialCardUses = 3;

/// Gives the profile heroes at random levels, with all that those unlock. Returns them.
std::vector<HeroCardInfo*> grantHeroes(int count, Random48& random) {
    std::vector<HeroCardInfo*> heroes = gameData().heroes().getAllHeroDetailInfo().elements();
    // A shuffle from the front: each place draws from the heroes not yet placed, so none comes
    // twice and the first `count` are the owned ones. Heroes beyond them are reset as well, which
    // clears away what an earlier battle left in the profile. `count` must not exceed the number
    // of heroes, or the resize below would add null pointers.
    for (int index = 0; index < std::ssize(heroes); ++index) {
        std::swap(heroes[index], heroes[index + random.below(std::ssize(heroes) - index)]);
        HeroCardInfo& hero = *heroes[index];
        // Rolls 1 to 45 and cuts off at 30, so about a third of the heroes, those with rolls from
        // 30 up, have the top level.
        const auto level = static_cast<std::uint8_t>(std::min(1 + random.below(45), kTopLevel));
        hero.setHeroBoughtStatus(index < count);
        hero.setCurrentHeroPracticeLevel(level);
        // The list belongs to the profile and would otherwise keep the skills of an earlier
        // battle.
        hero.getCurrentHeroRageSkillArrayList().clear();
        for (const auto& skill :
             gameData().heroLevels().getSpecifiedGameAIHeroAllPossibleSelectRageAbilityInfo(
                 hero.getHeroCardID(), level)) {
            if (skill.unlocked) {
                hero.getCurrentHeroRageSkillArrayList().add({skill.rageSkillID, skill.enhanced});
            }
        }
    }
    heroes.resize(count);
    return heroes;
}

void grantSpecialCards() {
    gameData().cards().checkCurrentPlayerSpecifiedCardUnLockStatus();
    for (SpecialCardInfo* card : gameData().cards().getAllSpecialCardInfo()) {
        card->currentPossessNumber = 1;
    }
    playerInfo().setPlayerSpecifiedCardCanUseTimes(kSpecialCardUses);
    // Its first-use pages would cover the popup.
    SettingsStore::shared().setBoolForKey(
        GamePlayExplainLayer::seenKey(PVPModeSelectRoomType::None), true);
}

LocalGameServer::Team teamOf(std::span<HeroCardInfo* const> heroes) {
    LocalGameServer::Team team;
    for (const HeroCardInfo* hero : heroes) {
        const auto& skills = hero->getCurrentHeroRageSkillArrayList();
        // The last skill unlocked is the one taken along; a hero without skills gets a
        // default-made entry.
        const SingelRageSkillInfo skill = skills.empty() ? SingelRageSkillInfo{} : skills.back();
        team.add({.heroID = static_cast<std::uint16_t>(hero->getHeroCardID()),
                  .level = hero->getCurrentHeroPracticeLevel(),
                  .skinID = static_cast<std::uint16_t>(hero->getHeroDefaultSkinID()),
                  .rageSkillID = skill.rageSkillID,
                  .rageSkillEnhanced = skill.enhanced,
                  .slot = static_cast<std::uint8_t>(team.size() + 1),
                  .maxLife = static_cast<std::uint8_t>(hero->getHeroMaxHp()),
                  .initialMaxRage = 1});
    }
    return team;
}

std::unique_ptr<GameServer> towerHost(std::span<HeroCardInfo* const> heroes, int floor) {
    GameServer::Ids bosses;
    for (int index = 0; index < kTowerFloors; ++index) {
        // One boss for each floor, with the IDs 1001 to 1012.
        bosses.add(static_cast<std::uint16_t>(1001 + index));
    }
    ArrayList<GamePagodoSelfHeroInfo> climbers;
    for (const HeroCardInfo* hero : heroes) {
        GamePagodoSelfHeroInfo climber;
        climber.setGamePagodoSelfHeroID(static_cast<std::uint16_t>(hero->getHeroCardID()));
        // The climbers set out with full hit points.
        climber.setGamePagodoSelfHeroBloodValue(static_cast<std::uint8_t>(hero->getHeroMaxHp()));
        climbers.add(climber);
    }
    return std::make_unique<LocalGameServer>(bosses, climbers, floor);
}

std::unique_ptr<GameServer> makeHost(const SeededBattle& battle) {
    // A generator of its own, so the heroes depend on the battle's seed and not on what else has
    // drawn from the shared one.
    Random48 random(battle.seed);
    // Buffs are offered only to a player with many heroes.
    const std::vector<HeroCardInfo*> heroes = grantHeroes(6 + random.below(30), random);
    grantSpecialCards();
    const std::span owned(heroes);
    const auto practice = [&battle](GameServerType type, int seats) {
        return std::make_unique<LocalGameServer>(type, battle.answerTime, seats, GameRoleNone);
    };
    switch (battle.kind) {
    case BattleKind::FiveSeats:
        return practice(GameServerType::FiveRage, 5);
    case BattleKind::SevenSeats:
        // Seven and eight seats share a server type; only the number of seats tells them apart.
        return practice(GameServerType::EightRage, 7);
    case BattleKind::EightSeats:
        return practice(GameServerType::EightRage, 8);
    case BattleKind::Duel:
        return practice(GameServerType::Duel, 2);
    case BattleKind::Tower:
        // The constructor works out floor_ by the same formula, and the two must stay equal: seed
        // 14 gives floor 14 % 12 = 2 in both.
        return towerHost(owned.first(3), static_cast<int>(battle.seed % kTowerFloors));
    case BattleKind::ThreeVersusThree:
        break;
    }
    // At least 6 heroes are owned, so the first three and the last three never share one: with
    // exactly 6 they are places 0 to 2 and 3 to 5.
    return std::make_unique<LocalGameServer>(teamOf(owned.first(3)), teamOf(owned.last(3)));
}

// Runs while the arguments for the base class are made, so it must not need the scene.
std::unique_ptr<GameServer> makeSeededHost(const SeededBattle& battle) {
    Random48::shared().seed(battle.seed);
    LocalGameServer::setEnvironmentHook([battle](GameEnvironment& environment) {
        environment.seed = battle.seed;
        environment.computerPlaysHumans = battle.computerPlays;
    });
    std::unique_ptr<GameServer> host = makeHost(battle);
    // The hook is shared by all local games; left in place, it would give this seed to later ones
    // too.
    LocalGameServer::setEnvironmentHook({});
    return host;
}

ModeType modeOf(BattleKind kind) {
    // Indexed by the value of the kind, so the entries must stay in the order in which BattleKind
    // declares them.
    constexpr std::array kModes{ModeType::FiveSeats, ModeType::FullTable,
                                ModeType::FullTable, ModeType::OneVersusOneLocal,
                                ModeType::Tower,     ModeType::ThreeVersusThree};
    return kModes[static_cast<std::size_t>(kind)];
}

GameType gameTypeOf(BattleKind kind) {
    if (kind == BattleKind::ThreeVersusThree) {
        return GameType::Asynchronous3V3;
    }
    return kind == BattleKind::Tower ? GameType::Tower : GameType::PracticeDojo;
}

} // namespace

SeededBattleScene::SeededBattleScene(const SeededBattle& battle)
    : GameScene(makeSeededHost(battle), modeOf(battle.kind), gameTypeOf(battle.kind),
                battle.answerTime),
      floor_(static_cast<int>(battle.seed % kTowerFloors)) {
    gameData().setMarkCurrentWhetherLoadResourcesFlag(true);
}

SeededBattleScene::~SeededBattleScene() {
    // The game is stopped before the queue is emptied, so that it adds nothing afterwards, and its
    // leftover messages do not reach the next scene.
    funcStopGameServer();
    NotificationQueue::sharedNotificationQueue().discardPending();
}

void SeededBattleScene::loadingResourceFinishedCallBack() {
    // The game does not start until the loading screen has been tapped, so a test that never taps
    // gets no battle.
    continueOnLoadingTap({this, [this] { getGameServer()->startGame(); }});
}

void SeededBattleScene::createGameLayer(int answerTime, ModeType mode,
                                        const GameLayer::Players& players, GameType gameType) {
    GameScene::createGameLayer(answerTime, mode, players, gameType);
    const int background = gameType == GameType::Tower ? SceneryTable::kTowerBackground
                                                       : SceneryTable::kPracticeBackground;
    addTable(answerTime, mode, players, gameType,
             gameData().scenery().getBackgroundInfoAsID(background));
    // Comes last, since the handlers ask the table which seat is local.
    watchForPlays();
}

void SeededBattleScene::watchForPlays() {
    // Generic, as it serves several message types that have a seat in common. Plays of other seats
    // leave the note alone.
    const auto carriedOut = [this](const auto& message) {
        if (getGameLayer()->isLocalSeat(message.seat)) {
            awaitedPlay_.clear();
        }
    };
    watcher_.on<GameSpecifiedPlayerPlayCardResponse>(carriedOut);
    watcher_.on<GameSpecifiedPlayerReleaseAbilityGotResponse>(carriedOut);
    // A skill's price in hit points comes first, and may be the hero's end.
    watcher_.on<PlayerLoseBloodResponse>(carriedOut);
    // Clears the note whichever seats are involved, unlike the handlers above.
    watcher_.on<BroadcardPlayerGotCardFromOtherPlayerResponse>(
        [this](const BroadcardPlayerGotCardFromOtherPlayerResponse&) { awaitedPlay_.clear(); });
    watcher_.on<PlayerEnterCertainStageResponse>([this](const PlayerEnterCertainStageResponse&) {
        if (!awaitedPlay_.empty()) {
            // The exchange empties the note, so one refusal is listed once, however many stages
            // follow.
            refusedPlays_.push_back(std::exchange(awaitedPlay_, {}));
        }
    });
}

// The note is written before the answer is passed on, so that whatever message follows finds it
// there to clear. A play of card 12 on seat 3 reads "card 12 on [3]". Kinds of answer not named
// here leave an earlier note as it is.
void SeededBattleScene::answer(const PlayerAnswer& answer) {
    // A special card joins the hand unannounced.
    if (const auto* play = std::get_if<answers::PlayCard>(&answer)) {
        awaitedPlay_ = fmt::format("card {} on {}", play->card, play->targets.elements());
    } else if (const auto* given = std::get_if<answers::PlayOnAsked>(&answer)) {
        awaitedPlay_ = fmt::format("the answer {}", given->cards.elements());
    } else if (const auto* cast = std::get_if<answers::CastSkill>(&answer);
               cast != nullptr && cast->skill != SkillPlayerCardHeap) {
        awaitedPlay_ = fmt::format("skill {} with {} on {}", cast->skill, cast->cards.elements(),
                                   cast->targets.elements());
    } else if (const auto* asked = std::get_if<answers::CastOnAsked>(&answer);
               asked != nullptr && asked->skill != SkillPlayerCardHeap) {
        awaitedPlay_ =
            fmt::format("the answer {} by skill {}", asked->cards.elements(), asked->skill);
    }
    GameScene::answer(answer);
}

// Keeps the profile's books along with the choice: after grantSpecialCards() a first pick takes
// that card from 1 to 0 and the uses from 3 to 2.
void SeededBattleScene::funcPlayerSelectedSpecifiedCard(CardId specialCard) {
    --gameData().cards().getSingleSpecialCardInfoBySpecialCardID(specialCard)->currentPossessNumber;
    getGameLayer()->specialCards().funcSepcifiedCardSelectInterface(specialCard);
    playerInfo().setPlayerSpecifiedCardCanUseTimes(
        playerInfo().getPlayerSpecifiedCardCanUseTimes() - 1);
}

} // namespace grumbleton
