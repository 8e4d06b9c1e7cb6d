#pragma once

namespace grumbleton {

class GameLayer;
class GameScene;
struct PlayerEnterCertainStatusResponse;

/// Turns each notice of a running game into one operation of the table. A notice that comes before
/// the table exists has no effect. The subscriptions are the scene's, so a mode replaces one by
/// subscribing to the same message.
class BattleNotices {
public:
    explicit BattleNotices(GameScene& scene) : scene_(scene) {}

    void subscribe();

private:
    template <class Message>
    void route(void (*handler)(GameLayer&, const Message&));
    template <class Message>
    void routeToJudgeQueue();
    void onReceivedBroadcastPlayerEnterStatusEvent(const PlayerEnterCertainStatusResponse& message);

    GameScene& scene_;
};

} // namespace grumbleton
