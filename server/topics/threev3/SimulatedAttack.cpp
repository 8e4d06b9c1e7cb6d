/*
 * Plays one 3v3 game to its end inside a single call and reports whether the attackers won. The
 * game gets snapshots of the rule tables and a profile, the caller's seed and an event sink that
 * drops what is posted to it.
 */
#include "server/topics/threev3/SimulatedAttack.h"

#include "data/GameTables.h"
#include "rules/game/LocalGame.h"
#include "rules/hosts/DataSnapshots.h"
#include "rules/variants/GameVariants.h"
#include "rules/variants/PVC3v3GameServer.h"

namespace grumbleton::server {
namespace {

/// Nobody watches the game.
class NoAudience final : public EventSink {
public:
    void post(std::unique_ptr<TelegramBase> /*message*/, const Audience& /*audience*/) override {}
};

} // namespace

bool playAttack(const GameTables& tables, const ArrayList<Game3V3ModeSingleHeroInfo>& attackers,
                const ArrayList<Game3V3ModeSingleHeroInfo>& defenders, std::uint32_t seed) {
    GameEnvironment environment{.tables = snapshotRuleTables(tables),
                                .profile = std::make_shared<PlayerProfile>(snapshotProfile(tables)),
                                .sink = std::make_shared<NoAudience>(),
                                .seed = seed,
                                .answerTrust = AnswerTrust::Remote,
                                .computerPlaysHumans = true};
    // The attackers come first in the line-up, and the winning role is read on that footing.
    const std::unique_ptr<LocalGame> game =
        makeGame(GameTypeThreeVsThree, std::move(environment), TeamLineUp{attackers, defenders});
    if (game == nullptr) {
        return false;
    }
    // The winner is read straight after this call, so the game has to be over when it returns.
    game->startGame(findGameVariant(GameTypeThreeVsThree)->seatCount, GameRoleNone);
    // The attackers sit where the device puts the player's team.
    return game->getWinningRole() == GameRoleLord;
}

} // namespace grumbleton::server
