#include "meta/ranking/RankingFlow.h"

#include "foundation/Build.h"
#include "lobby/MainMenuScene.h"

namespace grumbleton {
namespace {} // namespace

RankingFlow::RankingFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offerSign(LobbyEntry::Ranking, {.sound = sounds::kButton});
}

} // namespace grumbleton
