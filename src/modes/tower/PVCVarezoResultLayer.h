#pragma once

#include <cstdint>
#include <vector>

#include "foundation/dialogs/DialogLayer.h"
#include "model/SettlementRecords.h"

namespace grumbleton {

class ColorLabelBMFont;
class ExLabelBMFont;
class HeroUpgradeAnimationLayer;
class ZoomInOutButtonSprite;

/// The end of a tower floor, over the table. After a defeat: the ways to grow stronger and the
/// way out. After a win: first, when the floor offers supplies, the choice of one; then, once the
/// server has settled the floor, the rewards counting up, and the next floor or the way out. It
/// sends nothing: each decision goes back to the scene.
class PVCVarezoResultLayer : public DialogLayer {
public:
    static constexpr int kPriority = -129;

    struct Callbacks {
        NodeCallback next;   ///< Passed the screen, which stays.
        NodeCallback quit;   ///< Passed the screen, which then goes.
        NodeCallback supply; ///< Passed the chosen item, whose tag is the supply's id.
        NodeCallback guide;  ///< Passed the shortcut, whose tag is the lobby view to open.
    };

    CREATABLE(PVCVarezoResultLayer);
    PVCVarezoResultLayer(bool won, std::uint8_t floorIndex, Callbacks callbacks);
    bool init() override;

    bool getIsVictory() const { return won_; }
    /// The settlement of a won floor: the supplies go, the rewards count up, the buttons come.
    void showGamePagodaRewardAnimationOnPVCVarezoResultLayer(
        const ArrayList<GameSingleHeroGotExpInfo>& heroes, const GameRewardAssembleInfo& experience,
        const GameRewardAssembleInfo& gold, const GameRewardAssembleInfo& diamonds);

private:
    void addTitleBar();
    void initWinPVCVarezoResultLayer();
    void initLosePVCVarezoResultLayer();
    void addSupplyChoice();
    void clickSupplyCardResponse(Node* item);
    void showDescription(std::uint16_t supplyID, int amount);
    void showPagodaRewardAnimationOnPVCVarezoResultLayer();
    void addCounters(const GameRewardAssembleInfo& experience, const GameRewardAssembleInfo& gold,
                     const GameRewardAssembleInfo& diamonds);
    void addBonusRows(const GameRewardAssembleInfo& experience, const GameRewardAssembleInfo& gold,
                      const GameRewardAssembleInfo& diamonds, float wait);
    void onResponsePlayGamePagodaBtnAppearAnimation();
    void onQuit(Node* button);

    bool won_;
    std::uint8_t floorNumber_;
    Callbacks callbacks_;
    WeakRef<Sprite> titleBar_;
    std::vector<WeakRef<Node>> supplySprites_;
    std::vector<WeakRef<ZoomInOutButtonSprite>> supplies_;
    std::vector<WeakRef<Node>> description_;
    WeakRef<ExLabelBMFont> prompt_;
    bool isConfirmed_ = false;
    GameRewardAssembleInfo experience_;
    GameRewardAssembleInfo gold_;
    GameRewardAssembleInfo diamonds_;
    WeakRef<HeroUpgradeAnimationLayer> heroUpgrade_;
};

} // namespace grumbleton
