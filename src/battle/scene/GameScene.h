#pragma once

#include <functional>
#include <memory>

#include "app/BaseScene.h"
#include "battle/table/GameLayer.h"
#include "battle/table/TableHost.h"

namespace grumbleton {

class GameServer;

/// The base of every battle scene: it loads the battle's resources, hands the game's notices to the
/// table and the table's answers to the game host. A mode supplies the host, starts it in
/// `InitAllDisplayInterface`, builds the table in `createGameLayer` and overrides the mode's half
/// of TableHost.
class GameScene : public BaseScene, public TableHost {
public:
    using ShopFactory = std::function<std::unique_ptr<SpecialCardShop>(GameScene&)>;

    /// The application supplies the purchases of every battle here.
    static void setShopFactory(ShopFactory factory);

    /// Null until the game has started.
    GameLayer* getGameLayer() const { return table_; }

    virtual void funcStopGameServer();

protected:
    GameScene(std::unique_ptr<GameServer> server, ModeType mode, GameType gameType, int answerTime);

    /// A mode calls this first, then creates the table, adds it and stores it in `table_`.
    virtual void createGameLayer(int answerTime, ModeType mode, const GameLayer::Players& players,
                                 GameType gameType);

    std::unique_ptr<GameServer> server_;
    WeakRef<GameLayer> table_;
};

} // namespace grumbleton
