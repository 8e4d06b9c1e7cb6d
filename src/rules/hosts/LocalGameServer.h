#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "model/Asynchronous3V3Records.h"
#include "model/GameEnums.h"
#include "rules/game/Answer.h"
#include "rules/hosts/GameServer.h"

namespace grumbleton {

class GamePagodoSelfHeroInfo;
class RPGInitData;
struct GameEnvironment;

enum class GameServerType {
    FiveStandard = 1,
    EightStandard = 2,
    FiveRage = 3,
    EightRage = 4,
    Duel = 6
};

/// Hosts a game on the device, on a thread of its own. The thread is started by the game's clock,
/// so under a ManualClock it runs only while the clock is advanced.
class LocalGameServer final : public GameServer {
public:
    using Team = ArrayList<Game3V3ModeSingleHeroInfo>;
    using EnvironmentHook = std::function<void(GameEnvironment&)>;

    // The modes. Each copies what it needs of the game data and the profile, runs on the current
    // clock and posts to the shared notification queue.

    /// A practice game. `playTime` is the seconds allowed for an answer, or -1 for no limit.
    LocalGameServer(GameServerType type, float playTime, int seatCount, GameRole role);
    LocalGameServer(const Team& own, const Team& opponent);
    /// A tower floor, counted from 0, whose boss is that entry of `bossIds`.
    LocalGameServer(const Ids& bossIds, const ArrayList<GamePagodoSelfHeroInfo>& heroes, int floor);
    /// A story task. The record must be freshly read, because its guide items run only once.
    explicit LocalGameServer(const std::shared_ptr<const RPGInitData>& task);

    /// Lets tests adjust the games that scenes make from now on: give them a seed, or have the
    /// computer play the human seat. An empty hook ends that.
    static void setEnvironmentHook(EnvironmentHook hook);

    /// Hosts any game. Without one, `startGame` fails and every other operation does nothing.
    explicit LocalGameServer(std::unique_ptr<LocalGame> game, int seatCount = 2,
                             GameRole role = GameRoleNone);
    /// Stops the game and waits for its thread.
    ~LocalGameServer() override;

    /// Null when none could be built. While the thread runs, its state may be read only between two
    /// advances of a ManualClock.
    const LocalGame* getGame() const { return game_.get(); }

    bool startGame() override;
    void stopGame() override;

    /// Posts to the hosting seat's mailbox; a quick-chat line goes to the table. Always true.
    bool answer(const PlayerAnswer& answer) override;

private:
    void run();

    std::unique_ptr<LocalGame> game_;
    int seatCount_;
    GameRole role_;
    std::jthread thread_; ///< Last, so that it is joined before the game is destroyed.
};

} // namespace grumbleton
