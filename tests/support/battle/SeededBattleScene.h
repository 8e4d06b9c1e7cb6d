#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/scene/GameScene.h"

namespace grumbleton {

enum class BattleKind { FiveSeats, SevenSeats, EightSeats, Duel, Tower, ThreeVersusThree };

inline constexpr std::array kBattleKinds{BattleKind::FiveSeats,  BattleKind::SevenSeats,
                                         BattleKind::EightSeats, BattleKind::Duel,
                                         BattleKind::Tower,      BattleKind::ThreeVersusThree};

struct SeededBattle {
    BattleKind kind = BattleKind::FiveSeats;
    std::uint32_t seed = 1;
    /// Seconds for each answer. Only the role games and the duel can have a limit.
    int answerTime = kNoTimeLimit;
    /// The computer answers for the local seat; the table is still shown its prompts.
    bool computerPlays = false;
};

/// The least of a mode: it plays one game on the real rules, with no server and no result board.
/// The seed also decides which heroes, levels and rage skills the profile is given. Every use of
/// a special card is granted.
class SeededBattleScene : public GameScene, private SpecialCardShop {
public:
    CREATABLE(SeededBattleScene);
    explicit SeededBattleScene(const SeededBattle& battle);
    ~SeededBattleScene() override;

    /// The plays that the table offered and sent, and that the game did not carry out.
    const std::vector<std::string>& refusedPlays() const { return refusedPlays_; }

    void answer(const PlayerAnswer& answer) override;
    void onQuitRequested(Node*) override {}
    int getPapadoGameCurrentFloorValue() const override { return floor_ + 1; }
    SpecialCardShop* specialCardShop() override { return this; }

private:
    void loadingResourceFinishedCallBack() override;
    void createGameLayer(int answerTime, ModeType mode, const GameLayer::Players& players,
                         GameType gameType) override;
    void watchForPlays();

    void funcPlayerSelectedSpecifiedCard(CardId) override;
    void onResponseSpecifiedCardBuyBtnClickedEnd(Node*) override {}
    void onResponseSpecifiedCardUseTimesBuyBtnClickedEnd(Node*) override {}
    void onResponseCurrencyConvertBtnClickedEnd(Node*) override {}
    void handleSpecifiedCardInfoLayerTimeOutEvent() override {}

    int floor_;
    NoticeObservers watcher_;
    std::string awaitedPlay_;
    std::vector<std::string> refusedPlays_;
};

} // namespace grumbleton
