#pragma once

#include <cstdint>
#include <vector>

#include "foundation/dialogs/DialogLayer.h"
#include "model/SettlementRecords.h"

namespace grumbleton {

class ColorLabelBMFont;
class ExLabelBMFont;
class HeroUpgradeAnimationLayer;
class NumCountDownLabel;
class ZoomInOutButtonSprite;

/// The end of a tower floor, over the table. After a defeat: the ways to grow stronger and the
/// way out. After a win: first, when the floor offers supplies, the choice of one; then, once the
/// server has settled the floor, the heroes' experience, the beaten boss crossed out, the door of
/// the next floor falling and opening on its boss, the rewards counting up, and the next floor or
/// the way out. It sends nothing: each decision goes back to the scene.
class PVCVarezoResultLayer : public DialogLayer {
public:
    static constexpr int kPriority = -129;

    struct Callbacks {
        NodeCallback next;     ///< Passed the screen, which stays.
        NodeCallback quit;     ///< Passed the screen, which then goes.
        NodeCallback supply;   ///< Passed the chosen item, whose tag is the supply's id.
        NodeCallback guide;    ///< Passed the shortcut, whose tag is the lobby view to open.
        NodeCallback portrait; ///< Passed a hero's card of the experience.
    };

    CREATABLE(PVCVarezoResultLayer);
    /// `heroID` is the hero who fought the floor.
    PVCVarezoResultLayer(bool won, std::uint8_t floorIndex, std::uint16_t heroID,
                         Callbacks callbacks);
    ~PVCVarezoResultLayer() override;
    bool init() override;

    bool getIsVictory() const { return won_; }
    HeroUpgradeAnimationLayer* getHeroUpgradeLayer() const { return heroUpgrade_.get(); }
    /// The settlement of a won floor: the supplies go and the rewards are shown.
    void showGamePagodaRewardAnimationOnPVCVarezoResultLayer(
        const ArrayList<GameSingleHeroGotExpInfo>& heroes, const GameRewardAssembleInfo& experience,
        const GameRewardAssembleInfo& gold, const GameRewardAssembleInfo& diamonds);

private:
    struct Counter {
        WeakRef<Sprite> icon;
        WeakRef<NumCountDownLabel> label;
    };
    enum class Reward { Experience, Gold, Diamonds };

    void addTitleBar();
    void initWinPVCVarezoResultLayer();
    void initLosePVCVarezoResultLayer();

    // The supplies
    void addSupplyChoice();
    void addSupplyItem(int entry, std::uint16_t supplyID, std::uint8_t amount);
    void createSupplySpriteSupplyValueLabel(ZoomInOutButtonSprite* item);
    Point supplyMidpoint() const;
    void popPrompt(const std::string& text);
    void clickSupplyCardResponse(Node* item);
    void showDescription(std::uint16_t supplyID, int amount);
    void onResponsePlayerSelectedSupplyBtnClickedEnd(ZoomInOutButtonSprite* item);

    // The rewards
    void showPagodaRewardAnimationOnPVCVarezoResultLayer();
    Node* addBossPicture(Node* background, std::uint8_t floorNumber);
    void showCurrentDefeatBoss();
    void onResponsePlayGamePagodaFirstAnimation();
    void onResponsePlayGamePagodaSecondAnimation();
    void onResponsePlayGamePagodaThirdAnimation();
    void showNextBoss(Point door);
    void onResponsePlayGamePagodaRewardIncreaseAnimation();
    void createAdditionAnimation();
    void popCounterIcon(Reward reward);
    void onResponsePlayGamePagodaBtnAppearAnimation();
    void onQuit(Node* button);

    bool won_;
    std::uint8_t floorNumber_;
    std::uint16_t heroID_;
    Callbacks callbacks_;
    WeakRef<Sprite> titleBar_;
    WeakRef<Node> floorLabel_;
    std::vector<WeakRef<Node>> supplySprites_;
    std::vector<WeakRef<ZoomInOutButtonSprite>> supplies_;
    std::vector<WeakRef<Node>> description_;
    WeakRef<ExLabelBMFont> prompt_;
    WeakRef<Armature> promptAnimation_;
    bool isConfirmed_ = false;
    GameRewardAssembleInfo experience_;
    GameRewardAssembleInfo gold_;
    GameRewardAssembleInfo diamonds_;
    WeakRef<HeroUpgradeAnimationLayer> heroUpgrade_;
    bool isPresentingRewards_ = false;
    WeakRef<Armature> door_;
    Counter counters_[3];
    std::vector<WeakRef<Node>> bonusPanels_;
    std::size_t nextBonus_ = 0;
};

} // namespace grumbleton
