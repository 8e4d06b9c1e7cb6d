#pragma once

namespace grumbleton {

class GameScene;

/// Turns each notice of a running game into one operation of the table. A notice that comes before
/// the table exists has no effect. The subscriptions are the scene's, so a mode replaces one by
/// subscribing to the same message.
void routeBattleNotices(GameScene& scene);

} // namespace grumbleton
