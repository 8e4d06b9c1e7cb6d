#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "meta/manual/HeroSheets.h"
#include "model/ShopRecords.h"
#include "widgets/upgrade/HeroPage.h"

namespace grumbleton {

class ExLabelBMFont;
class GameBtnSpriteEffect;
class GameUiTip;
class GraySprite;
class HeroCardInfo;
class HeroCardSkinSprite;
class MoneyShowLayer;
class TouchSprite;

/// One node of the talents panel: a talent, or one rage skill with its enhancement.
class HeroTalentNode;

/// The page of one hero: its large picture, name, level, HP and rage, ratings, and four tabs:
/// talents, cards, skills and skins. It never asks the server; every purchase or choice goes to its
/// owner, which calls the update operations after the reply.
class GameManualSingleHeroInfoLayer : public HeroPage {
public:
    using Unlock = GameSingleHeroSingleLevelUnlockInfo;

    static constexpr int kPriority = -130;
    static constexpr int kControlPriority = -131;
    static constexpr int kLeftArrowTag = 255;
    static constexpr int kRightArrowTag = 254;
    static constexpr int kMarkTag = 2323;
    static constexpr int kConfirmBackdropTag = 4132;
    static constexpr int kConfirmTag = 4133;
    static constexpr int kGuideTag = 1012;

    /// The owner's buttons, in the order in which they are registered.
    struct Callbacks {
        NodeCallback close;
        NodeCallback changeSkin;
        NodeCallback buySkin; ///< Passed the selected skin tile.
        NodeCallback buyHero; ///< Passed the page; the bought type tells the currency.
        NodeCallback enterShop;
        NodeCallback turnPage; ///< `getMarkCurrentPageBtnSpriteType` tells the way.
        NodeCallback buyTalent;
    };

    enum class Tab { Talents, Cards, Skills, Skins };

    CREATABLE(GameManualSingleHeroInfoLayer);
    GameManualSingleHeroInfoLayer(std::uint16_t heroId, bool fromManual, Unlocks fresh,
                                  bool showsShopButton);
    ~GameManualSingleHeroInfoLayer() override;
    bool init() override;

    void registerGameManualSingleHeroInfoLayerCloseBtnClickedEndEventDelegate(Callbacks callbacks);
    /// Builds everything again for that hero.
    void updateGameManualSingleHeroInfoLayer(std::uint16_t heroId, bool fromManual,
                                             bool showsShopButton);
    void playAnimiateWhenCloseCurrentLayer() override;

    HeroCardInfo* getCurrentSelectedHeroCardInfo() const;
    std::uint16_t heroId() const { return heroId_; }
    Unlocks getHeroLevelUnlockInfoArrayList() const override { return fresh_; }
    PlayerBoughtType getCurrentPlayerBoughtType() const { return boughtType_; }
    void setCurrentPlayerBoughtType(PlayerBoughtType type) { boughtType_ = type; }
    HeroCardSkinSprite* getCurrentHeroCardSkinSprite() const { return selectedSkin_.get(); }
    const std::vector<WeakRef<HeroCardSkinSprite>>& skinTiles() const { return skinTiles_; }
    GraySprite* getHeroSkinBtnSprite() const { return tabButton(Tab::Skins); }
    GraySprite* tabButton(Tab tab) const { return tabs_[static_cast<int>(tab)].get(); }
    std::optional<Tab> shownTab() const { return shownTab_; }
    /// What the buy-hero button does.
    void pressBuyHero() { onResponseBoughtHeroButtonClickedOnGameManualSingleHeroInfoLayer(); }
    HeroTalentNode* getCurrentHeroTalentsInfoSprite() const { return selectedTalent_.get(); }
    const std::vector<WeakRef<HeroTalentNode>>& talentNodes() const { return talentNodes_; }
    bool getMarkCurrentPageBtnSpriteType() const { return turnedLeft_; }
    /// The box under the panels in which the buy view, the skin panel and the talent panel stand.
    Sprite* infoBox() const { return infoBox_.get(); }
    MoneyShowLayer* moneyBar() const { return moneyBar_.get(); }

    // What owners call after a reply.
    void showPlayerLordShipIncreaseAnimation(std::uint32_t gain);
    void createHeroCardHDImageSprite(std::uint16_t skinId);
    void showCurrentHeroSkinHaveStatusSchematicView(std::uint16_t skinId);
    void handleHeroCardSkinSettedSucceedOnGameManualSingleHeroInfoLayer();
    void updateCurrentBuyInfoBuyHeroBoughtSucceed();
    void updateGoldAndDiamondNumberOnGameManualSingleHeroInfoLayer(std::uint32_t gold,
                                                                   std::uint32_t diamonds);
    void createParticleSystemWithWithHeroCardBoughtSucceed();
    void showCurrentHeroBuyStatusSchematicView();
    void onResponseHeroTalentsRelatedBtnClickedEnd(Node* tab);
    void setSpecifiedHeroSkinSlideToScreenCenter(std::uint16_t skinId);

