#pragma once

namespace grumbleton {

class GameScene;

/// Turns each notice of a running game into one operation of the table. A notice that comes before
/// the table exists has no effect. The subscriptions are the scene's, so a mode replaces one by
/// subscribing to the same message.
class BattleNotices {
public:
    explicit BattleNotices(GameScene& scene) : scene_(scene) {}

    void subscribe();

private:
    /// `handler` takes the table and the message.
    template <class Message, class Handler>
    void route(Handler handler);
    template <class Message>
    void routeToJudgeQueue();

    void routeOpening();
    void routeDuelOpening();
    void routeEvents();
    void routeCardMoves();
    void routePrompts();
    void routeChat();

    GameScene& scene_;
};

} // namespace grumbleton