    // The talents tab.
    void showSpecifiedHeroTalentsNodeDetailInfo(HeroTalentNode* node,
                                                const ArrayList<Unlock>& entries);
    void showCurrentHeroTalentsBuyStatusSchematicView(const Unlock& entry);
    void showAnimationSingleHeroTalentsInfoBuySucceed();
    void handleHeroTalentsNodeCLickedEvent(HeroTalentNode* node);
    bool judgeCurrentWhetherUnlockHeroNewAbilityInfo(GameHeroLevelUnlockEnumInfo kind,
                                                     std::uint32_t value) const;
    /// The entries that a node of this kind is drawn from: all of the kind, or for a rage skill
    /// its unlock and its enhancement.
    ArrayList<Unlock> entriesForNode(const Unlock& entry) const;

    /// Whether the large picture is enlarged, with the hero's story beside it.
    bool isEnlarged() const { return enlarged_; }

private:
    void buildFrame(bool showsShopButton);
    void buildPicture();
    void buildTabs();
    void buildArrows();
    void createHeroLevelInfoProgressTimer();
    void createCurrentHeroNumericalInfo();
    void showHeroHpAndRage();
    void addBadge(Tab tab, int count);
    void showPanel(Node* panel);
    void clearInfoBox(bool visible);
    void onTabTapped(Node* tab);
    void onResponseHeroSkillBtnClickedEnd();
    void onResponseCardEnhanceBtnClickedEnd();
    void onResponseHeroSkinBtnClickedEnd();
    void onResponseHeroTalentsBtnClickedEnd();
    void onHeroSkinButtonClickedEndOnGameManualSingleHeroInfoLayer(Node* tile);
    void selectSkin(HeroCardSkinSprite* tile);
    void onResponseBoughtHeroButtonClickedOnGameManualSingleHeroInfoLayer();
    void showConfirmBuylayerOnGameManualSingleHeroInfoLayer();
    void responseConfirmBuyClickedOnGameManualSingleHeroInfoLayer(Node* dialog);
    void onResponseConfirmBuylayerCloseBtnClickedEndEvent();
    void onArrowTapped(Node* arrow);
    void onResponseHeroCardHDImageSpriteClickedEnd();
    void enlargePicture();
    /// The hero's story in its box, from the top left of the box.
    void showStoryBeside(Node* story, Point topLeft, float side);
    void shrinkPicture();
    void setControlsTouchable(bool touchable);
    void addPriceButton(Node* box, GameRewardType currency, std::uint32_t price, bool affordable,
                        NodeCallback onBuy, float x);
    void addInfoText(const std::string& text, float x, Color color = kWhite, float scale = 1.5F);
    void dropNewUnlock(GameHeroLevelUnlockEnumInfo kind, std::optional<std::uint32_t> value,
                       Tab badge);
    void onTalentPressed(Node* node);
    void onTalentReleased(Node* node);
    void onResponseHeroTalentsBuyBtnClickedEnd();
    void onCardPressed(Node* node);
    void onCardReleased();
    Node* buildTalentsPanel();
    Node* buildCardsPanel();
    Node* buildSkinsPanel();
    Node* buildSkillsPanel();
    void report(int operation) const;
    /// The large picture of the skin in view is loaded at once; those of the hero's other skins
    /// follow one every second frame, so that the page opens without a stall.
    void holdLargePicture(std::uint32_t skinId);
    void loadNextLargePicture();

    std::uint16_t heroId_;
    bool fromManual_;
    Unlocks fresh_;
    bool showsShopButton_;
    Callbacks callbacks_;
    PlayerBoughtType boughtType_ = PlayerBoughtType::None;
    SheetHold pageSheets_;
    SheetHold largePictures_;
    std::vector<std::string> largePicturesToCome_;
    bool skipsThisFrame_ = false;

    std::vector<WeakRef<GraySprite>> tabs_{4};
    std::vector<WeakRef<ExLabelBMFont>> badges_{4};
    WeakRef<Sprite> tabMarker_;
    std::vector<Ref<Node>> panels_{4};
    std::optional<Tab> shownTab_;
    WeakRef<Node> shownPanel_;
    WeakRef<ScrollView> skinsView_;
    std::vector<WeakRef<HeroCardSkinSprite>> skinTiles_;
    WeakRef<HeroCardSkinSprite> selectedSkin_;
    std::vector<WeakRef<HeroTalentNode>> talentNodes_;
    WeakRef<HeroTalentNode> selectedTalent_;
    WeakRef<Node> talentTip_;
    WeakRef<Node> cardTip_;

    WeakRef<TouchSprite> picture_;
    WeakRef<Sprite> skinsTabPicture_;
    WeakRef<Node> storyBox_;
    bool enlarged_ = false;
    WeakRef<MoneyShowLayer> moneyBar_;
    WeakRef<ExLabelBMFont> hpLabel_;
    WeakRef<ExLabelBMFont> rageLabel_;
    WeakRef<Node> levelLine_;
    WeakRef<Sprite> infoBox_;
    WeakRef<GameBtnSpriteEffect> returnButton_;
    bool turnedLeft_ = false;
};

/// The diamond and gold counters in the top right corner, as the manual and the hero page show
/// them.
MoneyShowLayer* createTopRightMoneyBar(bool showsShopButtons, int priority);

/// Scales a picture so that its longer side is `longest`.
void fitInto(Node* node, float longest);

} // namespace grumbleton
